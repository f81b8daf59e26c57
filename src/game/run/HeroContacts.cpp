// HeroController: what a touch means. Every solid contact that begins during a run is sorted
// into ground to land on, a side hit that bounces the hero back, a harmless graze, a slowing
// obstacle or a fatal hit, from where the touch lies on the hero's box (box coordinates, the box
// spanning -0.5..0.5) and from the obstacle's BarrierInformation. The end of the ground contact
// walks the hero off an edge. The stumble, the death and the hoverboard's protection are in
// HeroDeath.cpp.
#include <cmath>

#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/BarrierInformation.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr float kStraightAhead = 0.05f;  // |L.x| up to this is a touch straight ahead
constexpr float kSameLane = 1.5f;        // laterally nearer than this to the lane the hero left
constexpr float kLowHit = 2;             // the hero this far below the barrier's root: a low hit
constexpr float kUnderTop = 2.5f;        // feet this far under an obstacle's top: not ground

bool IsWall(const BarrierInformation* info) {
    return info && (info->isWallLeft || info->isWallRight);
}

float Top(const GameObject& o) {
    return o.position().y + o.lossyScale().y * 0.5f;
}

}  // namespace

void HeroController::OnCollisionEnter(const platform::Collision& collision) {
    GameObject* other = collision.gameObject.Get();
    if (!other) return;
    const BarrierInformation* info = other->GetComponent<BarrierInformation>();
    const StatusGame state = Modules::statusGame;
    const Vec3 heroPos = gameObject().position();

    // A crashed hero still falling into water splashes and is gone.
    if (state == StatusGame::over && statusHero == StatusHero::fallA && other->CompareTag("WaterSurface")) {
        Modules::ShowHideParts(&gameObject(), false);
        return;
    }

    // Revival grace: in the middle lane just after a revival only walls count. A run that has
    // not been revived has no grace (at launch the clock is near the initial revival time 0).
    const double now = engine().time().time();
    if (Modules::timeSaveMe > 0 && platform::RoundHalfEven(heroPos.x) == 0 &&
        now - static_cast<double>(Modules::timeSaveMeLatest) <
            static_cast<double>(Modules::timeSaveMeAllow) &&
        !IsWall(info))
        return;

    if (state != StatusGame::play && state != StatusGame::flyScene) {
        checkEnterExitCol = collision.otherId;
        return;
    }

    doneJumpHero = true;
    if (state != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;

    typeCollider = TypeCollider::bottom;
    graze_ = false;
    bool low = false;
    if (info) {
        const GameObject* root = info->parentBarrier ? info->parentBarrier.Get() : other;
        if (root && heroPos.y < root->position().y - kLowHit) {
            typeCollider = TypeCollider::front;
            low = true;
        }
    }

    const Vec3 p = collision.ContactCentre();
    auto* box = myCollider.Get();
    auto* boxCollider = box ? box->GetComponent<platform::BoxCollider>() : nullptr;
    const Vec3 l =
        boxCollider ? boxCollider->BoxCoordinates(p) : (box ? box->InverseTransformPoint(p) : p - heroPos);
    lastContactLocal = l;
    const Vec3 otherPos = other->position();
    const bool inLaneLeft = std::fabs(otherPos.x - oldPointBefore.x) < kSameLane;
    const auto sideFromX = [&](float x) {
        if (x > kStraightAhead)
            typeCollider = TypeCollider::right;
        else if (x < -kStraightAhead)
            typeCollider = TypeCollider::left;
    };

    if (!low) {
        const float feet = isDown ? -0.05f : -0.3f;
        if (l.y >= feet) {
            if (std::fabs(l.x) <= kStraightAhead) {
                typeCollider = TypeCollider::front;
                const float heroDepth = box ? box->lossyScale().z : 1.0f;
                const bool thin = other->lossyScale().z < heroDepth;
                if (thin || (info && info->typeBarrier == TypeBarrier::neverFall && inLaneLeft)) {
                    typeCollider = TypeCollider::bottom;
                    maxHeightJump = heroPos.y - 0.5f;
                } else {
                    graze_ = true;
                }
            } else {
                sideFromX(l.x);
                if (inLaneLeft) {
                    typeCollider = TypeCollider::front;
                    graze_ = true;
                }
            }
        } else {
            typeCollider = TypeCollider::bottom;
            if (info && info->typeBarrier != TypeBarrier::neverFall && p.y < Top(*other) - kUnderTop)
                typeCollider = TypeCollider::front;
            const bool tilted = std::fabs(other->localEulerAngles().x) > 1e-4f &&
                                std::fabs(other->localEulerAngles().x - 360.0f) > 1e-4f;
            if (tilted && !inLaneLeft) sideFromX(l.x);
            if (typeCollider == TypeCollider::front) graze_ = true;
        }
    }

    if (graze_ && !IsWall(info)) CheckStumbleSide(p.x, otherPos.x);

    // The obstacle's kind has the last word.
    bool resetLane = false;
    if (!info) {
        if (typeCollider == TypeCollider::bottom) checkEnterExitCol = collision.otherId;
    } else {
        if (info->typeBarrier == TypeBarrier::slowSpeed) typeCollider = TypeCollider::slower;
        if (info->typeBarrier == TypeBarrier::alwaysFall) {
            typeCollider = TypeCollider::front;
            resetLane = true;
        }
        if (typeCollider == TypeCollider::front || typeCollider == TypeCollider::bottom) {
            if (info->isWallLeft)
                typeCollider = TypeCollider::left;
            else if (info->isWallRight)
                typeCollider = TypeCollider::right;
            else if (typeCollider == TypeCollider::bottom)
                checkEnterExitCol = collision.otherId;
        }
    }

    if (FlightActive()) return;

    const bool side = typeCollider == TypeCollider::left || typeCollider == TypeCollider::right;
    if (other->layerName() == "ZQT-Terrain" && !side) {
        if (state != StatusGame::flyScene && other->CompareTag("WaterSurface") && !Modules::useBoat)
            CallBoats();
        else if (Modules::useBoat && !other->CompareTag("WaterSurface")) {
            // A boat set down past its chunk's ramp (by a ride's landing) meets the bank's face:
            // it is lifted as the ramp would have lifted it, not sunk at the quay.
            if (typeCollider == TypeCollider::front && !info) {
                TakeWaterRamp();
                oldCol = collision.otherId;
                return;
            }
            // Back on land: the boat stays at the bank.
            RemoveSkisItem(true, false);
        }
    }

    switch (typeCollider) {
        case TypeCollider::bottom:
            LandOn(*other, info);
            break;
        case TypeCollider::left:
        case TypeCollider::right:
            SideHit(other, info, resetLane);
            break;
        case TypeCollider::front:
            if (!info) break;
            if (Modules::useSkis) {
                RebornSkis(resetLane);
            } else {
                RunWorld::PlayAudioClipFree(Modules::audioColliderDie);
                ColliderWithBarrier(info->typeFalling);
            }
            break;
        case TypeCollider::slower:
            if (!Modules::useBoat && !Modules::useSkis)
                CallAniNew(aniStumble, TypeAniRun::stumble, false, 1, 0, -1);
            stumbleSlow = true;
            ColliderObjectSlowSpeed(0.5f);
            break;
        case TypeCollider::top:
            break;
    }
    oldCol = collision.otherId;
}

void HeroController::LandOn(const GameObject& other, const BarrierInformation* info) {
    if (!checkFalling) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        // The balloon's landing, or the drop from the drone onto the temple road.
        if (mesAniRunNow == TypeAniRun::balloonDriver) BalloonLanded(other);
        if (mesAniRunNow == TypeAniRun::flyCamSway && !mesFlyCam) FlyCamLanded();
        return;
    }
    HandleOnTerrain();
    // The landing of a jump that caught the drone.
    if (Modules::flyCamCatch) CatchFlyCam();
    typeRunOn = "Null";
    bool stumbled = false;
    if (info && other.id() != oldCol) {
        const GameObject* root = info->parentBarrier ? info->parentBarrier.Get() : &other;
        const std::string tag = root ? root->tag() : std::string();
        if (tag == "Barrier") {
            typeRunOn = "Barrier";
            RunWorld::PlayAudioClipFree(Modules::audioCollider);
            if (!Modules::useBoat && !Modules::useSkis) {
                CallAniNew(aniStumble, TypeAniRun::stumble, false, 1, 0, -1);
                stumbleSlow = true;
                stumbled = true;
            }
        } else if (tag == "MonoTrain" || tag == "GroundTrain") {
            typeRunOn = tag;
        }
    }
    if (!isDown && !stumbled) SetReturnRunBasic(false);
    AutoControlLast();
    if (Modules::useBoat) {
        RunWorld::PlayAudioClipFree(Modules::audioBoatDown);
        ModulesSound::PlayAudioClipLoop(Modules::audioBoatRun, &gameObject(), false, true);
    }
}

