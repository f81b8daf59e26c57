// The save-me dialog after a fatal hit: its ring runs out in the same game time at any frame rate
// and the game goes back to the menu; the keys control leads to the key dialog, whose revival
// closes the dialog for good; the video button waits 5 s for a video, the count holds while a
// video is on screen, and a video's reward revives only the run that is still over.
#include "support/EndOfRunFixture.h"

namespace zentharo::test {
namespace {

using SaveMeDialog = EndOfRunTest;

TEST_F(SaveMeDialog, TheRingRunsOutInTheSameTimeAtAnyFrameRate) {
    for (const double fps : {30.0, 60.0, 144.0}) {
        Page().ResetGame();
        Tick(1);
        PlayUntilControl();
        CrashIntoBarrier(1 / fps);
        EXPECT_FLOAT_EQ(SaveMe().Fill(), 1) << fps;
        EXPECT_TRUE(Ui("Dialogs/SaveMe/Box/ButtonSaveMe")->activeSelf()) << fps;
        EXPECT_FALSE(Ui("Dialogs/SaveMe/Box/TextWaitMe")->activeSelf()) << fps;
        Tick(static_cast<int>(fps), 1 / fps);
        EXPECT_NEAR(SaveMe().Fill(), 1 - 0.18, 0.01) << fps << " frames a second: one second of ring";
        const double took = 1 + UntilMenu(20, 1 / fps);
        // 0.003 a frame at 60 frames a second: 1 / 0.18 s.
        EXPECT_NEAR(took, 1 / 0.18, 2 / fps) << fps << " frames a second";
        EXPECT_EQ(Modules::statusGame, StatusGame::menu) << fps;
        EXPECT_FALSE(SaveMeObject()->activeSelf()) << fps;
    }
}

TEST_F(SaveMeDialog, ItOpensOnlyForARunThatIsOver) {
    PlayUntilControl();
    Hero()->ShowBoxSaveMe();
    Tick(1);
    EXPECT_FALSE(SaveMeObject()->activeSelf()) << "in play";
    Modules::statusGame = StatusGame::stop;
    Hero()->ShowBoxSaveMe();
    Tick(1);
    EXPECT_FALSE(SaveMeObject()->activeSelf()) << "stopped";
}

TEST_F(SaveMeDialog, AKeysRevivalClosesItAndItsCountNeverEndsTheLiveRun) {
    PlayUntilControl();
    Modules::totalKey = 3;
    Modules::totalCoin = 100;
    Modules::coinPlayer = 9;
    CrashIntoBarrier();
    TickSeconds(2);
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonKeys"));
    EXPECT_FALSE(SaveMeObject()->activeSelf()) << "the key dialog takes over";
    ASSERT_TRUE(KeyDialog()->activeSelf());
    EXPECT_EQ(LabelText(Page().textNeedKeys), "NEED KEYS: 1");
    EXPECT_EQ(LabelText(Page().textTotalKeySave), "3");
    ASSERT_TRUE(Click("Dialogs/NeedKeys/Box/ButtonApply"));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 2);
    EXPECT_FALSE(KeyDialog()->activeSelf());

    // Longer than the ring: the run goes on and nothing is settled.
    TickSeconds(8);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_FALSE(SaveMeObject()->activeSelf());
    SaveMe().close();
    Tick(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "a late close finds no run that is over";
}

TEST_F(SaveMeDialog, WithoutAVideoTheWaitRunsOutAfterFiveSeconds) {
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    EXPECT_FALSE(Ui("Dialogs/SaveMe/Box/ButtonSaveMe")->activeSelf());
    EXPECT_FALSE(Ui("Dialogs/SaveMe/Box/ButtonKeys")->activeSelf());
    ASSERT_TRUE(Ui("Dialogs/SaveMe/Box/TextWaitMe")->activeSelf());
    const float fill = SaveMe().Fill();
    TickSeconds(0.5);
    EXPECT_EQ(LabelText(Ui("Dialogs/SaveMe/Box/TextWaitMe")), "Wait : 5");
    EXPECT_EQ(SaveMe().Fill(), fill) << "the ring stands still while a video is awaited";
    TickSeconds(1);
    EXPECT_EQ(LabelText(Ui("Dialogs/SaveMe/Box/TextWaitMe")), "Wait : 4");
    const double took = 1.5 + UntilMenu(10);
    // Each second is counted from the frame after the last one ended: a frame more per second.
    EXPECT_NEAR(took, 5, 0.2);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(SaveMeDialog, TheCountHoldsWhileAVideoShowsAndItsRewardRevives) {
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    TickSeconds(1.5);
    const int left = SaveMe().waitingtime;
    SaveMe().VideoStarted();
    // A video of the network that does not freeze the clock, longer than the wait.
    TickSeconds(30);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the wait did not run out under the video";
    EXPECT_EQ(SaveMe().waitingtime, left);
    // One that freezes it.
    engine().time().SetTimeScale(0);
    TickSeconds(5);
    SaveMe().VideoFinished(true);
    EXPECT_EQ(engine().time().timeScale(), 1) << "the clock comes back with the video's end";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    Tick(1);
    EXPECT_FALSE(SaveMeObject()->activeSelf());
}

TEST_F(SaveMeDialog, AVideoEndingWithoutItsRewardLeavesTheWaitToRunOut) {
    PlayUntilControl();
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    SaveMe().VideoStarted();
    engine().time().SetTimeScale(0);
    TickSeconds(3);
    SaveMe().VideoFinished(false);
    EXPECT_EQ(engine().time().timeScale(), 1) << "a skipped video does not leave the run paused";
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    UntilMenu(10);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(SaveMeDialog, ARewardThatArrivesAfterTheRunEndedIsDropped) {
    PlayUntilControl();
    Modules::coinPlayer = 5;
    CrashIntoBarrier();
    ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonSaveMe"));
    UntilMenu(10);
    ASSERT_EQ(Modules::statusGame, StatusGame::menu);
    const int wallet = Modules::totalCoin;
    SaveMe().VideoFinished(true);
    Tick(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "in the menu";

    // The next run crashes before the late reward of the first comes in.
    PlayUntilControl();
    CrashIntoBarrier();
    SaveMe().VideoFinished(true);
    Tick(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "another run's crash";
    EXPECT_EQ(Modules::totalCoin, wallet);
}

}  // namespace
}  // namespace zentharo::test
