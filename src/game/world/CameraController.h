#pragma once
// CameraController: the main camera. After its intro animation reaches "CameraMenuRun" it follows
// the hero in LateUpdate, after every other behaviour: it blends towards the hero's position plus
// an offset and towards the hero's angles plus an angle offset, with a smoothing lag
// (timeFollow), and damps its vertical follow near the ground so a jump or a roof does not lift
// the view one for one. Rides, the bonus road and the temple run move the offsets, pause the
// follow for scripted views and change the lag; the hero's death and landings set the lag.
//
// One camera exists: Instance() is the live one. The run view (offset, pitch, lens) is content
// (content/world/camera.json, read by LoadCameraSettings); AddCameraController configures it.
#include <optional>
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class CameraController : public platform::BehaviourT<CameraController> {
  public:
    CameraController() = default;

    ZT_REFLECT(CameraController, ZT_FIELD(timeFollow), ZT_READ(originTimeFollow), ZT_FIELD(originPoint),
               ZT_FIELD(originAngle), ZT_FIELD(deltaPoint), ZT_FIELD(deltaAngle), ZT_READ(mesStartFollow),
               ZT_FIELD(heightBasic), ZT_FIELD(heightUnder), ZT_FIELD(numConver), ZT_FIELD(heightMaxAllow),
               ZT_FIELD(allowFollow), ZT_READ(fieldOfView), ZT_READ(nearClip), ZT_READ(farClip),
               ZT_READ(heightFog), ZT_CALL(CallStart), ZT_CALL(ResetTimeFollow), ZT_CALL(GetOriginTimeFollow),
               ZT_CALL(ResetDeltaPoint), ZT_CALL(UpdateDeltaPoint), ZT_CALL(ResetPointAngle),
               ZT_CALL(SetPointAngle), ZT_CALL(StartAllowFollow), ZT_CALL(StopAllowFollow),
               ZT_CALL(GetHeightBasicNow))

    float timeFollow = 0.25f;
    float originTimeFollow = 0.25f;
    platform::Vec3 originDeltaPoint{0, 0, 0}, originDeltaAngle{0, 0, 0};
    platform::Vec3 originPoint{0, 0, 0}, originAngle{0, 0, 0};
    // The menu view, from low behind the hero on its stand (used only with an intro animator).
    platform::Vec3 menuPoint{-0.6f, 3.6f, -11.5f}, menuAngle{14, 0, 0};
    platform::Vec3 deltaPoint{0, 0, 0}, deltaAngle{0, 0, 0};
    bool mesStartFollow = false;
    platform::ObjectRef objectFollow;
    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 3.5f;
    float heightMaxAllow = 15;
    bool allowFollow = true;
    // The lens, read by the renderer.
    float fieldOfView = 60, nearClip = 0.3f, farClip = 1000;
    // The height fog of flights (balloon, drone), read by the renderer.
    bool heightFog = false;

    static CameraController* Instance();
    static void ResetStatics() { instance_ = nullptr; }

    void CallStart();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    float GetOriginTimeFollow() const { return originTimeFollow; }
    void ResetDeltaPoint();
    void UpdateDeltaPoint(platform::Vec3 addPoint, platform::Vec3 addAngle);
    void SetObjectFollow(platform::GameObject* object) { objectFollow = object; }
    void ResetPointAngle();
    void SetPointAngle(platform::Vec3 point, platform::Vec3 angle, float timeStay, float newTimeFollow);
    void StartAllowFollow() { allowFollow = true; }
    void StopAllowFollow() { allowFollow = false; }
    float GetHeightBasicNow() const { return heightBasic; }

    // Scheduled by name: the intro check, every 0.1 s until following begins.
    void CheckIntroDone();

    // The share of the remaining way the camera covers this frame: frame time over the lag,
    // within [0, 1]. A lag of 0 or less follows at once; a frozen frame does not move.
    static float FollowBlend(float frameTime, float lag);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void BeginFollow();
    bool VerticalDampingOn() const;
    static inline CameraController* instance_ = nullptr;  // set while it lives (Awake to OnDestroy)
};

// The run view as content gives it.
struct CameraSettings {
    platform::Vec3 originPoint{0, 8, -10};
    platform::Vec3 originAngle{18, 0, 0};
    platform::Vec3 menuPoint{-0.6f, 3.6f, -11.5f};
    platform::Vec3 menuAngle{14, 0, 0};
    float fieldOfView = 65, nearClip = 0.3f, farClip = 200;
    float timeFollow = 0.25f;
};
struct CameraSettingsLoad {
    std::optional<CameraSettings> value;
    std::string error;  // one line naming the file and the field
};
CameraSettingsLoad LoadCameraSettings(const std::string& path);

// Puts the controller on the main camera with these settings and places the camera in its run
// view; returns the controller.
CameraController& AddCameraController(platform::GameObject& mainCamera, const CameraSettings& settings);

}  // namespace zentharo
