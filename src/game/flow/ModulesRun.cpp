// The run-level operations of the shared record: the run reset in its fixed order, the revivals
// and the score-booster speed floor. The main screen (PageMainGame) drives them; the key dialog
// and the rewarded video revive through HandleReborn and RebornNowForRun.
#include <algorithm>
#include <climits>

#include "game/flow/FlowServices.h"
#include "game/flow/ModulesFlow.h"
#include "game/flow/PageMainGame.h"
#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;

namespace {

void Hide(const platform::ObjectRef& ref) {
    if (GameObject* o = ref.Get()) o->SetActive(false);
}

void DestroyChildrenOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    if (o && Modules::engine()) Modules::engine()->scene().DestroyChildren(o);
}

void SetAllPowerUpsOff() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useJetBall = false;
    Modules::useBonus = Modules::useTemple = Modules::useDouble = Modules::useBoat = false;
}

// The tutorial overlay back at its first step.
void ResetGuideOverlay() {
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    for (GameObject* child : panel->children()) child->SetActive(true);
    if (GameObject* text = panel->FindPath("TextGuide"))
        if (auto* label = text->GetComponent<platform::Label>()) label->text = "Swipe left";
    if (GameObject* arrow = panel->FindPath("ArrowGuide"))
        arrow->SetLocalEulerAngles(platform::Vec3(0, 0, 0));
    if (GameObject* icon = panel->FindPath("IconItemBuy"))
        if (auto* picture = icon->GetComponent<platform::Picture>()) picture->SetEnabled(false);
}

// The map-change overlay keeps its colour, fully transparent.
void ClearChangeMapColour() {
    Modules::colorBGChangeMap.w = 0;
    GameObject* o = Modules::matBGChangeMap.Get();
    if (!o) return;
    if (auto* picture = o->GetComponent<platform::Picture>()) picture->color = Modules::colorBGChangeMap;
    if (auto* shape = o->GetComponent<platform::Shape>()) shape->colour = Modules::colorBGChangeMap;
}

HeroController* RunHero() {
    GameObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

// A revival needs the run that crashed: control was given, the hero is there and the run is over.
bool CanRevive() {
    return Modules::statusGame == StatusGame::over && RunHero() && ModulesFlow::RunIdNow() != 0;
}

// What the hero wore in the run that ended: the worn models, the secret box's pending bonus.
void ResetItemUse(HeroController& hero) {
    static constexpr const char* kWorn[] = {"Skis",   "ShoeLeft", "ShoeRight", "Magnet",
                                            "Rocket", "Parasol",  "Cable",     "JetBall"};
    platform::Engine* engine = Modules::engine();
    for (const char* name : kWorn)
        while (GameObject* worn = hero.gameObject().FindDescendant(name)) {
            if (!engine) break;
            engine->scene().Destroy(worn);
        }
    hero.CancelInvoke("RemoveXPointSecretBox");
    Modules::xDiamondSecretBox = 1;
    Modules::xPointSecretBox = 0;
    Modules::xPointPlayer = Modules::countScoreUse;
    Modules::UpdateXPointText();
}

}  // namespace

