// HeroController: lane changes (the swipe, the lane guard, the move and its end), the buffered
// input, the crossroads turn and the bounce back to the previous lane.
#include <cmath>

#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace zentharo {

using platform::Vec3;

namespace {

// Lane 0 is the middle of three or five lanes. Four lanes are lopsided, with the extra one on the
// positive side: 2 is in range there and -2 is not.
bool InLaneRange(int lane, int totalLane) {
    if (totalLane >= 5) return lane >= -2 && lane <= 2;
    if (totalLane == 4) return lane >= -1 && lane <= 2;
    return lane >= -1 && lane <= 1;
}

}  // namespace

void HeroController::MoveLeft(bool) {
    SwipeSide(true);
}
void HeroController::MoveRight(bool) {
    SwipeSide(false);
}

// Tries three outcomes in order: turn at a crossroads, refuse at the edge during a ride, or change
// lane. MoveHero reports nothing back, so the guide, sound and clip also run for a swipe it turns
// down.
void HeroController::SwipeSide(bool left) {
    if (Modules::statusGame != StatusGame::play || Modules::runCrossroads || Modules::lockControll) return;

    // A swipe towards a crossroads chunk turns the world instead of changing lane.
    auto& physics = engine().physics();
    const Vec3 side(left ? -1.0f : 1.0f, 0, 0);
    const Vec3 origin = RayOrigin();
    if (auto hit = physics.Raycast(origin, side, 1000.0f, platform::Scene::kAllLayers, true);
        hit && hit->gameObject) {
        platform::GameObject* chunk = nullptr;
        platform::GameObject* pivot = nullptr;
        if (RunWorld::FindCrossroads(*hit->gameObject, chunk, pivot)) {
            SetRunCrossroads(chunk, pivot, left);
            return;
        }
    }

    // During these modes a hero left of centre cannot go further left, nor one right of centre
    // further right. From lane 1 a right swipe ends here, while a left swipe goes on to lane 0.
    const bool atEdge = left ? numberLaneNew < 0 : numberLaneNew > 0;
    if (atEdge && (Modules::useBonus || Modules::useJumper || Modules::useRocket || Modules::useCable ||
                   Modules::useJetBall))
        return;

    UpdateGuide(left ? GuideAction::swipeLeft : GuideAction::swipeRight);
    PlaySwipeSoundFor(left);
    MoveHero(left);

    // A flight can run with doneJumpHero still false, so it is taken out of the jump test;
    // otherwise the side clip would be missing in the air rides.
    const bool flight = Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall;
    const bool jumping = !doneJumpHero && !flight;
    if (!jumping && !checkFalling) PlayMoveClip(left);
    Modules::flyCamCatch = false;
}

void HeroController::PlaySwipeSoundFor(bool left) const {
    if (Modules::useBoat) {
        PlaySound(Modules::audioBoatSwipeMove);
        return;
    }
    if (Modules::useSkis) {
        const std::string own =
            RunWorld::BoardSound(skisNow.Get(), left ? BoardSound::left : BoardSound::right);
        // A board without a sound of its own gives an empty name and falls through to the common
        // swipe sound.
        if (!own.empty()) {
            PlaySound(own);
            return;
        }
    }
    PlaySound(Modules::audioSwipeMove);
}

// With three lanes, a right swipe in lane 1 passes the guard and targets lane 2. A further swipe
// is refused, since 2 is out of range, until BackHero sets the target back to lane 1.
void HeroController::MoveHero(bool moveLeft) {
    // The guard looks at the lane now targeted, so the hero can step one lane past the edge and
    // meet the side wall there.
    if (!InLaneRange(numberLaneNew, GetTotalLaneNow())) return;
    // A swipe during a running move counts from the lane that move was heading for: on the way
    // from 0 to 1, a second right swipe targets 2.
    if (mesStartMove) numberLaneOld = numberLaneNew;

    // A value of 1 blocks the left side and 2 the right. A swipe into the blocked side drops the
    // target back to the old lane; one away from it lifts the block and moves on.
    if (handleJumpSkisWall == 1 && moveLeft) {
        numberLaneNew = numberLaneOld;
        return;
    }
    if (handleJumpSkisWall == 2 && !moveLeft) {
        numberLaneNew = numberLaneOld;
        return;
    }
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        stopMoveLeftRight = false;
    }

    // BackHero has already put the old lane into numberLaneNew, so ending the bounce here makes
    // that lane the start of the new move.
    if (mesStartBack) {
        doneBackHero = true;
        mesStartBack = false;
        numberLaneOld = numberLaneNew;
        listCollCheck.clear();
    }
    ResetDown(false, false);

    speedMove = numSpeedAct * speedMoveLeftRight;
    if (IsHoverbikeNow() || Modules::useBoat) speedMove *= 1.5f;
    RunWorld::SetTimeFollow(0.1f);

    const Vec3 p = gameObject().position();
    // The centre of the starting lane is stored, not the present x, because the hero may be
    // between lanes; a bounce heads for this x.
    oldPointBefore = Vec3(LaneCentre(numberLaneOld), p.y, 0);
    doneMoveLeftRight = false;
    RemoveForceHero(true);
    if (!FlightActive())
        if (auto* b = body()) b->interpolate = true;

    stopMoveLeftRight = false;
    numberLaneNew = platform::SaturatingAdd32(numberLaneOld, moveLeft ? -1 : 1);
    sightCheckMove = moveLeft ? -1 : 1;
    mesStartMove = true;
    mesSwipeJump = false;
    addMoreMove = 0;
    Service<TaskService>().ResetTimeStay();
    // Sampled once as the move starts; RunMoveHero reads the stored answer on each step.
    checkInAir = CheckOnTheAir();
}

