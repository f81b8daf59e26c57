/*
 * Places the main camera, first along the menu and intro path and then behind the hero.
 * CheckIntroDone polls the animator until the intro has ended, and BeginFollow then sets
 * mesStartFollow, the switch on which LateUpdate changes from FrameMenuView to the eased follow.
 * The follow adds deltaPoint and deltaAngle to the hero's position and angles, so shifting them
 * moves the view gradually. SetPointAngle suspends the follow for a timed shot, and CallStart
 * returns everything to the intro for a new run.
 */
#include "game/world/CameraController.h"

#include <algorithm>
#include <cmath>

#include "game/state/Modules.h"
#include "game/world/RunningHero.h"
#include "game/world/SettingsJson.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {
// The handover can come up to about this long after the intro ends; FrameMenuView holds the run
// view meanwhile, so the wait does not show.
constexpr float kIntroPoll = 0.1f;
constexpr const char* kIntroDone = "CameraMenuRun";

// ---- the menu view ----
// The menu shows the hero and the dog on their stand from low behind, so they stand between the
// title and the play button; the intro's "Play" state carries the camera from there to the run
// view, where the follow takes over. A camera without an intro keeps its run view.
constexpr const char* kIntroMenu = "Menu";
constexpr const char* kIntroPlay = "Play";

void FrameMenuView(GameObject& camera, const platform::Animator* intro, Vec3 menuPoint, Vec3 menuAngle,
                   Vec3 runPoint, Vec3 runAngle) {
    if (!intro || !intro->table() || !intro->enabled()) return;
    float t = 1;  // past the play state: the run view
    if (intro->IsInState(kIntroMenu))
        t = 0;
    else if (intro->IsInState(kIntroPlay))
        t = std::clamp(intro->NormalizedTime(), 0.0f, 1.0f);
    // A quarter of the way through, t becomes 0.0625 * 2.5 = 0.156; halfway it stays 0.5.
    t = t * t * (3 - 2 * t);  // eased at both ends
    camera.SetPosition(menuPoint + (runPoint - menuPoint) * t);
    camera.SetRotation(
        platform::Slerp(platform::QuatFromEuler(menuAngle), platform::QuatFromEuler(runAngle), t));
}
}  // namespace

std::span<const platform::NamedOp> CameraController::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(CameraController, CheckIntroDone), ZT_OP(CameraController, CallStart),
        ZT_OP(CameraController, ResetTimeFollow), ZT_OP(CameraController, StartAllowFollow)};
    return ops;
}

CameraController* CameraController::Instance() {
    return instance_;
}

void CameraController::Awake() {
    instance_ = this;
    // Kept so that CallStart can undo a follow time set by SetPointAngle.
    originTimeFollow = timeFollow;
}

void CameraController::OnDestroy() {
    // A camera destroyed after another has taken over must not clear the newer one's registration.
    if (instance_ == this) instance_ = nullptr;
}

void CameraController::OnEnable() {
    if (!mesStartFollow) Invoke("CheckIntroDone", kIntroPoll);
}

void CameraController::CallStart() {
    // Drops a poll still pending from OnEnable or an earlier start, so only the one scheduled at
    // the end runs.
    CancelInvoke("CheckIntroDone");
    // Every menu reset plays the intro again and hands over to the hero of this run (the last
    // run's hero is gone).
    mesStartFollow = false;
    objectFollow = {};
    if (auto* intro = gameObject().GetComponent<platform::Animator>()) {
        // BeginFollow switched the animator off, so it has to be enabled again before the first
        // state is played.
        intro->SetEnabled(true);
        if (const auto* table = intro->table())
            if (const auto* first = table->Initial()) intro->Play(first->name);
    }
    deltaPoint = deltaAngle = Vec3(0);
    allowFollow = true;
    gameObject().SetPosition(originPoint);
    gameObject().SetEulerAngles(originAngle);
    timeFollow = originTimeFollow;
    Invoke("CheckIntroDone", kIntroPoll);
}

void CameraController::CheckIntroDone() {
    auto* intro = gameObject().GetComponent<platform::Animator>();
    // Without an intro animation the follow starts at once.
    if (!intro || !intro->table() || intro->IsInState(kIntroDone)) {
        BeginFollow();
        return;
    }
    Invoke("CheckIntroDone", kIntroPoll);
}

// Switches the intro off so that it no longer competes with the follow for the camera, and stores
// the starting offsets as the baseline ResetDeltaPoint returns to.
void CameraController::BeginFollow() {
    objectFollow = Modules::mainCharacter;
    if (auto* intro = gameObject().GetComponent<platform::Animator>()) intro->SetEnabled(false);
    deltaPoint = originDeltaPoint = originPoint;
    deltaAngle = originDeltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
    deltaAngle = originDeltaAngle;
}

// Shifts add up over repeated calls until ResetDeltaPoint clears them all at once.
void CameraController::UpdateDeltaPoint(Vec3 addPoint, Vec3 addAngle) {
    deltaPoint += addPoint;
    deltaAngle += addAngle;
}

void CameraController::ResetPointAngle() {
    gameObject().SetPosition(originPoint);
    gameObject().SetEulerAngles(originAngle);
}

