/*
 * Pure calculations behind the drones, the bag delivery and the planes: values come in as
 * arguments and a number, text or verdict goes back. What must last between frames, the drone's
 * velocity and the random generator, belongs to the caller and is passed by reference. The
 * delivery's ring and distance text both scale their times through PhaseLimit, so they shorten
 * together as the game speeds up.
 */
#include "game/side/SideRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/random/Random.h"

namespace zentharo::side {

int LowPassPercent(int timeMoveLane, int timeMoveSlow) {
    // Summed as doubles, so two large budgets cannot overflow an int. Budgets of 10 for lane and 5
    // for slow give 33.
    const double sum = static_cast<double>(timeMoveSlow) + static_cast<double>(timeMoveLane);
    if (sum == 0) return 0;
    return platform::RoundHalfEven(static_cast<double>(timeMoveSlow) / sum * 100.0);
}

int HeroLaneOf(float heroX) {
    const int x = platform::RoundHalfEven(heroX);
    // An x of 4.6 rounds to 5 and gives lane 1; 4.4 rounds to 4, which is no lane centre, and
    // gives 0.
    switch (x) {
        case -10:
        case -5:
        case 0:
        case 5:
        case 10:
            return x / 5;
        default:
            return 0;
    }
}

std::vector<int> LaneChoices(int heroLane) {
    // An outer lane has one neighbour: 2 yields {1, 2}.
    std::vector<int> lanes;
    for (int lane = heroLane - 1; lane <= heroLane + 1; ++lane)
        if (lane >= -2 && lane <= 2) lanes.push_back(lane);
    return lanes;
}

int LaneUnderHero(float heroX, float laneWidth) {
    if (laneWidth == 0) return 0;
    return platform::RoundHalfEven(static_cast<double>(heroX) / static_cast<double>(laneWidth));
}

FlyCamCatch CatchTest(const CatchFacts& f) {
    if (!f.droneLow || !f.droneActive || f.droneLane != f.heroLane || f.droneAboveHero > f.heightMax)
        return FlyCamCatch::none;
    // The bounds are strict: with the default ranges a droneZ of exactly 3 is missed, and exactly
    // 5 is none.
    if (-f.catchZ < f.droneZ && f.droneZ < f.catchZ) return FlyCamCatch::caught;
    if (-f.missZ < f.droneZ && f.droneZ < f.missZ) return FlyCamCatch::missed;
    return FlyCamCatch::none;
}

float DroneHeightStep(float y, float targetY, float& velocity, float dt) {
    return platform::SmoothDamp(y, targetY, velocity, kHeightSmoothing, dt);
}

float PhaseLimit(float seconds, float speedGameNow) {
    return seconds / (speedGameNow > 0 ? speedGameNow : 1.0f);
}

float RingFill(float runBag, float timeCoolNow, float timeTake, float speedGameNow) {
    const float whole = PhaseLimit(timeCoolNow + timeTake, speedGameNow);
    if (!(whole > 0)) return 1;
    return std::clamp(runBag / whole, 0.0f, 1.0f);
}

std::string LeftKmText(float timePlayNow, float timeEnd, float speedGameNow, float runKm) {
    // With 100 and 10 seconds at speed 2 the limit is 55; a runKm of 5 leaves "5.0 Km". Nothing
    // clamps it, so a runKm past the limit prints a negative distance.
    const float left = (PhaseLimit(timePlayNow + timeEnd, speedGameNow) - runKm) / 10;
    return fmt::format("{:.1f} Km", left);
}

bool PlaneFlightOver(float flown, float pathLength, float step) {
    return flown >= pathLength || pathLength - flown <= step;
}

int PickRunner(std::span<const std::string> runnerIds, const std::string& codeHeroUse,
               platform::Random& random) {
    if (runnerIds.empty()) return -1;
    // Holds positions in runnerIds, so the draw maps back to a template: with the hero at index 0
    // of three, others is {1, 2} and a draw of 0 returns 1.
    std::vector<int> others;
    for (size_t i = 0; i < runnerIds.size(); ++i)
        if (runnerIds[i] != codeHeroUse) others.push_back(static_cast<int>(i));
    if (others.empty()) return random.Range(0, static_cast<int32_t>(runnerIds.size()));
    return others[static_cast<size_t>(random.Range(0, static_cast<int32_t>(others.size())))];
}

}  // namespace zentharo::side
