/*
 * Flies a drone around the hero and decides when one appears. CallFlyCam keeps a repeating timer,
 * picks an inactive drone from its list and starts it; FlyCamController then steps through its
 * states: it comes in, hovers, changes lane or makes a low pass, and finally goes out, perhaps
 * returning once to the hero. The two share Modules: the spawner publishes the trap lists that the
 * drone drops from, and the drone sets flyCamNow and flyCamGoOut. Publish therefore has to run
 * before a drone can drop anything.
 */
#include "game/side/FlyCamController.h"

#include <cmath>

#include "game/run/HeroController.h"
#include "game/side/SideRules.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/TrapController.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr float kComeBackReach = 0.25f;

HeroController* Hero() {
    GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

bool Tutorial() {
    return Modules::gameGuide == "YES";
}

// While one of these is active, a departing drone does not come back to the hero.
bool RideOrFlight() {
    return Modules::useTemple || Modules::useRocket || Modules::useCable || Modules::useJetBall ||
           Modules::useJumper;
}

// The point of the hero the drone comes back to: its drone bone, else above its head.
Vec3 PickUpPoint(const HeroController& hero) {
    if (GameObject* bone = hero.boneFlyCam.Get()) return bone->position();
    return hero.gameObject().position() + Vec3(0, 3.5f, 0);
}

}  // namespace

// ---- drone -------------------------------------------------------------------------------

void FlyCamController::PlaySound(const std::string& clip) const {
    if (!clip.empty()) ModulesSound::PlayAudioClipFree(clip, false);
}

void FlyCamController::Trigger(std::string_view name) {
    // Without a separate animator object, the drone's own animator gets the trigger.
    GameObject* holder = myAnimator ? myAnimator.Get() : &gameObject();
    if (auto* animator = holder->GetComponent<platform::Animator>()) animator->SetTrigger(name);
}

// Despite their names, timeMove and timeSlow are numbers of passes, not durations: how many lane
// changes and low passes the drone may make before it leaves.
void FlyCamController::StartFlyCam(int timeMove, int timeSlow) {
    HeroController* hero = Hero();
    if (!hero || Modules::statusGame == StatusGame::over) return;
    GameObject& self = gameObject();
    self.SetParent(Modules::containFlyCam.Get(), false);
    timeMoveLane = timeMove;
    timeMoveSlow = timeSlow;
    countMoveLane = countMoveSlow = 0;
    laneNow = RandomLane();
    heightFly = distaceHeight;
    PlaySound(audioComeIn);
    self.SetPosition(Vec3(static_cast<float>(laneNow) * distaneLane,
                          hero->gameObject().position().y + distaceHeight, distaceBack));
    // Drops the vertical speed left from the drone's previous flight, which would otherwise carry
    // into the first height steps.
    velocityPoint = Vec3(0);
    stateFlyCam = StateFlyCam::comeIn;
    Modules::flyCamGoOut = false;
    Modules::flyCamNow = &self;
    Trigger("TriIdle");
    comeBack = !Modules::useTemple;
    // The z at which goOut ends: the nearer turning point if the drone may return, else the far
    // end.
    distanceFlyBack = comeBack ? distaceComeBack : distaceBack;
    mesStart = true;
}

int FlyCamController::RandomLane() {
    HeroController* hero = Hero();
    // A missing hero is treated as standing in the middle, at x 0.
    const float heroX = hero ? hero->gameObject().position().x : 0;
    const std::vector<int> choices = side::LaneChoices(side::HeroLaneOf(heroX));
    const int lane =
        choices[static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(choices.size())))];
    const Vec3 p = gameObject().position();
    const auto hit = engine().physics().Raycast(Vec3(static_cast<float>(lane) * distaneLane, p.y, p.z),
                                                Vec3(0, -1, 0), platform::PhysicsWorld::kInfinity,
                                                engine().scene().LayerMask({"ZQT-Terrain"}), false);
    // No terrain below the drawn lane means there is nothing to fly over, so the lane under the
    // hero is used instead.
    if (!hit) return side::LaneUnderHero(heroX, distaneLane);
    return lane;
}

