// The arithmetic of the side events with plain numbers: the drone's choice of a low pass, its lane
// draw, the catch test, the height smoothing, the delivery's phase lengths, ring and distance text,
// the end of a plane's flight and the choice of the runner.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/side/SideRules.h"
#include "platform/random/Random.h"

namespace zentharo::test {
namespace {

using side::CatchFacts;

// The first argument is the lane change budget and the second the low pass budget, so 7 and 3 give
// 3 / 10, which is 30 percent. With both at zero the division has no meaning and the answer is
// fixed at 0.
TEST(SideRules, TheLowPassChanceIsTheLowPassShareOfTheBudgets) {
    EXPECT_EQ(side::LowPassPercent(3, 4), 57) << "4 / 7 x 100 rounded";
    EXPECT_EQ(side::LowPassPercent(7, 3), 30);
    EXPECT_EQ(side::LowPassPercent(4, 0), 0);
    EXPECT_EQ(side::LowPassPercent(0, 4), 100);
    EXPECT_EQ(side::LowPassPercent(0, 0), 0) << "a zero budget sum chooses a lane change";
}

TEST(SideRules, TheDroneChoosesItsLaneAroundTheHeros) {
    // The choice is the hero's lane and its neighbours, cut off at the road's edges: -2 and 2 have
    // a single neighbour, the middle has two.
    EXPECT_EQ(side::LaneChoices(-2), (std::vector<int>{-2, -1}));
    EXPECT_EQ(side::LaneChoices(0), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(side::LaneChoices(2), (std::vector<int>{1, 2}));
    // A position close to a lane's centre counts as that lane: -10.2 is 0.2 from -10, and 4.6 is
    // 0.4 from 5.
    EXPECT_EQ(side::HeroLaneOf(-10.2f), -2);
    EXPECT_EQ(side::HeroLaneOf(4.6f), 1);
    EXPECT_EQ(side::HeroLaneOf(2.5f), 0) << "between lanes reads as the middle";
    // 15 would be lane 3, which does not exist, so it falls back to the middle as well.
    EXPECT_EQ(side::HeroLaneOf(15), 0);
    EXPECT_EQ(side::LaneUnderHero(-9.4f, 5), -2);
}

// One position of the drone against a hero in lane 0: z is the distance ahead, negative when
// behind, and above is the height over the hero.
struct CatchCase {
    const char* name;
    float z;
    float above;
    int droneLane;
    bool low;
    FlyCamCatch expected;
};

class SideCatchTest : public ::testing::TestWithParam<CatchCase> {};

TEST_P(SideCatchTest, AJumpUnderTheDrone) {
    const CatchCase& c = GetParam();
    CatchFacts f;
    f.droneLow = c.low;
    f.droneActive = true;
    f.droneLane = c.droneLane;
    f.heroLane = 0;
    f.droneAboveHero = c.above;
    f.droneZ = c.z;
    EXPECT_EQ(side::CatchTest(f), c.expected);
}

// The cases walk along the limits. A height of 7 is still caught and 7.5 is not. 4 ahead is
// reported as a miss, while 6 ahead is too far to count as an attempt. Another lane or a drone
// that is not low gives none, even at a distance that would otherwise be caught.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideCatchTest,
    ::testing::Values(CatchCase{"TwoAheadCaught", 2, 5, 0, true, FlyCamCatch::caught},
                      CatchCase{"TwoBehindCaught", -2, 7, 0, true, FlyCamCatch::caught},
                      CatchCase{"FourAheadMissed", 4, 5, 0, true, FlyCamCatch::missed},
                      CatchCase{"SixAheadNeither", 6, 5, 0, true, FlyCamCatch::none},
                      CatchCase{"MoreThanSevenHigherNothing", 2, 7.5f, 0, true, FlyCamCatch::none},
                      CatchCase{"AnotherLaneNothing", 2, 5, 1, true, FlyCamCatch::none},
                      CatchCase{"NotLowNothing", 2, 5, 0, false, FlyCamCatch::none}),
    [](const ::testing::TestParamInfo<CatchCase>& p) { return std::string(p.param.name); });

TEST(SideRules, AnInactiveDroneIsNeverCaught) {
    CatchFacts f;
    // Low is set on purpose, so that being low is not enough without an active drone.
    f.droneLow = true;
    f.droneActive = false;
    EXPECT_EQ(side::CatchTest(f), FlyCamCatch::none);
}

TEST(SideRules, TheHeightSinksSmoothlyWithoutOvershoot) {
    // Both values live outside the loop, because each step continues from the height and the speed
    // that the last one left.
    float y = 8, v = 0;
    // -1 means not reached yet, so only the first crossing is stored. If the drone never came down
    // to 7, the check for more than 1 second would fail on it.
    float reachedSevenAt = -1;
    float lowest = y;
    for (int frame = 1; frame <= 600; ++frame) {
        y = side::DroneHeightStep(y, 5, v, 1.0f / 60);
        // The lowest height is followed through all 600 frames, since the final height alone would
        // hide a dip that had recovered.
        lowest = std::min(lowest, y);
        if (reachedSevenAt < 0 && y <= 7) reachedSevenAt = static_cast<float>(frame) / 60;
    }
    // Within reach of a standing hero's catch (7 above) after about 1.3 s, as the low pass needs.
    EXPECT_GT(reachedSevenAt, 1.0f);
    EXPECT_LT(reachedSevenAt, 1.6f);
    EXPECT_GE(lowest, 5 - 1e-3f) << "critically damped: no dip below the target";
    EXPECT_NEAR(y, 5, 0.01f);
}

// The length is divided by the speed, 60 / 2 = 30. Zero and negative speeds count as 1, which
// avoids a division by zero and a negative limit.
TEST(SideRules, PhasesPassFasterAtHigherSpeedAndASpeedOfZeroCountsAsOne) {
    EXPECT_FLOAT_EQ(side::PhaseLimit(60, 1), 60);
    EXPECT_FLOAT_EQ(side::PhaseLimit(60, 2), 30);
    EXPECT_FLOAT_EQ(side::PhaseLimit(60, 0), 60);
    EXPECT_FLOAT_EQ(side::PhaseLimit(60, -1), 60);
}

TEST(SideRules, TheRingFillStaysWithinZeroAndOne) {
    // 37.5 is half of 60 + 15 = 75. At speed 2 the whole shrinks to 37.5 and the ring is full.
    EXPECT_FLOAT_EQ(side::RingFill(37.5f, 60, 15, 1), 0.5f);
    EXPECT_FLOAT_EQ(side::RingFill(37.5f, 60, 15, 2), 1);
    EXPECT_FLOAT_EQ(side::RingFill(-7, 60, 15, 1), 0) << "a set back at the start shows an empty ring";
    // With both lengths zero there is nothing to divide by, and the ring reads as full.
    EXPECT_FLOAT_EQ(side::RingFill(10, 0, 0, 1), 1);
}

TEST(SideRules, TheDistanceTextCountsTenthsOfTheSecondsLeft) {
    // The two lengths are added and divided by the speed, the time already run is taken off, and a
    // tenth of the rest is shown: (100 + 10) / 2 - 5 = 50 gives 5.0. The last case has speed 0,
    // which counts as 1: 40 - 1 = 39 gives 3.9.
    EXPECT_EQ(side::LeftKmText(100, 10, 1, 0), "11.0 Km");
    EXPECT_EQ(side::LeftKmText(100, 10, 2, 5), "5.0 Km");
    EXPECT_EQ(side::LeftKmText(30, 10, 0, 1), "3.9 Km");
}

TEST(SideRules, APlaneStopsAtTheEndOfItsPathWhateverTheFrame) {
    EXPECT_FALSE(side::PlaneFlightOver(0, 100, 3.6f));
    // 96.4 + 3.6 lands exactly on 100, so the flight ends on this step and not one frame later.
    EXPECT_TRUE(side::PlaneFlightOver(96.4f, 100, 3.6f)) << "what is left is one step";
    EXPECT_TRUE(side::PlaneFlightOver(99, 100, 50)) << "a long frame";
    // Already past the end, the flight is over even when the frame moves the plane by nothing.
    EXPECT_TRUE(side::PlaneFlightOver(120, 100, 0));
}

TEST(SideRules, TheRunnerIsAnotherCharacterWhenThereIsOne) {
    // A fixed seed gives the same draws on every run, so the sets below cannot change by chance.
    platform::Random random(5);
    // The hero is "001", found at positions 0 and 2. The result is a position in the list, which
    // leaves 1 and 3.
    const std::vector<std::string> ids{"001", "002", "001", "003"};
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(side::PickRunner(ids, "001", random));
    EXPECT_EQ(picked, (std::set<int>{1, 3}));

    const std::vector<std::string> same{"001", "001"};
    std::set<int> any;
    for (int i = 0; i < 200; ++i) any.insert(side::PickRunner(same, "001", random));
    EXPECT_EQ(any, (std::set<int>{0, 1})) << "all runners are the hero: any of them";

    // An empty list has no position to return, so callers must check for -1 before indexing with
    // the result.
    EXPECT_EQ(side::PickRunner({}, "001", random), -1);
}

}  // namespace
}  // namespace zentharo::test
