// HeroController: the hero's side of the drone and the bag. A jump into a low drone catches it (200
// coins); a drone that comes back picks the hero up, climbs with it to the ride's height, where the
// track turns into the temple road, and lets it drop onto that road after timeFlyCam seconds. A
// runner hands the hero a delivery bag; the hero carries it until it runs through the drop-off.
#include <algorithm>

#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/TrapController.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr int kCatchCoins = 200;
// Where a drone holds on to the hero, in the bone's space.
constexpr Vec3 kDroneHold{0.035f, 0.47f, 0.1f};

// The step number counts only while gameGuide is "YES"; in an ordinary run the answer is false
// whatever stepGuide holds.
bool LessonAt(int step) {
    return Modules::gameGuide == "YES" && Modules::stepGuide == step;
}

// May return null, when the guide panel is gone, so callers test the result before using it.
GameObject* GuideArrow() {
    GameObject* panel = Modules::panelGameGuide.Get();
    return panel ? Modules::GetChildObject(panel, "ArrowGuide") : nullptr;
}

// One colour goes onto each shape found under the model, so a bag made of several parts is tinted
// as a whole. An empty reference is skipped.
void ColourOf(const platform::ObjectRef& model, const platform::Vec4& colour) {
    GameObject* o = model.Get();
    if (!o) return;
    std::vector<platform::Shape*> shapes;
    o->GetComponentsInChildren<platform::Shape>(shapes, true);
    for (platform::Shape* shape : shapes) shape->colour = colour;
}

}  // namespace

// ---- catching ----------------------------------------------------------------------------

int HeroController::CheckCatchFlyCam() {
    return static_cast<int>(Service<FlyCamService>().CatchFlyCamTest(*this));
}

// flyCamCatch is the ticket for one payout: it is tested first and cleared here, so a second call
// pays nothing until the flag is set again.
void HeroController::CatchFlyCam() {
    if (!Modules::flyCamCatch) return;
    Service<TaskService>().HandleTask(88, 1, 10);
    GameObject* drone = Modules::flyCamNow.Get();
    // With no drone object left, the hero's own position stands in, so the catch effect still has
    // a place to appear.
    const Vec3 at = drone ? drone->position() : gameObject().position();
    if (drone) drone->SetActive(false);
    Modules::flyCamCatch = false;

    // The sum is made in 64 bits and then clamped, so it cannot wrap to a negative count:
    // 2147483600 + 200 is 2147483800, past the 32-bit limit, and is held at 2147483647.
    Modules::coinPlayer = platform::SaturateInt32(static_cast<int64_t>(Modules::coinPlayer) + kCatchCoins);
    if (GameObject* label = Modules::textCoinPlay.Get())
        if (auto* l = label->GetComponent<platform::Label>()) l->text = std::to_string(Modules::coinPlayer);
    if (GameObject* message = Modules::mesDiamondIncrease.Get()) {
        // A copy is shown and the template stays untouched, so each catch has its own "+200"
        // message.
        GameObject* copy = engine().scene().Instantiate(*message, Modules::containMesBoom.Get(), false);
        copy->SetLocalPosition(Vec3(0));
        copy->SetActive(true);
        platform::Label* value = copy->GetComponent<platform::Label>();
        if (!value) value = copy->GetComponentInChildren<platform::Label>(true);
        if (value) value->text = "+" + std::to_string(kCatchCoins);
    }
    SpawnEffect(Modules::effectCatchFlyCam.Get(), at, nullptr);
    engine().device().Haptic(0);
    if (LessonAt(4)) {
        // The arrow must go before the guide is told of the catch: HideRemindCatchFlyCam works
        // only at step 4, and would leave the arrow showing if the step had already moved on.
        HideRemindCatchFlyCam();
        UpdateGuide(GuideAction::catchFlyCam);
    }
}

void HeroController::ShowRemindCatchFlyCam() {
    // The catch test comes last, so it runs only during step 4 and while the reminder is not yet
    // up. Only a result of 1 raises the arrow.
    if (showRemindCatch || !LessonAt(4) || CheckCatchFlyCam() != 1) return;
    if (GameObject* arrow = GuideArrow()) {
        arrow->SetLocalEulerAngles(Vec3(0));
        arrow->SetActive(true);
    }
    showRemindCatch = true;
}

void HeroController::HideRemindCatchFlyCam() {
    if (!showRemindCatch || !LessonAt(4)) return;
    if (GameObject* arrow = GuideArrow()) arrow->SetActive(false);
    showRemindCatch = false;
}

void HeroController::HideFlyCam() {
    Service<FlyCamService>().HideFlyCam();
}

// ---- the ride ----------------------------------------------------------------------------

void HeroController::UseFlyCam(GameObject* drone) {
    // The status becomes flyScene further down, so a second drone cannot pick up a hero who is
    // already riding.
    if (Modules::statusGame == StatusGame::flyScene || !drone) return;
    Modules::flyCamNow = drone;
    // Parent first, then position: kDroneHold is an offset in the parent's space. Without a bone
    // the drone hangs on the hero object itself.
    drone->SetParent(boneFlyCam ? boneFlyCam.Get() : &gameObject(), false);
    drone->SetLocalPosition(kDroneHold);
    if (auto* animator = drone->GetComponentInChildren<platform::Animator>(true))
        animator->SetTrigger("TriPickUp");
    RemoveEffectItemFly();
    // Lane change, jump and bounce back are all marked as finished, so no half-done move is
    // carried into the ride.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
    // The hero hangs on the drone from here on: no fall while the pick-up plays.
    checkFalling = false;
    if (auto* b = body()) {
        b->velocity = Vec3(0);
        b->isKinematic = true;
        b->useGravity = false;
    }
    Modules::distanceEnemy(2);
    // From here a stumble no longer lowers the chaser distance, and a fatal hit ends in
    // SetDownTempleRun instead of the death path, unless useBonus is set, which is tested first.
    Modules::useTemple = true;
    Modules::statusGame = StatusGame::flyScene;
    Modules::colorBGChangeMap.w = 0;
    if (GameObject* o = Modules::matBGChangeMap.Get()) {
        if (auto* picture = o->GetComponent<platform::Picture>()) picture->color = Modules::colorBGChangeMap;
        if (auto* shape = o->GetComponent<platform::Shape>()) shape->colour = Modules::colorBGChangeMap;
    }
    if (GameObject* sky = Modules::panelChangeSky.Get()) sky->SetActive(true);
    Modules::runAffterDownBonus = false;
    SetAniAddFlyCam();
    RunWorld::RaiseCameraFollow(3);
    RunWorld::ResetAllAirItems();
}