void FlyCamController::HandleDropTrap() {
    if (Modules::useTakeBag) return;
    // With percentDropTrap at 30, rolls 0 to 29 drop a trap and 30 to 99 do not.
    if (engine().random().Range(0, 100) >= percentDropTrap) return;
    const Vec3 at = gameObject().position();
    const auto hit = engine().physics().Raycast(at, Vec3(0, -1, 0), platform::PhysicsWorld::kInfinity,
                                                platform::Scene::kAllLayers, false);
    // Over water the trap comes from the sea list and goes under the sea holder; otherwise both
    // are the ordinary ones.
    const bool sea = hit && hit->gameObject && hit->gameObject->CompareTag("WaterSurface");
    const auto& list = sea ? Modules::listSeaTrap : Modules::listTrap;
    GameObject* holder = sea ? Modules::containSeaTraps.Get() : Modules::containTraps.Get();
    for (const platform::ObjectRef& ref : list) {
        GameObject* trap = ref.Get();
        // An active trap is already in use, so the first inactive one is taken. If all are out,
        // nothing is dropped and neither the sound nor the trigger plays.
        if (!trap || trap->activeSelf()) continue;
        trap->SetActive(true);
        if (auto* controller = trap->GetComponent<TrapController>()) controller->SetTrapDrop(at, holder);
        PlaySound(audioDropTrap);
        Trigger("TriDrop");
        return;
    }
}

void FlyCamController::FlyAway() {
    // Clearing comeBack makes this exit final, and goOut then runs at double speed.
    comeBack = false;
    mesStart = true;
    distanceFlyBack = distaceBack;
    PlaySound(audioGoOut);
    stateFlyCam = StateFlyCam::goOut;
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = false;
}

void FlyCamController::Update() {
    Step(engine().time().deltaTime());
}

// Draws a new waiting time on each return to hovering, so the pauses between actions vary.
void FlyCamController::HoverAgain() {
    timeStayNow = engine().random().Range(timeStay.x, timeStay.y);
    countTimeStay = 0;
    stateFlyCam = StateFlyCam::stayHere;
}

void FlyCamController::Leave() {
    // During a ride the drone flies straight on to the far end, since it will not turn back there.
    if (RideOrFlight()) distanceFlyBack = distaceBack;
    PlaySound(audioGoOut);
    heightFly = distaceHeightGoOut;
    Modules::flyCamGoOut = true;
    stateFlyCam = StateFlyCam::goOut;
}

// Waits out the drawn time, then rolls once for the next action: a low pass or a lane pick. When
// the chosen kind is used up, the drone leaves instead.
void FlyCamController::StayHere(float dt) {
    if (countTimeStay < timeStayNow) {
        countTimeStay += dt;
        return;
    }
    const int p = side::LowPassPercent(timeMoveLane, timeMoveSlow);
    const bool lowPass = engine().random().Range(0, 100) < p;
    if (!lowPass) {
        // Only completed lane changes count. With timeMoveLane at 3, the first lane roll after the
        // third change makes the drone leave; in the tutorial it keeps going.
        if (countMoveLane >= timeMoveLane && !Tutorial()) return Leave();
        laneOld = laneNow;
        laneNow = RandomLane();
        if (laneNow > laneOld) {
            directLane = 1;
            Trigger("TriRight");
            stateFlyCam = StateFlyCam::moveLane;
        } else if (laneNow < laneOld) {
            directLane = -1;
            Trigger("TriLeft");
            stateFlyCam = StateFlyCam::moveLane;
        } else {
            // The same lane was drawn again: the drone may drop a trap where it is and hovers on,
            // without using up a lane change.
            directLane = 0;
            HandleDropTrap();
            HoverAgain();
        }
        return;
    }
    // The tutorial has no limit on low passes, so the drone keeps offering itself to be caught.
    if (countMoveSlow < timeMoveSlow || Tutorial()) {
        PlaySound(audioGoOut);
        heightFly = distaceHeightGoOut;
        Modules::flyCamGoOut = true;
        stateFlyCam = StateFlyCam::moveSlow;
        return;
    }
    Leave();
}

