#pragma once
// PageMainGame: the one page that hosts both the menu and the run. In the menu the chosen
// character stands on its board and does a trick jump now and then, and the menu controls lead to
// the other pages. The play control starts the intro (the hero and the chaser run to their
// places), after which control is given and the run is in progress until the hero crashes or
// falls. Every frame it reads the swipes and keys and feeds them to the hero; it owns the pause
// control, the hoverboard control, the score-booster meter, the opponent panel and the weekly
// reward message. Going back to the menu resets the run values and rebuilds the scene.
//
// It sits on the main scene's "MainCamera" under containMainGame and runs first in every frame.
// Its interface is the page's layout (content/ui/page_main.json, its dialogs in files of their
// own; src/game/app/PageRegistry.cpp), bound by path when the page is created; its controls send
// the page's named operations. The run-level operations of the shared record (ModulesFlow::ResetGame
// and the revivals) live beside it in ModulesRun.cpp.
#include <span>
#include <string>
#include <vector>

#include "game/flow/ModulesFlow.h"
#include "game/run/HeroInput.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class EnemyController;
class HeroController;

class PageMainGame : public platform::BehaviourT<PageMainGame> {
  public:
    // Runs before every other behaviour: its input reaches the hero in the same frame.
    static constexpr int kExecutionOrder = -100;

    ZT_REFLECT(PageMainGame, ZT_FIELD(minSwipeDistX), ZT_FIELD(minSwipeDistY), ZT_READ(angleArrowMeter),
               ZT_READ(oldTime), ZT_FIELD(timeShowWarning), ZT_READ(oldValueSkis), ZT_READ(oldValueKeys),
               ZT_FIELD(maxTime), ZT_READ(Runtime), ZT_FIELD(timeWaitTop), ZT_READ(runTimeWait),
               ZT_FIELD(timeRanJump), ZT_READ(mesFakeJump), ZT_READ(timeRunJump), ZT_READ(mesAniStart),
               ZT_FIELD(timeAniStart), ZT_READ(runTimeAniStart), ZT_READ(pointHeroTarget),
               ZT_FIELD(pointShowHero), ZT_READ(runIdNow), ZT_READ(runIdSettled), ZT_READ(bindErrors),
               ZT_CALL(ResetGame), ZT_CALL(CheckTapNow), ZT_CALL(ClickPlayGame),
               ZT_CALL(ClickPlayGameDogecoin), ZT_CALL(StartMainGame), ZT_CALL(UseHoverboard),
               ZT_CALL(ButtonPauseGameClick), ZT_CALL(RunEffectScoreBooster), ZT_CALL(BuyScoreBooster),
               ZT_CALL(UpdateScoreNow), ZT_CALL(UpdateKeys), ZT_CALL(UpdateNeedKeys),
               ZT_CALL(ShowMissionsChallenge), ZT_CALL(CheckNoMessageShow), ZT_CALL(CreateCharacters),
               ZT_CALL(ButtonHeroClick), ZT_CALL(ButtonShopClick), ZT_CALL(ButtonRankingClick),
               ZT_CALL(ButtonRankClick), ZT_CALL(ButtonSpinWheel), ZT_CALL(ButtonSettingClick),
               ZT_CALL(ButtonSkisMenuClick), ZT_CALL(ButtonKeyMenuClick), ZT_CALL(ButtonViewAdsClick),
               ZT_CALL(ButtonMissionsClick), ZT_CALL(ButtonChallengeClick), ZT_CALL(ButtonTaskClick),
               ZT_CALL(CallReward), ZT_CALL(ButtonRateMenuClick), ZT_CALL(ButtonShareFacebook),
               ZT_CALL(ButtonInviteFacebook))

    // ---- configured ----------------------------------------------------------------------
    // The page's interface root (its layout); references below are bound from it by path.
    platform::ObjectRef uiRoot;
    // Templates and places of the scene.
    platform::ObjectRef enemyLeft, policeCar, seaPath;
    platform::Vec3 pointStartEnemyLeft{0, 0, 0}, pointPoliceCar{0, 0, 0};
    // Where the hero starts the intro from (its marker), relative to nothing: a place in the world.
    platform::Vec3 pointShowHero{0, 0, -7.5f};
    // Where the chaser starts the intro from when it has no marker of its own.
    platform::Vec3 pointShowEnemy{-2, 0, -11.5f};
    // Height offset of a menu trick jump over its time: (time, height) points, linear between.
    std::vector<platform::Vec2> curveJump{{0, 0}, {0.4f, 2.5f}, {0.8f, 0}};

