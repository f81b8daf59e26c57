#include "game/autopilot/Autopilot.h"

#include <cmath>

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/run/HeroController.h"
#include "game/side/BagController.h"
#include "game/side/FlyCamController.h"
#include "game/state/Modules.h"
#include "game/world/TerrainController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace zentharo {

namespace {

constexpr const char* kObjectName = "Autopilot";

// Buttons that lead from the end-of-run pages back to the menu without spending anything. The
// save-me offer is left to run out: the autopilot never pays for a revival.
constexpr std::array<std::string_view, 11> kLeaveButtons = {
    "ButtonSkip", "ButtonNoThanks", "ButtonClose", "ButtonContinue", "ButtonNext", "ButtonCollect",
    "ButtonOk",   "ButtonOK",       "ButtonMenu",  "ButtonHome",     "ButtonBack"};

void CollectButtons(platform::GameObject& o, std::string_view name, std::vector<platform::Button*>& out) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    if (o.name() == name)
        if (auto* b = o.GetComponent<platform::Button>(); b && b->CanClick()) out.push_back(b);
    for (platform::GameObject* child : o.children()) CollectButtons(*child, name, out);
}

// The drone over the track: a player waits under its lane, and when it sinks low a jump under it
// catches it (the window of the catch test, |z| < 3 at the top of the jump, is reached about 2 u
// after take-off at the drone's 5 u/s).
struct DroneChase {
    bool flying = false;     // over the track, and not leaving unless it comes back
    bool comesBack = false;  // the gold drone
    bool active = false;     // sinking low, still ahead or just over the hero
    int lane = 0;
    float z = 0;
};
constexpr float kJumpForDroneFrom = 3.4f, kJumpForDroneTo = 5.2f;
constexpr float kSneakerAirTime = 1.5f;  // a sneaker jump, take-off to landing

DroneChase LowDrone() {
    DroneChase chase;
    platform::GameObject* drone = Modules::flyCamNow.Get();
    const auto* c = drone && drone->activeInHierarchy() ? drone->GetComponent<FlyCamController>() : nullptr;
    if (!c || !c->mesStart || (c->stateFlyCam == StateFlyCam::goOut && !c->catchPlayer)) return chase;
    chase.flying = true;
    chase.lane = c->laneNow;
    // The gold drone comes back for the hero and carries it to the temple road: let it go (the
    // lesson's drone never leaves, and the lesson waits for its catch).
    chase.comesBack = c->catchPlayer && Modules::gameGuide != "YES";
    if (chase.comesBack) return chase;
    if (!Modules::flyCamGoOut || c->stateFlyCam != StateFlyCam::moveSlow) return chase;
    chase.active = drone->position().z > -1;
    chase.z = drone->position().z;
    return chase;
}

bool IsRunning(StatusGame s) {
    return s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
}

}  // namespace

AutopilotController* FindAutopilot(platform::Engine& engine) {
    for (platform::GameObject* root : engine.scene().roots())
        if (root->name() == kObjectName && !root->destroyed())
            if (auto* a = root->GetComponent<AutopilotController>()) return a;
    return nullptr;
}

AutopilotController* SetAutopilot(platform::Engine& engine, bool on) {
    AutopilotController* found = FindAutopilot(engine);
    if (!on) {
        if (found) engine.scene().Destroy(&found->gameObject());
        return nullptr;
    }
    if (found) return found;
    engine.SetExecutionOrder<AutopilotController>(AutopilotController::kExecutionOrder);
    return engine.scene().CreateObject(kObjectName)->AddComponent<AutopilotController>();
}

void AutopilotController::Press(platform::Key key) {
    // Down and up queued for the same frame: one tap of the key, read at the next frame's input.
    platform::Input& in = engine().input();
    in.QueueKey(key, true);
    in.QueueKey(key, false);
}

// A tap at the button's centre through the screen, as a finger would: pressed now, released next
// frame. Only a button that is shown, enabled and not covered there is tapped.
bool AutopilotController::TapButton(std::string_view name) {
    std::vector<platform::Button*> found;
    for (platform::GameObject* root : engine().scene().roots()) CollectButtons(*root, name, found);
    for (platform::Button* button : found) {
        auto* rect = button->gameObject().GetComponent<platform::UiRect>();
        if (!rect || !rect->laidOut()) continue;
        const platform::Vec2 at = rect->screenBox().centre();
        if (engine().ui().ButtonAt(at) != button) continue;
        engine().input().QueuePointer(0, at);
        pressAt_ = at;
        pendingRelease_ = 1;
        return true;
    }
    return false;
}

