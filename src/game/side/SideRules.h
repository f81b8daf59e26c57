#pragma once
// The arithmetic of the run's side events, apart from the behaviours that use it so that each rule
// can be checked with plain numbers: the drone's choice between a low pass and a lane change, its
// lane draw, the jump's catch test and the height smoothing; the delivery's phase lengths, ring and
// distance text; the end of a plane's flight; the choice of the runner who brings the bag.
#include <span>
#include <string>
#include <vector>

#include "game/run/RunServices.h"
#include "platform/Math.h"

namespace zentharo::platform {
class Random;
}

namespace zentharo::side {

// Chance in percent that a drone's stop turns into a low pass: timeMoveSlow of the two budgets
// (rounded, halves to even). A zero sum of the budgets means a lane change (0).
int LowPassPercent(int timeMoveLane, int timeMoveSlow);

// The hero's lane as the drone reads it: x rounded to a whole number is a lane centre from -10 to
// 10, else the middle lane.
int HeroLaneOf(float heroX);
// The lanes a drone may choose from the hero's lane: that lane and its neighbours within -2..2.
std::vector<int> LaneChoices(int heroLane);
// The fallback when no track lies under the chosen lane: the hero's x over the lane width, rounded.
int LaneUnderHero(float heroX, float laneWidth);

// The catch test of a jump: the drone must be low (catchable), active, over the hero's lane and at
// most heightMax above the hero; then caught within catchZ ahead or behind, missed within missZ.
struct CatchFacts {
    bool droneLow = false;
    bool droneActive = false;
    int droneLane = 0, heroLane = 0;
    float droneAboveHero = 0;  // drone y - hero y
    float droneZ = 0;
    float heightMax = 7, catchZ = 3, missZ = 5;
};
FlyCamCatch CatchTest(const CatchFacts& f);

// One frame of the drone's height: critically damped towards the target with a smoothing time of
// 2 s, the velocity kept between frames.
inline constexpr float kHeightSmoothing = 2;
float DroneHeightStep(float y, float targetY, float& velocity, float dt);

// A delivery phase's length at the game's speed: the phases pass faster at a higher speed; a speed
// of 0 (before the first track frame) or below counts as 1.
float PhaseLimit(float seconds, float speedGameNow);
// The cooldown ring's fill: the time gone of cooldown and hand-over together, clamped to 0..1.
float RingFill(float runBag, float timeCoolNow, float timeTake, float speedGameNow);
// The distance-left text of the carrying and drop-off phases: tenths of the seconds left, one
// decimal, then " Km".
std::string LeftKmText(float timePlayNow, float timeEnd, float speedGameNow, float runKm);

// A plane's flight is over once the distance flown reaches its path's length, or what is left is
// at most this frame's step (a long frame cannot carry it past the end).
bool PlaneFlightOver(float flown, float pathLength, float step);

// The runner template to bring the bag: drawn uniformly among those whose character differs from
// the hero's, else among all; -1 when there is none.
int PickRunner(std::span<const std::string> runnerIds, const std::string& codeHeroUse,
               platform::Random& random);

}  // namespace zentharo::side
