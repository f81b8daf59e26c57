// The main screen through the headless driver, as a bot plays it: boot shows the menu, a click on
// the play control leads to play, and 30 s of play grow the score with the distance while the
// speed has taken ten steps. The bot does not steer, so the track is laid without its obstacles
// (as during a bag delivery): this is about the score and the speed, not about dodging.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/flow/PageMainGame.h"
#include "game/world/score/TerrainScore.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

Registry WithMainScreen() {
    Registry r = GameRegistry();
    r.AddBehaviour<PageMainGame>();
    r.AddBehaviour<TerrainScore>();
    return r;
}

TEST(SimMainScreen, PlayFromTheMenuAndRunThirtySeconds) {
    SimDriver sim(SimOptions{}, WithMainScreen());
    Send(sim, {{"cmd", "boot"}});
    EXPECT_EQ(sim.MenuCheck(), "");
    StartReturningRun(sim, true, false);
    const Json start =
        Send(sim, {{"cmd", "get"}, {"names", {"Modules.scorePlayer", "TerrainController.stepSpeedMove"}}});
    const double step = start["values"]["TerrainController.stepSpeedMove"].get<double>();

    Send(sim, {{"cmd", "step"}, {"seconds", 30}});
    const Json end = Send(
        sim, {{"cmd", "get"}, {"names", {"Modules.scorePlayer", "Modules.speedGame", "Modules.statusGame"}}});
    const double score = end["values"]["Modules.scorePlayer"].get<double>();
    EXPECT_EQ(end["values"]["Modules.statusGame"], "play");
    // 30 s at 35 u/s per unit of speed, from 0.75 rising to 0.79: about 810 to 830 points at x1.
    EXPECT_GT(score, 30 * 35 * 0.75 * 0.98);
    EXPECT_LT(score, 30 * 35 * 0.79 * 1.02);
    EXPECT_NEAR(end["values"]["Modules.speedGame"].get<double>(), 0.75 + 10 * step, 1e-4)
        << "ten speed steps in 30 s of play";
}

}  // namespace
}  // namespace zentharo::test