void AutopilotController::LateUpdate() {
    const double dt = engine().time().unscaledDeltaTime();
    if (pendingRelease_ >= 0) {
        engine().input().QueuePointer(2, pressAt_);
        pendingRelease_ = -1;
        return;
    }
    const StatusGame status = Modules::statusGame;
    if (inRun_ && (status == StatusGame::over || status == StatusGame::stop || status == StatusGame::menu)) {
        inRun_ = false;
        ++runsEnded;
        lastRunSeconds = engine().time().time() - runStart_;
        runSeconds = 0;
    }
    if (status == StatusGame::menu) {
        stuckFor = 0;
        overFor_ = 0;
        InMenu(dt);
        return;
    }
    menuFor_ = 0;
    if (IsRunning(status) || status == StatusGame::start) {
        stuckFor = 0;
        overFor_ = 0;
        if (status == StatusGame::play && !inRun_) {
            inRun_ = true;
            ++runsStarted;
            runStart_ = engine().time().time();
            lanesChanged = jumps = rolls = boardsUsed = 0;
        }
        if (inRun_) runSeconds = engine().time().time() - runStart_;
        if (status == StatusGame::play || status == StatusGame::bonusEffect) Drive();
        return;
    }
    stuckFor += dt;
    AfterRun(dt);
}

void AutopilotController::InMenu(double dt) {
    menuFor_ += dt;
    if (menuFor_ < menuDelay) return;
    // Not tappable yet (a message over the menu): try again a little later.
    menuFor_ = TapButton("ButtonPlay") ? 0 : menuDelay - 0.5;
}

void AutopilotController::AfterRun(double dt) {
    overFor_ += dt;
    if (overFor_ < leaveDelay) return;
    for (std::string_view name : kLeaveButtons)
        if (TapButton(name)) {
            lastWhy = "tapped " + std::string(name);
            stuckFor = 0;
            break;
        }
    overFor_ = leaveDelay - 2;
}

bool AutopilotController::FollowLesson() {
    platform::GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel || !panel->activeInHierarchy()) return false;
    // "Catch the drone" shows no move to make: the run's own judgement goes for the drone.
    if (Modules::stepGuide == 4) return false;
    // A player reads the hint first, and does not press again while the move plays.
    const double now = engine().time().unscaledTime();
    if (now - lastLessonPress_ < 1.0) return true;
    struct Hint {
        const char* picture;
        platform::Key key;
        float arrowAngle;
    };
    static constexpr Hint kHints[] = {{"KeyLeft", platform::Key::Left, 0},
                                      {"KeyDown", platform::Key::Down, 90},
                                      {"KeyRight", platform::Key::Right, 180},
                                      {"KeyUp", platform::Key::Up, 270},
                                      {"KeySpace", platform::Key::Space, -1}};
    // A computer shows the key to press; a phone shows an arrow turned towards the swipe. The
    // first hint shows all four arrow keys with the left one played: left comes first here.
    const Hint* hint = nullptr;
    for (const Hint& h : kHints)
        if (platform::GameObject* picture = Modules::GetChildObject(panel, h.picture);
            !hint && picture && picture->activeInHierarchy())
            hint = &h;
    platform::GameObject* arrow = Modules::GetChildObject(panel, "ArrowGuide");
    if (!hint && arrow && arrow->activeInHierarchy()) {
        const float angle = std::fmod(arrow->localEulerAngles().z + 360.0f, 360.0f);
        for (const Hint& h : kHints)
            if (h.arrowAngle >= 0 && std::abs(std::remainder(angle - h.arrowAngle, 360.0f)) < 45) hint = &h;
    }
    if (!hint) return false;
    Press(hint->key);
    lastLessonPress_ = now;
    lastWhy = std::string("lesson: ") + hint->picture;
    return true;
}

// The time to touch down, from the jump as seen: the rest of the rise (at the speed the feet rise
// now), the hang at the top (the jump's known hang, less the time already seen there) and the fall.
float AutopilotController::LandIn(const HeroController& hero, float y, float vy, float dt) {
    constexpr float kFallSpeed = 17.0f, kAtTop = 0.05f;
    const float ground = planner.groundY();
    const float top = hero.maxHeightJump;
    auto fall = [&](float from) { return std::max(from - ground, 0.0f) / kFallSpeed + 0.05f; };
    rising_ = false;
    if (!hero.mesStartJump || hero.checkFalling) {
        topFor_ = 0;
        return fall(y);
    }
    const float hang = Modules::usePower ? hero.timeFallPower : hero.timeFallNormal;
    if (y < top - kAtTop) {
        rising_ = true;
        topFor_ = 0;
        return (top - y) / std::max(vy, 5.0f) + hang + fall(top);
    }
    topFor_ += dt;
    return std::max(hang - topFor_, 0.0f) + fall(top);
}

