// The run's speed: growth every timeChangeSpeed seconds while playing, the clamp that stops the
// growth for the rest of the run, the score marks that raise the cap once each, the frame's
// effective speed with every bonus and its cap, and the frame's distance.
#include "HeroFixture.h"
#include "game/run/SpeedModel.h"

namespace zentharo::test {
namespace {

class SpeedTest : public HeroTest {
protected:
    void AdvanceTo(double seconds) {
        while (engine.time().time() < seconds) Tick(1);
    }
    TrackSpeed& Track(float step = 0.004f) {
        auto* track = scene().CreateObject("Track")->AddComponent<TrackSpeed>();
        track->speed.stepSpeedMove = step;
        return *track;
    }
};

TEST_F(SpeedTest, GrowsByOneStepEveryThreeSecondsOfPlay) {
    Modules::statusGame = StatusGame::play;
    TrackSpeed& track = Track();
    track.ResetSpeedMap();
    struct Check { double at; StatusGame state; float speed; };
    const Check checks[] = {
        {2.9, StatusGame::play, 0.75f},      {3.1, StatusGame::play, 0.754f},
        {5.9, StatusGame::play, 0.754f},     {6.1, StatusGame::flyScene, 0.758f},
        {9.1, StatusGame::play, 0.758f},     // out of play the speed holds, on the same beat
        {12.1, StatusGame::play, 0.762f},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        AdvanceTo(c.at);
        EXPECT_FLOAT_EQ(Modules::speedGame, c.speed);
        Modules::statusGame = c.state;
    }
}

TEST_F(SpeedTest, TheClampStopsGrowthForTheRestOfTheRun) {
    Modules::statusGame = StatusGame::play;
    TrackSpeed& track = Track();
    track.ResetSpeedMap();
    Modules::speedGame = 1.579f;
    AdvanceTo(3.1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.583f) << "not above the cap yet: it grows past it once";
    AdvanceTo(6.1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.58f) << "clamped to the cap";
    EXPECT_FALSE(track.IsInvoking("UpdateSpeedMap"));
    Modules::speedGame = 1.0f;  // a slow-down after the clamp is not grown back
    AdvanceTo(20);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.0f);
    // The next track reset schedules the growth again.
    track.ResetSpeedMap();
    AdvanceTo(23.1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.004f);
}

TEST_F(SpeedTest, ScoreMarksRaiseTheCapOnceEachAtMostOnePerFrame) {
    SpeedModel speed;
    struct Step { float score; bool passed; float cap; };
    const Step steps[] = {
        {99999, false, 1.58f},
        {100000, true, 1.58f * 1.1f},
        {200000, false, 1.58f * 1.1f},
        {600000, true, 1.58f * 1.1f * 1.1f},  // one mark per frame even when two are due
        {600000, true, 1.58f * 1.1f * 1.1f * 1.05f},
        {900000, false, 1.58f * 1.1f * 1.1f * 1.05f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        Modules::scorePlayer = s.score;
        EXPECT_EQ(speed.CheckSpeedMarks(), s.passed);
        EXPECT_FLOAT_EQ(Modules::maxSpeedGame, s.cap);
    }
    EXPECT_NEAR(Modules::maxSpeedGame, 2.0074f, 1e-4);
}

TEST_F(SpeedTest, EffectiveSpeedAddsEveryBonusAndKeepsUnderTheCap) {
    struct Row {
        const char* name;
        float arrow, sneaker, boat, jetpack, hero, skis;
        bool useSkis, runFront;
        float cap, expected;
    };
    const Row rows[] = {
        {"no bonus", 0, 0, 0, 0, 0, 0, false, true, 1.58f, 1.0f},
        {"every bonus", 0.1f, 0.35f, 0.18f, 0.2f, 0.05f, 0.1f, true, true, 5, 1 + 0.98f + 0.18f},
        {"every bonus, capped", 0.1f, 0.35f, 0.18f, 0.2f, 0.05f, 0.1f, true, true, 1.58f, 1.58f},
        {"board adds 18 %", 0, 0, 0, 0, 0, 0, true, true, 5, 1.18f},
        {"descent of the bonus road: the base speed", 0.1f, 0.35f, 0, 0, 0, 0, true, false, 0.5f, 1.0f},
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

TEST_F(SpeedTest, FrameDistanceScalesWithTheSlowDown) {
    SpeedModel speed;
    speed.numEditSpeed = 35;
    Modules::speedGameNow = 0.75f;
    Modules::speedAddMoreUse = 1;
    EXPECT_FLOAT_EQ(speed.FrameDistance(1.0f / 60), 35 * 0.75f / 60);
    Modules::speedAddMoreUse = 0;  // a side graze stops the run
    EXPECT_FLOAT_EQ(speed.FrameDistance(1.0f / 60), 0);
    Modules::speedAddMoreUse = 0.5f;
    EXPECT_FLOAT_EQ(speed.FrameDistance(1.0f / 60), 35 * 0.75f / 120);
}

TEST_F(SpeedTest, SlowDownEndsWhenTheLaneChangeEnds) {
    StartRun();
    hero->MoveLeft(true);
    Modules::speedAddMoreUse = 0;
    Tick(5);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0) << "no distance while the lane change runs";
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    Modules::speedAddMoreUse = 2;  // a flight's boost is not a slow-down
    hero->RemoveSpeedSlow();
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2);
}

}  // namespace
}  // namespace zentharo::test
