/*
 * Turns the state at take-off into one JumpPlan holding the numbers of a single jump. ChooseJump
 * walks a fixed order of cases and the first that holds fills the plan; fields a case leaves alone
 * keep the defaults of JumpPlan. Nothing outside the two arguments is read or changed, so equal
 * input gives an equal plan.
 */
#include "game/run/JumpKinds.h"

namespace zentharo {

std::string_view JumpKindName(JumpKind kind) {
    switch (kind) {
        case JumpKind::bonus:
            return "bonus";
        case JumpKind::jumper:
            return "jumper";
        case JumpKind::rocket:
            return "rocket";
        case JumpKind::cable:
            return "cable";
        case JumpKind::jetBall:
            return "jetBall";
        case JumpKind::normal:
            return "normal";
        case JumpKind::power:
            return "power";
        case JumpKind::powerLow:
            return "powerLow";
    }
    return "?";
}

JumpPlan ChooseJump(const JumpConditions& when, const HeroSettings& hero) {
    JumpPlan plan;
    const float act = hero.numSpeedAct;
    // Shared by the four item flights. The height goes in as an absolute top, without
    // takeOffHeight, and the lag is a parameter because the jumper uses 0.015 and the other three
    // 0.02.
    auto flight = [&](JumpKind kind, float speed, float height, float lag) {
        plan.kind = kind;
        plan.speedJump = speed * act;
        plan.maxHeightJump = height;
        plan.kinematic = true;
        plan.timeLerpJump = lag;
        plan.lanePullIn = true;
        plan.flight = true;
    };
    if (when.bonusLaunch) {
        plan.kind = JumpKind::bonus;
        plan.speedJump = hero.speedJumpBonus * act;
        plan.maxHeightJump = hero.jumpBonusHeight;
        plan.kinematic = true;
        plan.timeLerpJump = 0.02f;
    } else if (when.useJumper) {
        flight(JumpKind::jumper, hero.speedJumpJumper, hero.jumpJumperHeight, 0.015f);
        plan.resetFallJumper = true;
    } else if (when.useRocket) {
        flight(JumpKind::rocket, hero.speedJumpRocket, hero.jumpRocketHeight, 0.02f);
    } else if (when.useCable) {
        flight(JumpKind::cable, hero.speedJumpCable, hero.jumpCableHeight, 0.02f);
    } else if (when.useJetBall) {
        flight(JumpKind::jetBall, hero.speedJumpJetBall, hero.jumpJetBallHeight, 0.02f);
    } else if (!when.usePower && !when.useWaterRamp) {
        plan.kind = JumpKind::normal;
        plan.speedJump = hero.speedJumpNormal * act;
        // The top is measured from the take-off: at height 2 with jumpNormalHeight 3 the plan says
        // 5.
        plan.maxHeightJump = when.takeOffHeight + hero.jumpNormalHeight;
        plan.countForTasks = true;
    } else if (when.usePower && when.headroom && !when.useWaterRamp) {
        // A water ramp forces a normal-height jump even on sneakers with headroom.
        plan.kind = JumpKind::power;
        plan.speedJump = hero.speedJumpPower * act;
        plan.maxHeightJump = when.takeOffHeight + hero.jumpPowerHeight;
        plan.timeLerpJump = 0.5f;
        plan.sneakerBonus = true;
        plan.resetFallPower = true;
        plan.countForTasks = true;
    } else {
        // Reached by a water ramp, with or without usePower, or by usePower without headroom.
        // Speed and height are those of the normal jump, the sneaker fields are still set, and
        // timeLerpJump stays at its default of 1 instead of 0.5.
        plan.kind = JumpKind::powerLow;
        plan.speedJump = hero.speedJumpNormal * act;
        plan.maxHeightJump = when.takeOffHeight + hero.jumpNormalHeight;
        plan.sneakerBonus = true;
        plan.resetFallPower = true;
        plan.countForTasks = true;
    }
    return plan;
}

}  // namespace zentharo
