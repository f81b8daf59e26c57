#pragma once
// The kinds of jump and what each sets: the rise speed, the top height (above take-off or
// absolute), whether the body turns kinematic, the camera's follow lag while rising, the sneaker
// speed bonus and the hang counters it resets. HeroController.JumpHero picks the first kind whose
// condition holds; the table is kept apart so it can be read and tested on its own.
#include <string_view>

#include "game/run/HeroSettings.h"

namespace zentharo {

enum class JumpKind { bonus, jumper, rocket, cable, jetBall, normal, power, powerLow };

std::string_view JumpKindName(JumpKind kind);

// What decides the kind of a jump.
struct JumpConditions {
    bool bonusLaunch = false;  // bonusEffect state, not leaving the bonus road, not on the temple road
    bool useJumper = false, useRocket = false, useCable = false, useJetBall = false;
    bool usePower = false;
    bool useWaterRamp = false;
    bool headroom = true;     // nothing low above: see HeroController::HasHeadroom
    float takeOffHeight = 0;  // the hero's height when the jump starts
};

struct JumpPlan {
    JumpKind kind = JumpKind::normal;
    float speedJump = 1;  // already multiplied by numSpeedAct
    float maxHeightJump = 5;
    bool kinematic = false;
    float timeLerpJump = 1;
    bool sneakerBonus = false;  // speedSneakerJump = 0.35 until landing
    bool resetFallPower = false, resetFallJumper = false;
    bool countForTasks = false;
    bool lanePullIn = false;  // a wide-track hero on an outer lane moves one lane in
    bool flight = false;      // trampoline, jetpack, cable or jet ball: clears underBridge too
};

JumpPlan ChooseJump(const JumpConditions& when, const HeroSettings& hero);

}  // namespace zentharo
