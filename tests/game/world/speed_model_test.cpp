// The run's speed rules the track and the score share: one growth step and the clamp that ends
// the growth for the run, the score marks that raise the cap once each, the frame's effective
// speed with every bonus and its cap, and the frame's distance.
#include <gtest/gtest.h>

#include "game/state/Modules.h"
#include "game/world/SpeedModel.h"

namespace zentharo::test {
namespace {

// The speed rules read and write static fields of Modules. Resetting them before and after each
// test keeps the values of one test out of the next; no engine is needed.
class SpeedModelTest : public ::testing::Test {
  protected:
    SpeedModelTest() { Modules::ResetToInitialValues(); }
    ~SpeedModelTest() override { Modules::ResetToInitialValues(); }
};

TEST_F(SpeedModelTest, AGrowthStepAddsInPlayHoldsOutOfPlayAndClampsPastTheCap) {
    // goesOn is the result of the call: false tells the caller that the growth has ended for this
    // run.
    struct Step {
        const char* name;
        StatusGame state;
        float speed;
        bool goesOn;
        float after;
    };
    // The cap is compared before the step is added. 1.58 is not past 1.58, so the speed grows to
    // 1.584; the next call finds it past the cap, sets it to 1.58 and returns false. Out of play
    // neither the growth nor the clamp happens.
    const Step steps[] = {
        {"in play", StatusGame::play, 0.75f, true, 0.754f},
        {"a flight holds the speed", StatusGame::flyScene, 0.75f, true, 0.75f},
        {"the menu holds the speed", StatusGame::menu, 0.75f, true, 0.75f},
        {"at the cap it still grows once", StatusGame::play, 1.58f, true, 1.584f},
        {"past the cap: clamped, the growth ends", StatusGame::play, 1.584f, false, 1.58f},
        {"past the cap out of play: nothing", StatusGame::over, 1.584f, true, 1.584f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Modules::statusGame = s.state;
        Modules::speedGame = s.speed;
        Modules::maxSpeedGame = 1.58f;
        EXPECT_EQ(SpeedModel::UpdateSpeedMap(0.004f), s.goesOn);
        EXPECT_FLOAT_EQ(Modules::speedGame, s.after);
    }
}

TEST_F(SpeedModelTest, ScoreMarksRaiseTheCapOnceEachAtMostOnePerCall) {
    struct Step {
        float score;
        bool passed;
        float cap;
    };
    // The rows are one run, and their order matters: cap and mark count carry over from row to
    // row. At 200000 the second mark, 250000, is not reached yet. At 600000 two marks are due, so
    // it takes two calls.
    const Step steps[] = {
        {99999, false, 1.58f},
        {100000, true, 1.58f * 1.1f},
        {200000, false, 1.58f * 1.1f},
        {600000, true, 1.58f * 1.1f * 1.1f},  // one mark per frame even when two are due
        {600000, true, 1.58f * 1.1f * 1.1f * 1.05f},
        {900000, false, 1.58f * 1.1f * 1.1f * 1.05f},
    };
    // Passed by reference, so the call moves it on by one for each mark passed.
    int indexMarkPoint = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        Modules::scorePlayer = s.score;
        EXPECT_EQ(SpeedModel::CheckSpeedMarks(indexMarkPoint), s.passed);
        EXPECT_FLOAT_EQ(Modules::maxSpeedGame, s.cap);
    }
    EXPECT_EQ(indexMarkPoint, 3);
    EXPECT_NEAR(Modules::maxSpeedGame, 2.0074f, 1e-4);
    int broken = -1;  // a mark count out of range passes nothing
    EXPECT_FALSE(SpeedModel::CheckSpeedMarks(broken));
    EXPECT_EQ(broken, -1);
}

TEST_F(SpeedModelTest, EffectiveSpeedAddsEveryBonusAndKeepsUnderTheCap) {
    struct Row {
        const char* name;
        float arrow, sneaker, boat, jetpack, hero, skis;
        bool useSkis, runFront;
        float cap, expected;
    };
    // With a base speed of 1 the result is 1 plus the bonuses: 0.1 + 0.35 + 0.18 + 0.2 + 0.05 +
    // 0.1 = 0.98, and useSkis adds 0.18 more, which makes 2.16. With runFront false both the
    // bonuses and the cap are left out, so 1 stands although the cap is 0.5.
    const Row rows[] = {
        {"no bonus", 0, 0, 0, 0, 0, 0, false, true, 1.58f, 1.0f},
        {"every bonus", 0.1f, 0.35f, 0.18f, 0.2f, 0.05f, 0.1f, true, true, 5, 1 + 0.98f + 0.18f},
        {"every bonus, capped", 0.1f, 0.35f, 0.18f, 0.2f, 0.05f, 0.1f, true, true, 1.58f, 1.58f},
        {"board adds 18 %", 0, 0, 0, 0, 0, 0, true, true, 5, 1.18f},
        {"bonus road rewind: the base speed, over the cap", 0.1f, 0.35f, 0, 0, 0, 0, true, false, 0.5f, 1.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Modules::speedGame = 1;
        Modules::speedBuleArrow = r.arrow;
        Modules::speedSneakerJump = r.sneaker;
        Modules::speedBoatUp = r.boat;
        Modules::speedPercentJetpack = r.jetpack;
        Modules::speedPercentHero = r.hero;
        Modules::speedPercentSkis = r.skis;
        Modules::useSkis = r.useSkis;
        Modules::maxSpeedGame = r.cap;
        EXPECT_FLOAT_EQ(SpeedModel::UpdateSpeedGameNow(r.runFront), r.expected);
        EXPECT_FLOAT_EQ(Modules::speedGameNow, r.expected);
    }
}

TEST_F(SpeedModelTest, FrameDistanceScalesWithTheSlowDown) {
    Modules::speedGameNow = 0.75f;
    Modules::speedAddMoreUse = 1;
    // 35 x 0.75 / 60 = 0.4375 units in a frame at full speed. speedAddMoreUse is a plain factor on
    // it, so 0.5 gives 0.21875.
    EXPECT_FLOAT_EQ(SpeedModel::FrameDistance(35, 1.0f / 60), 35 * 0.75f / 60);
    Modules::speedAddMoreUse = 0;  // a side graze stops the run
    EXPECT_FLOAT_EQ(SpeedModel::FrameDistance(35, 1.0f / 60), 0);
    Modules::speedAddMoreUse = 0.5f;
    EXPECT_FLOAT_EQ(SpeedModel::FrameDistance(35, 1.0f / 60), 35 * 0.75f / 120);
}

}  // namespace
}  // namespace zentharo::test