void HeroController::SetAniAddFlyCam() {
    EndAllItems(false);
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniFlyCamPickUp, TypeAniRun::flyCamUp, false, 1, 0, -1);
}

// Starts the climb. The climbing speed is worked out once here, so a later change of numSpeedAct
// does not alter it, and mesFlyCam lets RunFlyCam do its work.
void HeroController::FlyCam() {
    checkFalling = false;
    RunWorld::ResetTimeFollow();
    speedFlying = numSpeedAct * speedFly;
    if (auto* b = body()) {
        b->isKinematic = true;
        b->useGravity = false;
        b->interpolate = false;
        b->velocity = Vec3(0);
    }
    mesFlyCam = true;
    RunWorld::SetHeightFog(true);
    runTimeFlyCam = 0;
    Modules::underBridge = false;
}

// Meant to be called repeatedly, each call advancing by DeltaTime: first the climb, then a
// one-time switch to the temple track at full height, then the wait until the drop.
void HeroController::RunFlyCam() {
    if (!mesFlyCam) return;
    const float dt = DeltaTime();
    Vec3 p = gameObject().position();
    if (p.y < flyHeight) {
        // The step ends at the target height without passing it, so the next call leaves this
        // branch. At a speedFlying of 10 and a dt of 0.02 the hero moves 0.2 per call. The target
        // also draws z to 0.
        gameObject().SetPosition(platform::MoveTowards(p, Vec3(p.x, flyHeight, 0), speedFlying * dt));
        RunWorld::PitchCameraDown(0.5f * dt);
        return;
    }
    // isFlyCam keeps this switch to one call per ride; it is cleared again at the drop.
    if (!isFlyCam) {
        Service<FlyCamService>().RemoveAllPlane();
        RunWorld::SetTempleTrackScene();
        RunWorld::PlayMusic(Modules::audioTempleRun);
        numberLaneOld = numberLaneNew = 0;
        p.x = 0;
        gameObject().SetPosition(p);
        // oldPointBefore moves with the hero because ColliderWithBarrier takes a gap in x between
        // the two as a hero knocked off his lane.
        oldPointBefore = p;
        RunWorld::CameraToCentre();
        RunWorld::ResetCameraFollowPoint();
        RunWorld::SetTimeFollow(0.1f);
        isFlyCam = true;
    }
    // Only time spent at full height counts, so a long climb does not shorten the ride.
    runTimeFlyCam += dt;
    if (runTimeFlyCam < timeFlyCam) return;
    // The drop onto the temple road.
    RemoveSpeedSlow();
    isFlyCam = false;
    // Undoes what UseFlyCam and FlyCam switched off: falling is checked again and the body gets
    // its normal physics back, so the hero can drop.
    checkFalling = true;
    mesFlyCam = false;
    SetRigibodyNormal();
}

// Closes what the ride opened: the height fog from FlyCam and the sky panel from UseFlyCam stay on
// through the drop and end here.
void HeroController::FlyCamLanded() {
    HandleOnTerrain();
    CallAniNew(aniFlyCamDown, TypeAniRun::flyCamDown, false, 1, 0, -1);
    RunWorld::SetHeightFog(false);
    if (GameObject* sky = Modules::panelChangeSky.Get()) sky->SetActive(false);
}

// ---- the bag -----------------------------------------------------------------------------

void HeroController::SetTakeBag(const platform::Vec4& materBag) {
    ColourOf(bagModelGive, materBag);
    ColourOf(bagModelCarry, materBag);
    if (GameObject* give = bagModelGive.Get()) give->SetActive(true);
    if (GameObject* carry = bagModelCarry.Get()) carry->SetActive(false);
    // Boat or hoverbike is tested before the hoverboard, so with both active the hoverbike clip
    // plays.
    const ClipList& clip = Modules::useBoat || IsHoverbikeNow() ? aniTakeBagHoverbike
                           : Modules::useSkis                   ? aniTakeBagHoverboard
                                                                : aniTakeBagFree;
    CallAniNew(clip, TypeAniRun::none, false, 1, 0, -1);
    RunWorld::PlayRunMusic(true);
    PlaySound(audioJumpJumper);
    useBag = true;
    takeBag = true;
}

void HeroController::SetDoneBag() {
    // Both models are hidden, as the drop-off may come while either one is showing.
    if (GameObject* give = bagModelGive.Get()) give->SetActive(false);
    if (GameObject* carry = bagModelCarry.Get()) carry->SetActive(false);
    useBag = takeBag = false;
    Service<FlyCamService>().ResetBag();
    // If useDouble is still on, its own music comes back instead of the plain run music.
    if (Modules::useDouble)
        RunWorld::PlayMusic(Modules::audioDiamondFrenzy);
    else
        RunWorld::PlayRunMusic(false);
}

}  // namespace zentharo
