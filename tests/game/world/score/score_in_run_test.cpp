// The score in the real game: every frame of play adds the track's distance of that frame times
// the multiplier, the counter shows it, and nothing is scored in the menu, during the intro, in
// the tutorial or after a crash.
#include "game/flow/support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using ScoreInRun = MainSceneTest;

TEST_F(ScoreInRun, EachFrameAddsTheTracksDistanceTimesTheMultiplier) {
    PlayUntilControl();
    Modules::xPointPlayer = 3;
    double moved = 0;
    const float start = Modules::scorePlayer;
    for (int i = 0; i < 120; ++i) {
        const float before = Modules::scorePlayer;
        Tick(1);
        const float expected = Track().distanceFrame * Track().pointBySpeed * 3;
        EXPECT_FLOAT_EQ(Score().lastIncrease, expected) << "frame " << i;
        EXPECT_NEAR(Modules::scorePlayer - before, expected, 1e-3) << "frame " << i;
        moved += Track().distanceFrame;
    }
    EXPECT_GT(moved, 50) << "the track ran at its speed (35 x 0.75 u/s)";
    EXPECT_NEAR(Modules::scorePlayer - start, moved * 3, 0.05);
    EXPECT_EQ(LabelText(Modules::textScorePlay), FormatScoreLabel(Modules::scorePlayer));
}

TEST_F(ScoreInRun, NothingIsScoredOutsidePlay) {
    TickSeconds(2);
    EXPECT_EQ(Modules::scorePlayer, 0) << "menu";
    ASSERT_TRUE(Click("Menu/ButtonPlay"));
    TickSeconds(1.5);
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    EXPECT_EQ(Modules::scorePlayer, 0) << "intro";
    TickSeconds(1);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    TickSeconds(1);
    const float score = Modules::scorePlayer;
    EXPECT_GT(score, 0);
    Crash();
    TickSeconds(1);
    EXPECT_EQ(Modules::scorePlayer, score) << "over";
}

TEST_F(ScoreInRun, TheTutorialEarnsNoScoreWhileTheTrackRuns) {
    Modules::gameGuide = "YES";
    Page().ResetGame();
    Tick(1);
    PlayUntilControl();
    const float z = FirstChunkZ();
    TickSeconds(1);
    EXPECT_LT(FirstChunkZ(), z) << "the track moves";
    EXPECT_EQ(Modules::scorePlayer, 0);
    EXPECT_EQ(Modules::distanceEnemy(), 2) << "the chaser starts two steps back";
    EXPECT_TRUE(Modules::panelGameGuide->activeSelf());
}

}  // namespace
}  // namespace zentharo::test
