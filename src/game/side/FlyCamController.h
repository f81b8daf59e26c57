#pragma once
// FlyCamController: the drone of a run. Started by the spawner (CallFlyCam), it comes in from
// behind the hero, overtakes to hover ahead, changes lanes and drops traps at its stops, and now
// and then sinks low over the track and back towards the hero: then a jump catches it (the hero's
// catch test reads laneNow and its place). Its budgets of lane changes and low passes used, it
// leaves; a drone with catchPlayer comes back, picks the hero up and carries it into the temple
// road. During the first-run lesson it never leaves.
//
// CallFlyCam: the spawner, one per main scene. From the moment control is given until the reset to
// the menu it checks every timeCall seconds whether to send a drone (percentCall in percent, never
// during the lesson's first steps, a bonus or temple road or a bag's drop-off), at most one at a
// time.
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

#define ZT_STATE_FLY_CAM(X) \
    X(comeIn, 0) X(stayHere, 1) X(moveLane, 2) X(moveSlow, 3) X(goOut, 4) X(comeBack, 5)
#define ZT_STATE_FLY_CAM_VALUE(name, value) name = value,
enum class StateFlyCam : int32_t { ZT_STATE_FLY_CAM(ZT_STATE_FLY_CAM_VALUE) };
#undef ZT_STATE_FLY_CAM_VALUE

}  // namespace zentharo

#define ZT_STATE_FLY_CAM_ENTRY(name, value) {::zentharo::StateFlyCam::name, #name},
ZT_ENUM_NAMES(zentharo::StateFlyCam, ZT_STATE_FLY_CAM(ZT_STATE_FLY_CAM_ENTRY))
#undef ZT_STATE_FLY_CAM_ENTRY

namespace zentharo {

class FlyCamController : public platform::BehaviourT<FlyCamController> {
  public:
    FlyCamController() = default;
    ZT_REFLECT(FlyCamController, ZT_FIELD(distaceBack), ZT_FIELD(distaceFront), ZT_FIELD(distaceMoveSlow),
               ZT_FIELD(distaceComeBack), ZT_FIELD(distaceHeight), ZT_FIELD(distaceHeightGoOut),
               ZT_FIELD(speedComeIn), ZT_FIELD(speedMove), ZT_FIELD(speedSlow), ZT_FIELD(speedGoOut),
               ZT_FIELD(speedComeBack), ZT_FIELD(timeMoveLane), ZT_FIELD(timeMoveSlow),
               ZT_FIELD(countMoveLane), ZT_FIELD(countMoveSlow), ZT_FIELD(percentDropTrap),
               ZT_FIELD(catchPlayer), ZT_FIELD(mesStart), ZT_FIELD(laneNow), ZT_FIELD(laneOld),
               ZT_FIELD(directLane), ZT_FIELD(stateFlyCam), ZT_FIELD(timeStayNow), ZT_FIELD(countTimeStay),
               ZT_FIELD(heightFly), ZT_FIELD(distanceFlyBack), ZT_FIELD(comeBack), ZT_CALL(FlyAway),
               ZT_CALL(RandomLane), ZT_CALL(HandleDropTrap))

    float distaceBack = -20;
    float distaceFront = 20;
    float distaceMoveSlow = -5;
    float distaceComeBack = -5;
    float distaceHeight = 8;
    float distaceHeightGoOut = 5;
    float speedComeIn = 30, speedMove = 10, speedSlow = 5, speedGoOut = 5, speedComeBack = 10;
    int timeMoveLane = 7, timeMoveSlow = 3;
    int countMoveLane = 0, countMoveSlow = 0;
    float distaneLane = 5;
    platform::Vec2 timeStay{5, 10};
    int percentDropTrap = 50;
    bool catchPlayer = false;
    bool mesStart = false;
    int laneNow = 0, laneOld = 0, directLane = 1;
    StateFlyCam stateFlyCam = StateFlyCam::comeIn;
    float timeStayNow = 5, countTimeStay = 0;
    float heightFly = 8;
    float distanceFlyBack = -20;
    bool comeBack = true;
    platform::Vec3 velocityPoint{0, 0, 0};
    platform::ObjectRef myAnimator;  // an Animator: "TriIdle", "TriLeft", "TriRight", "TriDrop", "TriPickUp"
    std::string audioComeIn, audioGoOut, audioDropTrap;

    void StartFlyCam(int timeMove, int timeSlow);
    void FlyAway();
    int RandomLane();
    void HandleDropTrap();
    // One frame of the drone (Update runs it with the frame time).
    void Step(float dt);
    void Trigger(std::string_view name);

    void Update() override;

  private:
    void StayHere(float dt);
    void Leave();
    void HoverAgain();
    void PlaySound(const std::string& clip) const;
};

class CallFlyCam : public platform::BehaviourT<CallFlyCam> {
  public:
    CallFlyCam() = default;
    ZT_REFLECT(CallFlyCam, ZT_FIELD(percentCall), ZT_FIELD(timeCall), ZT_FIELD(minTrap), ZT_FIELD(maxTrap),
               ZT_FIELD(minSlow), ZT_FIELD(maxSlow), ZT_CALL(StartFlyCam), ZT_CALL(StartFlyCamNow),
               ZT_CALL(ResetFlyCam), ZT_CALL(CallFly), ZT_CALL(CallFlyNow))

    std::vector<platform::ObjectRef> listFlyCam, listTrap, listSeaTrap;
    int percentCall = 10;
    float timeCall = 10;
    int minTrap = 3, maxTrap = 5;
    int minSlow = 3, maxSlow = 5;

    // The spawner of the scene (null when there is none).
    static CallFlyCam* Instance() { return instance_; }
    static void ResetStatics() { instance_ = nullptr; }

    // Control is given: the first check in timeCall.
    void StartFlyCam();
    // The lesson's catch step: a drone at once; false when none could be sent.
    bool StartFlyCamNow();
    void ResetFlyCam();
    // The scheduled check, and the sending of a drone.
    void CallFly();
    bool CallFlyNow();
    // Publishes the lists into the shared record.
    void Publish();

    void Awake() override;
    void OnDestroy() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    static inline CallFlyCam* instance_ = nullptr;
};

}  // namespace zentharo