void ModulesFlow::ResetGame() {
    // 1. Speed and state. The bonus fractions of a board or jetpack in use when the run ended go
    //    too: their own endings never ran.
    maxSpeedGame = maxSpeedOrigin;
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.75f;
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    speedPercentSkis = speedPercentJetpack = 0;
    // 2. Run counters.
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    xPointSecretBox = 0;
    countScoreUse = 1;
    xDiamondSecretBox = 1;
    // 3. Power-ups (the boat first of all: while it is set the chaser cannot come close).
    SetAllPowerUpsOff();
    allowUseHoverbike = true;
    // 4. The chaser starts close behind; the rest of the run's flags.
    distanceEnemy(1);
    timeSaveMe = 0;
    // Boxes found in the run are not wiped here: they wait for their page.
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = runGameOverEffect = getPointFirst = effectBonusCard = false;
    // 5. Missions and challenges for the run.
    Service<MissionService>().ResetMissions();
    Service<MissionService>().ResetChallenge();
    // 6. Panels of the last run; the opponents are asked for again.
    Hide(panelCrackGlass);
    Service<LeaderboardService>().LoadListEnemy();
    Hide(panelHighScoreNow);
    Hide(panelBonus);
    Hide(panelBGEffectBonus);
    Hide(panelTextEffectBonus);
    Hide(panelTextEffectWinLose);
    Hide(parentResultOnline);
    // 7. The tutorial from its first step.
    if (gameGuide == "YES") {
        stepGuide = 0;
        ResetGuideOverlay();
    }
    // 8. In-run buttons and power-up timer panels.
    DestroyChildrenOf(containButtonBuy);
    DestroyChildrenOf(containMesItems);
    // 9. The multiplier text; the air items.
    UpdateXPointText();
    RunWorld::ResetAllAirItems();
    // 10. Praise texts.
    mesNormalTextGood = mesNormalTextAwesome = mesNormalTextPerfect = mesNormalTextExellent = false;
    mesBonusTextAwesome = mesBonusTextPerfect = false;
    scoreBonusRoadRun = 0;
    // 11. The sky-change overlay.
    Hide(panelChangeSky);
    ClearChangeMapColour();
    // 12. Purchases during a dialog, the reward pages, the online result, modes and locks.
    useSkisAfterBuy = reloadItemBuy = false;
    nextPageOpenBox.clear();
    nextPageScratchCard.clear();
    winRunning = 0;
    playDogecoinMode = lockControll = useTakeBag = false;
    // 13. Task counters of one run; the page's looping sound.
    Service<TaskService>().ResetTaskOneRun();
    ModulesSound::StopAudioClipLoop(containMainGame.Get());
}

void ModulesFlow::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;
    speedPercentSkis = speedPercentJetpack = 0;
    xPointSecretBox = 0;
    xDiamondSecretBox = 1;
    SetAllPowerUpsOff();
    distanceEnemy(2);
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = getPointFirst = false;
}

int32_t ModulesFlow::RunIdNow() {
    const PageMainGame* page = PageMainGame::Find();
    return page ? page->runIdNow : 0;
}

bool ModulesFlow::RebornNow() {
    if (!CanRevive()) return false;
    HeroController* hero = RunHero();
    ModulesSound::PlayAudioClipFree(audioKeyReborn, false);
    // The dialogs of the crash close with the revival, so their countdown cannot end the live run.
    Hide(mesSaveMeBox);
    Hide(mesSaveMeFullBox);
    hero->ClearAround(rangeReborn * speedGame);
    hero->gameObject().SetActive(true);
    ResetItemUse(*hero);
    RebornGame();
    // Every revival, by keys or by video, starts the crash grace.
    if (engine_) timeSaveMeLatest = static_cast<float>(engine_->time().time());
    hero->ReStart(3);
    if (GameObject* effect = parReborn.Get()) effect->SetActive(true);
    ModulesSound::PlayAudioClipFree(audioParReborn, false);
    RunWorld::RestartChaser();
    hero->statusHero = StatusHero::run;
    return true;
}

bool ModulesFlow::RebornNowForRun(int32_t runId) {
    if (runId == 0 || runId != RunIdNow()) return false;
    return RebornNow();
}

int32_t ModulesFlow::RebornKeyPrice() {
    if (timeSaveMe <= 0) return 1;
    if (timeSaveMe >= 31) return INT32_MAX;
    return static_cast<int32_t>(1u << static_cast<uint32_t>(timeSaveMe));
}

bool ModulesFlow::HandleReborn() {
    if (!CanRevive()) return false;
    const int32_t price = RebornKeyPrice();
    if (totalKey < price) return false;
    totalKey = platform::SaturatingSub32(totalKey, price);
    SaveKey();
    return RebornNow();
}

const platform::reflect::ClassInfo& ModulesFlow::Reflection() {
    using Self = ModulesFlow;
    static const platform::reflect::ClassInfo info{
        "Modules",
        {
            ZT_CALL(ResetGame),
            ZT_CALL(RebornNow),
            ZT_CALL(RebornKeyPrice),
            ZT_CALL(HandleReborn),
            ZT_CALL(RunIdNow),
            ZT_CALL(SettleRun),
            ZT_CALL(HandleGameOver),
            ZT_CALL(ShowBonusFirst),
            ZT_CALL(CheckNextPageGameOver),
            ZT_CALL(BonusMissionsChallenge),
            ZT_CALL(RoundCoinReward),
            platform::reflect::Op<Self>(
                "ClaimWeekReward", +[](int32_t rank) { ClaimWeekReward(rank); }),
        }};
    return info;
}

}  // namespace zentharo
