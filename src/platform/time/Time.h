#pragma once
// Frame time, fixed step, game time and time scale. Time scale 0 freezes frame time, fixed steps,
// scheduled operations, timed waits and timed destroys; per-frame steps still run with dt 0.
// During a fixed step "now" is the fixed-step clock and the step length is the frame time.
#include <cstdint>

namespace zentharo::platform {

class Time {
  public:
    // Game time in seconds (the fixed-step clock inside a fixed step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    // Scaled frame time (fixedDeltaTime inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? static_cast<float>(fixedDeltaTime_) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Held as a double so that ceil(10 / 0.02) is 500.
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double step) { fixedDeltaTime_ = step > 0 ? step : 0.02; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    static constexpr double kMaxFrameTime = 0.1;

    // Engine side.
    void BeginFrame(double realDt);
    // Number of fixed steps due this frame (consumes the accumulator).
    int TakeFixedSteps();
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }
    void Reset();

  private:
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, accumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double fixedDeltaTime_ = 0.02;
    uint64_t frameCount_ = 0, fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace zentharo::platform