// Cuts to the given view at once and holds it for timeStay. newTimeFollow stays in force after the
// hold, so it also sets how quickly the camera returns to the hero.
void CameraController::SetPointAngle(Vec3 point, Vec3 angle, float timeStay, float newTimeFollow) {
    allowFollow = false;
    timeFollow = newTimeFollow;
    gameObject().SetPosition(point);
    gameObject().SetEulerAngles(angle);
    // Without this, the timer of an earlier shot would end the new one early.
    CancelInvoke("StartAllowFollow");
    Invoke("StartAllowFollow", timeStay);
}

// The share of the remaining distance covered this frame: 0.016 s with a lag of 0.1 gives 0.16. A
// zero frame time leaves the camera still, a zero lag snaps it to the target, and the clamp
// prevents overshoot when a frame lasts longer than the lag.
float CameraController::FollowBlend(float frameTime, float lag) {
    if (!(frameTime > 0)) return 0;
    if (!(lag > 0)) return 1;
    return std::clamp(frameTime / lag, 0.0f, 1.0f);
}

// Damping is for running and ordinary jumps; in the flying and riding modes listed here the camera
// takes the hero's full height.
bool CameraController::VerticalDampingOn() const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall) return false;
    if (Modules::statusGame == StatusGame::flyScene) return false;
    const GameObject* target = objectFollow.Get();
    const auto* hero = target ? target->GetComponent<RunningHero>() : nullptr;
    if (hero && Modules::useBonus && hero->HiddenOnBonusRoad()) return false;
    if (Modules::useSkis && hero && hero->OnHoverbike()) return false;
    return true;
}

void CameraController::LateUpdate() {
    if (!mesStartFollow) {
        FrameMenuView(gameObject(), gameObject().GetComponent<platform::Animator>(), menuPoint, menuAngle,
                      originPoint, originAngle);
        return;
    }
    GameObject* target = objectFollow.Get();
    if (!mesStartFollow || !target || !allowFollow) return;
    Vec3 offset = deltaPoint;
    const Vec3 angle = deltaAngle;
    const Vec3 hero = target->position();
    if (VerticalDampingOn()) {
        const float h = hero.y < heightBasic ? heightUnder : heightBasic;
        // With h 0, numConver 2 and the hero at height 3, the offset drops by 1.5, so the camera
        // rises only half as far as he does. From heightMaxAllow above h the full offset applies
        // again. numConver must not be 0.
        if (hero.y < h + heightMaxAllow) offset.y = deltaPoint.y - (hero.y - h) / numConver;
    }
    const float t = FollowBlend(engine().time().deltaTime(), timeFollow);
    GameObject& self = gameObject();
    self.SetPosition(platform::Lerp(self.position(), hero + offset, t));
    const platform::Quat want = platform::QuatFromEuler(target->eulerAngles() + angle);
    self.SetRotation(platform::Slerp(self.rotation(), want, t));
}

// The checks run in order and stop at the first failure, returning the reader's error and no
// settings, so a partly read file is never used.
CameraSettingsLoad LoadCameraSettings(const std::string& path) {
    settings_json::Reader r{path, {}, {}};
    CameraSettings s;
    if (!r.Open() ||
        !r.Keys({"note", "originPoint", "originAngle", "menuPoint", "menuAngle", "fieldOfView", "nearClip",
                 "farClip", "timeFollow"}) ||
        !r.Vector("originPoint", s.originPoint) || !r.Vector("originAngle", s.originAngle) ||
        !r.Vector("menuPoint", s.menuPoint) || !r.Vector("menuAngle", s.menuAngle) ||
        !r.Number("fieldOfView", s.fieldOfView, 1, 179) || !r.Number("nearClip", s.nearClip, 0.001f, 100) ||
        !r.Number("farClip", s.farClip, 1, 100000) || !r.Number("timeFollow", s.timeFollow, 0, 10))
        return {std::nullopt, r.error};
    // Both values can pass their own ranges and still be the wrong way round, such as nearClip 50
    // with farClip 10.
    if (s.farClip <= s.nearClip) return {std::nullopt, path + ": /farClip: expected more than nearClip"};
    return {s, {}};
}

// Reuses a controller already on the camera, so calling it again updates the settings instead of
// adding a second one.
CameraController& AddCameraController(GameObject& mainCamera, const CameraSettings& settings) {
    auto* camera = mainCamera.GetComponent<CameraController>();
    if (!camera) camera = mainCamera.AddComponent<CameraController>();
    camera->originPoint = settings.originPoint;
    camera->originAngle = settings.originAngle;
    camera->menuPoint = settings.menuPoint;
    camera->menuAngle = settings.menuAngle;
    camera->fieldOfView = settings.fieldOfView;
    camera->nearClip = settings.nearClip;
    camera->farClip = settings.farClip;
    // Both are set because Awake may already have copied the default into originTimeFollow, which
    // CallStart would later restore.
    camera->timeFollow = camera->originTimeFollow = settings.timeFollow;
    mainCamera.SetPosition(settings.originPoint);
    mainCamera.SetEulerAngles(settings.originAngle);
    return *camera;
}

}  // namespace zentharo
