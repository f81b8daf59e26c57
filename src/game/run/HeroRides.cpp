// HeroController: the rides and the special roads. The boat carries the hero over water; the
// balloon lifts it high above the track, changes the scene below and lets it float down; the
// bonus road and the temple road are entered and left behind a full-screen overlay, and the road
// switch happens only while the overlay covers the screen. An overlay that never reports covering
// (a missing state machine, a hidden page) cannot hold a transition for ever: after a short wait
// the transition goes on as if it had.
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/ItemRules.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "game/world/pickups/ModulesModels.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Shape.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr std::string_view kOverlayShown = "BGEffectBonusRoadShow";
constexpr float kOverlayPoll = 0.1f;
// Polls (0.1 s each) and seconds a transition waits for the overlay before it goes on anyway.
constexpr int kOverlayMaxPolls = 20;
constexpr float kLaunchMaxWait = 2;

// Looks at the board and the magnet alone, giving four modes; useBoat plays no part.
TypeAniRun GroundMode() {
    if (Modules::useSkis) return Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    return Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

// A missing overlay is skipped. One without an animator is still switched on, and OverlayCovered
// then counts it as covering at once.
void OverlayTrigger(std::string_view trigger) {
    GameObject* overlay = Modules::panelBGEffectBonus.Get();
    if (!overlay) return;
    if (!overlay->activeSelf()) overlay->SetActive(true);
    if (auto* animator = overlay->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

// The overlay closes: through its state machine, or at once when it has none.
void OverlayClose() {
    GameObject* overlay = Modules::panelBGEffectBonus.Get();
    if (!overlay) return;
    auto* animator = overlay->GetComponent<platform::Animator>();
    if (animator && overlay->activeInHierarchy())
        animator->SetTrigger("TriClose");
    else
        overlay->SetActive(false);
}

}  // namespace

// A missing or hidden overlay gives false, so the callers fall back on their time limits. A
// visible one with no state machine covers as soon as it is active; otherwise the named state
// decides.
bool HeroController::OverlayCovered() const {
    GameObject* overlay = Modules::panelBGEffectBonus.Get();
    if (!overlay || !overlay->activeInHierarchy()) return false;
    auto* animator = overlay->GetComponent<platform::Animator>();
    return !animator || !animator->table() || animator->IsInState(kOverlayShown);
}

// ---- boat --------------------------------------------------------------------------------

void HeroController::CallBoats() {
    if (Modules::useBoat || Modules::statusGame == StatusGame::flyScene) return;
    items::ReportTasks(items::kBoatTasks);
    // The boat is attached under the same "Skis" name as the board, so the board and its progress
    // bar have to go first.
    if (Modules::useSkis) {
        RemoveSkisItem(true, false);
        RemoveProgress(TypeItems::hoverboard, false);
    }
    // A boat set on the hero itself takes precedence over the one from the equipment.
    GameObject* boat = myBoat ? myBoat.Get() : equipment::EffectiveBoat();
    Attach(boat, "Skis");
    boatNow = ModulesModels::GetModelUseItem(&gameObject(), "Skis");
    RunWorld::PlayBoatSpray();
    PlaySound(Modules::audioBoatDown);
    ModulesSound::PlayAudioClipLoop(Modules::audioBoatRun, Modules::containMainGame.Get(), false, true);
    const BoatController* record = equipment::BoatOf(boatNow.Get());
    // A boat without a record adds no speed; writing 0 also clears what the board may have left
    // here.
    Modules::speedPercentSkis = record ? record->speedPercent : 0;
    RemoveSpeedSlow();

    // The boat first: the chaser cannot come close while it rides, and the run clips read it.
    Modules::useBoat = true;
    Modules::distanceEnemy(2);
    // The boat uses the board's run modes, with the magnet kept: runMagnet becomes runSkisMagnet.
    // Other modes stay as they are and do not restart the run clip below.
    if (typeAniRun == TypeAniRun::runMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    else if (typeAniRun == TypeAniRun::runNormal)
        typeAniRun = TypeAniRun::runSkis;
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) SetAniRunBasic();
    ResetDown(false, false);

    if (Modules::showDownBoat == 0) {
        if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(true);
        RunWorld::ShowGuide(lang::GuideText("playDownBoat"), 90, GuideKey::down);
    }
}

// ---- balloon -----------------------------------------------------------------------------

void HeroController::StartBalloonRide(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    RemoveEffectItemFly();
    // A lane move, jump or bounce still under way is ended, so none of them carries on into the
    // ride.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    mesStartBack = false;
    doneBackHero = true;
    Modules::distanceEnemy(2);
    // With this status SwipeSide ignores input, and RunMoveHero and RunBackHero drop their work.
    // The climb itself waits until FlyBalloon sets mesFlyBalloon.
    Modules::statusGame = StatusGame::flyScene;
    SetAniAddBalloon();
    RunWorld::RaiseCameraFollow(3);
    RunWorld::ResetAllAirItems();
    Service<FlyCamService>().HideFlyCam();
}

// Clears the other air rides, their flags, jetpack speed and models, before the balloon clip. It
// does not clear useSkis or useMagnet itself, and GroundMode chooses the mode from those two.
void HeroController::SetAniAddBalloon() {
    LeaveGroundFor({TypeItems::jetpack, TypeItems::jetball, TypeItems::hoverbike});
    Modules::useCable = Modules::useRocket = Modules::useJetBall = Modules::useJumper = false;
    Modules::speedPercentJetpack = 0;
    for (const char* name : {"Cable", "Rocket", "JetBall"})
        ModulesModels::RemoveModelUseItem(&gameObject(), name);
    typeAniRun = GroundMode();
    CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1, 0, -1);
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    RunWorld::ResetTimeFollow();
    // With the record's defaults this is 2 * 1 = 2 units per second, so a climb from 0 to 100
    // would take 50 s.
    speedFlying = numSpeedAct * speedBalloonFly;
    if (auto* b = body()) {
        // RunFlyBalloon sets the position itself, so the body is made kinematic, without gravity
        // or leftover speed, until SetRigibodyNormal at the start of the fall.
        b->isKinematic = true;
        b->useGravity = false;
        b->interpolate = false;
        b->velocity = Vec3(0);
    }
    mesFlyBalloon = true;
    RunWorld::SetHeightFog(true);
    runTimeFlying = 0;
    Modules::underBridge = false;
    CallAniNew(aniBalloonDriver, TypeAniRun::balloonDriver, true, 1, 0, -1);
}

// Runs the ride in three phases: climb to balloonHeight, hang there for timeFlying seconds, then
// fall. With timeFlying at its default of 0, the first step at the top changes the scene and
// starts the fall in the same call.
void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const float dt = DeltaTime();
    const Vec3 p = gameObject().position();
    if (p.y < balloonHeight) {
        gameObject().SetPosition(platform::MoveTowards(p, Vec3(p.x, balloonHeight, 0), speedFlying * dt));
        RunWorld::PitchCameraDown(0.5f * dt);
        return;
    }
    // isFlying marks that the top was reached, so the new scene is set once per ride and not on
    // each step of the hang.
    if (!isFlying) {
        isFlying = true;
        RunWorld::SetNewTrackScene();
    }
    runTimeFlying += dt;
    if (runTimeFlying < timeFlying) return;
    // The fall.
    RemoveSpeedSlow();
    // The ride's own flags end here, but the balloon stays with the hero through the fall;
    // BalloonLanded lets go of it.
    isFlying = false;
    checkFalling = true;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    RunWorld::ResetCameraFollowPoint();
}