void FlyCamController::Step(float dt) {
    HeroController* hero = Hero();
    GameObject& self = gameObject();
    // A caught drone is left alone here, so these steps do not move it while it is held.
    if (!hero || (Modules::flyCamCatch && Modules::flyCamNow.Get() == &self)) return;
    // Has to precede the mesStart test, because FlyAway sets that flag. The state check keeps the
    // exit from being started again on each frame.
    if (Modules::statusGame == StatusGame::over && stateFlyCam != StateFlyCam::goOut) FlyAway();
    if (!mesStart) return;
    Vec3 p = self.position();
    switch (stateFlyCam) {
        case StateFlyCam::comeIn:
            if (p.z < distaceFront) {
                p.z += speedComeIn * dt;
            } else {
                p.z = distaceFront;
                HandleDropTrap();
                HoverAgain();
            }
            break;
        case StateFlyCam::stayHere:
            StayHere(dt);
            break;
        case StateFlyCam::moveLane: {
            const float target = static_cast<float>(laneNow) * distaneLane;
            const float d = static_cast<float>(directLane);
            // Multiplying both sides by the direction lets one comparison serve both ways. For a
            // target of -3 with d at -1, x = -2 gives 2 < 3 and moves on, while x = -3.1 gives 3.1
            // < 3, which fails, and x snaps to -3.
            if (p.x * d < target * d) {
                p.x += d * speedMove * dt;
            } else {
                p.x = target;
                ++countMoveLane;
                // Written back before the drop, because HandleDropTrap reads the object's
                // position, not p.
                self.SetPosition(p);
                HandleDropTrap();
                HoverAgain();
            }
            break;
        }
        case StateFlyCam::moveSlow:
            if (p.z > distaceMoveSlow) {
                p.z -= speedSlow * dt;
                hero->ShowRemindCatchFlyCam();
            } else {
                p.z = distaceMoveSlow;
                heightFly = distaceHeight;
                ++countMoveSlow;
                PlaySound(audioComeIn);
                Modules::flyCamGoOut = false;
                // The way forward again goes through comeIn, which ends with another possible trap
                // and a new hover.
                stateFlyCam = StateFlyCam::comeIn;
                hero->HideRemindCatchFlyCam();
            }
            break;
        case StateFlyCam::goOut:
            if (p.z > distanceFlyBack) {
                // A drone that will turn back leaves at normal speed; a final exit is twice as
                // fast.
                p.z -= speedGoOut * (comeBack ? 1.0f : 2.0f) * dt;
            } else {
                p.z = distanceFlyBack;
                if (comeBack && !RideOrFlight() && !Modules::useTakeBag && catchPlayer) {
                    PlaySound(audioComeIn);
                    Modules::flyCamGoOut = false;
                    Modules::flyCamCatch = false;
                    stateFlyCam = StateFlyCam::comeBack;
                    // Cleared so that the drone returns only once per flight; its next exit is the
                    // final one, to the far end.
                    comeBack = false;
                    distanceFlyBack = distaceBack;
                } else {
                    mesStart = false;
                    // The return skips the height step at the end, so the position is stored here.
                    // Deactivating the drone lets CallFlyNow pick it again.
                    self.SetPosition(p);
                    self.SetActive(false);
                    return;
                }
            }
            break;
        case StateFlyCam::comeBack: {
            const Vec3 target = PickUpPoint(*hero);
            p = platform::MoveTowards(p, target, speedComeBack * dt);
            self.SetPosition(p);
            if (glm::length(p - target) <= kComeBackReach) {
                // Stops the stepping before the hero takes over. This case sets its own height on
                // the way to the hero, hence the return before the smoothing below.
                mesStart = false;
                hero->UseFlyCam(&self);
            }
            return;
        }
    }
    // The height follows the hero's, smoothly.
    const float targetY = hero->gameObject().position().y + heightFly;
    p.y = side::DroneHeightStep(p.y, targetY, velocityPoint.y, dt);
    self.SetPosition(p);
}

