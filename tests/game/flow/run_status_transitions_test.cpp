// The life of a run on the main screen: menu, the play tap and its intro (start), control given
// (play), a crash (over), then a revival back to play or the reset back to the menu, which
// rebuilds the scene. Starts and revivals that do not belong to the moment are refused.
#include "game/flow/ModulesFlow.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using RunStatus = MainSceneTest;

TEST_F(RunStatus, MenuStartPlayOverThenReviveOrMenu) {
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_FALSE(Hero()->enabled()) << "the menu copy does not run";
    EXPECT_TRUE(Ui("Menu")->activeSelf());
    EXPECT_FALSE(Ui("Play")->activeSelf());

    ASSERT_TRUE(Click("Menu/ButtonPlay"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the play transition comes first";
    EXPECT_FALSE(Ui("Menu")->activeSelf());
    TickSeconds(1.0);
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
    EXPECT_TRUE(Page().mesAniStart);
    EXPECT_EQ(Page().runIdNow, 0) << "no run until control is given";
    TickSeconds(1.1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Page().mesAniStart);
    EXPECT_TRUE(Ui("Play")->activeSelf());
    EXPECT_TRUE(Hero()->enabled());
    EXPECT_EQ(Hero()->numberLaneNew, 0);
    const int run = Page().runIdNow;
    EXPECT_GT(run, 0);

    Crash();
    EXPECT_TRUE(ModulesFlow::RebornNow());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Page().runIdNow, run) << "a revival goes on with the same run";

    Crash();
    platform::GameObject* firstHero = Modules::mainCharacter.Get();
    Page().ResetGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Page().runIdNow, 0);
    Tick(1);
    EXPECT_NE(Modules::mainCharacter.Get(), firstHero) << "the scene is rebuilt with a new hero";
    EXPECT_TRUE(Ui("Menu")->activeSelf());
    EXPECT_FALSE(Ui("Play")->activeSelf());

    PlayUntilControl();
    EXPECT_GT(Page().runIdNow, run) << "each run is a new one";
}

TEST_F(RunStatus, OnePlayTapStartsOneIntro) {
    ASSERT_TRUE(Click("Menu/ButtonPlay"));
    Page().ClickPlayGame(true);  // a second tap (or a driver call) during the transition
    TickSeconds(1.0);
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    const float intro = Page().runTimeAniStart;
    Page().StartMainGame();  // a stray end of a transition
    EXPECT_FLOAT_EQ(Page().runTimeAniStart, intro) << "the intro did not start again";
    TickSeconds(1.1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(RunStatus, TheRunStartsOnlyFromAPlayTap) {
    Page().StartMainGame();
    Tick(5);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST_F(RunStatus, AutoTapPlayGoesStraightOnIntoTheNextRun) {
    PlayUntilControl();
    Crash();
    Modules::autoTapPlay = true;
    Page().ResetGame();
    EXPECT_FALSE(Modules::autoTapPlay);
    TickSeconds(2.2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

struct LateRevival {
    const char* name;
    bool endRun;  // the crashed run went back to the menu before the reward came
    bool newRun;  // and a new run started (and crashed)
    bool accepted;
};

TEST_F(RunStatus, ARevivalIsOnlyForTheRunThatCrashedWhileItIsOver) {
    const LateRevival cases[] = {
        {"the reward of the crashed run, in time", false, false, true},
        {"the reward arrives in the menu", true, false, false},
        {"the reward arrives in the next run's crash", true, true, false},
    };
    for (const LateRevival& c : cases) {
        Page().ResetGame();
        Tick(1);
        PlayUntilControl();
        const int crashed = Page().runIdNow;
        Crash();
        if (c.endRun) {
            Page().ResetGame();
            Tick(1);
        }
        if (c.newRun) {
            PlayUntilControl();
            Crash();
        }
        const StatusGame before = Modules::statusGame;
        EXPECT_EQ(ModulesFlow::RebornNowForRun(crashed), c.accepted) << c.name;
        EXPECT_EQ(Modules::statusGame, c.accepted ? StatusGame::play : before) << c.name;
    }
}

TEST_F(RunStatus, NoRevivalOutsideAnEndedRun) {
    EXPECT_FALSE(ModulesFlow::RebornNow()) << "menu";
    PlayUntilControl();
    const int keys = Modules::totalKey;
    EXPECT_FALSE(ModulesFlow::RebornNow()) << "a live run";
    EXPECT_FALSE(ModulesFlow::HandleReborn()) << "a live run";
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(Modules::timeSaveMe, 0);
}

}  // namespace
}  // namespace zentharo::test