    // ---- bound by path at creation -------------------------------------------------------
    platform::ObjectRef containUIMenu, containUIPlay, touchArea, dogpos;
    platform::ObjectRef textTotalSkis, textTotalKeys, textTotalCoin, textSkis, textKey, textNeedKeys,
        textTotalKeySave, textTapToPlay;
    platform::ObjectRef backgroundMeter, frameScorebooster, panelIconMe, myAvatar, myFlag, myBadge,
        butWheelSpin, parentSkis, parentKey, parentCam;
    platform::ObjectRef mesSetting, mesPauseGame, mesCountTime, getSkisBox, getKeysBox, missionsBox,
        challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, listTaskBox, mesBuyHoverMore,
        mesBuyScoreMore, mesWeekReward, mesPlayDogeMode;
    // The layout's file, as the binding errors name it.
    std::string layoutFile = "page layout";
    // One line per reference or control that the layout did not have.
    std::vector<std::string> bindErrors;

    // ---- state ---------------------------------------------------------------------------
    HeroInput input;  // swipes: startPos, firstSwipe, pressDown, oldTimeTap, oldSwipe
    float minSwipeDistX = 50, minSwipeDistY = 50;
    float originSwipeDistX = 50, originSwipeDistY = 50;
    float angleArrowMeter = 0;
    float oldTime = 0;
    float timeShowWarning = 25;
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;
    int Runtime = 0;
    int timeWaitTop = 5;
    int runTimeWait = 0;
    platform::Vec2 timeRanJump{5, 15};
    bool mesFakeJump = false;
    float originPointJump = 0;
    float timeRunJump = 0;
    bool mesAniStart = false;
    float timeAniStart = 1;
    float runTimeAniStart = 0;
    platform::Vec3 pointHeroTarget{0, 0, 0}, pointEnemyLeftTarget{0, 0, 0};
    platform::ObjectRef createEnemyLeft, carPolice, seaPathUse;
    bool firstChangeBadge = true;
    // Control has been given in this run (counted from 1); 0 outside a run.
    int runIdNow = 0;
    int runCount = 0;
    // The last run settled (its coins in the wallet, its scores saved): a run is settled once.
    int runIdSettled = 0;

    // ---- operations ----------------------------------------------------------------------
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void ClickPlayGameDogecoin(bool playAudio);
    void StartMainGame();
    void InputButtonDown(platform::Vec2 position);
    void InputButtonStay();
    void InputButtonUp();
    void UseHoverboard();
    void ButtonPauseGameClick();
    void RunEffectScoreBooster();
    void BuyScoreBooster();
    void UpdateScoreNow();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void ShowMissionsChallenge();
    bool CheckNoMessageShow() const;
    void CreateCharacters();
    void UpdateMyInfo();

    // Menu buttons.
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonRankingClick();
    void ButtonRankClick();
    void ButtonSpinWheel();
    void ButtonSettingClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonViewAdsClick();
    void CallReward(bool finished);
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonTaskClick();
    void ButtonRateClick(const std::string& url);
    // The menu's rate control: the rating dialog (rateBox).
    void ButtonRateMenuClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();

    // Scheduled by name.
    void EffectAddSkisKeys();
    void loadingfinish();
    void RunJumpIdleMenu();
    void CheckAvatarEnemy();
    void UpdateAvatarTop();
    void AudoHideChallenge();
    void HideBackgroundMeter();
    void HideMesWeekReward();
    void HideCarPolice() {}
    void UpdateNewTotalSkis() {}

    // The hero of the run (Modules.mainCharacter's controller), or null.
    HeroController* Hero() const;
    // The chaser of the menu and the run (the copy of enemyLeft), or null.
    EnemyController* Chaser() const;
    // The page of the main scene (on containMainGame's "MainCamera"), or null.
    static PageMainGame* Find();
    // Back from a page over the main screen (a shop, a board): the main screen shown, and after a
    // run the game reset to the menu; with play, the menu's play is tapped for the player.
    static void ReturnFromPage(bool play);
    // The run can take the player's controls: a run in progress and no dialog open.
    bool RunAcceptsControls() const;

    // ---- engine entry points -------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    friend class PageMainGameInput;
    void BindReferences();
    void BindTouchArea();
    void StepIntro(float dt);
    void GiveControl();
    void StepHoverboardReminder();
    void StepTrickJump(float dt);
    void StepMeterNeedle(float dt);
    void StepWeekReward();
    void ReadKeys();
    void PlayMenuStance(HeroController& hero);
    void ScheduleTrickJump();
    bool BoardIsHoverbike() const;
    void UpdateAvatarEnemy();
    void OpenPage(platform::ObjectRef page, std::string_view operation);
    void ShowDialog(const platform::ObjectRef& dialog);
    float CurveLength() const;
    float CurveAt(float t) const;
    void RefreshMenuCounts();

    bool playTapped_ = false;  // the play tap of this menu is on its way to the run's start
};

// Pays a weekly top-three reward the moment the claim is made (250000, 150000 or 50000 coins for
// ranks 1 to 3), saves it, and leaves the message for the main screen to show; other ranks do
// nothing. The leaderboard's weekly check calls it before it posts the claim.
void ClaimWeekReward(int rank);

}  // namespace zentharo
