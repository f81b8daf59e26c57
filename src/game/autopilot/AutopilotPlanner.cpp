#include "game/autopilot/AutopilotPlanner.h"

#include <algorithm>
#include <cmath>

namespace zentharo {

namespace {

constexpr float kNever = 1e9f;
constexpr float kHeroHeight = 3.0f, kRollHeight = 1.5f;
constexpr float kStepUp = 0.6f;          // a surface this far above the feet is still underfoot
constexpr float kSeam = 0.35f;           // floor boxes closer than this join up
constexpr float kFront = 0.5f;           // the hero's front face (its box is 1 deep, centred on z 0)
constexpr float kDropSpeed = 25.0f;      // how fast a roll started in the air brings the hero down
constexpr float kFallSpeed = 17.0f;      // how fast the feet come down at the end of a jump
constexpr float kGateJumpClears = 0.3f;  // seconds from take-off until the feet clear a gate's top
constexpr float kLureFreeTime = 1.2f;    // seconds of free running a lane needs before a pick-up lures

float ClosingSpeed(const HeroView& hero, const SeenThing& t) {
    return std::max(hero.speed + t.ownSpeed, 1.0f);
}

float TimeTo(const HeroView& hero, const SeenThing& t, float z) {
    return (z - kFront) / ClosingSpeed(hero, t);
}

// Height of a tilted ramp's surface at z (its bounds rise from the near end to the far end).
float RampSurfaceAt(const SeenThing& t, float z) {
    const float len = t.max.z - t.min.z;
    if (len <= 0) return t.max.y;
    const float f = std::clamp((z - t.min.z) / len, 0.0f, 1.0f);
    return t.min.y + f * (t.max.y - t.min.y);
}

bool IsFloorKind(SeenKind k) {
    return k == SeenKind::ground || k == SeenKind::water || k == SeenKind::gap || k == SeenKind::ramp;
}

}  // namespace

AutopilotPlanner::Role AutopilotPlanner::RoleOf(const SeenThing& t, float g) {
    switch (t.kind) {
        case SeenKind::ground:
        case SeenKind::water:
            return Role::floor;
        case SeenKind::gap:
            return Role::gap;
        case SeenKind::wall:
            return Role::wall;
        case SeenKind::ramp:
            return Role::ramp;
        case SeenKind::crossroads:
            return Role::none;
        case SeenKind::barrier:
            break;
    }
    const float top = t.max.y - g, bottom = t.min.y - g;
    if (top <= 0.35f) return Role::floor;
    if (bottom >= 8.5f) return Role::overhead;
    if (bottom >= 1.8f) {
        if (bottom >= kHeroHeight + 0.2f) return Role::overhead;
        return top <= 4.2f ? Role::gate : Role::high;
    }
    if (top <= 2.7f) return Role::low;
    return Role::tall;
}

bool AutopilotPlanner::InBand(const SeenThing& t, float left, float right) const {
    return t.min.x < right && t.max.x > left;
}

float AutopilotPlanner::FindGround(const HeroView& hero, std::span<const SeenThing> things) const {
    const float x = hero.position.x, feet = hero.position.y;
    const float half = settings.heroHalfWidth;
    float best = -1e9f;
    for (const SeenThing& t : things) {
        if (t.min.z > 0.6f || t.max.z < -0.6f || !InBand(t, x - half, x + half)) continue;
        float top = -1e9f;
        if (t.kind == SeenKind::ground || t.kind == SeenKind::water)
            top = t.max.y;
        else if (t.kind == SeenKind::ramp)
            top = RampSurfaceAt(t, 0);
        else if (t.kind == SeenKind::barrier && (t.train || t.neverFall))
            top = t.max.y;
        else
            continue;
        if (top <= feet + kStepUp) best = std::max(best, top);
    }
    if (best > -1e8f) return best;
    return hero.airborne ? groundY_ : feet;
}

void AutopilotPlanner::Study(int lane, const HeroView& hero, std::span<const SeenThing> things,
                             bool inLaneNow, LaneFacts& f) const {
    // Fresh facts in the lists of the last decision's.
    std::vector<std::pair<float, float>> busy = std::move(f.busy);
    busy.clear();
    busy.reserve(Scratch::kRoom);
    f = LaneFacts{};
    f.busy = std::move(busy);
    const float c = LaneCentre(lane), half = settings.heroHalfWidth + 0.2f;
    const float g = groundY_;
    const float reach = settings.lookAhead * std::max(hero.speed, 10.0f);
    const int steps = std::abs(lane - hero.lane);
    // Where the hero can first be in this lane: a lane change covers this much track.
    const float enterZ =
        inLaneNow ? -1.0f : hero.speed * settings.laneChangeTime * static_cast<float>(steps) + 1.0f;

    auto block = [&](float z, float time) {
        if (time < f.blockTime) {
            f.blockTime = time;
            f.blockZ = z;
        }
    };

    // The floor along the lane: the first stretch nothing covers is as bad as a wall.
    auto& [floors, ramps, cars, lows, highs, actions] = scratch_;
    floors.clear();
    ramps.clear();
    cars.clear();
    lows.clear();
    highs.clear();
    for (const SeenThing& t : things) {
        if (!InBand(t, c - half, c + half)) continue;
        if (IsFloorKind(t.kind) && t.min.x <= c - 0.5f && t.max.x >= c + 0.5f &&
            (t.kind == SeenKind::ramp || t.max.y <= g + kStepUp))
            floors.emplace_back(t.min.z, t.max.z);
        if (t.max.z < -kFront - 0.2f) continue;  // already passed
        if (const Role r = RoleOf(t, g); r != Role::floor && r != Role::overhead && r != Role::none)
            f.busy.emplace_back(TimeTo(hero, t, t.min.z - 1.0f), TimeTo(hero, t, t.max.z + 1.5f));
        switch (RoleOf(t, g)) {
            case Role::tall:
                if (t.train)
                    cars.push_back(&t);
                else
                    block(t.min.z, TimeTo(hero, t, t.min.z));
                break;
            case Role::wall:
                block(t.min.z, TimeTo(hero, t, t.min.z));
                break;
            case Role::ramp:
                ramps.push_back(&t);
                break;
            case Role::low:
            case Role::gap:
                lows.push_back(&t);
                break;
            case Role::gate:
                // Too close to jump by the time the hero can take off: rolled under.
                if (settings.jumpGates &&
                    (TimeTo(hero, t, t.min.z) >= hero.landIn + kGateJumpClears || FlownOver(hero, t)))
                    lows.push_back(&t);
                else
                    highs.push_back(&t);
                break;
            case Role::high:
                highs.push_back(&t);
                break;
            default:
                break;
        }
    }
    std::sort(floors.begin(), floors.end());
    float covered = -1.0f;
    for (const auto& [z0, z1] : floors) {
        if (z0 > covered + kSeam) break;
        covered = std::max(covered, z1);
    }
    if (covered < reach) block(covered, (covered - kFront) / std::max(hero.speed, 1.0f));

    // Train cars: a ramp met from the lane's own start carries the hero onto the first roof, and
    // roofs close behind each other carry him on; any other car is a wall.
    std::sort(cars.begin(), cars.end(),
              [](const SeenThing* a, const SeenThing* b) { return a->min.z < b->min.z; });
    float roofEnd = -1e9f;
    for (const SeenThing* r : ramps) {
        const bool onIt = inLaneNow && r->min.z <= kFront && r->max.z >= -kFront;
        if (r->min.z > enterZ || onIt) roofEnd = std::max(roofEnd, r->max.z);
    }
    for (const SeenThing* car : cars) {
        const bool carried = car->min.z <= roofEnd + 2.5f && car->min.z >= roofEnd - 4.0f;
        const bool onRoof = inLaneNow && car->min.z <= kFront && hero.position.y >= car->max.y - 1.0f;
        if (carried || onRoof) {
            roofEnd = std::max(roofEnd, car->max.z);
            continue;
        }
        block(car->min.z, TimeTo(hero, *car, car->min.z));
    }

    // Jumps and rolls: a jump that would still be in the air at a bar is as bad as a wall, and so
    // is a barrier to jump that comes before the hero can take off, or while the jump over the one
    // before it comes down.
    lows.erase(
        std::remove_if(lows.begin(), lows.end(), [&](const SeenThing* t) { return FlownOver(hero, *t); }),
        lows.end());
    std::sort(lows.begin(), lows.end(),
              [](const SeenThing* a, const SeenThing* b) { return a->min.z < b->min.z; });
    constexpr float kRiseToClear = 0.17f, kOneJumpClears = 0.55f, kJumpAgain = 1.25f;
    for (size_t i = 0; i < lows.size(); ++i) {
        const float t = TimeTo(hero, *lows[i], lows[i]->min.z);
        if (lows[i]->max.z > -kFront && t < hero.landIn + kRiseToClear)
            block(lows[i]->min.z, std::max(t, 0.0f));
        if (i == 0) continue;
        const float gap = t - TimeTo(hero, *lows[i - 1], lows[i - 1]->min.z);
        if (gap > kOneJumpClears && gap < kJumpAgain) block(lows[i]->min.z, t);
    }
    // What the moves cost is counted up to the lane's first block: the hero leaves it before what
    // comes after.
    actions.clear();
    for (const SeenThing* low : lows) {
        const float t0 = TimeTo(hero, *low, low->min.z);
        f.actionTime = std::min(f.actionTime, t0);
        actions.emplace_back(t0, settings.jumpCost);
        for (const SeenThing* high : highs) {
            const float t1 = TimeTo(hero, *high, high->min.z);
            if (t1 > t0 && t1 < t0 + settings.airTime) block(low->min.z, t0);
        }
    }
    // Under a bar from the air: the roll pulls the hero down fast, but not at once.
    const float dropTime = hero.airborne ? std::max(hero.position.y - g, 0.0f) / kDropSpeed + 0.12f : 0.0f;
    for (const SeenThing* high : highs) {
        const float t1 = TimeTo(hero, *high, high->min.z);
        if (high->max.z > -kFront && t1 < dropTime) block(high->min.z, std::max(t1, 0.0f));
        f.actionTime = std::min(f.actionTime, t1);
        actions.emplace_back(t1, settings.rollCost);
    }
    for (const auto& [time, cost] : actions)
        if (time < std::min(f.blockTime, settings.lookAhead)) f.actionCost += cost;
}

// In the air, what passes under the feet before they come down to its top is flown over.
bool AutopilotPlanner::FlownOver(const HeroView& hero, const SeenThing& t) const {
    if (!hero.airborne || (hero.position.y < t.max.y + 0.1f && !hero.rising)) return false;
    const float downTo = hero.landIn - std::max(t.max.y + 0.3f - groundY_, 0.0f) / kFallSpeed;
    return TimeTo(hero, t, t.max.z + 1.0f) < downTo;
}

bool AutopilotPlanner::LaneFacts::ClearDuring(float from, float to) const {
    for (const auto& [a, b] : busy)
        if (a < to && b > from) return false;
    return true;
}

bool AutopilotPlanner::WallBetween(int from, int to, const HeroView& hero,
                                   std::span<const SeenThing> things) const {
    const float a = std::min(LaneCentre(from), LaneCentre(to)),
                b = std::max(LaneCentre(from), LaneCentre(to));
    const float reach = hero.speed * settings.laneChangeTime * 2 + 2;
    for (const SeenThing& t : things)
        if (t.kind == SeenKind::wall && t.min.x < b && t.max.x > a && t.max.z > -1 && t.min.z < reach)
            return true;
    return false;
}

bool AutopilotPlanner::EntryClear(int lane, const HeroView& hero, std::span<const SeenThing> things) const {
    const float c = LaneCentre(lane), half = settings.heroHalfWidth + 0.25f;
    const float g = groundY_;
    const float feet = hero.position.y;
    const float head = feet + (hero.rolling ? kRollHeight : kHeroHeight);
    const float span = settings.laneChangeTime + 0.06f;
    bool floor = false;
    for (const SeenThing& t : things) {
        if (!InBand(t, c - half, c + half)) continue;
        const float far = ClosingSpeed(hero, t) * span + 1.4f;
        if (t.max.z < -1.4f || t.min.z > far) continue;
        if (IsFloorKind(t.kind) && t.kind != SeenKind::ramp && t.min.z <= -1.0f && t.max.z >= 1.0f &&
            t.max.y <= g + kStepUp)
            floor = true;
        switch (RoleOf(t, g)) {
            case Role::low:
                if (feet > t.max.y + 0.2f) break;
                return false;
            case Role::high:
            case Role::gate:
                if (head < t.min.y - 0.1f) break;
                return false;
            case Role::ramp:
                // Its slope where the hero is fully across: higher than the feet, its side is hit.
                if (feet >= RampSurfaceAt(t, std::max(far - 1.4f, 0.0f)) - 0.3f) break;
                return false;
            case Role::tall:
                if (t.train && feet >= t.max.y - 0.5f) break;  // roof to roof
                return false;
            case Role::wall:
                return false;
            default:
                break;
        }
    }
    return floor || feet > g + 1.0f;
}

PlannerDecision AutopilotPlanner::Decide(const HeroView& hero, std::span<const SeenThing> things) {
    PlannerDecision d;
    d.targetLane = hero.lane;
    groundY_ = FindGround(hero, things);
    // A lane outside the track (a value set from outside) is not one the planner can reason about.
    if (!hero.controls || hero.flying || hero.lane < settings.minLane || hero.lane > settings.maxLane)
        return d;

    const int lanes = settings.maxLane - settings.minLane + 1;
    std::vector<LaneFacts>& facts = facts_;
    facts.resize(static_cast<size_t>(lanes));
    for (int l = settings.minLane; l <= settings.maxLane; ++l)
        Study(l, hero, things, l == hero.lane, facts[static_cast<size_t>(l - settings.minLane)]);
    auto at = [&](int l) -> const LaneFacts& { return facts[static_cast<size_t>(l - settings.minLane)]; };
    const LaneFacts& here = at(hero.lane);
    d.blockIn = here.blockTime;
    d.actionIn = here.actionTime;

    // 1. Over or under what is about to reach the hero's body where it is now.
    const float x = hero.position.x, target = LaneCentre(hero.lane), half = settings.heroHalfWidth + 0.1f;
    const float left = std::min(x, target) - half, right = std::max(x, target) + half;
    const SeenThing* next = nullptr;
    float nextTime = kNever;
    Role nextRole = Role::none;
    for (const SeenThing& t : things) {
        if (!InBand(t, left, right) || t.max.z < -kFront) continue;
        Role role = RoleOf(t, groundY_);
        if (role != Role::low && role != Role::high && role != Role::gap && role != Role::gate) continue;
        if (role == Role::gate) role = settings.jumpGates ? Role::gate : Role::high;
        const float time = TimeTo(hero, t, t.min.z);
        if (time < nextTime) {
            next = &t;
            nextTime = time;
            nextRole = role;
        }
    }
    // A gate the hero cannot jump in time (the feet clear its top 0.3 s after take-off), met while
    // he cannot take off or coming down onto it, is rolled under; one he flies over is left alone.
    bool gateRoll = false;
    if (next && nextRole == Role::gate && !FlownOver(hero, *next) && !hero.rising &&
        (!hero.canJump || nextTime < kGateJumpClears)) {
        nextRole = Role::high;
        gateRoll = true;
    }
    if (next) {
        const float lead = nextRole == Role::gap    ? settings.gapLead
                           : nextRole == Role::gate ? settings.gateLead
                                                    : settings.jumpLead;
        if (nextRole != Role::high && nextTime <= lead) {
            // A gap lies below the feet: it is jumped from the ground, whatever its height.
            if (hero.canJump && (nextRole == Role::gap || hero.position.y <= next->max.y + 0.2f)) {
                d.move = AutopilotMove::jump;
                d.why = nextRole == Role::gap    ? "jump the gap"
                        : nextRole == Role::gate ? "jump the gate"
                                                 : "jump the low barrier";
                return d;
            }
        } else if (nextRole == Role::high && nextTime <= settings.rollLead && !hero.rolling) {
            d.move = AutopilotMove::roll;
            d.why = gateRoll ? "roll under the gate, too close to jump" : "roll under the high bar";
            return d;
        }
    }

    // A lane change ends a roll: under way beneath a bar, stay in the lane until it has passed.
    if (hero.rolling && next && nextRole == Role::high && nextTime < settings.rollLead + 0.2f) {
        d.why = "stay down under the high bar";
        return d;
    }

    // 2. The lane that stays free longest, reached through lanes that stay free long enough.
    const bool crossroadsNear = std::any_of(things.begin(), things.end(), [](const SeenThing& t) {
        return t.kind == SeenKind::crossroads && t.min.z < 1.0f && t.max.z > -1.0f;
    });
    // How long a lane keeps the hero going: until its first block, or longer when a neighbouring
    // lane is clear around that moment, so the hero can still step aside then.
    auto freeTime = [&](int l) {
        const LaneFacts& f = at(l);
        float best = std::min(f.blockTime, settings.lookAhead);
        if (best >= settings.lookAhead) return best;
        for (int n : {l - 1, l + 1}) {
            if (n < settings.minLane || n > settings.maxLane) continue;
            const LaneFacts& side = at(n);
            const float stepAt = f.blockTime - settings.laneChangeTime - 0.25f;
            if (stepAt < 0.2f || side.blockTime < f.blockTime + 0.4f) continue;
            if (!side.ClearDuring(stepAt - 0.1f, f.blockTime + 0.2f)) continue;
            best = std::max(best, std::min(side.blockTime, settings.lookAhead) - 0.3f);
        }
        return best;
    };
    // A wanted pick-up ahead in the lane, met before the lane's first block; only in a lane that
    // keeps the hero going a while (a pick-up is never worth running into a block for).
    auto aheadIn = [&](int l, const std::vector<platform::Vec3>& points) {
        for (const platform::Vec3& p : points) {
            if (std::fabs(p.x - LaneCentre(l)) > 1.5f || p.z < 1.0f) continue;
            const float time = p.z / std::max(hero.speed, 1.0f);
            if (time < std::min(at(l).blockTime, settings.lookAhead)) return true;
        }
        return false;
    };
    // What leads to an unwanted one costs at most what keeps its lane better than one that is
    // blocked soon: steering around it never runs into a block.
    auto lure = [&](int l) {
        const float free = freeTime(l);
        if (aheadIn(l, unwanted)) return -std::clamp(free - kLureFreeTime, 0.0f, settings.shunWorth);
        return free >= kLureFreeTime && aheadIn(l, wanted) ? settings.pickupWorth : 0.0f;
    };
    auto score = [&](int l) {
        const LaneFacts& f = at(l);
        return freeTime(l) - 0.12f * static_cast<float>(std::abs(l - hero.lane)) - f.actionCost + lure(l);
    };
    int best = hero.lane;
    float bestScore = score(hero.lane);
    for (int l = settings.minLane; l <= settings.maxLane; ++l) {
        if (l == hero.lane) continue;
        const int dir = l > hero.lane ? 1 : -1;
        bool reachable = true;
        for (int m = hero.lane + dir, k = 1; reachable; m += dir, ++k) {
            const LaneFacts& f = at(m);
            const float passAt = settings.laneChangeTime * static_cast<float>(k);
            if (f.blockTime <= passAt + 0.1f || f.blockZ <= hero.speed * passAt + 1.0f) reachable = false;
            if (WallBetween(m - dir, m, hero, things)) reachable = false;
            if (m == l) break;
            // A lane only passed through must hold nothing to jump or roll while the hero is in it.
            if (f.actionTime <= passAt + settings.laneChangeTime + 0.1f) reachable = false;
        }
        if (reachable && score(l) > bestScore) {
            best = l;
            bestScore = score(l);
        }
    }
    d.targetLane = best;
    const bool urgent = here.blockTime < 0.6f;
    if (best != hero.lane && bestScore > score(hero.lane) + 0.1f && (!crossroadsNear || urgent)) {
        const int step = best > hero.lane ? 1 : -1;
        if (EntryClear(hero.lane + step, hero, things)) {
            d.move = step < 0 ? AutopilotMove::left : AutopilotMove::right;
            d.why = urgent ? "dodge into a free lane" : "move to the lane free longest";
            return d;
        }
    }

    // 3. The hoverboard: when nothing else saves the run, or the chaser is one stumble away.
    if (!hero.onBoard && hero.boardsLeft > 0) {
        if (here.blockTime < settings.panicTime) {
            d.move = AutopilotMove::hoverboard;
            d.why = "no way out: the hoverboard takes the hit";
            return d;
        }
        if (settings.useBoardAgainstChaser && hero.chaserSteps <= 1 && !hero.airborne) {
            d.move = AutopilotMove::hoverboard;
            d.why = "the chaser is close: ride the hoverboard";
            return d;
        }
    }
    return d;
}

}  // namespace zentharo
