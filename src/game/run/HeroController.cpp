// HeroController: life cycle, the per-frame order, the run start, the ground queries and the
// scheduled operations.
#include "game/run/HeroController.h"

#include "game/run/RunEffects.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Physics.h"

namespace zentharo {

using platform::Vec3;

namespace {
// Length of the long ground and ceiling rays. What a miss within it means is up to each query:
// near ground, in the air, free headroom or three lanes.
constexpr float kNoLimit = 1000.0f;
}

std::span<const platform::NamedOp> HeroController::NamedOps() const {
    // Static because the returned span only points at the table. ReStart schedules two of these
    // operations by string, so a renamed method needs its string changed too.
    static const platform::NamedOp ops[] = {
        ZT_OP(HeroController, UpdateFarEnemy),
        ZT_OP(HeroController, CheckCeintBlock),
        ZT_OP(HeroController, RemoveBoatSpeedUp),
        // power-ups and rides
        ZT_OP(HeroController, UpdateXPoint),
        ZT_OP(HeroController, RemoveBlueArrow),
        ZT_OP(HeroController, RemoveXPointSecretBox),
        ZT_OP(HeroController, OverBonusRoad),
        ZT_OP(HeroController, CheckEffectBonusDone),
        ZT_OP(HeroController, OverTempleRun),
        ZT_OP(HeroController, CheckEffectTempleDone),
    };
    return ops;
}

platform::RigidBody* HeroController::body() const {
    return body_.Get(gameObject());
}

float HeroController::DeltaTime() const {
    return engine().time().deltaTime();
}

Vec3 HeroController::RayOrigin() const {
    if (auto* point = pointCheckRay.Get()) return point->position();
    return gameObject().position() + Vec3(0, 0.5f, 0);
}

// OnCollisionEnter still classifies a touch while this holds, but returns before landing, bouncing
// or dying on it.
bool HeroController::FlightActive() const {
    return Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall;
}

bool HeroController::IsHoverbikeNow() const {
    return Modules::useSkis && RunWorld::IsHoverbike(skisNow.Get());
}

void HeroController::PlaySound(const std::string& clip) const {
    RunWorld::PlayAudioClipFree(clip);
}

// ---- life cycle --------------------------------------------------------------------------

void HeroController::Start() {
    if (auto* give = bagModelGive.Get()) give->SetActive(false);
    if (auto* carry = bagModelCarry.Get()) carry->SetActive(false);
    if (auto* box = myCollider.Get()) {
        originScaleY = box->localScale().y;
        originScaleX = box->localScale().x;
        originPointY = box->localPosition().y;
    }
    // Comes last, so the box size is recorded before the copy goes inactive. Without a box the
    // defaults from the header stay.
    if (deactiveAfferInstan) gameObject().SetActive(false);
}

void HeroController::SetupShowMenu(int value) {
    onlyShowMenu = value;
    if (value > 0) {
        if (auto* b = gameObject().GetComponent<platform::RigidBody>()) gameObject().RemoveComponent(b);
        // The cache must be dropped with the component, or body() could hand out the removed one.
        // A later call with 0 does not give the body back.
        body_.Reset();
    }
}

void HeroController::ReStart(float heightHero) {
    if (onlyShowMenu > 0) return;
    RunWorld::ResetTimeFollow();
    ResetStatus();
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;

    // heightHero is added to the current height, not set as the height: at y = 2 with heightHero 3
    // the hero starts at y = 5, in the middle lane.
    const Vec3 start(0, gameObject().position().y + heightHero, 0);
    gameObject().SetPosition(start);
    oldPointBefore = start;
    // With this false, LandOn returns at once, so the first touch of the ground after a restart is
    // not treated as the landing of a jump.
    checkFalling = false;
    overBonusRoad = false;
    AddForceHero(5);

    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    RunWorld::PlayDogAnim("Run", 1.5f, 0);

    // Clears the old schedules before the new ones are made; a second repeating CheckCeintBlock
    // would count the running time twice.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f);

    stumbleSlow = usingNextGate = stumbleSide = showRemindCatch = false;
    oldSpeedRun = -1;
    // Rides of the run before (a revival restarts in place).
    mesFlyBalloon = isFlying = false;
    skisNow = boatNow = skisHide = {};
    if (auto* stars = effectStunned.Get()) stars->SetActive(false);
    Service<TaskService>().ResetTimeStay();

    // A run that starts over water starts on a boat.
    auto hit = engine().physics().Raycast(RayOrigin() + Vec3(0, 0, 10), Vec3(0, -1, 0), kNoLimit,
                                          platform::Scene::kAllLayers, false);
    // The ray was dropped 10 units further along z than the hero, so the ground there decides, not
    // the ground underfoot.
    if (hit && hit->gameObject && hit->gameObject->CompareTag("WaterSurface")) CallBoats();

    RunWorld::PlayRunMusic(useBag);
}

// Puts lane change, jump and bounce back into their idle state, which is "start" false and "done"
// true. checkFalling is not touched, so IsFinishJump can still be false afterwards; ReStart clears
// it itself.
void HeroController::ResetStatus() {
    mesStartMove = false;
    doneMoveLeftRight = true;
    stopMoveLeftRight = false;
    checkInAir = false;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
}

// ---- the frame ---------------------------------------------------------------------------

void HeroController::Update() {
    // Runs ahead of the test below, so menu copies and a stopped game get it as well.
    RunEffects::UpdateHero(gameObject());
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    RunFlyCam();
    // A sleep asked for through RemoveForceHero(true) therefore lasts only until the next Update
    // that gets this far.
    if (auto* b = body(); b && b->IsSleeping()) b->WakeUp();
    if (Modules::statusGame == StatusGame::play) CheckFallOffWorld();
    // Dropped by the drone into a gap of the temple road: that road ends as a fall in it does.
    if (Modules::statusGame == StatusGame::flyScene && Modules::useTemple && !mesFlyCam && checkFalling &&
        gameObject().position().y < -5)
        SetDownTempleRun(0, 0, true);
}

// The special roads end at y < -5, the ordinary track only at y < -50: at y = -6 a bonus road is
// left, while on the normal track nothing happens yet. The road tests come first, so a deep fall
// there ends the road and not the run.
void HeroController::CheckFallOffWorld() {
    const float y = gameObject().position().y;
    if (y < -5 && Modules::useBonus) {
        SetDownBonusRoad(0, 0, true);
    } else if (y < -5 && Modules::useTemple) {
        SetDownTempleRun(0, 0, true);
    } else if (y < -50) {
        // A fall off the world ends the run as a crash does: the hero's schedules stop (the
        // running-time counters must not count the result pages) and the run's score is recorded
        // for the boards before the end-of-run flow starts.
        CancelInvoke();
        Service<RunFlowService>().UpdateScoreNow();
        // Update calls this check only in the play state, so leaving that state keeps the next
        // frame from ending the run again.
        Modules::statusGame = StatusGame::over;
        Service<RunFlowService>().HandleGameOver();
    }
}

// ---- body --------------------------------------------------------------------------------

void HeroController::AddForceHero(float value) {
    auto* b = body();
    if (!b) return;
    // Replaces the velocity instead of adding to it, sideways motion included. Positive values
    // point down: value 5 with speedGame 2 and numSpeedAct 1 gives y = -10.
    b->velocity = Vec3(0, -value * Modules::speedGame * numSpeedAct, 0);
}

void HeroController::RemoveForceHero(bool sleep) {
    auto* b = body();
    if (!b) return;
    b->velocity = Vec3(0, 0, 0);
    if (sleep) b->Sleep();
}

// A kinematic body does not fall under gravity, so WalkOffEdge calls this before it gives the hero
// its downward speed.
void HeroController::SetRigibodyNormal() {
    auto* b = body();
    if (!b) return;
    b->isKinematic = false;
    b->useGravity = true;
    b->interpolate = true;
}

// ---- queries -----------------------------------------------------------------------------

void HeroController::SetLaneFollowItem(float x) {
    const int rounded = platform::RoundHalfEven(x);
    // Only a rounded x beyond 1 either way selects a side lane: 1.4 rounds to 1 and gives lane 0,
    // 1.6 rounds to 2 and gives lane 1, -3 gives lane -1.
    const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    Vec3 p = gameObject().position();
    p.x = LaneCentre(lane);
    gameObject().SetPosition(p);
    // The contact rules measure an obstacle's lane against this point, so it has to move along
    // with the hero.
    oldPointBefore = p;
}

int HeroController::GetTotalLaneNow() const {
    auto hit =
        engine().physics().Raycast(RayOrigin(), Vec3(0, -1, 0), kNoLimit, platform::Scene::kAllLayers, false);
    if (!hit || !hit->gameObject) return 3;
    return RunWorld::TotalLaneOf(*hit->gameObject);
}

// The distance counts from the ray origin, not from the feet. No ground at all also answers true,
// so WalkOffEdge starts no fall there; so does farther ground that IsCollapseWaiting reports.
bool HeroController::CheckNearGround(float height) const {
    auto hit =
        engine().physics().Raycast(RayOrigin(), Vec3(0, -1, 0), kNoLimit, platform::Scene::kAllLayers, false);
    if (!hit) return true;
    if (hit->distance <= height) return true;
    return hit->gameObject && RunWorld::IsCollapseWaiting(*hit->gameObject);
}

bool HeroController::CheckOnTheAir() const {
    auto hit =
        engine().physics().Raycast(RayOrigin(), Vec3(0, -1, 0), kNoLimit, platform::Scene::kAllLayers, false);
    if (!hit) return true;
    // Measured from the hero's position, unlike CheckNearGround: at y = 3, ground at 2 is in the
    // air and ground at 2.5 is not.
    return gameObject().position().y - hit->point.y >= 1;
}

bool HeroController::HasHeadroom() const {
    const float y = gameObject().position().y;
    if (Modules::underBridge && y - RunWorld::CameraBaseHeight() > 4) return false;
    auto hit =
        engine().physics().Raycast(RayOrigin(), Vec3(0, 1, 0), kNoLimit, platform::Scene::kAllLayers, false);
    // The ceiling must lie above the power jump's height plus 3.6: with y = 0 and jumpPowerHeight
    // 10, one at 13.6 still blocks and one at 14 does not.
    return !(hit && hit->point.y <= y + jumpPowerHeight + 3.6f);
}

// ---- scheduled ---------------------------------------------------------------------------

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy(platform::SaturatingAdd32(Modules::distanEnemy, 1));
    // Caps the distance at 2: from 1 it goes to 2, from 2 it goes to 3 and straight back. ReStart
    // schedules this once, not repeatedly.
    if (Modules::distanEnemy >= 3) Modules::distanceEnemy(2);
}

void HeroController::CheckCeintBlock() {
    if (Modules::statusGame == StatusGame::play && Modules::gameGuide != "YES" && !Modules::useBonus &&
        !Modules::useTemple) {
        auto hit = engine().physics().Raycast(RayOrigin(), Vec3(0, 1, 0), kNoLimit,
                                              platform::Scene::kAllLayers, false);
        // Open sky allows the hoverbike and a hit outside the "Default" layer forbids it. A hit on
        // a "Default" object changes nothing, so the previous answer stands.
        if (!hit) {
            RunWorld::SetAllowHoverbike(true);
        } else if (!hit->gameObject || hit->gameObject->layerName() != "Default") {
            RunWorld::SetAllowHoverbike(false);
        }
    }
    // Added in every game state, and equal to the repeat interval set in ReStart; the two must
    // change together.
    Service<TaskService>().AddRunTime(0.5f);
}

void HeroController::RemoveBoatSpeedUp() {
    Modules::speedBoatUp = 0;
    RunWorld::StopSpeedEffect();
}

// Looks at the board object alone, whereas IsHoverbikeNow also requires useSkis to be set.
bool HeroController::OnHoverbike() const {
    return RunWorld::IsHoverbike(skisNow.Get());
}

}  // namespace zentharo
