// PageMainGame: creation and binding, activation, the reset to the menu, the start of a run and
// its intro, and the per-frame step.
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"

#include <fmt/format.h>

#include "game/flow/FlowServices.h"
#include "game/flow/ModulesFlow.h"
#include "game/lang/ApplyLanguage.h"
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/EnemyController.h"
#include "game/world/TerrainController.h"
#include "game/world/WorldServices.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiBinder.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

// The page's input reader sends its moves to the run's hero and the hoverboard to the page.
class PageMainGameInput final : public HeroInputActions {
  public:
    // Holds a plain reference to the page, so an instance must not outlive it. The input methods
    // below build one on the stack for the length of a single call.
    explicit PageMainGameInput(PageMainGame& page) : page_(page) {}
    void MoveLeft(bool more) override {
        // The hero is looked up on every move instead of being kept, because the character can be
        // replaced between runs; with no hero the move is dropped.
        if (HeroController* h = page_.Hero()) h->MoveLeft(more);
    }
    void MoveRight(bool more) override {
        if (HeroController* h = page_.Hero()) h->MoveRight(more);
    }
    void MoveUp(bool more) override {
        if (HeroController* h = page_.Hero()) h->MoveUp(more);
    }
    void MoveDown(bool more) override {
        if (HeroController* h = page_.Hero()) h->MoveDown(more);
    }
    void UseHoverboard() override { page_.UseHoverboard(); }
    // Empty because ReadKeys handles Escape itself, choosing between pause and settings by the
    // game state.
    void BackKey() override {}

  private:
    PageMainGame& page_;
};

namespace {

platform::Animator* AnimatorOf(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<platform::Animator>() : nullptr;
}

}  // namespace

// Table of operations that can be called by name. The strings this file gives to Invoke,
// InvokeRepeating and the kControls wiring are entries here, so a renamed entry has to be renamed
// there too. ButtonPlayClick is a lambda because ClickPlayGame takes an argument; it passes true,
// so a real tap plays the tap sound.
std::span<const platform::NamedOp> PageMainGame::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(PageMainGame, EffectAddSkisKeys),
        ZT_OP(PageMainGame, loadingfinish),
        ZT_OP(PageMainGame, RunJumpIdleMenu),
        ZT_OP(PageMainGame, CheckAvatarEnemy),
        ZT_OP(PageMainGame, UpdateAvatarTop),
        ZT_OP(PageMainGame, AudoHideChallenge),
        ZT_OP(PageMainGame, HideBackgroundMeter),
        ZT_OP(PageMainGame, HideMesWeekReward),
        ZT_OP(PageMainGame, HideCarPolice),
        ZT_OP(PageMainGame, UpdateNewTotalSkis),
        ZT_OP(PageMainGame, StartMainGame),
        ZT_OP(PageMainGame, ResetGame),
        // The controls of the page's layout.
        {"ButtonPlayClick",
         [](platform::Behaviour& b, int) { static_cast<PageMainGame&>(b).ClickPlayGame(true); }},
        ZT_OP(PageMainGame, ButtonSkisMenuClick),
        ZT_OP(PageMainGame, ButtonKeyMenuClick),
        ZT_OP(PageMainGame, ButtonHeroClick),
        ZT_OP(PageMainGame, ButtonShopClick),
        ZT_OP(PageMainGame, ButtonRankingClick),
        ZT_OP(PageMainGame, ButtonRankClick),
        ZT_OP(PageMainGame, ButtonSpinWheel),
        ZT_OP(PageMainGame, ButtonSettingClick),
        ZT_OP(PageMainGame, ButtonMissionsClick),
        ZT_OP(PageMainGame, ButtonChallengeClick),
        ZT_OP(PageMainGame, ButtonTaskClick),
        ZT_OP(PageMainGame, ButtonViewAdsClick),
        ZT_OP_INT(PageMainGame, CallReward),
        ZT_OP(PageMainGame, ButtonRateMenuClick),
        ZT_OP(PageMainGame, ButtonShareFacebook),
        ZT_OP(PageMainGame, ButtonInviteFacebook),
        ZT_OP(PageMainGame, ButtonPauseGameClick),
        ZT_OP(PageMainGame, UseHoverboard),
    };
    return ops;
}