// The ray reports one hit within 1.5 units below its origin, and that hit must carry the water
// tag. Another surface in between, or no hit, gives false.
bool HeroController::StandsOnWater() const {
    const auto hit =
        engine().physics().Raycast(RayOrigin(), Vec3(0, -1, 0), 1.5f, platform::Scene::kAllLayers, false);
    return hit && hit->gameObject && hit->gameObject->CompareTag("WaterSurface");
}

void HeroController::BalloonLanded(const GameObject& landedOn) {
    // The parameter is const, so the object is looked up again by id to get one that can become a
    // parent. If the lookup finds nothing, the balloon keeps its present parent and is still
    // destroyed.
    GameObject* ground = engine().scene().Lookup(landedOn.id());
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
    // The balloon stays where it landed and goes by itself: a crash or a return home within its
    // last seconds must not leave it on a pooled chunk.
    if (GameObject* balloon = myHotAirBalloon.Get()) {
        if (ground) balloon->SetParent(ground, true);
        engine().scene().Destroy(balloon, 3);
    }
    // Clearing the handle lets the old balloon live out its 3 s: TakeBalloon destroys whatever the
    // handle still holds.
    myHotAirBalloon = {};
    RunWorld::SetHeightFog(false);
    if (GameObject* sky = Modules::panelChangeSky.Get()) sky->SetActive(false);
    // Only the fourth part of the colour goes to 0, so the tint itself is kept. The object may
    // carry a Picture, a Shape or both, and each one found gets the new value.
    Modules::colorBGChangeMap.w = 0;
    if (GameObject* o = Modules::matBGChangeMap.Get()) {
        if (auto* picture = o->GetComponent<platform::Picture>()) picture->color = Modules::colorBGChangeMap;
        if (auto* shape = o->GetComponent<platform::Shape>()) shape->colour = Modules::colorBGChangeMap;
    }
}

