// A run is settled exactly once however it ends: the ring running out, home from the pause
// dialog, the key dialog's cancel or a shortfall of keys (through the result pages), a fall off
// the world, or a keys revival followed by a lost run. The wallet gets the run's coins once, the
// best and week scores are kept, the trials of the run are used up, and the boxes found in the
// run wait for their page instead of being wiped by the menu reset. Late calls of any way out
// change nothing; the run's coins stay readable for the double-coins reward of the leaderboard.
#include <algorithm>
#include <functional>

#include "game/flow/MessagePauseGame.h"
#include "game/flow/ModulesFlow.h"
#include "platform/Math.h"
#include "platform/ui/Label.h"
#include "support/EndOfRunFixture.h"

namespace zentharo::test {
namespace {

class RunSettlement : public EndOfRunTest {
  protected:
    bool ClickIn(const platform::ObjectRef& root, const std::string& path) {
        platform::GameObject* o = root ? root->FindPath(path) : nullptr;
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        const bool clicked = button && button->Click();
        Tick(1);
        return clicked;
    }
    // The run's end through the result pages: the reward pages stand in until they exist; the
    // leaderboard's home control goes back to the menu.
    void LeaveResultPages() {
        ASSERT_TRUE(Shown(Modules::containAchievement)) << "the leaderboard page after the run";
        EXPECT_EQ(Modules::coinPlayer, 42) << "the run's coins stay readable for the double-coins reward";
        ASSERT_TRUE(ClickIn(Modules::containAchievement, "PageAchievement/ButtonHome"));
    }
    void ThroughKeyDialog(const char* button) {
        ASSERT_TRUE(Click("Dialogs/SaveMe/Box/ButtonKeys"));
        ASSERT_TRUE(Click(std::string("Dialogs/NeedKeys/Box/") + button));
    }
    MessagePauseGame& Pause() { return *Ui("Dialogs/PauseGame")->GetComponent<MessagePauseGame>(); }