// Walks from the main screen's root to its MainCamera descendant and takes the page component
// there. It gives null as soon as one step is missing, and ModulesFlow::RunIdNow turns that null
// into run id 0, which no revival accepts.
PageMainGame* PageMainGame::Find() {
    GameObject* root = Modules::containMainGame.Get();
    GameObject* camera = root ? root->FindDescendant("MainCamera") : nullptr;
    return camera ? camera->GetComponent<PageMainGame>() : nullptr;
}

HeroController* PageMainGame::Hero() const {
    GameObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

EnemyController* PageMainGame::Chaser() const {
    GameObject* o = createEnemyLeft.Get();
    return o ? o->GetComponent<EnemyController>() : nullptr;
}

// Three conditions must hold together: the state is play, the intro has ended and no dialog is
// open. During the intro the state is still start, so the first condition already fails there.
bool PageMainGame::RunAcceptsControls() const {
    return Modules::statusGame == StatusGame::play && !mesAniStart && CheckNoMessageShow();
}

// True means that none of the listed dialogs is switched on. The test reads each dialog's own
// active flag, not that of its parents. A new dialog has to be added to this list, or Escape will
// pause the run or open the settings underneath it and RunAcceptsControls will ignore it.
bool PageMainGame::CheckNoMessageShow() const {
    const ObjectRef* dialogs[] = {&mesSetting,
                                  &mesPauseGame,
                                  &Modules::mesSaveMeBox,
                                  &Modules::mesSaveMeFullBox,
                                  &Modules::mesNotEnoughKey,
                                  &getSkisBox,
                                  &getKeysBox,
                                  &missionsBox,
                                  &challengeBox,
                                  &listLanguageBox,
                                  &mesCountTime,
                                  &rateBox,
                                  &shareFBBox,
                                  &inviteFBBox,
                                  &Modules::bonusFirstBox,
                                  &Modules::resultOnlineBox,
                                  &listTaskBox,
                                  &mesBuyHoverMore,
                                  &mesBuyScoreMore};
    for (const ObjectRef* d : dialogs)
        if (GameObject* o = d->Get(); o && o->activeSelf()) return false;
    return true;
}

// ---- creation ------------------------------------------------------------------------------

void PageMainGame::BindReferences() {
    // The binder resolves paths relative to uiRoot, so the paths below must follow the layout's
    // object names exactly. Some targets are fields of the page and others are shared fields of
    // Modules, which run code outside this page reads as well.
    platform::UiBinder bind(uiRoot.Get(), layoutFile, &engine().log());
    struct Bind {
        const char* path;
        ObjectRef* target;
    };
    const Bind binds[] = {
        {"TouchArea", &touchArea},
        {"Menu", &containUIMenu},
        {"Menu/Wallet/TextTotalCoin", &textTotalCoin},
        {"Menu/ButtonSkisMenu/TextTotalSkis", &textTotalSkis},
        {"Menu/ButtonKeyMenu/TextTotalKeys", &textTotalKeys},
        {"Menu/ButtonSkisMenu/ParentSkis", &parentSkis},
        {"Menu/ButtonKeyMenu/ParentKey", &parentKey},
        {"Menu/ButtonPlay/TextTapToPlay", &textTapToPlay},
        {"Menu/Buttons/ButtonSpinWheel", &butWheelSpin},
        {"Menu/PanelIconMe", &panelIconMe},
        {"Menu/PanelIconMe/MyAvatar", &myAvatar},
        {"Menu/PanelIconMe/MyFlag", &myFlag},
        {"Menu/PanelIconMe/MyBadge", &myBadge},
        {"Play", &containUIPlay},
        {"Play/ParentShowHide", &Modules::parentShowHide},
        {"Play/ParentShowHide/PanelScore/TextScorePlay", &Modules::textScorePlay},
        {"Play/ParentShowHide/PanelScore/TextXPointPlay", &Modules::textXPointPlay},
        {"Play/ParentShowHide/PanelCoin/TextCoinPlay", &Modules::textCoinPlay},
        {"Play/WorldBest/TextWorldScore", &Modules::textWorldScore},
        {"Play/PanelHighScoreNow", &Modules::panelHighScoreNow},
        {"Play/PanelHighScoreNow/TextDistance", &Modules::textHighScore},
        {"Play/ButtonHoverboard", &Modules::buttonHoverboard},
        {"Play/ButtonHoverboard/TextSkis", &textSkis},
        {"Play/ContainMesItems", &Modules::containMesItems},
        {"Play/ContainButtonBuy", &Modules::containButtonBuy},
        {"Play/BackgroundMeter", &backgroundMeter},
        {"Play/FrameScorebooster", &frameScorebooster},
        {"Play/PanelGameGuide", &Modules::panelGameGuide},
        {"Play/PanelMissions", &Modules::panelMissions},
        {"Play/PanelChallenge", &Modules::panelChallenge},
        {"Play/PanelCrackGlass", &Modules::panelCrackGlass},
        {"Play/MesPlayDogeMode", &mesPlayDogeMode},
        {"ParentTextEffect", &Modules::parentTextEffect},
        {"ContainEffectAddPoint", &Modules::containEffectAddPoint},
        {"ContainMesBoom", &Modules::containMesBoom},
        {"PanelBonus", &Modules::panelBonus},
        {"PanelTextEffectBonus", &Modules::panelTextEffectBonus},
        {"PanelTextEffectWinLose", &Modules::panelTextEffectWinLose},
        {"PanelBGEffectBonus", &Modules::panelBGEffectBonus},
        {"PanelChangeSky", &Modules::panelChangeSky},
        {"PanelChangeSky/ColourChangeMap", &Modules::matBGChangeMap},
        {"Loading", &Modules::shoppanel},
        {"Dialogs/PauseGame", &mesPauseGame},
        {"Dialogs/CountTime", &mesCountTime},
        {"Dialogs/WeekReward", &mesWeekReward},
        {"Dialogs/NeedKeys/TextNeedKeys", &textNeedKeys},
        {"Dialogs/NeedKeys/TextTotalKeySave", &textTotalKeySave},
        {"Templates/PanelEffectAddPoint", &Modules::panelEffectAddPoint},
    };
    for (const Bind& b : binds) bind.Bind(b.path, *b.target);
    // The praise texts: one template per language, as many as the layout holds.
    struct Praise {
        const char* path;
        const char* effect;
        Modules::RefList* list;
    };
    const Praise praises[] = {{"Templates/TextGood", "textGood", &Modules::textGood},
                              {"Templates/TextAwesome", "textAwesome", &Modules::textAwesome},
                              {"Templates/TextPerfect", "textPerfect", &Modules::textPerfect},
                              {"Templates/TextExcellent", "textExcellent", &Modules::textExcellent},
                              {"Templates/TextRoadBonus", "textRoadBonus", &Modules::textRoadBonus},
                              {"Templates/TextStartMove", "textStartMove", &Modules::textStartMove}};
    for (const Praise& p : praises) {
        // Cleared first, so that binding again replaces the copies in the list instead of adding a
        // second set. A template that the layout lacks leaves its list empty.
        p.list->clear();
        if (GameObject* o = bind.Find(p.path))
            for (GameObject* copy : lang::EffectPerLanguage(engine().scene(), *o, p.effect))
                p.list->emplace_back(copy);
    }
    // The controls send the page's operations (NamedOps) when they are clicked.
    struct Control {
        const char* path;
        const char* operation;
    };
    static constexpr Control kControls[] = {
        {"Menu/ButtonPlay", "ButtonPlayClick"},
        {"Menu/ButtonSkisMenu", "ButtonSkisMenuClick"},
        {"Menu/ButtonKeyMenu", "ButtonKeyMenuClick"},
        {"Menu/Buttons/ButtonHero", "ButtonHeroClick"},
        {"Menu/Buttons/ButtonShop", "ButtonShopClick"},
        {"Menu/Buttons/ButtonRanking", "ButtonRankingClick"},
        {"Menu/Buttons/ButtonRank", "ButtonRankClick"},
        {"Menu/Buttons/ButtonSpinWheel", "ButtonSpinWheel"},
        {"Menu/Buttons/ButtonSetting", "ButtonSettingClick"},
        {"Menu/Buttons/ButtonMissions", "ButtonMissionsClick"},
        {"Menu/Buttons/ButtonChallenge", "ButtonChallengeClick"},
        {"Menu/Buttons/ButtonTask", "ButtonTaskClick"},
        {"Menu/Buttons/ButtonViewAds", "ButtonViewAdsClick"},
        {"Menu/Social/ButtonRate", "ButtonRateMenuClick"},
        {"Menu/Social/ButtonShare", "ButtonShareFacebook"},
        {"Menu/Social/ButtonInvite", "ButtonInviteFacebook"},
        {"Play/ButtonPause", "ButtonPauseGameClick"},
        {"Play/ButtonHoverboard", "UseHoverboard"},
    };
    // Each control sends its operation to this page's object, where the name is looked up in
    // NamedOps. A path here must exist in the layout and an operation must exist in that table.
    for (const Control& c : kControls) bind.Wire(c.path, c.operation, &gameObject());
    // Kept after the last binding and wiring step, so the value covers both the references and the
    // controls.
    bindErrors = bind.errors();
}

void PageMainGame::BindTouchArea() {
    if (auto* area = touchArea ? touchArea->GetComponent<platform::PointerArea>() : nullptr) {
        // The handlers capture an object reference rather than the page pointer and look the page
        // up on each event. The touch area can therefore outlive the page: its handlers then find
        // nothing and return.
        ObjectRef self(&gameObject());
        area->onDown.push_back([self](platform::Vec2 at) {
            if (GameObject* owner = self.Get())
                if (auto* page = owner->GetComponent<PageMainGame>()) page->InputButtonDown(at);
        });
        area->onUp.push_back([self](platform::Vec2) {
            if (GameObject* owner = self.Get())
                if (auto* page = owner->GetComponent<PageMainGame>()) page->InputButtonUp();
        });
    }
}

void PageMainGame::Awake() {
    timeRunJump = CurveLength();
    // The configured swipe distances are copied before the sensitivity update runs, so the origin
    // fields hold the configured values whatever later happens to minSwipeDistX and minSwipeDistY.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    Modules::UpdateValueSensitivity();
    // Has to run before BindTouchArea, which attaches its handlers to the touchArea found here.
    BindReferences();
    BindTouchArea();
    Modules::stand = dogpos;
}

void PageMainGame::Start() {
    // The first call comes after 2 seconds and then one follows every 2 seconds. ResetGame does
    // not cancel it, so it keeps going across runs.
    InvokeRepeating("EffectAddSkisKeys", 2, 2);
    ResetGame();
}

// Brings the menu back to a clean pose each time the page is switched on: timers at zero, dialogs
// closed, the hero and chaser in their menu animations, and then the tasks and reward pages
// collected while another page was showing.
void PageMainGame::OnEnable() {
    runTimeWait = 0;
    Runtime = 0;
    for (ObjectRef* d : {&mesSetting, &getSkisBox, &getKeysBox, &missionsBox, &challengeBox, &listLanguageBox,
                         &rateBox, &shareFBBox, &inviteFBBox, &listTaskBox})
        ShowObject(*d, false);
    if (HeroController* hero = Hero()) {
        PlayMenuStance(*hero);
        // The position is set before originPointJump reads the height below, so the trick jump
        // starts from this spot. The hero stands 0.3 above the terrain height: a terrain height of
        // 1 gives 1.3.
        hero->gameObject().SetPosition(Vec3(0, Modules::pointHeroTerrain + 0.3f, 0));
        timeRunJump = CurveLength();
        mesFakeJump = false;
        originPointJump = hero->gameObject().position().y;
        // A jump still pending from the last time the page was on is dropped before a new one is
        // scheduled; otherwise two chains of jumps would run side by side.
        CancelInvoke("RunJumpIdleMenu");
        ScheduleTrickJump();
    }
    if (EnemyController* chaser = Chaser()) chaser->CallAniMenu(chaser->aniIdleStart, 1);
    // Everything finished off the main screen waits in order: every banner, a card per page.
    for (int task = Service<TaskService>().TakeNewTaskDone(); task != -1;
         task = Service<TaskService>().TakeNewTaskDone())
        if (containUIPlay && containUIPlay->activeSelf()) Service<TaskService>().ShowTaskDone(task);
    // Each call takes one waiting page, and the loop ends when none is left, so three finished
    // task pages queue three rewards.
    while (Service<TaskService>().TakeNewTaskPage())
        Service<RewardService>().BonusMissionsChallenge(6, lang::LangText("taskTitleBonus"), 1);
    Service<FlyCamService>().CallPlaneStart();
}

// ---- the reset to the menu -----------------------------------------------------------------

void PageMainGame::ResetGame() {
    // A run left while its opponent and world-best checks are still retrying must not bring their
    // panels up over the menu, nor start a second chain in the next run.
    CancelInvoke("CheckAvatarEnemy");
    CancelInvoke("UpdateAvatarTop");
    // A pending call from a tap just before the reset would hide the loading panel of the next
    // start too early.
    CancelInvoke("loadingfinish");
    // When no transition animator is usable, the start waits on a timer. Left pending, it could
    // fire after a new tap and cut that tap's own wait short, because the playTapped_ check would
    // pass again.
    CancelInvoke("StartMainGame");
    Runtime = 0;
    runTimeWait = 0;
    mesAniStart = false;
    // Lets the menu accept a play tap again; ClickPlayGame refuses while this is set.
    playTapped_ = false;
    // RebornNowForRun refuses id 0 as well as an id that differs from the current one, so a video
    // reward that arrives after the reset cannot revive the run that was left.
    runIdNow = 0;
    // A play trigger that was set but not yet taken would start the transition from the menu
    // without a tap.
    if (platform::Animator* a = gameObject().GetComponent<platform::Animator>(); a && a->IsLive())
        a->ResetTrigger("TriPlay");
    // A swipe begun in the old run must not be completed by a finger still moving over the menu.
    input.Disarm();

    // 1.
    ShowObject(Modules::parSpeedFly, false);
    ShowObject(rateBox, false);
    ShowObject(containUIMenu, true);
    ShowObject(containUIPlay, false);
    ShowObject(Modules::shoppanel, false);
    if (GameObject* o = Modules::textCoinPlay.Get())
        if (auto* label = o->GetComponent<platform::Label>()) label->text = "0";
    // 2.
    ModulesSound::PlayAudioClipLoop(Modules::audioBGMenu, &gameObject(), true, true);
    // A page coming back from another page is hidden here: its transition starts from the menu
    // state anyway when it shows.
    if (platform::Animator* a = gameObject().GetComponent<platform::Animator>(); a && a->IsLive())
        a->SetTrigger("TriReset");
    // 3.
    ShowObject(Modules::containMainGame, true);
    // The other full-screen pages are switched off after the main screen is on, so the reset ends
    // with a single page showing whichever one it was called from.
    for (ObjectRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement,
                            &Modules::containShopItem, &Modules::containHighScore, &Modules::containOpenBox,
                            &Modules::containWheelSpin, &Modules::containScratchCard, &Modules::containRank})
        ShowObject(*page, false);
    // 4.
    Service<MissionService>().PrepareMissionsChallengeMessages();
    // 5.
    ShowObject(backgroundMeter, false);
    // The stored angle and the needle's rotation go to zero together, because StepMeterNeedle runs
    // every frame and would otherwise carry on from the last run's value. The needle is the
    // meter's third child, so the order of children in the layout matters.
    angleArrowMeter = 0;
    if (GameObject* needle = backgroundMeter ? backgroundMeter->child(2) : nullptr)
        needle->SetLocalEulerAngles(Vec3(0, 0, 0));
    ShowObject(frameScorebooster, false);
    // 6.
    ModulesFlow::ResetGame();
    // 7.
    Service<FlyCamService>().ResetFlyCam();
    // The track and its score sit on the same object as this page; a page without them skips the
    // step.
    if (auto* track = gameObject().GetComponent<TerrainController>()) track->ResetTerrain();
    if (auto* score = gameObject().GetComponent<TerrainScore>()) score->ResetScoreRun();
    RunWorld::RestartCamera();
    RunWorld::SetHeightFog(false);
    // 8.
    CreateCharacters();
    // Comes last because an automatic start goes straight into ClickPlayGame, which needs the menu
    // state set by ModulesFlow::ResetGame and the hero made by CreateCharacters.
    CheckTapNow();
}

