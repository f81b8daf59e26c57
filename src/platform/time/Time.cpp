/*
 * Keeps the scaled and real clocks and turns scaled time into whole fixed steps: BeginFrame fills
 * the accumulator, TakeFixedSteps drains it, and BeginFixedStep moves the fixed clock on by one
 * step.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace zentharo::platform {

void Time::BeginFrame(double realDt) {
    // A 3 s stall counts as 0.1 s, which at scale 1 and a 0.02 s step is five steps' worth.
    const double dt = std::clamp(realDt, 0.0, kMaxFrameTime);
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    unscaledTime_ += dt;
    const double scaled = dt * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    accumulator_ += scaled;
}

int Time::TakeFixedSteps() {
    // A small tolerance so 1/60 s frames give exactly 50 steps a second despite rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    while (accumulator_ + kEpsilon >= fixedDeltaTime_) {
        accumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // The tolerance can take a step slightly early and leave a remainder just below zero.
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
    ++fixedStepCount_;
}

void Time::Reset() {
    *this = Time();
}

}  // namespace zentharo::platform