void HeroController::SideHit(const GameObject* other, const BarrierInformation* info, bool resetLane) {
    (void)other;
    if (mesStartBack) {
        if (Modules::useSkis)
            RebornSkis(resetLane);
        else
            ColliderWithBarrier(TypeFalling::backScene);
        return;
    }
    if (handleJumpSkisWall != 0) return;
    const bool left = typeCollider == TypeCollider::left;
    if (info && info->supportSkis && Modules::useSkis) {
        JumpHero(false);
        handleJumpSkisWall = left ? 1 : 2;
        const bool cable = IsHoverbikeNow() || Modules::useBoat;
        const bool magnet = Modules::useMagnet;
        const ClipList& clip = cable ? (left ? (magnet ? aniWallLeftCableMagnet : aniWallLeftCable)
                                             : (magnet ? aniWallRightCableMagnet : aniWallRightCable))
                                     : (left ? (magnet ? aniWallLeftSkisMagnet : aniWallLeftSkis)
                                             : (magnet ? aniWallRightSkisMagnet : aniWallRightSkis));
        const TypeAniRun kind = left ? (magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis)
                                     : (magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis);
        CallAniNew(clip, kind, false, 1, 0, -1);
        stopMoveLeftRight = true;
        return;
    }
    ColliderObjectSlowSpeed(0);
    GetCollWhenBack();
    HandleBackHero(1);
}

