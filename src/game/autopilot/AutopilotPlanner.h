#pragma once
// AutopilotPlanner: the runner's judgement, one frame at a time. Given what the hero is doing and
// what the track shows ahead (TrackView), it picks the one move a player would make now: a lane
// change towards the lane that stays free longest, a jump over a low barrier or a gap, a roll
// under a high bar, or the hoverboard when a crash cannot be dodged (or the chaser is one stumble
// away). It knows the game only through shapes and the hero's visible state; the moves it returns
// reach the game as key presses.
//
// Heights are read relative to the ground the hero runs on: up to 2.7 above it is jumped, a bar
// whose underside is 1.8 or more above it is rolled under, anything else in the lane is avoided,
// except train cars reached up a ramp from their own lane, which carry the hero on their roofs.
#include <span>
#include <vector>

#include "game/autopilot/TrackView.h"
#include "platform/Math.h"

namespace zentharo {

enum class AutopilotMove { none, left, right, jump, roll, hoverboard };

// What a player can see of the hero.
struct HeroView {
    platform::Vec3 position{0, 0, 0};  // the feet
    int lane = 0;                      // the lane it is in or moving to
    bool changingLane = false;
    bool canJump = true;    // on the ground and not in a jump
    bool airborne = false;  // in a jump or falling
    bool rising = false;    // on the way up of a jump
    bool rolling = false;
    float landIn = 0;      // seconds until the hero can take off again
    bool onBoard = false;  // riding a hoverboard
    bool flying = false;   // a jetpack, trampoline, cable or jet ball flight
    bool controls = true;  // the run takes moves now
    int boardsLeft = 0;
    int chaserSteps = 2;  // how far the chaser is behind (1: one stumble from a catch)
    float speed = 26;     // the track's speed towards the hero, u/s
};

struct PlannerSettings {
    float laneWidth = 5;
    int minLane = -2, maxLane = 2;
    float heroHalfWidth = 0.8f;
    float jumpLead = 0.30f;  // seconds before a low barrier's front reaches the hero
    float gateLead = 0.45f;  // before a jump-or-roll gate, jumped: the feet clear 3.4 from 0.3 s on
    float gapLead = 0.16f;   // seconds before a gap's edge
    float rollLead = 0.32f;  // seconds before a high bar
    float airTime = 1.15f;   // a normal jump, take-off to landing
    float laneChangeTime = 0.22f;
    float lookAhead = 3.0f;   // seconds: a lane free this long is as good as free
    float panicTime = 0.28f;  // a crash closer than this that no move avoids: the hoverboard
    bool useBoardAgainstChaser = true;
    bool jumpGates = true;  // over a gate rather than under it
    // What a lane's jumps and rolls cost when choosing lanes, in seconds of free track: a lane
    // that needs nothing is taken over one that needs a roll.
    float jumpCost = 0.25f, rollCost = 1.0f;
    // What a wanted pick-up ahead in a lane is worth, in seconds of free track.
    float pickupWorth = 0.8f;
    // What an unwanted one costs.
    float shunWorth = 1.0f;
};

struct PlannerDecision {
    AutopilotMove move = AutopilotMove::none;
    const char* why = "";
    int targetLane = 0;
    // In the hero's lane: seconds until the first block, and until the first jump or roll it asks
    // for (set by every decision the controls allow).
    float blockIn = 1e9f, actionIn = 1e9f;
};

class AutopilotPlanner {
  public:
    PlannerSettings settings;
    // Pick-ups to steer for (world centres), set before each decision; a free lane that leads to
    // one is taken over an equally free lane.
    std::vector<platform::Vec3> wanted;
    // Pick-ups to steer around (world centres): a lane that leads to one is taken only when it is
    // clearly freer than the others.
    std::vector<platform::Vec3> unwanted;

    PlannerDecision Decide(const HeroView& hero, std::span<const SeenThing> things);

    // The ground height under the hero found by the last decision.
    float groundY() const { return groundY_; }

    // What a seen thing means to a runner on ground at height g (public for the tests).
    // A gate is a bar low enough to jump and high enough to roll under.
    enum class Role { none, floor, overhead, low, high, gate, tall, ramp, gap, wall };
    static Role RoleOf(const SeenThing& t, float g);

  private:
    struct LaneFacts {
        float blockZ = 1e9f;      // nearest near end of what cannot be passed in this lane
        float blockTime = 1e9f;   // and when it arrives
        float actionCost = 0;     // of the jumps and rolls needed within the look-ahead
        float actionTime = 1e9f;  // when the first of them arrives
        // When something stands in the lane at the hero's z (anything not run over), in seconds.
        std::vector<std::pair<float, float>> busy;
        bool ClearDuring(float from, float to) const;
    };
    void Study(int lane, const HeroView& hero, std::span<const SeenThing> things, bool inLaneNow,
               LaneFacts& facts) const;
    // A side wall stands between two neighbouring lanes near the hero.
    bool WallBetween(int from, int to, const HeroView& hero, std::span<const SeenThing> things) const;
    bool FlownOver(const HeroView& hero, const SeenThing& t) const;
    bool EntryClear(int lane, const HeroView& hero, std::span<const SeenThing> things) const;
    float FindGround(const HeroView& hero, std::span<const SeenThing> things) const;
    float LaneCentre(int lane) const { return settings.laneWidth * static_cast<float>(lane); }
    bool InBand(const SeenThing& t, float left, float right) const;

    // Working lists kept from one decision to the next, so that a decision allocates nothing.
    std::vector<LaneFacts> facts_;
    struct Scratch {
        // Room for a busy look-ahead from the start, so the lists do not grow in the middle of a run.
        static constexpr size_t kRoom = 64;
        Scratch() {
            floors.reserve(kRoom);
            actions.reserve(kRoom);
            for (auto* list : {&ramps, &cars, &lows, &highs}) list->reserve(kRoom);
        }
        std::vector<std::pair<float, float>> floors;
        std::vector<const SeenThing*> ramps, cars, lows, highs;
        std::vector<std::pair<float, float>> actions;  // when a jump or roll comes, and its cost
    };
    mutable Scratch scratch_;

    float groundY_ = 0;
};

}  // namespace zentharo