void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) {
        mesStartMove = false;
        return;
    }
    // stopMoveLeftRight holds the move without clearing mesStartMove, so the two flags have to be
    // read together.
    if (!mesStartMove || stopMoveLeftRight) return;
    const float dt = DeltaTime();
    Vec3 p = gameObject().position();
    p.x += speedMove * dt * static_cast<float>(sightCheckMove);
    p.z = 0;
    // A move begun in the air sinks by an extra 15 units per second while falling, 0.3 for a step
    // of 0.02 s.
    if (checkInAir && checkFalling) p.y -= 15 * dt;
    gameObject().SetPosition(p);
    // The signed distance left reaches zero or below once the centre is met or passed, so a long
    // step cannot miss it. Going right to 5, x = 5.3 gives -0.3 and ends; going left to -5, x =
    // -4.8 gives 0.2 and goes on.
    if ((LaneCentre(numberLaneNew) - p.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

// Snaps x to the lane centre, which removes any overshoot, and makes the target the new old lane.
// AutoControlLast comes after that because it may start the next move at once, and MoveHero counts
// from these fields.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    doneMoveLeftRight = true;
    mesStartMove = false;
    Vec3 p = gameObject().position();
    p.x = LaneCentre(numberLaneNew);
    p.z = 0;
    gameObject().SetPosition(p);
    numberLaneOld = numberLaneNew;
    oldPointBefore = p;
    SetFallingAfterAction(!mesSwipeJump, true);
    AutoControlLast();
    if (stumbleSide) {
        RemoveSpeedSlow();
        stumbleSide = false;
    }
}

// Returns true just when it starts a fall: the jump is over, checkDown is set, no ground is near
// and the hero is not down. The push depends on mesStartJump instead, so it can happen without a
// fall.
bool HeroController::SetFallingAfterAction(bool addForce, bool checkDown) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
        FlightActive())
        return false;
    if (addForce && !mesStartJump) AddForceHero(5);
    if (doneJumpHero) {
        SetRigibodyNormal();
        if (checkDown && !CheckNearGround(5.5f) && !isDown) {
            StartFalling();
            return true;
        }
    }
    return false;
}

void HeroController::StartFalling() {
    checkFalling = true;
    SetAniFalling();
}

// Replays the input held in addMoreMove when a lane change ends. Other values do nothing, and
// MoveHero resets the field to 0 when a new move starts.
void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    switch (addMoreMove) {
        case 1:
            MoveLeft(true);
            break;
        case 2:
            MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

// Lifts a slowing factor back to 1 and leaves a boost alone: 0.6 becomes 1, 1.4 stays.
void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1) Modules::speedAddMoreUse = 1;
}

// Just records the turn in the shared state. From here runCrossroads makes SwipeSide ignore
// further swipes.
void HeroController::SetRunCrossroads(platform::GameObject* chunk, platform::GameObject* pivot, bool left) {
    Modules::terrainCrossroads = chunk;
    Modules::rotateCrossroads = pivot;
    Modules::runCrossroads = true;
    Modules::moveCrossroads = true;
    Modules::leftCrossroads = left;
    Modules::detalTerrain = chunk ? chunk->position().z : 0.0f;
}

// ---- bounce back -------------------------------------------------------------------------

void HeroController::BackHero(float timeMore) {
    Service<TaskService>().CountBackHero();
    RemoveForceHero(true);
    // The sign points back to the starting lane: with a stored x of 0 and the hero at 2, it is -1.
    sightCheckBack = oldPointBefore.x < gameObject().position().x ? -1 : 1;
    // The lane is given back before the hero reaches it, so a swipe during the bounce counts from
    // there and passes MoveHero's range guard again.
    numberLaneNew = numberLaneOld;
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    doneBackHero = false;
    if (auto* b = body()) {
        b->isKinematic = false;
        b->useGravity = false;
        b->interpolate = true;
    }
    mesStartMove = false;
    mesStartBack = true;
}

// A second hit during a bounce is ignored, so the speed and direction already set are kept.
void HeroController::HandleBackHero(float timeMore) {
    if (mesStartBack) return;
    BackHero(timeMore);
    doneMoveLeftRight = stopMoveLeftRight = true;
}

void HeroController::RunBackHero() {
    if (!mesStartBack) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        doneBackHero = true;
        return;
    }
    if (CheckCollWhenBack()) return;
    const Vec3 p = gameObject().position();
    const Vec3 target(oldPointBefore.x, p.y, 0);
    const Vec3 next = platform::MoveTowards(p, target, speedBack * DeltaTime());
    gameObject().SetPosition(next);
    // The exact comparison relies on MoveTowards giving back the target itself once it is within
    // one step.
    if (next == target) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    Service<TaskService>().CountBackDone();
    RemoveSpeedSlow();
    doneBackHero = true;
    mesStartBack = false;
    handleJumpSkisWall = 0;
    // In these states the bounce flags are cleared, but position, body and clip are left to the
    // scene or flight in progress.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
        FlightActive())
        return;
    Vec3 p = gameObject().position();
    p.x = oldPointBefore.x;
    gameObject().SetPosition(p);
    SetRigibodyNormal();
    if (typeAniRun == TypeAniRun::runNormal) {
        const bool lookLeft = engine().random().Range(0, 2) == 0;
        CallAniNew(lookLeft ? aniSeeSideLeft : aniSeeSideRight,
                   lookLeft ? TypeAniRun::seeSideLeft : TypeAniRun::seeSideRight, false, 1, 0, -1);
        if (auto* stars = effectStunned.Get()) stars->SetActive(true);
    }
    AddForceHero(5);
}

}  // namespace zentharo
