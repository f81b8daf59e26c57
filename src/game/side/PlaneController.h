#pragma once
// PlaneController: the planes that cross the sky now and then (scenery with a sound). Every
// timeCheck seconds while the main screen shows (and no temple road runs) it may send one of its
// idle planes along one of that plane's paths. PlaneFly: one plane, flying its path from
// pointStart to pointEnd at speedStandar (faster with the run on a speedFollow path), sounding
// audioComming once as it comes near.
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

struct PointStartEnd {
    platform::Vec3 pointStart{0, 0, 0};
    platform::Vec3 pointEnd{0, 0, 0};
    bool speedFollow = false;
};

class PlaneFly : public platform::BehaviourT<PlaneFly> {
  public:
    PlaneFly() = default;
    ZT_REFLECT(PlaneFly, ZT_FIELD(speedStandar), ZT_FIELD(rangeAudioComming), ZT_READ(indexPath),
               ZT_READ(startFly), ZT_READ(checkPlayAudio), ZT_READ(playedAudio), ZT_READ(flown),
               ZT_CALL(CallStart))

    std::vector<PointStartEnd> listPath;
    std::string audioComming;
    float rangeAudioComming = 10;
    float speedStandar = 20;
    int indexPath = 0;
    bool startFly = false;
    bool checkPlayAudio = false, playedAudio = false;
    float flown = 0;  // along the path so far

    void CallStart();
    // One frame of the flight (Update runs it with the frame time).
    void Fly(float dt);
    void Update() override;
};

class PlaneController : public platform::BehaviourT<PlaneController> {
  public:
    PlaneController() = default;
    ZT_REFLECT(PlaneController, ZT_FIELD(timeCheck), ZT_FIELD(percentShow), ZT_CALL(CallPlaneStart),
               ZT_CALL(CallPlane), ZT_CALL(RemoveCallPlane), ZT_CALL(RemoveAllPlane))

    std::vector<platform::ObjectRef> listPlane;
    float timeCheck = 10;
    int percentShow = 100;

    static PlaneController* Instance() { return instance_; }
    static void ResetStatics() { instance_ = nullptr; }

    void CallPlaneStart();
    void CallPlane();
    void RemoveCallPlane();
    void RemoveAllPlane();

    void Awake() override;
    // The main screen's first showing came before this scheduler woke: its first check starts here.
    void Start() override;
    void OnDestroy() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    static inline PlaneController* instance_ = nullptr;
};

}  // namespace zentharo
