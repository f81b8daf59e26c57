// The end of a run through the headless driver, as a bot meets it: a returning player's run (the
// track with its obstacles) is left to run into a barrier; the save-me dialog opens with its ring
// full; with no keys and nobody tapping, the ring runs out and the menu is back, with the run's
// coins in the saved wallet and the run's score saved as the best.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

TEST(SimGameOver, ACrashWithNoKeysRunsOutToTheMenuAndSavesTheRun) {
    SimDriver sim(SimOptions{}, GameRegistry());
    StartReturningRun(sim, false);  // the track of a returning player, with its obstacles
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalKey"}, {"value", 0}});
    Send(sim, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 0}});
    // Coins picked up so far; the run may pick up more before it ends.
    Send(sim, {{"cmd", "set"}, {"name", "Modules.coinPlayer"}, {"value", 37}});

    // Nobody steers: the hero runs into the first obstacle of its lane.
    Send(sim, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "over"}, {"max_seconds", 120}});
    const Json crash = Values(sim, {"Modules.coinPlayer", "Modules.scorePlayer", "Modules.totalScore"});
    const int coins = crash["Modules.coinPlayer"].get<int>();
    const double best =
        std::max(crash["Modules.scorePlayer"].get<double>(), crash["Modules.totalScore"].get<double>());
    ASSERT_GE(coins, 37);

    Send(sim, {{"cmd", "until"}, {"name", "MessageSaveMe.waitingtime"}, {"eq", 5}, {"max_seconds", 5}});
    EXPECT_EQ(Values(sim, {"MessageSaveMe.fill"})["MessageSaveMe.fill"], 1.0) << "the ring starts full";
    EXPECT_EQ(Values(sim, {"Modules.totalCoin"})["Modules.totalCoin"], 0)
        << "nothing settled while the offer stands";

    const Json menu =
        Send(sim, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "menu"}, {"max_seconds", 8}});
    const Json saved =
        Values(sim, {"store.SaveCoin", "store.SaveScore", "Modules.totalCoin", "Modules.totalScore"});
    EXPECT_EQ(saved["store.SaveCoin"], std::to_string(coins)) << "the run's coins, once";
    EXPECT_EQ(saved["Modules.totalCoin"], coins);
    EXPECT_EQ(saved["store.SaveScore"], std::to_string(static_cast<int>(std::nearbyint(best))));
    EXPECT_NEAR(saved["Modules.totalScore"].get<double>(), best, 1e-3);

    // Later frames in the menu change nothing.
    Send(sim, {{"cmd", "step"}, {"seconds", 10}});
    EXPECT_EQ(Values(sim, {"store.SaveCoin"})["store.SaveCoin"], std::to_string(coins));
}

}  // namespace
}  // namespace zentharo::test