// ---- spawner -----------------------------------------------------------------------------

void CallFlyCam::Awake() {
    instance_ = this;
}

void CallFlyCam::OnDestroy() {
    // Only the registered spawner clears the pointer, so a newer one stays reachable.
    if (instance_ == this) instance_ = nullptr;
}

std::span<const platform::NamedOp> CallFlyCam::NamedOps() const {
    // The timers below name this method by string, so a rename has to change those strings too.
    static const platform::NamedOp ops[] = {ZT_OP(CallFlyCam, CallFly)};
    return ops;
}

void CallFlyCam::Publish() {
    Modules::listFlyCam = listFlyCam;
    Modules::listTrap = listTrap;
    Modules::listSeaTrap = listSeaTrap;
}

void CallFlyCam::StartFlyCam() {
    // Cancelling first leaves a single pending call, however often this is started.
    CancelInvoke("CallFly");
    Invoke("CallFly", timeCall);
}

bool CallFlyCam::StartFlyCamNow() {
    CancelInvoke("CallFly");
    return CallFlyNow();
}

// Takes all drones and traps off the track and back to their holders, and clears the catch flags.
// It also stops the timer, so StartFlyCam has to be called before drones come again.
void CallFlyCam::ResetFlyCam() {
    CancelInvoke("CallFly");
    auto back = [](const std::vector<platform::ObjectRef>& list, const platform::ObjectRef& holder) {
        for (const platform::ObjectRef& ref : list)
            if (GameObject* o = ref.Get()) {
                o->SetParent(holder.Get(), false);
                o->SetActive(false);
                // Clearing these flags as well keeps a reused object from carrying on its old
                // flight or drop when it is activated again.
                if (auto* drone = o->GetComponent<FlyCamController>()) drone->mesStart = false;
                if (auto* trap = o->GetComponent<TrapController>()) trap->mesDrop = false;
            }
    };
    back(listFlyCam, Modules::containFlyCam);
    back(listTrap, Modules::containTraps);
    back(listSeaTrap, Modules::containSeaTraps);
    Modules::flyCamNow = {};
    Modules::flyCamGoOut = Modules::flyCamCatch = false;
}

void CallFlyCam::CallFly() {
    // The first four tutorial steps, 0 to 3, run without a drone.
    const bool lessonEarly = Modules::gameGuide == "YES" && Modules::stepGuide < 4;
    if (Modules::statusGame != StatusGame::play || lessonEarly || Modules::useBonus || Modules::useTemple ||
        Modules::useTakeBag || engine().random().Range(0, 100) >= percentCall) {
        // A refused try is not lost: it is rolled again after another timeCall.
        Invoke("CallFly", timeCall);
        return;
    }
    CallFlyNow();
}

bool CallFlyCam::CallFlyNow() {
    // Scheduled before any return, so the chain of calls goes on even if no drone starts.
    Invoke("CallFly", timeCall);
    if (listFlyCam.empty()) return false;
    for (const platform::ObjectRef& ref : listFlyCam)
        if (GameObject* o = ref.Get(); o && o->activeSelf()) return false;
    const auto n = static_cast<int32_t>(listFlyCam.size());
    // Every drone that exists is inactive at this point, so a draw fails only on an empty
    // reference. Five draws bound the search.
    for (int pick = 0; pick < 5; ++pick) {
        GameObject* drone = listFlyCam[static_cast<size_t>(engine().random().Range(0, n))].Get();
        if (!drone || drone->activeSelf()) continue;
        drone->SetActive(true);
        // The first draw becomes the number of lane changes, the second the number of low passes.
        if (auto* controller = drone->GetComponent<FlyCamController>())
            controller->StartFlyCam(engine().random().Range(minTrap, maxTrap),
                                    engine().random().Range(minSlow, maxSlow));
        return true;
    }
    return false;
}

}  // namespace zentharo