// Starts the next run without a tap when autoTapPlay was set before the reset. The flag is cleared
// before the start, so one request gives one run and the following reset stops at the menu.
void PageMainGame::CheckTapNow() {
    if (!Modules::autoTapPlay) return;
    Modules::autoTapPlay = false;
    // The reset above left "TriReset" pending: taken after the tap's "TriPlay" it would send the
    // transition back to the menu before the run starts. Settle it now.
    if (platform::Animator* a = gameObject().GetComponent<platform::Animator>();
        a && a->IsLive() && a->IsTriggerSet("TriReset")) {
        // Clearing the trigger alone would leave the animator in whatever state the last run
        // ended; playing Menu puts it where the play trigger is expected.
        a->ResetTrigger("TriReset");
        a->Play("Menu");
    }
    ClickPlayGame(false);
}

// ---- starting a run ------------------------------------------------------------------------

void PageMainGame::ClickPlayGame(bool playAudio) {
    // One start per menu: a second tap during the play transition would start a second intro.
    if (Modules::statusGame != StatusGame::menu || playTapped_) return;
    // Set before anything else happens and cleared by StartMainGame or ResetGame. The game state
    // stays menu for the whole transition, so this flag is what tells a tapped menu from an idle
    // one.
    playTapped_ = true;
    // The loading panel shown on the next line is taken down again after 2 seconds, independently
    // of when the transition ends.
    Invoke("loadingfinish", 2);
    ShowObject(Modules::shoppanel, true);
    ShowObject(createEnemyLeft, true);
    if (HeroController* hero = Hero()) {
        hero->SetEnabled(true);
        if (auto* clip = hero->gameObject().GetComponent<platform::Animation>()) clip->SetEnabled(true);
    }
    RunWorld::PlayDogAnim("Run", 1.5f, 0);
    if (playAudio) ModulesSound::PlayAudioClipFree(Modules::audioTapPlay, false);
    // A negative language index is treated as 0, and an index past the end of the list plays no
    // voice. With three clips, -1 plays clip 0 and 3 plays nothing.
    const auto lang = static_cast<size_t>(std::max(0, Modules::indexLanguage));
    if (lang < Modules::audioPoStart.size())
        ModulesSound::PlayAudioClipFree(Modules::audioPoStart[lang], false);
    ShowObject(rateBox, false);
    ShowObject(containUIMenu, false);
    if (EnemyController* chaser = Chaser()) chaser->CallAniMenu(chaser->aniRunStart, 1.35f);
    // The end of the page's play transition starts the run; without one, the same time later.
    platform::Animator* transition = gameObject().GetComponent<platform::Animator>();
    // An animator without a table, or one that is not live, would never reach the end of a
    // transition and the run would never begin, so those cases use the one-second timer.
    if (transition && transition->table() && transition->IsLive())
        transition->SetTrigger("TriPlay");
    else
        Invoke("StartMainGame", 1);
}

