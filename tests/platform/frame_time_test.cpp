// The frame's clock: fixed steps from the accumulator, the frozen clock at time scale 0, and
// the dt clamp.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

// One run of the clock: the same frame length is fed in for a number of frames, and the fixed
// steps taken are added up.
struct StepCount {
    const char* name;
    double frameDt;
    float timeScale;
    int frames;
    int expectedSteps;
};

// googletest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const StepCount& c, std::ostream* os) {
    *os << c.name;
}

class FixedStepTest : public ::testing::TestWithParam<StepCount> {};

TEST_P(FixedStepTest, AccumulatorRunsTheRightNumberOfSteps) {
    const StepCount c = GetParam();
    platform::Time t;
    t.SetTimeScale(c.timeScale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
        t.BeginFrame(c.frameDt);
        // One frame at 60 Hz is shorter than a fixed step of 0.02 s, so some frames give no step.
        // The time left over has to be kept for later frames or the total would fall short.
        steps += t.TakeFixedSteps();
    }
    EXPECT_EQ(steps, c.expectedSteps);
}

// The first three rows cover one second, 1 / 0.02 = 50 steps, whatever the frame rate. Half scale
// needs 120 frames for the same 50. A frame of 0.5 s counts as 0.1 s, which is 5 steps.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(StepCount{"OneSecondAt60Hz", 1.0 / 60, 1, 60, 50},
                                           StepCount{"TheSameSecondAt30Hz", 1.0 / 30, 1, 30, 50},
                                           StepCount{"AndAt144Hz", 1.0 / 144, 1, 144, 50},
                                           StepCount{"FrozenClock", 1.0 / 60, 0, 600, 0},
                                           StepCount{"HalfTimeScale", 1.0 / 60, 0.5f, 120, 50},
                                           StepCount{"LongFrameClampedToATenth", 0.5, 1, 1, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FrameTime, FrozenClockKeepsPerFrameCallsButStopsTimeFixedStepsAndSchedules) {
    std::vector<std::string> journal;  // outlives the engine: OnDestroy writes to it
    platform::Engine engine;
    auto* obj = engine.scene().CreateObject("o");
    auto* r = obj->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = "r";
    engine.Frame(1.0 / 60);
    // Due 0.1 s of scaled time from now, so it is still waiting when the clock is frozen on the
    // next line.
    r->Invoke("Ping", 0.1f);
    engine.time().SetTimeScale(0);
    // Drops what the first frame wrote, so the counts below belong to the frozen frames alone.
    journal.clear();
    const double before = engine.time().time();
    for (int i = 0; i < 100; ++i) engine.Frame(1.0 / 60);
    int updates = 0, fixed = 0, pings = 0;
    for (auto& j : journal) {
        updates += j == "r:Update";
        fixed += j == "r:FixedUpdate";
        pings += j == "r:Ping";
    }
    EXPECT_EQ(updates, 100);
    EXPECT_EQ(fixed, 0);
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(engine.time().time(), before);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    // The unscaled clock went on: 100 frames of 1/60 s are about 1.67 s.
    EXPECT_GT(engine.time().unscaledTime(), 1.6);

    engine.time().SetTimeScale(1);
    // Seven frames are about 0.117 s, just past the 0.1 s delay; six would land right on it. The
    // journal isn't cleared again, but it held no ping before this.
    for (int i = 0; i < 7; ++i) engine.Frame(1.0 / 60);
    pings = 0;
    for (auto& j : journal) pings += j == "r:Ping";
    EXPECT_EQ(pings, 1);
}

TEST(FrameTime, InsideAFixedStepNowIsTheFixedClock) {
    struct Probe : platform::BehaviourT<Probe> {
        std::vector<double> seen;
        std::vector<float> dts;
        void FixedUpdate() override {
            seen.push_back(engine().time().time());
            dts.push_back(engine().time().deltaTime());
        }
    };
    platform::Engine engine;
    auto* p = engine.scene().CreateObject("p")->AddComponent<Probe>();
    // Six frames make 0.1 s, which is five fixed steps.
    for (int i = 0; i < 6; ++i) engine.Frame(1.0 / 60);
    ASSERT_EQ(p->seen.size(), 5u);
    for (size_t i = 0; i < p->seen.size(); ++i) {
        // The fixed clock has already moved on when FixedUpdate runs, so the first step sees 0.02
        // and not 0. The times are multiples of 0.02, not of the frame's 1/60.
        EXPECT_NEAR(p->seen[i], 0.02 * (i + 1), 1e-9);
        EXPECT_FLOAT_EQ(p->dts[i], 0.02f);
    }
}

}  // namespace
}  // namespace zentharo::test