void AutopilotController::Drive() {
    if (FollowLesson()) return;
    if (stopSteeringAfter > 0 && runSeconds > stopSteeringAfter) return;
    platform::GameObject* heroObject = Modules::mainCharacter.Get();
    HeroController* hero = heroObject ? heroObject->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    const platform::Time& time = engine().time();

    HeroView v;
    v.position = heroObject->position();
    v.lane = hero->numberLaneNew;
    v.changingLane = hero->mesStartMove && !hero->doneMoveLeftRight;
    v.airborne = !hero->doneJumpHero || hero->mesStartJump || hero->checkFalling;
    // A jump asked for while the landing still plays would wait for it: not a jump now.
    v.canJump = !v.airborne && hero->CheckAniAllowJump();
    v.rolling = hero->isDown;
    const float riseSpeed = time.deltaTime() > 0 ? (v.position.y - lastY_) / time.deltaTime() : 0.0f;
    lastY_ = v.position.y;
    v.landIn = v.airborne  ? LandIn(*hero, v.position.y, riseSpeed, time.deltaTime())
               : v.canJump ? 0.0f
                           : 0.15f;
    v.rising = rising_;
    v.onBoard = Modules::useSkis;
    v.flying = Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall;
    v.controls = !Modules::lockControll && !Modules::runCrossroads && time.timeScale() > 0;
    v.boardsLeft = Modules::totalSkis;
    v.chaserSteps = Modules::distanEnemy;
    // The track's speed as seen this frame; while the hero is held after a stumble it is slower.
    v.speed = assumedSpeed;
    if (TerrainController* track = view_.Track(engine()); track && time.deltaTime() > 0)
        v.speed = track->distanceFrame / time.deltaTime();

    const std::vector<SeenThing>& seen = view_.Look(engine());
    // What a player goes for: the drone's lane while it flies (a flight now would send it away), else
    // the pick-ups that lead somewhere; and the bag's drop-off point.
    const DroneChase drone = LowDrone();
    // Copied into the planner's own lists, which keep their storage from frame to frame.
    if (drone.flying)
        planner.wanted.clear();
    else
        planner.wanted.assign(view_.pickups().begin(), view_.pickups().end());
    // Waiting for the drone that comes back: every ride or flight would send it away.
    if (drone.comesBack)
        planner.unwanted.assign(view_.pickups().begin(), view_.pickups().end());
    else
        planner.unwanted.clear();
    if (drone.flying && !drone.comesBack)
        planner.wanted.push_back(platform::Vec3(planner.settings.laneWidth * static_cast<float>(drone.lane),
                                                1, std::max(drone.z, 4.0f)));
    if (const BagController* bag = BagController::Instance())
        if (const platform::GameObject* point = bag->dropOff.Get(); point && point->activeInHierarchy())
            if (point->position().z > 0) planner.wanted.push_back(point->position());
    PlannerDecision d = planner.Decide(v, seen);
    // A side step would let go of a drone just caught: only to dodge.
    const bool sideStep = d.move == AutopilotMove::left || d.move == AutopilotMove::right;
    if (Modules::flyCamCatch && sideStep && std::string_view(d.why).rfind("dodge", 0) != 0)
        d.move = AutopilotMove::none;
    // The catching jump only where it comes down before anything in the lane asks for a move.
    const float air = (Modules::usePower ? kSneakerAirTime : planner.settings.airTime) + 0.35f;
    if (d.move == AutopilotMove::none && drone.active && v.lane == drone.lane && !v.changingLane &&
        v.canJump && !v.rolling && drone.z >= kJumpForDroneFrom && drone.z <= kJumpForDroneTo &&
        d.blockIn > air && d.actionIn > air) {
        d.move = AutopilotMove::jump;
        d.why = "jump: catch the drone";
        d.targetLane = v.lane;
    }
    targetLane = d.targetLane;
    // A board takes a moment to appear; pressing again before then would only repeat the ask.
    if (d.move == AutopilotMove::hoverboard) {
        if (time.unscaledTime() - lastBoardPress_ < 1.0) return;
        lastBoardPress_ = time.unscaledTime();
    }
    switch (d.move) {
        case AutopilotMove::none:
            return;
        case AutopilotMove::left:
            Press(platform::Key::Left), ++lanesChanged;
            break;
        case AutopilotMove::right:
            Press(platform::Key::Right), ++lanesChanged;
            break;
        case AutopilotMove::jump:
            Press(platform::Key::Up), ++jumps;
            break;
        case AutopilotMove::roll:
            Press(platform::Key::Down), ++rolls;
            break;
        case AutopilotMove::hoverboard:
            Press(platform::Key::Space), ++boardsUsed;
            break;
    }
    lastWhy = d.why;
    if (trace)
        engine().log().Info(fmt::format(
            "autopilot {:.2f}s: {} (lane {} -> {}, x {:.2f}, y {:.2f}, ground {:.2f}, speed {:.1f})",
            runSeconds, d.why, v.lane, d.targetLane, v.position.x, v.position.y, planner.groundY(), v.speed));
}

}  // namespace zentharo