// ---- bonus road --------------------------------------------------------------------------

void HeroController::EnterBonusRoad() {
    Modules::distanceEnemy(2);
    Modules::useBonus = true;
    RunWorld::SetAllowHoverbike(false);
    // bonusEffect keeps swipes out and cancels a running lane move until HandleBonusLaunch returns
    // the status to play.
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    JumpHero(false);
    SetAniAddBonus();
}

void HeroController::SetAniAddBonus() {
    EndAllItems(false);
    // The bonus clip below plays under the runNormal mode, so code that tests typeAniRun sees an
    // ordinary run on the bonus road.
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunBonus, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    Service<FlyCamService>().HideFlyCam();
}

void HeroController::OpenBonusOverlay() {
    // Both fields start afresh for each launch; with launchCovered_ left true, HandleBonusLaunch
    // would skip the switch to the bonus road.
    launchWait_ = 0;
    launchCovered_ = false;
    OverlayTrigger("TriOpen");
}

// Returns true while the launch is in progress, including the call that ends it. The road is
// switched once, under the overlay, and play starts when startBonusRoad is set. Leaving a road
// also uses bonusEffect, so overBonusRoad and useTemple keep those cases out.
bool HeroController::HandleBonusLaunch() {
    if (Modules::statusGame != StatusGame::bonusEffect || overBonusRoad || Modules::useTemple) return false;
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        mesStartMove = false;
        mesStartBack = false;
        doneBackHero = true;
        doneMoveLeftRight = true;
        hideMeshBonus = false;
        Modules::ShowHideParts(&gameObject(), true);
        return true;
    }
    if (!launchCovered_) {
        launchWait_ += DeltaTime();
        // The switch goes ahead when the screen is covered or after 2 s of summed frame time,
        // whichever comes first.
        if (OverlayCovered() || launchWait_ >= kLaunchMaxWait) {
            launchCovered_ = true;
            hideMeshBonus = true;
            Modules::ShowHideParts(&gameObject(), false);
            // Lane, x and the stored bounce point all go to the centre together; a leftover value
            // would send a later move or bounce to a lane of the road just left.
            numberLaneOld = numberLaneNew = 0;
            Vec3 p = gameObject().position();
            p.x = 0;
            gameObject().SetPosition(p);
            oldPointBefore = p;
            RunWorld::CameraToCentre();
            RunWorld::HideChaser();
            RunWorld::SetBonusTrackScene();
            RunWorld::SetCameraPointAngle(0, 19.5f, -5.5f, 25, Modules::timeShowChest, 1);
            RunWorld::PlayMusic(Modules::audioRoadBonus);
            OverlayClose();
        }
    }
    return true;
}

void HeroController::TakeBonusBox() {
    PlaySound(Modules::audioEatBonusBox);
    const bool head = Modules::allowHoverbike;
    // The flag that widens the draw is also handed to BonusBoxReward, so a number is read under
    // the same condition it was drawn with.
    const int n = engine().random().Range(1, head ? 5 : 4);
    const items::BonusReward reward = items::BonusBoxReward(n, head);
    Service<RewardService>().BonusMissionsChallenge(reward.kind, "", reward.amount);
    SetDownBonusRoad(2, 2, false);
}

void HeroController::SetDownBonusRoad(int typeAni, float timeDelay, bool stopCam) {
    LeaveRoad(false, typeAni, timeDelay, stopCam);
}

void HeroController::SetDownTempleRun(int typeAni, float timeDelay, bool stopCam) {
    LeaveRoad(true, typeAni, timeDelay, stopCam);
}

