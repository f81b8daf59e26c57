// Rides through the headless driver, as a bot plays the game: a jetpack taken in a run lifts the
// hero to the flight height and the score grows twice as fast per second until the flight ends;
// a returning player's run over the harbour is carried by the boat. The bot does not steer, so
// the track is laid without its obstacles (as during a bag delivery).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/app/SimDriver.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

Json Send(SimDriver& sim, const Json& command) {
    Json reply = sim.Execute(command);
    EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
    return reply;
}

double Get(SimDriver& sim, const std::string& name) {
    const Json reply = Send(sim, {{"cmd", "get"}, {"names", {name}}});
    return reply["values"][name].is_number() ? reply["values"][name].get<double>() : -1e9;
}

// The running hero's world height, from the scene listing.
double HeroHeight(SimDriver& sim) {
    const Json reply = Send(sim, {{"cmd", "objects"}, {"under", "MainGame"}});
    for (const Json& o : reply["objects"])
        if (o.value("name", "").rfind("Hero", 0) == 0 && o.value("active", false))
            return o["position"][1].get<double>();
    return -1e9;
}

// To play: a returning player, a clear track, the play control.
void StartRun(SimDriver& sim) {
    Send(sim, {{"cmd", "boot"}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.useTakeBag"}, {"value", true}});
    Send(sim, {{"cmd", "call"}, {"op", "TerrainController.ResetTerrain"}});
    Send(sim, {{"cmd", "click"}, {"name", "ButtonPlay"}});
    Send(sim, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    sim::KeepTrackClear(sim);
}

TEST(RidesSim, AJetpackLiftsTheHeroAndDoublesTheScoreRateUntilItEnds) {
    SimDriver sim(SimOptions{}, GameRegistry());
    StartRun(sim);
    Send(sim, {{"cmd", "step"}, {"seconds", 2}});
    double before = Get(sim, "Modules.scorePlayer");
    Send(sim, {{"cmd", "step"}, {"seconds", 1}});
    const double groundRate = Get(sim, "Modules.scorePlayer") - before;
    ASSERT_GT(groundRate, 20);

    Send(sim, {{"cmd", "call"}, {"op", "HeroController.RunFunctionItem"}, {"args", {"jetpack", 0, false}}});
    EXPECT_EQ(Get(sim, "Modules.speedAddMoreUse"), 2);
    Send(sim, {{"cmd", "step"}, {"seconds", 2}});
    EXPECT_EQ(Send(sim, {{"cmd", "get"}, {"names", {"Modules.useRocket"}}})["values"]["Modules.useRocket"],
              true);
    EXPECT_NEAR(HeroHeight(sim), 20, 0.01) << "at the flight height";

    before = Get(sim, "Modules.scorePlayer");
    Send(sim, {{"cmd", "step"}, {"seconds", 1}});
    const double flightRate = Get(sim, "Modules.scorePlayer") - before;
    EXPECT_NEAR(flightRate / groundRate, 2, 0.05) << groundRate << " then " << flightRate;

    // Level 0: at most 10 s, then the fall; the rate is back to the ground's.
    Send(sim, {{"cmd", "until"}, {"name", "Modules.useRocket"}, {"eq", false}, {"max_seconds", 12}});
    EXPECT_EQ(Get(sim, "Modules.speedAddMoreUse"), 1);
    EXPECT_EQ(Send(sim, {{"cmd", "get"}, {"names", {"Modules.statusGame"}}})["values"]["Modules.statusGame"],
              "play");
}

// The city scene's harbour (W00 to W02) comes after about 30 s of play: the boat carries the hero
// over the water, stays at the far bank, and the run goes on.
TEST(RidesSim, AReturningPlayersRunCrossesTheHarbourOnTheBoat) {
    SimDriver sim(SimOptions{}, GameRegistry());
    StartRun(sim);
    bool rodeBoat = false;
    bool pastHarbour = false;
    for (int second = 0; second < 60 && !pastHarbour; ++second) {
        Send(sim, {{"cmd", "step"}, {"seconds", 1}});
        const Json v = Send(
            sim, {{"cmd", "get"},
                  {"names",
                   {"Modules.statusGame", "Modules.useBoat", "TerrainController.visibleCodes"}}})["values"];
        ASSERT_EQ(v["Modules.statusGame"], "play") << "after " << second + 1 << " s: " << v.dump();
        rodeBoat = rodeBoat || v["Modules.useBoat"] == true;
        const Json& codes = v["TerrainController.visibleCodes"];
        pastHarbour = rodeBoat && !codes.empty() && codes[0] == "C12";
    }
    EXPECT_TRUE(rodeBoat);
    ASSERT_TRUE(pastHarbour);
    Send(sim, {{"cmd", "step"}, {"seconds", 2}});
    const Json v =
        Send(sim, {{"cmd", "get"}, {"names", {"Modules.statusGame", "Modules.useBoat"}}})["values"];
    EXPECT_EQ(v["Modules.statusGame"], "play");
    EXPECT_EQ(v["Modules.useBoat"], false) << "the boat stays at the bank";
}

}  // namespace
}  // namespace zentharo::test