void PageMainGame::ClickPlayGameDogecoin(bool playAudio) {
    // Read before the click, because ClickPlayGame itself sets playTapped_ and the answer would be
    // false afterwards. The mode is switched on only for an accepted tap; it lasts until
    // ModulesFlow::ResetGame clears it, and GiveControl reads it to show the mode's panel.
    const bool wasMenu = Modules::statusGame == StatusGame::menu && !playTapped_;
    ClickPlayGame(playAudio);
    if (wasMenu) Modules::playDogecoinMode = true;
}

// Moves the state from menu to start and sets up the intro: the hero and chaser are placed at
// their show points, their goals are stored, and StepIntro moves them there from Update. Control
// is not given yet; that happens in GiveControl.
void PageMainGame::StartMainGame() {
    // Only the transition of a play tap starts a run.
    if (Modules::statusGame != StatusGame::menu || !playTapped_) return;
    // Cleared on entry, so if both a transition and a timer call this, the second call finds no
    // tap and returns.
    playTapped_ = false;
    Modules::statusGame = StatusGame::start;
    ModulesSound::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = Hero();
    if (hero) {
        GameObject& h = hero->gameObject();
        if (GameObject* board = h.FindDescendant("Skis")) engine().scene().Destroy(board);
        // The hero's menu position is saved before the hero is moved, since it becomes the goal of
        // the intro walk. Swapping this with the next line would make the walk end where it
        // starts.
        pointHeroTarget = h.position();
        h.SetPosition(Vec3(pointShowHero.x, Modules::pointHeroTerrain, pointShowHero.z));
        h.SetRotation(platform::kIdentityQuat);
        // The value returned by the animation call becomes the length of the intro. Without a hero
        // it is not updated here.
        timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    }
    runTimeAniStart = 0;
    mesAniStart = true;
    if (EnemyController* chaser = Chaser()) {
        GameObject& c = chaser->gameObject();
        // The chaser keeps its own height; its start and its goal differ in x and z alone. The
        // scene marker gives the start when there is one, otherwise the configured pointShowEnemy
        // does.
        const float y = c.position().y;
        const Vec3 marker = chaser->pointShow ? chaser->pointShow->position() : pointShowEnemy;
        c.SetPosition(Vec3(marker.x, y, marker.z));
        chaser->CallAniMenu(chaser->aniRun, 0.8f);
        pointEnemyLeftTarget = Vec3(chaser->pointX, y, chaser->pointZNear);
    }
    Invoke("HideCarPolice", 5);
}

