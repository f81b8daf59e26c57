// The pause dialog: while it is open the clock is frozen (no score, no track or hero motion, no
// scheduled speed step, no timer); resume runs the 3-2-1 count on real time and the run goes on
// after it; home ends the run with its coins added to the wallet once and saved, and shows the
// menu. The pause and hoverboard controls act only in a run with no dialog open.
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

class PauseDialog : public MainSceneTest {
  protected:
    platform::GameObject* Dialog() { return Ui("Dialogs/PauseGame"); }
    platform::GameObject* Count() { return Ui("Dialogs/CountTime"); }
    // The number the count effect shows, or "" when none is counting.
    std::string CountShown() {
        auto* counter = Count()->GetComponent<MessageTimeCount>();
        platform::GameObject* effect = counter ? counter->Counting() : nullptr;
        if (!effect || !effect->activeInHierarchy()) return "";
        auto* label = effect->GetComponent<platform::Label>();
        return label ? label->text : "";
    }
    void PlayFor(double seconds) {
        PlayUntilControl();
        TickSeconds(seconds);
    }
};

TEST_F(PauseDialog, WhileOpenNothingOfTheRunMoves) {
    PlayFor(4);
    ASSERT_GT(Modules::scorePlayer, 0);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Dialog()->activeSelf());
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "pause is not a state of its own";

    const float score = Modules::scorePlayer;
    const float z = FirstChunkZ();
    const platform::Vec3 hero = Hero()->gameObject().position();
    const float speed = Modules::speedGame;
    const double gameTime = engine().time().time();
    const uint64_t fixedSteps = engine().time().fixedStepCount();
    TickSeconds(10);  // longer than the speed step's period
    EXPECT_EQ(Modules::scorePlayer, score);
    EXPECT_EQ(FirstChunkZ(), z);
    EXPECT_EQ(Hero()->gameObject().position(), hero);
    EXPECT_EQ(Modules::speedGame, speed);
    EXPECT_EQ(engine().time().time(), gameTime);
    EXPECT_EQ(engine().time().fixedStepCount(), fixedSteps) << "no physics step, no power-up timer";
    EXPECT_TRUE(Dialog()->activeSelf());
}

TEST_F(PauseDialog, ResumeCountsThreeTwoOneOnRealTimeThenTheRunGoesOn) {
    PlayFor(3);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    TickSeconds(2);
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonResume"));
    EXPECT_TRUE(Count()->activeSelf());
    EXPECT_EQ(CountShown(), "3");
    EXPECT_EQ(engine().time().timeScale(), 0);
    const float score = Modules::scorePlayer;

    TickSeconds(0.5);
    EXPECT_FALSE(Dialog()->activeSelf()) << "the dialog's close animation ran on real time";
    TickSeconds(0.55);
    EXPECT_EQ(CountShown(), "2");
    TickSeconds(1);
    EXPECT_EQ(CountShown(), "1");
    EXPECT_EQ(engine().time().timeScale(), 0) << "still frozen at 1";
    EXPECT_EQ(Modules::scorePlayer, score);
    TickSeconds(1);
    EXPECT_EQ(engine().time().timeScale(), 1) << "the tick that reaches 0 gives the clock back";
    EXPECT_FALSE(Count()->activeSelf());
    EXPECT_EQ(CountShown(), "");

    TickSeconds(1);
    EXPECT_GT(Modules::scorePlayer, score) << "the run goes on after the count";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(PauseDialog, TheBackKeyOpensAndResumes) {
    PlayFor(2);
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    ASSERT_TRUE(Dialog()->activeSelf()) << "the press that opened it did not close it";
    EXPECT_EQ(engine().time().timeScale(), 0);
    engine().input().QueueKey(platform::Key::Escape, true);
    Tick(1);
    engine().input().QueueKey(platform::Key::Escape, false);
    Tick(1);
    EXPECT_TRUE(Count()->activeSelf()) << "back resumes";
    TickSeconds(3.2);
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST_F(PauseDialog, ASecondResumePressStartsNoSecondCount) {
    PlayFor(2);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonResume"));
    // The dialog is still closing; a second press reaches it.
    if (auto* pause = Dialog()->GetComponent<MessagePauseGame>()) pause->ButtonCloseClick();
    TickSeconds(3.2);
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(Count()->childCount(), 2u) << "backdrop and caption: the one count effect is gone";
}

TEST_F(PauseDialog, HomeAddsTheRunsCoinsOnceSavesThemAndShowsTheMenu) {
    PlayFor(3);
    Modules::totalCoin = 500;
    Modules::coinPlayer = 42;
    Modules::totalScore = 1;
    const float score = Modules::scorePlayer;
    ASSERT_GT(score, 1);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonHome"));
    EXPECT_EQ(Modules::totalCoin, 542);
    EXPECT_EQ(engine().store().GetString("SaveCoin", ""), "542");
    EXPECT_FLOAT_EQ(Modules::totalScore, score) << "a score above the best is the new best";
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Dialog()->activeSelf());
    EXPECT_TRUE(Ui("Menu")->activeSelf());
    EXPECT_EQ(Modules::coinPlayer, 0);

    // Nothing can add them again: the dialog is gone, and a late call finds no run coins.
    if (auto* pause = Dialog()->GetComponent<MessagePauseGame>()) pause->ButtonHomeClick();
    Tick(30);
    EXPECT_EQ(Modules::totalCoin, 542);
}

TEST_F(PauseDialog, HomeKeepsABetterBest) {
    PlayFor(1);
    Modules::totalScore = 1e9f;
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonHome"));
    EXPECT_FLOAT_EQ(Modules::totalScore, 1e9f);
}

struct ControlCase {
    const char* name;
    bool inRun;
    bool dialogOpen;
    bool acts;
};

TEST_F(PauseDialog, PauseAndHoverboardActOnlyInARunWithNoDialogOpen) {
    const ControlCase cases[] = {
        {"menu", false, false, false},
        {"run", true, false, true},
        {"run with the count showing", true, true, false},
    };
    for (const ControlCase& c : cases) {
        Page().ResetGame();
        Tick(1);
        if (c.inRun) PlayUntilControl();
        if (c.dialogOpen) Count()->SetActive(true);
        Modules::totalSkis = 3;

        // Space: the hoverboard.
        engine().input().QueueKey(platform::Key::Space, true);
        Tick(1);
        engine().input().QueueKey(platform::Key::Space, false);
        Tick(1);
        EXPECT_EQ(Modules::useSkis, c.acts) << c.name;
        EXPECT_EQ(engine().time().timeScale(), 1) << c.name << ": no offer froze the clock";

        // Escape in a run: the pause dialog.
        Page().ButtonPauseGameClick();
        EXPECT_EQ(Dialog()->activeSelf(), c.acts) << c.name;
        EXPECT_EQ(engine().time().timeScale(), c.acts ? 0 : 1) << c.name;
        if (c.acts) {
            Dialog()->GetComponent<MessagePauseGame>()->ButtonHomeClick();
            Tick(1);
        }
        Count()->SetActive(false);
        Modules::useSkis = false;
    }
}

}  // namespace
}  // namespace zentharo::test
