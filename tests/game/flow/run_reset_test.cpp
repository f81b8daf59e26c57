// The run reset (ModulesFlow::ResetGame) puts every per-run value back in its fixed order, and the
// main screen's reset around it clears what the last run left on the screen.
#include <nlohmann/json.hpp>

#include "game/flow/ModulesFlow.h"
#include "game/state/ModulesFields.h"
#include "platform/ui/Ui.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using RunReset = MainSceneTest;

// Every field of the table that the run reset sets, by name.
std::vector<std::string> RunFieldNames() {
    std::vector<std::string> out;
#define ZT_KEEP(T, name, init)
#define ZT_RUN(T, name, init, run) out.push_back(#name);
    ZT_MODULES_FIELDS(ZT_KEEP, ZT_RUN)
#undef ZT_KEEP
#undef ZT_RUN
    return out;
}

// A run in full flight: boosts, power-ups, a boat, multipliers, panels, praise.
void DirtyTheRun() {
    Modules::statusGame = StatusGame::over;
    Modules::maxSpeedGame = 2.5f, Modules::speedGame = 1.4f, Modules::speedAddMoreUse = 0.5f;
    Modules::speedBoatUp = 0.18f, Modules::speedSneakerJump = 0.35f, Modules::speedBuleArrow = 0.2f;
    Modules::speedPercentSkis = 0.1f, Modules::speedPercentJetpack = 0.15f;
    Modules::startBonusRoad = true;
    Modules::coinPlayer = 321, Modules::scorePlayer = 4567, Modules::xPointPlayer = 6;
    Modules::xPointSecretBox = 2, Modules::countScoreUse = 4, Modules::xDiamondSecretBox = 3;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = true;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useJetBall = true;
    Modules::useBonus = Modules::useTemple = Modules::useDouble = true;
    Modules::allowUseHoverbike = false;
    Modules::distanEnemy = 3;
    Modules::useBoat = true;  // while it is set the chaser cannot be brought close
    Modules::timeSaveMe = 3, Modules::totalMysteryBox = 2, Modules::pitchCoin = 0.8f, Modules::oldTime = 12;
    Modules::showScorePlay = Modules::runGameOverEffect = Modules::getPointFirst = Modules::effectBonusCard =
        true;
    Modules::mesNormalTextGood = Modules::mesNormalTextAwesome = Modules::mesNormalTextPerfect = true;
    Modules::mesNormalTextExellent = Modules::mesBonusTextAwesome = Modules::mesBonusTextPerfect = true;
    Modules::scoreBonusRoadRun = 150;
    Modules::useSkisAfterBuy = Modules::reloadItemBuy = true;
    Modules::nextPageOpenBox = "ShowAchievement", Modules::nextPageScratchCard = "ShowWheelSpin";
    Modules::winRunning = 2;
    Modules::playDogecoinMode = Modules::lockControll = Modules::useTakeBag = true;
    Modules::stepGuide = 4;
}

TEST_F(RunReset, EveryRunFieldIsBackToItsRunValue) {
    for (const bool tutorial : {false, true}) {
        Modules::gameGuide = tutorial ? "YES" : "NO";
        DirtyTheRun();
        // The run values as the field table states them, from the same start.
        Modules::ApplyRunValues();
        std::map<std::string, nlohmann::json> expected;
        for (const std::string& name : RunFieldNames()) expected[name] = *Modules::GetField(name);

        DirtyTheRun();
        ModulesFlow::ResetGame();
        for (const std::string& name : RunFieldNames())
            EXPECT_EQ(*Modules::GetField(name), expected[name]) << name << (tutorial ? " (tutorial)" : "");
        EXPECT_EQ(Modules::distanceEnemy(), 1) << "the boat is off before the chaser is brought close";
        EXPECT_EQ(Modules::speedPercentSkis, 0) << "a board's bonus does not carry into the next run";
        EXPECT_EQ(Modules::speedPercentJetpack, 0) << "nor a jetpack's";
    }
}

TEST_F(RunReset, TheScreenOfTheLastRunIsCleared) {
    PlayUntilControl();
    platform::GameObject* buttons = Modules::containButtonBuy.Get();
    platform::GameObject* timers = Modules::containMesItems.Get();
    ASSERT_TRUE(buttons && timers);
    engine().scene().CreateObject("ItemButton", buttons);
    engine().scene().CreateObject("TimerPanel", timers);
    for (platform::ObjectRef* panel :
         {&Modules::panelHighScoreNow, &Modules::panelBonus, &Modules::panelCrackGlass,
          &Modules::panelChangeSky, &Modules::panelTextEffectWinLose})
        (*panel)->SetActive(true);
    Modules::xPointPlayer = 5;
    Modules::UpdateXPointText();

    ModulesFlow::ResetGame();
    EXPECT_EQ(buttons->childCount(), 0u);
    EXPECT_EQ(timers->childCount(), 0u);
    for (platform::ObjectRef* panel :
         {&Modules::panelHighScoreNow, &Modules::panelBonus, &Modules::panelCrackGlass,
          &Modules::panelChangeSky, &Modules::panelTextEffectWinLose})
        EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name();
    EXPECT_EQ(LabelText(Modules::textXPointPlay), "x1");
}

TEST_F(RunReset, TheTutorialStartsFromItsFirstStep) {
    Modules::gameGuide = "YES";
    Modules::stepGuide = 3;
    platform::GameObject* guide = Modules::panelGameGuide.Get();
    ASSERT_NE(guide, nullptr);
    for (platform::GameObject* child : guide->children()) child->SetActive(false);
    guide->FindPath("ArrowGuide")->SetLocalEulerAngles(platform::Vec3(0, 0, 270));
    ModulesFlow::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 0);
    for (platform::GameObject* child : guide->children()) EXPECT_TRUE(child->activeSelf()) << child->name();
    EXPECT_EQ(LabelText(guide->FindPath("TextGuide")), "Swipe left");
    EXPECT_NEAR(guide->FindPath("ArrowGuide")->localEulerAngles().z, 0, 1e-3);
    EXPECT_FALSE(guide->FindPath("IconItemBuy")->GetComponent<platform::Picture>()->enabled());
}

TEST_F(RunReset, LeavingARunStopsItsOpponentChecksBeforeTheyReachTheMenu) {
    Modules::fbHighScore.clear();  // no opponents: the panel check retries every second
    PlayUntilControl();
    TickSeconds(2.5);
    EXPECT_GT(Page().Runtime, 0);
    Crash();
    Page().ResetGame();
    EXPECT_EQ(Page().Runtime, 0);
    EXPECT_EQ(Page().runTimeWait, 0);
    TickSeconds(8);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf()) << "no opponent panel over the menu";
    EXPECT_EQ(Page().Runtime, 0);

    // The next run's chain starts from nothing and shows the panel at its sixth check (with a best
    // score out of reach, so the panel stays up).
    Modules::totalScore = 1e9f;
    PlayUntilControl();
    TickSeconds(5.5);
    EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
    TickSeconds(1);
    EXPECT_TRUE(Modules::panelHighScoreNow->activeSelf());
}

TEST_F(RunReset, ASpeedBonusOfTheLastRunDoesNotReachTheNext) {
    PlayUntilControl();
    Modules::speedPercentSkis = 0.15f;  // a board whose ending never ran
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonHome"));
    PlayUntilControl();
    Tick(1);
    EXPECT_FLOAT_EQ(Modules::speedGameNow, Modules::speedGame);
}

}  // namespace
}  // namespace zentharo::test