void HeroController::CheckStumbleSide(float pointA, float pointB) {
    if (std::fabs(pointB - oldPointBefore.x) >= kSameLane) return;
    if (std::fabs(pointA - pointB) <= 1) return;
    if (Modules::useBoat || Modules::useSkis) {
        stumbleSide = false;
        return;
    }
    typeCollider = TypeCollider::bottom;
    const bool left = pointA < pointB;
    CallAniNew(left ? aniSeeSideLeft : aniSeeSideRight,
               left ? TypeAniRun::seeSideLeft : TypeAniRun::seeSideRight, false, 1, 0, -1);
    if (auto* stars = effectStunned.Get()) stars->SetActive(true);
    stumbleSide = true;
    ColliderObjectSlowSpeed(0);
}

void HeroController::OnCollisionExit(const platform::Collision& collision) {
    if (Modules::statusGame != StatusGame::play) return;
    // Losing touch with anything but the last recorded ground does not mean an edge was passed.
    if (collision.otherId != checkEnterExitCol) return;
    WalkOffEdge();
}

void HeroController::WalkOffEdge() {
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(5);
    if (!isDown && !CheckNearGround(5.5f)) {
        StartFalling();
        RunWorld::ResetTimeFollow();
    }
}

// Takes the barriers within 15 units once, at the start of the bounce; one that comes nearer later
// is not added.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    const uint32_t mask = engine().scene().LayerMask({"ZQT-Barrier"});
    for (platform::Collider* c : engine().physics().OverlapSphere(gameObject().position(), 15, mask, true))
        listCollCheck.emplace_back(&c->gameObject());
}

// True only when the hero crashed. With a board the hit is absorbed and false is returned, so the
// caller sees no crash.
bool HeroController::CheckCollWhenBack() {
    const Vec3 p = gameObject().position();
    for (const platform::ObjectRef& ref : listCollCheck) {
        GameObject* o = ref.Get();
        // A barrier a crash cleared away is no longer in the way.
        if (!o || !o->activeInHierarchy()) continue;
        auto* collider = o->GetComponent<platform::Collider>();
        // Tests the hero's position as a single point, not the whole box.
        if (!collider || !collider->Bounds().Contains(p)) continue;
        if (Modules::useSkis) {
            RebornSkis(false);
            return false;
        }
        ColliderWithBarrier(TypeFalling::backScene);
        mesStartBack = false;
        doneBackHero = true;
        return true;
    }
    return false;
}

// Looks for the ground at x 0, z 0 and not under the hero, starting at the height of the hero's
// ray point. It passes down through at most six surfaces and returns 0 when none of them
// qualifies.
float HeroController::GetGroundNear() const {
    const float y = RayOrigin().y;
    Vec3 origin(0, y, 0);
    platform::Scene& scene = gameObject().scene();
    const int terrain = scene.LayerId("ZQT-Terrain");
    for (int ray = 0; ray < 6; ++ray) {
        const auto hit = engine().physics().Raycast(origin, Vec3(0, -1, 0));
        if (!hit || !hit->gameObject) return 0;
        const GameObject& o = *hit->gameObject;
        const auto* info = o.GetComponent<BarrierInformation>();
        // Plain terrain or anything marked neverDestroy is ground; the rest is passed through.
        // Water is reported 2.5 higher than its surface, so water at y 1 gives 3.5.
        if ((o.layer() == terrain && !info) || (info && info->neverDestroy))
            return o.CompareTag("WaterSurface") ? hit->point.y + 2.5f : hit->point.y;
        // The next ray starts just beneath the surface found, or it would meet the same one again.
        origin = hit->point - Vec3(0, 0.1f, 0);
    }
    return 0;
}

}  // namespace zentharo
