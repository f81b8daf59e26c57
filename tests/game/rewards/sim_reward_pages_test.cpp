// The pages after a run through the headless driver, as a player meets them: a run ended with a
// scratch card and a wheel spin waiting opens the card; the quick scratch and a tap lead to the
// wheel; a hold spins it, and after the stop a tap goes on; the spent spin is still spent after a
// relaunch. The free-key dialog reads "Click view" once the clock has moved on by its cooldown,
// also across a relaunch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

std::string LabelAt(SimDriver& driver, const std::string& path) {
    const Json reply = Send(driver, {{"cmd", "labels"}, {"under", path}});
    return reply["labels"].empty() ? "<none>" : reply["labels"][0]["text"].get<std::string>();
}

// Whether the page under this root is shown.
bool Shown(SimDriver& driver, const std::string& root) {
    const Json reply = Send(driver, {{"cmd", "objects"}, {"under", root}});
    return !reply["objects"].empty() && reply["objects"][0]["active"].get<bool>();
}

void Tap(SimDriver& driver, double x, double y, int holdFrames = 1) {
    Send(driver, {{"cmd", "pointer"}, {"phase", "down"}, {"x", x}, {"y", y}, {"frames", holdFrames}});
    Send(driver, {{"cmd", "pointer"}, {"phase", "up"}, {"x", x}, {"y", y}, {"frames", 2}});
}

TEST(SimRewardPages, ARunEndedWithACardAndASpinPlaysThroughBoth) {
    SimDriver sim(SimOptions{}, GameRegistry());
    StartReturningRun(sim, true);
    Send(sim, {{"cmd", "set"},
               {"name", "Modules.totalScore"},
               {"value", 1e9}});  // no new best: straight to the prizes
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalScratchCard"}, {"value", 1}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalWheelSpin"}, {"value", 1}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalMysteryBox"}, {"value", 0}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.statusGame"}, {"value", "over"}});
    Send(sim, {{"cmd", "call"}, {"op", "Modules.HandleGameOver"}});
    Send(sim, {{"cmd", "step"}, {"frames", 2}});
    EXPECT_TRUE(Shown(sim, "ScratchCard"));
    EXPECT_EQ(Values(sim, {"PageScratchCard.isDone"})["PageScratchCard.isDone"], false);
    EXPECT_EQ(Values(sim, {"Modules.nextPageScratchCard"})["Modules.nextPageScratchCard"], "ShowWheelSpin");

    Send(sim, {{"cmd", "click"}, {"name", "ButtonQuickScratch"}});
    EXPECT_EQ(Values(sim, {"PageScratchCard.isDone"})["PageScratchCard.isDone"], true);
    // The card's prize may be spins: the wheel then has more than one; this test spins once.
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalWheelSpin"}, {"value", 1}});
    Tap(sim, 30, 930);  // below the card
    EXPECT_FALSE(Shown(sim, "ScratchCard"));
    EXPECT_TRUE(Shown(sim, "WheelSpin"));
    EXPECT_EQ(Values(sim, {"PageSpinWheel.allowTap"})["PageSpinWheel.allowTap"], true);

    // A hold of more than a second: six turns over 30 s.
    Tap(sim, 270, 420, 70);
    EXPECT_EQ(Values(sim, {"PageSpinWheel.spinning"})["PageSpinWheel.spinning"], true);
    EXPECT_EQ(Values(sim, {"PageSpinWheel.randomTime"})["PageSpinWheel.randomTime"], 6);
    EXPECT_EQ(Values(sim, {"Modules.totalWheelSpin"})["Modules.totalWheelSpin"], 1)
        << "used up only at the stop";
    Send(sim, {{"cmd", "until"}, {"name", "PageSpinWheel.spinning"}, {"eq", false}, {"max_seconds", 35}});
    Send(sim, {{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(Values(sim, {"store.SaveSpinWheel"})["store.SaveSpinWheel"], "0");
    const Json won = Values(sim, {"Modules.totalMysteryBox", "Modules.totalScratchCard"});
    if (won["Modules.totalMysteryBox"] > 0) {
        EXPECT_TRUE(Shown(sim, "OpenBox")) << "a box prize opens its page at once";
    } else if (won["Modules.totalScratchCard"] > 0) {
        EXPECT_TRUE(Shown(sim, "ScratchCard")) << "a card prize opens its page at once";
    } else {
        // A prize of the wheel itself: the result waits for a tap, which goes on to the leaderboard.
        EXPECT_TRUE(Shown(sim, "WheelSpin"));
        Tap(sim, 270, 420);
        EXPECT_FALSE(Shown(sim, "WheelSpin"));
        EXPECT_TRUE(Shown(sim, "Achievement"));
    }
    Send(sim, {{"cmd", "relaunch"}});
    EXPECT_EQ(Values(sim, {"store.SaveSpinWheel"})["store.SaveSpinWheel"], "0");
    EXPECT_EQ(Values(sim, {"Modules.totalWheelSpin"})["Modules.totalWheelSpin"], 0);
}

TEST(SimRewardPages, TheFreeKeyDialogIsReadyAfterItsCooldownAcrossARelaunch) {
    SimDriver sim(SimOptions{}, GameRegistry());
    Send(sim, {{"cmd", "clock"}, {"set", "2025-10-26T01:30:00"}});
    Send(sim, {{"cmd", "boot"}});  // the first start stamps both free rewards now
    Send(sim, {{"cmd", "click"}, {"name", "ButtonKeyMenu"}});
    const std::string status = "MainGame/PageMain/Dialogs/GetKeys/Box/TextStatus";
    EXPECT_EQ(LabelAt(sim, status), "Please wait!");
    Send(sim, {{"cmd", "clock"}, {"advance", 7.5}});
    Send(sim, {{"cmd", "step"}, {"seconds", 1.1}});
    EXPECT_EQ(LabelAt(sim, status), "Please wait!");
    Send(sim, {{"cmd", "relaunch"}});
    const Json moved = Send(sim, {{"cmd", "clock"}, {"advance", 7.5}});
    EXPECT_EQ(moved["now"], "2025-10-26T01:30:15");
    Send(sim, {{"cmd", "click"}, {"name", "ButtonKeyMenu"}});
    EXPECT_EQ(LabelAt(sim, status), "Click view");
    EXPECT_EQ(Values(sim, {"CooldownKey.allowClick"})["CooldownKey.allowClick"], true);

    const Json bad = sim.Execute({{"cmd", "clock"}, {"set", "2025-13-01T00:00:00"}});
    EXPECT_FALSE(bad["ok"].get<bool>());
    EXPECT_FALSE(sim.Execute({{"cmd", "clock"}})["ok"].get<bool>());
}

}  // namespace
}  // namespace zentharo::test
