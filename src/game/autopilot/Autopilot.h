#pragma once
// The autopilot: a player at the keys. AutopilotController lives on its own scene object and, at
// the end of every frame, looks at the screen (the hero's visible state and the track ahead,
// through TrackView), lets the planner pick a move, and presses the matching key in the platform's
// input service, so the move reaches the game next frame exactly as a player's key would: left,
// right, up (jump), down (roll), space (hoverboard). In the menu it taps the play button on the
// screen, so it also serves as an attract mode; when a run has ended it waits for the end-of-run
// pages and taps their way out. It never calls the hero, never writes game state and never draws
// from the game's random generator, so a run it plays is a run a player could have played.
//
// Switch it on for a launched game with SetAutopilot(engine, true); a relaunch (a new world)
// needs the call again. Apps read StuckSeconds() to relaunch a game whose end-of-run flow leads
// nowhere.
#include <cstdint>
#include <string>

#include "game/autopilot/AutopilotPlanner.h"
#include "game/autopilot/TrackView.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

class HeroController;

class AutopilotController : public platform::BehaviourT<AutopilotController> {
  public:
    // Runs after every other behaviour: it sees the frame as drawn.
    static constexpr int kExecutionOrder = 2000;

    AutopilotController() = default;

    ZT_REFLECT(AutopilotController, ZT_FIELD(menuDelay), ZT_FIELD(leaveDelay), ZT_FIELD(trace),
               ZT_FIELD(stopSteeringAfter), ZT_READ(runsStarted), ZT_READ(runsEnded), ZT_READ(lastRunSeconds),
               ZT_READ(runSeconds), ZT_READ(lanesChanged), ZT_READ(jumps), ZT_READ(rolls),
               ZT_READ(boardsUsed), ZT_READ(lastWhy), ZT_READ(stuckFor), ZT_READ(targetLane))

    // Seconds of menu before it taps play, and of an ended run before it taps a way out.
    float menuDelay = 1.0f;
    float leaveDelay = 12.0f;
    // The track's speed when there is no track to read it from (a small scene), u/s.
    float assumedSpeed = 30;
    // Log every move with what the hero was doing (info lines, for looking into a lost run).
    bool trace = false;
    // Seconds of a run after which it stops steering and lets the hero run into what comes (0:
    // never). A soak uses it to go through many crashes, end-of-run pages and restarts.
    float stopSteeringAfter = 0;

    // What it has done (read by the tools and tests).
    int runsStarted = 0, runsEnded = 0;
    double lastRunSeconds = 0;  // game time of the last ended run, from control to crash
    double runSeconds = 0;      // of the run in progress
    int lanesChanged = 0, jumps = 0, rolls = 0, boardsUsed = 0;
    std::string lastWhy;
    double stuckFor = 0;  // real seconds since the game was last in the menu or a run
    int targetLane = 0;

    AutopilotPlanner planner;

    // Seconds for which the game has been neither in the menu nor in a run, with no way out found.
    double StuckSeconds() const { return stuckFor; }

    void LateUpdate() override;

  private:
    void Drive();
    void Press(platform::Key key);
    bool TapButton(std::string_view name);
    void InMenu(double dt);
    void AfterRun(double dt);
    // The first-run lesson shows the move it waits for; true while it does (the move is pressed).
    bool FollowLesson();
    float LandIn(const HeroController& hero, float y, float vy, float dt);

    TrackView view_;
    int pendingRelease_ = -1;  // a pointer press waiting for its release
    platform::Vec2 pressAt_{0, 0};
    double menuFor_ = 0, overFor_ = 0;
    bool inRun_ = false;
    double runStart_ = 0;
    double lastBoardPress_ = -10;
    double lastLessonPress_ = -10;
    float lastY_ = 0, topFor_ = 0;  // the feet's height last frame; time seen at a jump's top
    bool rising_ = false;
};

// Switches the autopilot of a launched game on (made if needed) or off (removed). Returns the
// controller while on, null when off.
AutopilotController* SetAutopilot(platform::Engine& engine, bool on);
// The game's autopilot, or null.
AutopilotController* FindAutopilot(platform::Engine& engine);

}  // namespace zentharo