// Moves both figures for timeAniStart seconds, then gives control on the next call. With a length
// of 1 and frames of 0.25 seconds, four calls move each figure by up to 1.875 units, 7.5 in total,
// and the fifth calls GiveControl.
void PageMainGame::StepIntro(float dt) {
    if (runTimeAniStart < timeAniStart) {
        const float step = 7.5f * dt;
        if (HeroController* hero = Hero())
            hero->gameObject().SetPosition(
                platform::MoveTowards(hero->gameObject().position(), pointHeroTarget, step));
        if (GameObject* chaser = createEnemyLeft.Get())
            chaser->SetPosition(platform::MoveTowards(chaser->position(), pointEnemyLeftTarget, step));
        runTimeAniStart += dt;
        return;
    }
    GiveControl();
}

// Ends the intro and turns the prepared scene into a live run. The state, the run id and the play
// panel are set before the hero and chaser are restarted, and the tutorial setup comes last
// because it overrides part of what the normal start has done.
void PageMainGame::GiveControl() {
    Service<TaskService>().ShowTaskReminder();
    // Stops Update from calling StepIntro again; without it every frame would start another run.
    mesAniStart = false;
    HeroController* hero = Hero();
    // The walk is limited by time, not by distance, so the hero may not have arrived; the run has
    // to begin exactly at the stored position.
    if (hero) hero->gameObject().SetPosition(pointHeroTarget);
    ModulesSound::PlayAudioClipLoop(Modules::audioBackgrond, &gameObject(), true, true);
    Modules::statusGame = StatusGame::play;
    // Each run gets a new number from a counter that ResetGame leaves alone. A revival asked for
    // in one run is therefore refused in the next, even though both are started from the same
    // page.
    runIdNow = ++runCount;
    ShowObject(containUIPlay, true);
    Service<BuyButtonService>().CreateButtonItemBuys();
    if (hero) {
        // Leaves the menu setup before ReStart prepares the hero for running; the high-score page
        // passes 1 to the same method for its display copy.
        hero->SetupShowMenu(0);
        hero->ReStart(0);
    }
    RunWorld::RestartChaser();
    // The opponent check begins a second into the run, while the world-best check starts at once.
    // Both can reschedule themselves, which is why ResetGame cancels both by name.
    Invoke("CheckAvatarEnemy", 1);
    UpdateAvatarTop();
    ShowObject(Modules::panelMissions, false);
    ShowObject(Modules::panelChallenge, false);
    Service<FlyCamService>().StartFlyCam();
    ShowObject(mesPlayDogeMode, Modules::playDogecoinMode);
    if (Modules::playDogecoinMode)
        if (platform::Animator* a = AnimatorOf(mesPlayDogeMode)) a->Play("PanelPlayDogecoinPlay");
    // Without the tutorial the start is complete here. Everything below applies to a tutorial run,
    // which also does without the missions and challenge panel.
    if (Modules::gameGuide != "YES") {
        ShowMissionsChallenge();
        return;
    }
    RunWorld::SetAllowHoverbike(false);
    GameObject* guide = Modules::panelGameGuide.Get();
    if (guide) {
        guide->SetActive(true);
        if (GameObject* text = guide->FindPath("TextGuide"))
            if (auto* label = text->GetComponent<platform::Label>())
                label->text = lang::LangText("playSwipeLeft");
        // Touch devices are shown the swipe arrow and others the four direction keys, never both.
        // The space key prompt stays hidden in either case at this first step.
        const bool handheld = engine().device().IsHandheld();
        if (GameObject* arrow = guide->FindPath("ArrowGuide")) arrow->SetActive(handheld);
        for (const char* key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"})
            if (GameObject* k = guide->FindPath(key)) k->SetActive(!handheld);
        if (GameObject* space = guide->FindPath("KeySpace")) space->SetActive(false);
        // Triggered after the keys were switched on above. The left key is the one animated
        // because the first instruction asks for a move to the left.
        if (!handheld)
            if (platform::Animator* a = AnimatorOf(guide->FindPath("KeyLeft"))) a->SetTrigger("TriPlay");
    }
    Modules::distanceEnemy(2);
}

void PageMainGame::loadingfinish() {
    ShowObject(Modules::shoppanel, false);
}

// ---- the frame -----------------------------------------------------------------------------

void PageMainGame::InputButtonDown(platform::Vec2 position) {
    // Presses while the clock is frozen are dropped: no swipe, no double tap.
    if (engine().time().timeScale() == 0) return;
    PageMainGameInput actions(*this);
    input.InputButtonDown(position, engine().time().time(), actions);
}

// Runs each frame while the touch area is held. The thresholds are worked out from the current
// screen size every time, so a resized window takes effect during a swipe.
void PageMainGame::InputButtonStay() {
    const platform::Input& in = engine().input();
    PageMainGameInput actions(*this);
    input.InputButtonStay(in.PointerPosition(),
                          input.Thresholds(in.screenWidth(), in.screenHeight(), Modules::KTCScenes), actions);
}

void PageMainGame::InputButtonUp() {
    input.InputButtonUp();
}

// One chain of alternatives, so a frame handles a single key even when several go down together.
// Escape is tested first, then up, down, left, right and space: with Up and Left pressed in the
// same frame, the hero gets MoveUp.
void PageMainGame::ReadKeys() {
    using platform::Key;
    const platform::Input& in = engine().input();
    PageMainGameInput actions(*this);
    if (in.KeyDown(Key::Escape)) {
        // While a dialog is open, Escape neither pauses nor opens the settings. Returning here
        // also skips any other key pressed in that frame.
        if (!CheckNoMessageShow()) return;
        // During the intro and after a crash neither state matches, so the key has no effect.
        if (Modules::statusGame == StatusGame::play)
            ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    } else if (in.KeyDown(Key::Up) || in.KeyDown(Key::W)) {
        actions.MoveUp(true);
    } else if (in.KeyDown(Key::Down) || in.KeyDown(Key::S)) {
        actions.MoveDown(true);
    } else if (in.KeyDown(Key::Left) || in.KeyDown(Key::A)) {
        actions.MoveLeft(false);
    } else if (in.KeyDown(Key::Right) || in.KeyDown(Key::D)) {
        actions.MoveRight(false);
    } else if (in.KeyDown(Key::Space)) {
        UseHoverboard();
    }
}

// One frame of the page: touch, keys, intro, then the menu and run displays. Input comes first, so
// a pause or a tap handled in this frame is already in place when the later steps run.
void PageMainGame::Update() {
    // 1. A frozen clock: the swipe is disarmed and nothing else happens.
    if (engine().time().timeScale() == 0) {
        // Without this, a finger held through a pause would complete its old swipe on the first
        // frame after the clock runs again.
        input.Disarm();
        return;
    }
    const float dt = engine().time().deltaTime();
    // Copied to the reader every frame, before the held touch is processed, so a sensitivity
    // change applies to the swipe in progress.
    input.minSwipeDistX = minSwipeDistX;
    input.minSwipeDistY = minSwipeDistY;
    if (auto* area = touchArea ? touchArea->GetComponent<platform::PointerArea>() : nullptr;
        area && area->held())
        InputButtonStay();
    // 2. Keys, one per frame.
    ReadKeys();
    // 3. The intro.
    if (mesAniStart) StepIntro(dt);
    // 4.-7.
    StepHoverboardReminder();
    // The trick jump and the wallet counts belong to the menu, and ClickPlayGame hides that panel,
    // so both stop as soon as a play tap is accepted.
    if (containUIMenu && containUIMenu->activeSelf()) {
        StepTrickJump(dt);
        RefreshMenuCounts();
    }
    StepMeterNeedle(dt);
    StepWeekReward();
}

}  // namespace zentharo