    struct Ending {
        const char* name;
        std::function<void(RunSettlement&)> end;
        bool resultPages;
    };
    static std::vector<Ending> Endings() {
        return {
            {"the ring runs out",
             [](RunSettlement& t) {
                 t.CrashIntoBarrier();
                 t.UntilMenu();
             },
             false},
            {"home from the pause dialog",
             [](RunSettlement& t) {
                 ASSERT_TRUE(t.Click("Play/ButtonPause"));
                 ASSERT_TRUE(t.Click("Dialogs/PauseGame/Box/ButtonHome"));
             },
             false},
            {"the key dialog's cancel",
             [](RunSettlement& t) {
                 t.CrashIntoBarrier();
                 t.ThroughKeyDialog("ButtonCancel");
             },
             true},
            {"too few keys",
             [](RunSettlement& t) {
                 Modules::totalKey = 0;
                 t.CrashIntoBarrier();
                 t.ThroughKeyDialog("ButtonApply");
             },
             true},
            {"a fall off the world",
             [](RunSettlement& t) {
                 platform::Vec3 p = t.Hero()->gameObject().position();
                 p.y = -60;
                 t.Hero()->gameObject().SetPosition(p);
                 t.Tick(2);
             },
             true},
            {"a keys revival, then the ring runs out",
             [](RunSettlement& t) {
                 Modules::totalKey = 5;
                 t.CrashIntoBarrier();
                 t.ThroughKeyDialog("ButtonApply");
                 ASSERT_EQ(Modules::statusGame, StatusGame::play);
                 t.TickSeconds(1);
                 Modules::coinPlayer = 42;  // whatever the revived run picked up, the run's coins
                 t.CrashIntoBarrier();
                 t.UntilMenu();
             },
             false},
        };
    }
    void StartRun() {
        Page().ResetGame();
        Tick(1);
        PlayUntilControl();
        TickSeconds(1);
        Modules::bonusFirst = 1;  // the first-play bonus has its own test
        Modules::totalCoin = 500;
        Modules::coinPlayer = 42;
    }
};

TEST_F(RunSettlement, EveryWayARunEndsCreditsTheWalletOnce) {
    for (const Ending& e : Endings()) {
        StartRun();
        e.end(*this);
        if (e.resultPages) LeaveResultPages();
        ASSERT_EQ(Modules::statusGame, StatusGame::menu) << e.name;
        EXPECT_EQ(Modules::totalCoin, 542) << e.name;
        EXPECT_EQ(StoreText("SaveCoin"), "542") << e.name;

        // Every way out again, late: nothing is added twice.
        SaveMe().close();
        Pause().ButtonHomeClick();
        ModulesFlow::HandleGameOver();
        EXPECT_FALSE(ModulesFlow::SettleRun()) << e.name;
        Tick(2);
        EXPECT_EQ(Modules::totalCoin, 542) << e.name;
        EXPECT_EQ(Modules::statusGame, StatusGame::menu) << e.name;
    }
}

TEST_F(RunSettlement, EveryEndKeepsTheBestAndTheWeeksBest) {
    for (const Ending& e : Endings()) {
        StartRun();
        Modules::totalScore = 1;
        Modules::totalScoreWeek = 0;
        const float score = Modules::scorePlayer;
        ASSERT_GT(score, 1) << e.name;
        e.end(*this);
        EXPECT_GE(Modules::totalScore, score) << e.name;
        EXPECT_EQ(Modules::totalScoreWeek, Modules::totalScore)
            << e.name << ": the week's best is this run's";
        EXPECT_EQ(engine().store().GetString("SaveScore", ""),
                  std::to_string(platform::RoundHalfEven(Modules::totalScore)))
            << e.name;
    }
}

TEST_F(RunSettlement, EveryEndUsesUpTheTrialsAndKeepsTheBoxesForTheirPage) {
    for (const Ending& e : Endings()) {
        StartRun();
        Modules::listSkisTrial = {"xxx", "007", "008"};
        Modules::codeSkisTrying = "007";
        Modules::totalMysteryBox = 2;  // found in this run
        e.end(*this);
        EXPECT_EQ(Modules::codeSkisTrying, "") << e.name;
        EXPECT_EQ(Modules::listSkisTrial, (Modules::StrList{"xxx", "008"})) << e.name;
        EXPECT_NE(StoreText("SaveSkisTrial").find("008"), std::string::npos) << e.name;
        EXPECT_EQ(StoreText("SaveSkisTrial").find("007"), std::string::npos) << e.name;
        EXPECT_EQ(Modules::totalMysteryBox, 2) << e.name << ": the boxes wait for their page";
        if (e.resultPages) {
            EXPECT_TRUE(Shown(Modules::containOpenBox)) << e.name << ": their page opens after the run";
            EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement") << e.name;
        }
        Modules::totalMysteryBox = 0;
    }
}

TEST_F(RunSettlement, AScoreEqualToTheBestOpensNoNewBestPage) {
    StartRun();
    Modules::totalScore = Modules::scorePlayer;
    CrashIntoBarrier();
    ThroughKeyDialog("ButtonCancel");
    EXPECT_FALSE(Shown(Modules::containHighScore));
    EXPECT_TRUE(Shown(Modules::containAchievement));
    Tick(30);  // the number counts up to it
    const auto* shown = Modules::containAchievement->FindPath("PageAchievement/TextHighScore")
                            ->GetComponent<platform::Label>();
    EXPECT_EQ(shown->text, std::to_string(platform::RoundHalfEven(Modules::scorePlayer)))
        << "the leaderboard shows this run's score";
}

TEST_F(RunSettlement, TheFirstPlayBonusIsPaidOnceAndMarkedFirst) {
    StartRun();
    Modules::bonusFirst = 0;
    Modules::listSkisUnlock = {"003"};
    Modules::totalScore = 1e9f;
    CrashIntoBarrier();
    ThroughKeyDialog("ButtonCancel");
    ASSERT_TRUE(Shown(Modules::bonusFirstBox));
    EXPECT_EQ(Modules::totalCoin, 5500);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(StoreText("SaveBonusWinFirst").substr(0, 2), "1;");
    EXPECT_NE(std::find(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "006"),
              Modules::listSkisUnlock.end());
    ASSERT_TRUE(Click("Dialogs/BonusFirst/Box/ButtonClose"));
    EXPECT_FALSE(Shown(Modules::bonusFirstBox));
    EXPECT_TRUE(Shown(Modules::containAchievement)) << "then the end of the run through its pages";
    EXPECT_EQ(Modules::totalCoin, 5542);
}

TEST_F(RunSettlement, ARunThatBeatSomeoneShowsItsWinThenTheOnlineResult) {
    StartRun();
    Modules::winRunning = 2;
    CrashIntoBarrier();
    ThroughKeyDialog("ButtonCancel");
    platform::GameObject* banner = Modules::panelTextEffectWinLose.Get();
    ASSERT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->child(0)->GetComponent<platform::Label>()->text, "YOU WIN");
    EXPECT_EQ(banner->child(3)->GetComponent<platform::Label>()->text, "(FRIEND)");
    ASSERT_TRUE(Shown(Modules::resultOnlineBox));
    ASSERT_TRUE(Shown(Modules::modelResultOnline)) << "the character stands over the box";
    EXPECT_EQ(Ui("Dialogs/ResultOnline/Box/ButtonOkay/TextButOkay")->GetComponent<platform::Label>()->text,
              "OKAY");
    Tick(30);
    EXPECT_EQ(Ui("Dialogs/ResultOnline/Box/TextCoin")->GetComponent<platform::Label>()->text, "42")
        << "the run's coins, counted up";
    EXPECT_FALSE(Shown(Modules::containAchievement));
    EXPECT_EQ(Modules::totalCoin, 500) << "nothing settled while the box waits";
}

// The box's two ways on: Okay settles the run and goes to the menu without the result pages;
// close goes on to them. Either way the run is settled once.
TEST_F(RunSettlement, TheOnlineResultGoesToTheMenuOrToTheResultPages) {
    for (const bool okay : {true, false}) {
        StartRun();
        Modules::winRunning = 4;
        Modules::totalCoin = 500;
        CrashIntoBarrier();
        ThroughKeyDialog("ButtonCancel");
        ASSERT_TRUE(Shown(Modules::resultOnlineBox)) << okay;
        ASSERT_TRUE(
            Click(okay ? "Dialogs/ResultOnline/Box/ButtonOkay" : "Dialogs/ResultOnline/Box/ButtonClose"));
        EXPECT_FALSE(Shown(Modules::resultOnlineBox)) << okay;
        EXPECT_FALSE(Shown(Modules::parentResultOnline)) << okay;
        EXPECT_EQ(Modules::totalCoin, 542) << okay;
        EXPECT_EQ(Modules::winRunning, 0) << okay;
        if (okay) {
            EXPECT_EQ(Modules::statusGame, StatusGame::menu);
            EXPECT_FALSE(Shown(Modules::containAchievement)) << "no result pages";
        } else {
            ASSERT_TRUE(Shown(Modules::containAchievement)) << "the result pages";
            LeaveResultPages();
            UntilMenu();
        }
        ASSERT_EQ(Modules::statusGame, StatusGame::menu) << okay;
    }
}

}  // namespace
}  // namespace zentharo::test
