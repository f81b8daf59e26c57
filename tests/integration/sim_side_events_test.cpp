// The side events of a run played through the driver, with the autopilot at the keys: a drone sent
// at the first check is caught by a jump under its low pass (200 coins), a drone that comes back
// carries the hero into the temple road and drops it there, and a bag handed over by a runner is
// carried and delivered at the drop-off for its reward.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/app/SimDriver.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;

class SimSideEvents : public ::testing::Test {
  protected:
    void Start(uint64_t seed) {
        SimOptions options;
        options.autopilot = true;
        options.seed = seed;
        driver = std::make_unique<SimDriver>(options);
        Send(*driver, {{"cmd", "boot"}});
        Send(*driver, {{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    }
    Json Get(const std::string& name) { return sim::Values(*driver, Json::array({name}))[name]; }
    void Set(const std::string& name, const Json& value) {
        Send(*driver, {{"cmd", "set"}, {"name", name}, {"value", value}});
    }
    Json Until(const std::string& name, const Json& value, double seconds) {
        return driver->Execute({{"cmd", "until"}, {"name", name}, {"eq", value}, {"max_seconds", seconds}});
    }
    std::unique_ptr<SimDriver> driver;
};

TEST_F(SimSideEvents, ADroneComesAtTheFirstCheckAndAJumpUnderItsLowPassPays200) {
    Start(6);
    Set("CallFlyCam.percentCall", 100);
    ASSERT_EQ(Until("Modules.statusGame", "play", 10)["ok"], true);
    const Json flying = Until("FlyCamController.mesStart", true, 10.2);
    ASSERT_EQ(flying["ok"], true) << flying;
    EXPECT_FALSE(Get("Modules.flyCamNow").is_null());
    const Json caught = Until("Modules.flyCamCatch", true, 60);
    ASSERT_EQ(caught["ok"], true) << caught;
    const int before = Get("Modules.coinPlayer").get<int>();
    ASSERT_EQ(Until("Modules.flyCamCatch", false, 3)["ok"], true);
    const int after = Get("Modules.coinPlayer").get<int>();
    // The landing pays 200; a coin or two may be picked up on the way down.
    EXPECT_GE(after - before, 200);
    EXPECT_LT(after - before, 220);
    EXPECT_EQ(Get("Modules.statusGame"), "play");
}

TEST_F(SimSideEvents, ADroneThatComesBackCarriesTheHeroIntoTheTempleRoad) {
    Start(2);
    Set("CallFlyCam.percentCall", 100);
    ASSERT_EQ(Until("Modules.statusGame", "play", 10)["ok"], true);
    ASSERT_EQ(Until("FlyCamController.mesStart", true, 10.2)["ok"], true);
    // This drone comes back for the hero, and its budgets are used up: it leaves at its first stop.
    Set("FlyCamController.catchPlayer", true);
    Set("FlyCamController.timeMoveLane", 0);
    Set("FlyCamController.timeMoveSlow", 0);
    const Json picked = Until("Modules.statusGame", "flyScene", 40);
    ASSERT_EQ(picked["ok"], true) << picked;
    EXPECT_EQ(Get("Modules.useTemple"), true);
    ASSERT_EQ(Until("HeroController.isFlyCam", true, 10)["ok"], true);
    const Json codes = Get("TerrainController.visibleCodes");
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0].get<std::string>().substr(0, 1), "T") << "the temple road is laid: " << codes;
    const Json landed = Until("Modules.statusGame", "play", 15);
    ASSERT_EQ(landed["ok"], true) << landed;
    EXPECT_EQ(Get("Modules.useTemple"), true);
    EXPECT_EQ(Get("HeroController.mesFlyCam"), false);
}

TEST_F(SimSideEvents, ARunnerHandsOverTheBagAndTheDropOffPaysTheReward) {
    Start(1);
    ASSERT_EQ(Until("Modules.statusGame", "play", 10)["ok"], true);
    Set("BagController.timeCoolNow", 2);
    Set("BagController.timePlayNow", 3);
    const Json handed = Until("HeroController.useBag", true, 25);
    ASSERT_EQ(handed["ok"], true) << handed;
    EXPECT_EQ(Get("BagController.stateBag"), "runPlay");
    EXPECT_EQ(Get("Modules.useTakeBag"), false);
    const Json dropPhase = Until("Modules.useTakeBag", true, 6);
    ASSERT_EQ(dropPhase["ok"], true) << "after the carrying time: " << dropPhase;
    ASSERT_EQ(Until("BagController.stateBag", "nothing", 20)["ok"], true);
    EXPECT_FALSE(Get("BagController.dropOff").is_null()) << "laid on the track ahead";
    const int wallet = Get("Modules.totalCoin").get<int>();
    const Json delivered = Until("HeroController.useBag", false, 10);
    ASSERT_EQ(delivered["ok"], true) << delivered;
    const int reward = Get("Modules.totalCoin").get<int>() - wallet;
    EXPECT_TRUE(reward == 200 || reward == 300 || reward == 400 || reward == 500) << reward;
    EXPECT_EQ(Get("BagController.stateBag"), "cooldown") << "the next delivery";
}

}  // namespace
}  // namespace zentharo::test
