/*
 * Sends scenery planes across the sky and moves them while they fly. The scheduler keeps itself
 * going with a delayed named call, and when that call fires it may wake one plane whose object is
 * switched off and start it on a random path. From then on the plane moves itself frame by frame
 * and switches its own object off at the end. That switched-off state is what marks it as free, so
 * no separate list of busy planes is kept.
 */
#include "game/side/PlaneController.h"

#include "game/side/SideRules.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

// The plane's end of the flight: within 1 of pointEnd.
constexpr float kEndReach = 1;

}  // namespace

// ---- one plane ---------------------------------------------------------------------------

void PlaneFly::CallStart() {
    if (listPath.empty()) {
        gameObject().SetActive(false);
        return;
    }
    // Range is used with its upper bound left out, so two paths give index 0 or 1 and stay inside
    // listPath.
    indexPath = engine().random().Range(0, static_cast<int32_t>(listPath.size()));
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    GameObject& self = gameObject();
    self.SetPosition(path.pointStart);
    const Vec3 along = path.pointEnd - path.pointStart;
    // A path that starts and ends at one point has no direction to normalize, so the plane keeps
    // its old rotation.
    if (glm::length(along) > 0) self.SetRotation(platform::LookRotation(glm::normalize(along)));
    checkPlayAudio = !audioComming.empty();
    playedAudio = false;
    flown = 0;
    startFly = true;
}

void PlaneFly::Update() {
    Fly(engine().time().deltaTime());
}

void PlaneFly::Fly(float dt) {
    if (!startFly || listPath.empty()) return;
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    float speed = speedStandar;
    // On a speedFollow path the run's speed is added outside the menu: speedStandar 20 with
    // speedGameNow 2 gives 40 units a second.
    if (path.speedFollow && Modules::statusGame != StatusGame::menu) speed += 10 * Modules::speedGameNow;
    const float step = speed * dt;
    const Vec3 along = path.pointEnd - path.pointStart;
    const float length = glm::length(along);
    GameObject& self = gameObject();
    if (side::PlaneFlightOver(flown, length, step)) {
        self.SetPosition(path.pointEnd);
        startFly = false;
        self.SetActive(false);
        return;
    }
    flown += step;
    // The place is worked out from the start and the distance flown, not added up from frame to
    // frame: 50 flown of a length of 200 is a quarter of the way. The length check avoids a
    // division by zero.
    const Vec3 p = length > 0 ? path.pointStart + along * (flown / length) : path.pointEnd;
    self.SetPosition(p);
    if (checkPlayAudio && !playedAudio) {
        const bool near = path.speedFollow ? p.z <= rangeAudioComming : p.z > 0;
        if (near) {
            playedAudio = true;
            ModulesSound::PlayAudioClipFree(audioComming, false);
        }
    }
    if (glm::length(path.pointEnd - p) <= kEndReach) {
        startFly = false;
        self.SetActive(false);
    }
}

// ---- scheduler ---------------------------------------------------------------------------

void PlaneController::Awake() {
    instance_ = this;
}

void PlaneController::Start() {
    CallPlaneStart();
}

void PlaneController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

std::span<const platform::NamedOp> PlaneController::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PlaneController, CallPlane)};
    return ops;
}

void PlaneController::CallPlaneStart() {
    // Dropping the pending call first keeps a second start from running two chains of checks side
    // by side.
    CancelInvoke("CallPlane");
    Invoke("CallPlane", timeCheck);
}

void PlaneController::CallPlane() {
    GameObject* page = Modules::containMainGame.Get();
    if (page && page->activeInHierarchy() && !Modules::useTemple &&
        engine().random().Range(0, 100) < percentShow) {
        std::vector<GameObject*> idle;
        for (const platform::ObjectRef& ref : listPlane)
            if (GameObject* plane = ref.Get(); plane && !plane->activeSelf()) idle.push_back(plane);
        if (!idle.empty()) {
            GameObject* plane =
                idle[static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(idle.size())))];
            // Activation must precede CallStart, which switches a plane without paths off again;
            // in the other order it would stay active and no longer count as idle.
            plane->SetActive(true);
            if (auto* fly = plane->GetComponent<PlaneFly>()) fly->CallStart();
        }
    }
    // Re-armed outside the conditions, so a check that sends no plane still leads to the next one.
    Invoke("CallPlane", timeCheck);
}

void PlaneController::RemoveCallPlane() {
    CancelInvoke("CallPlane");
}

void PlaneController::RemoveAllPlane() {
    for (const platform::ObjectRef& ref : listPlane)
        if (GameObject* plane = ref.Get()) {
            // Clearing startFly keeps a plane that is activated again from resuming its old flight
            // before CallStart.
            if (auto* fly = plane->GetComponent<PlaneFly>()) fly->startFly = false;
            plane->SetActive(false);
        }
}

}  // namespace zentharo