// Starts the way out of either road: the status blocks play, the overlay opens now or after the
// delay, and a polled check then calls FinishRoad. A call while the status is already bonusEffect
// is ignored, so a second hit cannot start another chain of checks.
void HeroController::LeaveRoad(bool temple, int typeAni, float timeDelay, bool stopCam) {
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    Modules::statusGame = StatusGame::bonusEffect;
    if (stopCam) RunWorld::StopCameraFollow();
    if (temple)
        Service<FlyCamService>().HideFlyCam();
    else
        overBonusRoad = true;
    // Sets the pose for the wait: 1 is the backward death, 0 the fall, 2 the idle loop. Another
    // value leaves the present clip running.
    switch (typeAni) {
        case 1:
            CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
            break;
        case 0:
            SetAniFalling();
            break;
        case 2:
            CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, -1);
            break;
        default:
            break;
    }
    // The overlay shows with its opening (at once, or after the delay).
    overlayWaitSteps_ = 0;
    // Invoke finds the method by its name, so renaming one of these methods means changing the
    // strings here and in the methods below.
    const char* check = temple ? "CheckEffectTempleDone" : "CheckEffectBonusDone";
    if (timeDelay <= 0) {
        OverlayTrigger("TriOpen");
        Invoke(check, kOverlayPoll);
    } else {
        Invoke(temple ? "OverTempleRun" : "OverBonusRoad", timeDelay);
    }
}

void HeroController::OverBonusRoad() {
    OverlayTrigger("TriOpen");
    Invoke("CheckEffectBonusDone", kOverlayPoll);
}

void HeroController::OverTempleRun() {
    OverlayTrigger("TriOpen");
    Invoke("CheckEffectTempleDone", kOverlayPoll);
}

// The counter rises only on a check that finds the screen uncovered. The twentieth such check goes
// on anyway, about 2 s after the overlay was told to open.
void HeroController::CheckEffectBonusDone() {
    if (!OverlayCovered() && ++overlayWaitSteps_ < kOverlayMaxPolls) {
        Invoke("CheckEffectBonusDone", kOverlayPoll);
        return;
    }
    FinishRoad(false);
}

// Shares overlayWaitSteps_ with the bonus check, which works because LeaveRoad resets it and lets
// one exit run at a time.
void HeroController::CheckEffectTempleDone() {
    if (!OverlayCovered() && ++overlayWaitSteps_ < kOverlayMaxPolls) {
        Invoke("CheckEffectTempleDone", kOverlayPoll);
        return;
    }
    FinishRoad(true);
}

// Does the whole road switch in one call while the overlay covers the screen. The overlay is told
// to close after the hero, camera and track are set, and play resumes after that.
void HeroController::FinishRoad(bool temple) {
    RemoveSpeedSlow();
    if (temple)
        Modules::useTemple = false;
    else
        Modules::useBonus = false;
    RunWorld::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    // The hero comes back in the middle lane at the cable height, 20 by default, and drops onto
    // the new track; doneJumpHero and checkFalling below describe that fall.
    const Vec3 top(0, jumpCableHeight, 0);
    gameObject().SetPosition(top);
    oldPointBefore = top;
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    mesStartBack = false;
    doneBackHero = true;
    doneJumpHero = false;
    checkFalling = true;
    hideMeshBonus = false;
    Modules::ShowHideParts(&gameObject(), true);
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(5);
    // The chaser returns just when it was close before. The pending call is cancelled first, so a
    // single countdown runs with its full time.
    if (Modules::distanceEnemy() < 2) {
        RunWorld::ShowChaser();
        CancelInvoke("UpdateFarEnemy");
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    RunWorld::StartCameraFollow();
    if (temple) RunWorld::CameraToCentre();
    RunWorld::SetNewTrackScene();
    Modules::runAffterDownBonus = true;
    RunWorld::PlayRunMusic(useBag);
    OverlayClose();
    Modules::statusGame = StatusGame::play;
    // The temple gives back the game speed saved before it. For the bonus road overBonusRoad has
    // to be cleared, or HandleBonusLaunch would turn down the next launch.
    if (temple)
        Modules::speedGame = Modules::speedTempleRunBefore;
    else
        overBonusRoad = false;
}

// ---- delivery bag, hidden board ---------------------------------------------------------

void HeroController::CheckFinishTakeBag() {
    if (auto* give = bagModelGive.Get()) give->SetActive(false);
    if (auto* carry = bagModelCarry.Get()) carry->SetActive(true);
    // SwipeSide refuses input while this lock is set, so lane changes work again once the bag has
    // moved from the giver's model to the carried one.
    Modules::lockControll = false;
    takeBag = false;
}

void HeroController::ShowSkisHidden() {
    if (auto* board = skisHide.Get()) {
        board->SetActive(true);
        // The handle is dropped after use, so a second call does nothing until another board is
        // hidden.
        skisHide = {};
    }
}

}  // namespace zentharo
