// The autopilot's judgement on hand-made pictures of the track: what each shape means to a
// runner, and which single move it makes for a few telling layouts.
#include <gtest/gtest.h>

#include <vector>

#include "game/autopilot/AutopilotPlanner.h"

namespace zentharo::test {
namespace {

using Role = AutopilotPlanner::Role;

// The x given is the middle of the box and width is split to both sides, while y0, y1, z0 and z1
// are edges. The default width of 4 keeps a box inside its own lane: at x 0 it covers -2 to 2 and
// at x 5 it covers 3 to 7, so neighbouring blocks never touch. Fields not set here keep the
// defaults of SeenThing, so a case that wants a train or a moving thing must set those itself.
SeenThing Box(SeenKind kind, float x, float y0, float y1, float z0, float z1, float width = 4) {
    SeenThing t;
    t.kind = kind;
    t.min = {x - width / 2, y0, z0};
    t.max = {x + width / 2, y1, z1};
    return t;
}

// A straight three-lane road 200 long with walls, plus what a case adds.
std::vector<SeenThing> Road(std::vector<SeenThing> more = {}) {
    // The top of the ground is y 0, and its width of 15 holds three lanes of 5. The walls are 1
    // thick around x -8 and 8, so their inner faces at -7.5 and 7.5 meet the road's edges. The
    // road begins at -30 because the hero stands at z 0 and needs ground behind it as well as
    // ahead.
    std::vector<SeenThing> things = {Box(SeenKind::ground, 0, -1, 0, -30, 200, 15),
                                     Box(SeenKind::wall, -8, 0, 16, -30, 200, 1),
                                     Box(SeenKind::wall, 8, 0, 16, -30, 200, 1)};
    things.insert(things.end(), more.begin(), more.end());
    return things;
}

// Lanes are -1, 0 and 1, and the x position is worked out from the lane so the two cannot
// disagree; lane 1 gives x 5, where the cases place their right-hand boxes. No boards are given by
// default, so a hoverboard can only be chosen in a test that hands some out.
HeroView Hero(int lane = 0, float speed = 30) {
    HeroView h;
    h.lane = lane;
    h.position = {5.0f * static_cast<float>(lane), 0, 0};
    h.speed = speed;
    h.boardsLeft = 0;
    return h;
}

// RoleOf gets the height of the ground under the runner as well as the thing, so one shape can
// change its role. The buoy's top at -0.5 is 2 above water at -2.5, as high as the hurdle, and
// reads as low; from the quay at 0 that same top lies beneath the feet and reads as floor.
TEST(AutopilotPlannerRoles, ShapesReadRelativeToTheGroundUnderfoot) {
    struct Case {
        const char* what;
        SeenThing thing;
        float ground;
        Role role;
    };
    // One car serves two rows: its top at 7 towers over ground 0, but is level with the feet of a
    // runner already at height 7.
    SeenThing car = Box(SeenKind::barrier, 0, 0, 7, 10, 30);
    car.train = true;
    const Case cases[] = {
        {"hurdle", Box(SeenKind::barrier, 0, 0, 2, 10, 11), 0, Role::low},
        {"roll bar", Box(SeenKind::barrier, 0, 2.4f, 10, 10, 11), 0, Role::high},
        {"gate", Box(SeenKind::barrier, 0, 2.4f, 3.4f, 10, 11), 0, Role::gate},
        {"road block", Box(SeenKind::barrier, 0, 0, 10, 10, 13), 0, Role::tall},
        {"train car from the road", car, 0, Role::tall},
        {"train car from a roof", car, 7, Role::floor},
        {"bridge", Box(SeenKind::barrier, 0, 16, 18, 10, 30), 0, Role::overhead},
        {"buoy from the water", Box(SeenKind::barrier, 0, -2.5f, -0.5f, 10, 11), -2.5f, Role::low},
        {"buoy from the quay", Box(SeenKind::barrier, 0, -2.5f, -0.5f, 10, 11), 0, Role::floor},
        {"temple water", Box(SeenKind::gap, 0, -3, -2.6f, 10, 18), 0, Role::gap},
        {"wall", Box(SeenKind::wall, -8, 0, 16, 0, 60, 1), 0, Role::wall},
    };
    for (const Case& c : cases) EXPECT_EQ(AutopilotPlanner::RoleOf(c.thing, c.ground), c.role) << c.what;
}

TEST(AutopilotPlannerChoices, OneMoveForEachLayout) {
    SeenThing oncoming = Box(SeenKind::barrier, 0, 0, 7, 45, 65);
    oncoming.train = true;
    // The train's own speed adds to the hero's: 30 + 20 closes the 45 units in 0.9 s.
    oncoming.ownSpeed = 20;
    // Copied after the other fields are set, so the two trains differ in speed alone and this one
    // is reached after 45 / 30 = 1.5 s.
    SeenThing standing = oncoming;
    standing.ownSpeed = 0;
    struct Case {
        const char* what;
        std::vector<SeenThing> things;
        HeroView hero;
        std::vector<AutopilotMove> allowed;
    };
    const Case cases[] = {
        {"nothing ahead", Road(), Hero(), {AutopilotMove::none}},
        {"a block in the lane, free lanes beside",
         Road({Box(SeenKind::barrier, 0, 0, 10, 30, 33)}),
         Hero(),
         {AutopilotMove::left, AutopilotMove::right}},
        {"a block on the left, free middle and right: stays",
         Road({Box(SeenKind::barrier, -5, 0, 10, 30, 33)}),
         Hero(),
         {AutopilotMove::none}},
        {"blocks in the middle and on the right: goes left",
         Road({Box(SeenKind::barrier, 0, 0, 10, 30, 33), Box(SeenKind::barrier, 5, 0, 10, 30, 33)}),
         Hero(),
         {AutopilotMove::left}},
        {"a hurdle across the road about to arrive: jumps",
         Road({Box(SeenKind::barrier, -5, 0, 2, 8, 9), Box(SeenKind::barrier, 0, 0, 2, 8, 9),
               Box(SeenKind::barrier, 5, 0, 2, 8, 9)}),
         Hero(),
         {AutopilotMove::jump}},
        {"a hurdle still far: waits",
         Road({Box(SeenKind::barrier, -5, 0, 2, 40, 41), Box(SeenKind::barrier, 0, 0, 2, 40, 41),
               Box(SeenKind::barrier, 5, 0, 2, 40, 41)}),
         Hero(),
         {AutopilotMove::none}},
        {"a roll bar across the road about to arrive: rolls",
         Road({Box(SeenKind::barrier, -5, 2.4f, 10, 8, 9), Box(SeenKind::barrier, 0, 2.4f, 10, 8, 9),
               Box(SeenKind::barrier, 5, 2.4f, 10, 8, 9)}),
         Hero(),
         {AutopilotMove::roll}},
        {"an oncoming train 45 ahead closes at 50 u/s: dodges now",
         Road({oncoming}),
         Hero(),
         {AutopilotMove::left, AutopilotMove::right}},
        {"the same train standing is 1.5 s away: no hurry, but it still leaves the lane",
         Road({standing}),
         Hero(),
         {AutopilotMove::left, AutopilotMove::right}},
        {"in the right lane the wall is not a way out: goes to the middle",
         Road({Box(SeenKind::barrier, 5, 0, 10, 30, 33)}),
         Hero(1),
         {AutopilotMove::left}},
    };
    for (const Case& c : cases) {
        // A planner made for each case keeps one layout's decision from influencing the next.
        AutopilotPlanner planner;
        const PlannerDecision d = planner.Decide(c.hero, c.things);
        bool ok = false;
        for (AutopilotMove m : c.allowed) ok = ok || m == d.move;
        EXPECT_TRUE(ok) << c.what << ": got move " << static_cast<int>(d.move) << " (" << d.why << ")";
    }
}

TEST(AutopilotPlannerChoices, TheHoverboardOnlyWhenNothingElseSavesTheRun) {
    // Blocks across the road right in front of the hero: no lane, no jump, no roll helps.
    const std::vector<SeenThing> wall =
        Road({Box(SeenKind::barrier, -5, 0, 10, 5, 8), Box(SeenKind::barrier, 0, 0, 10, 5, 8),
              Box(SeenKind::barrier, 5, 0, 10, 5, 8)});
    AutopilotPlanner planner;
    HeroView hero = Hero();
    EXPECT_EQ(planner.Decide(hero, wall).move, AutopilotMove::none) << "no board to use";
    hero.boardsLeft = 2;
    EXPECT_EQ(planner.Decide(hero, wall).move, AutopilotMove::hoverboard);
    hero.onBoard = true;
    EXPECT_EQ(planner.Decide(hero, wall).move, AutopilotMove::none) << "already riding one";

    // The chaser one stumble away: a board is worth riding even on a free road.
    HeroView chased = Hero();
    chased.boardsLeft = 2;
    chased.chaserSteps = 1;
    EXPECT_EQ(planner.Decide(chased, Road()).move, AutopilotMove::hoverboard);
    planner.settings.useBoardAgainstChaser = false;
    EXPECT_EQ(planner.Decide(chased, Road()).move, AutopilotMove::none);
}

// The block is in the hero's lane with both side lanes free, a layout that calls for a dodge in
// the table above even at three times the distance. Getting none here therefore depends on the
// controls or flying field.
TEST(AutopilotPlannerChoices, NoMovesWithoutControlsOrInAFlight) {
    const std::vector<SeenThing> block = Road({Box(SeenKind::barrier, 0, 0, 10, 10, 13)});
    AutopilotPlanner planner;
    HeroView locked = Hero();
    locked.controls = false;
    EXPECT_EQ(planner.Decide(locked, block).move, AutopilotMove::none);
    HeroView flying = Hero();
    flying.flying = true;
    EXPECT_EQ(planner.Decide(flying, block).move, AutopilotMove::none);
}

// High in a sneaker jump, a hurdle that passes under the feet is no reason to shun its lane: with
// a block ahead in the hero's lane the hurdle's lane is the way out, taken in the air.
TEST(AutopilotPlannerChoices, WhatPassesUnderTheFeetInTheAirIsFlownOver) {
    const std::vector<SeenThing> things =
        Road({Box(SeenKind::barrier, -5, 0, 10, 40, 43), Box(SeenKind::barrier, 0, 0, 2, 12, 13),
              Box(SeenKind::barrier, 5, 0, 10, 40, 43)});
    HeroView hero = Hero(-1, 55);
    hero.position.y = 8;
    hero.airborne = true;
    hero.canJump = false;
    hero.landIn = 0.9f;
    AutopilotPlanner planner;
    EXPECT_EQ(planner.Decide(hero, things).move, AutopilotMove::right);
    // Coming down onto the hurdle is another matter: landing just before it leaves no time to jump.
    hero.position.y = 1.5f;
    hero.landIn = 0.15f;
    const std::vector<SeenThing> low =
        Road({Box(SeenKind::barrier, -5, 0, 10, 40, 43), Box(SeenKind::barrier, 0, 0, 2, 12, 13)});
    EXPECT_NE(planner.Decide(hero, low).targetLane, 0);
}

// The moves a lane asks for count only up to its first block: the hero leaves it before then, so
// a roll bar behind a block does not make a lane that stays free longer look worse.
TEST(AutopilotPlannerChoices, MovesPastALanesBlockCostNothing) {
    const std::vector<SeenThing> things = Road({
        Box(SeenKind::barrier, 0, 0, 10, 24, 27),      // the hero's lane: a block soon
        Box(SeenKind::barrier, -5, 0, 10, 60, 63),     // left: a block later
        Box(SeenKind::barrier, -5, 2.4f, 10, 90, 91),  // and a roll bar behind it
        Box(SeenKind::barrier, 5, 0, 10, 44, 47),      // right: a block a little sooner
    });
    AutopilotPlanner planner;
    EXPECT_EQ(planner.Decide(Hero(0, 40), things).move, AutopilotMove::left);
}

// A gate across the road: jumped in time, rolled under when it is too close for the jump to clear
// it (just after a landing); and a temple gap, which lies below the feet, is jumped.
TEST(AutopilotPlannerChoices, GatesTooCloseAreRolledUnderAndGapsJumped) {
    auto gates = [](float z) {
        return Road({Box(SeenKind::barrier, -5, 2.4f, 3.4f, z, z + 1),
                     Box(SeenKind::barrier, 0, 2.4f, 3.4f, z, z + 1),
                     Box(SeenKind::barrier, 5, 2.4f, 3.4f, z, z + 1)});
    };
    AutopilotPlanner planner;
    EXPECT_EQ(planner.Decide(Hero(0, 40), gates(16)).move, AutopilotMove::jump) << "0.39 s away";
    EXPECT_EQ(planner.Decide(Hero(0, 40), gates(8)).move, AutopilotMove::roll) << "0.19 s away";
    HeroView landing = Hero(0, 40);
    landing.canJump = false;
    landing.landIn = 0.15f;
    EXPECT_EQ(planner.Decide(landing, gates(16)).move, AutopilotMove::none) << "not yet";
    EXPECT_EQ(planner.Decide(landing, gates(12)).move, AutopilotMove::roll);

    std::vector<SeenThing> gap = {
        Box(SeenKind::ground, 0, -1, 0, -30, 5, 15), Box(SeenKind::gap, 0, -3, -2.6f, 5, 13, 15),
        Box(SeenKind::ground, 0, -1, 0, 13, 200, 15), Box(SeenKind::wall, -8, 0, 16, -30, 200, 1),
        Box(SeenKind::wall, 8, 0, 16, -30, 200, 1)};
    EXPECT_EQ(planner.Decide(Hero(0, 38), gap).move, AutopilotMove::jump);
}

// Every decision says how soon the hero's lane asks for a move, the one that keeps him down under
// a bar too: the autopilot jumps for a drone only where nothing comes.
TEST(AutopilotPlannerChoices, EveryDecisionTellsWhenTheLaneAsksForAMove) {
    AutopilotPlanner planner;
    HeroView rolling = Hero(0, 50);
    rolling.rolling = true;
    const PlannerDecision under = planner.Decide(rolling, Road({Box(SeenKind::barrier, 0, 2.4f, 10, 2, 3)}));
    EXPECT_EQ(under.move, AutopilotMove::none) << under.why;
    EXPECT_LT(under.actionIn, 0.1f);
    EXPECT_GT(planner.Decide(Hero(0, 50), Road()).actionIn, 10.0f);
}

// Waiting for the drone that comes back, a ride's pick-up ahead is steered around; otherwise it
// is steered for.
TEST(AutopilotPlannerChoices, RidesAreSteeredForOrAroundAsAsked) {
    const std::vector<SeenThing> road = Road();
    const platform::Vec3 balloon{0, 1.5f, 40};
    AutopilotPlanner planner;
    planner.wanted = {balloon};
    EXPECT_EQ(planner.Decide(Hero(1), road).move, AutopilotMove::left);
    planner.wanted.clear();
    planner.unwanted = {balloon};
    const AutopilotMove away = planner.Decide(Hero(0), road).move;
    EXPECT_TRUE(away == AutopilotMove::left || away == AutopilotMove::right);
    EXPECT_EQ(planner.Decide(Hero(1), road).move, AutopilotMove::none);
    // Not at any price: with the other lanes closed ahead, the way on goes through it.
    const std::vector<SeenThing> closed =
        Road({Box(SeenKind::barrier, 0, 0, 10, 25, 28), Box(SeenKind::barrier, 5, 0, 10, 25, 28)});
    planner.unwanted = {platform::Vec3{-5, 1.5f, 40}};
    EXPECT_EQ(planner.Decide(Hero(0, 50), closed).move, AutopilotMove::left);
}

// A train reached up its ramp from the lane's start carries the hero: no need to leave the lane.
TEST(AutopilotPlannerChoices, ARampedTrainIsRunOver) {
    SeenThing ramp = Box(SeenKind::ramp, 0, -0.9f, 7, 20, 41);
    SeenThing car = Box(SeenKind::barrier, 0, 0, 7, 41, 61);
    car.train = true;
    AutopilotPlanner planner;
    // Beside it: both side lanes blocked, so the only way on is up the ramp.
    const std::vector<SeenThing> things = Road(
        {ramp, car, Box(SeenKind::barrier, -5, 0, 10, 30, 33), Box(SeenKind::barrier, 5, 0, 10, 30, 33)});
    EXPECT_EQ(planner.Decide(Hero(), things).move, AutopilotMove::none);
    // Without the ramp the car is a wall: with both sides blocked too there is nothing to do
    // yet, and the hero does not move into a blocked lane.
    const std::vector<SeenThing> bare =
        Road({car, Box(SeenKind::barrier, -5, 0, 10, 30, 33), Box(SeenKind::barrier, 5, 0, 10, 70, 73)});
    EXPECT_EQ(planner.Decide(Hero(), bare).move, AutopilotMove::right);
}

// A ramp that rises beside the hero while he would be crossing into its lane is hit on its side:
// he steps across only where the slope is still under his feet.
TEST(AutopilotPlannerChoices, NoStepOntoARampRisingBeside) {
    auto layout = [](float rampZ) {
        SeenThing ramp = Box(SeenKind::ramp, 0, -0.9f, 7, rampZ, rampZ + 21);
        SeenThing car = Box(SeenKind::barrier, 0, 0, 7, rampZ + 21, rampZ + 41);
        car.train = true;
        return Road({ramp, car, Box(SeenKind::barrier, 5, 0, 10, 60, 63)});
    };
    AutopilotPlanner planner;
    EXPECT_NE(planner.Decide(Hero(1, 50), layout(3)).move, AutopilotMove::left);
    EXPECT_EQ(planner.Decide(Hero(1, 50), layout(16)).move, AutopilotMove::left);
}

// A lane outside the track (set from outside, or a hero pushed off it) is not read as one: the
// planner makes no move and keeps the lane as it is.
TEST(AutopilotPlannerChoices, ALaneOutsideTheTrackIsIgnored) {
    const std::vector<SeenThing> block = Road({Box(SeenKind::barrier, 0, 0, 10, 10, 13)});
    AutopilotPlanner planner;
    for (const int lane :
         {planner.settings.minLane - 1, planner.settings.maxLane + 1, -2147483647 - 1, 2147483647}) {
        HeroView hero = Hero(0);
        hero.lane = lane;
        const PlannerDecision d = planner.Decide(hero, block);
        EXPECT_EQ(d.move, AutopilotMove::none) << lane;
        EXPECT_EQ(d.targetLane, lane);
    }
}

}  // namespace
}  // namespace zentharo::test
