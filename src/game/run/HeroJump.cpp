// HeroController: the jump (kind, rise, top and hang), landing, and the roll with its halved box.
#include <algorithm>

#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace zentharo {

using platform::Vec3;

// Checks whether a jump may start, plays its sound, lets JumpHero set up the motion and then picks
// the clip. RunJumpHero does the actual rising in later frames.
void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play || Modules::lockControll) return;
    // A bounce back or a wall jump does not count as a running jump, so a new swipe up can break
    // out of either if the current clip allows it.
    const bool jumpRunning = !doneJumpHero && !mesStartBack && handleJumpSkisWall == 0;
    if (jumpRunning || !CheckAniAllowJump()) {
        // Remembers the refused swipe, 3 for a jump and 4 in MoveDown for a roll. JumpHero and an
        // accepted roll reset it to 0.
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    // Placed after the refusals, so a swipe that starts no jump does not advance the lesson.
    UpdateGuide(GuideAction::swipeUp);

    if (Modules::useBoat) {
        PlaySound(Modules::audioBoatJump);
        RunWorld::StopBoatSpray();
    } else if (Modules::useSkis) {
        const std::string own = RunWorld::BoardSound(skisNow.Get(), BoardSound::jump);
        PlaySound(own.empty() ? Modules::audioSkisJumpStart : own);
    } else if (Modules::usePower) {
        PlaySound(Modules::audioSneakerJump);
    } else {
        PlaySound(Modules::audioSwipeUp);
    }

    JumpHero(false);

    // Tested at take-off to choose the clip, and again in SetFallJumpHero at the top, where a late
    // catch can still set the flag.
    switch (Service<FlyCamService>().CatchFlyCamTest(*this)) {
        case FlyCamCatch::caught:
            Modules::flyCamCatch = true;
            CallAniNew(aniCatchFlyCam, TypeAniRun::jumpNormal, false, 1.5f, 0, -1);
            break;
        case FlyCamCatch::missed:
            CallAniNew(aniMissFlyCam, TypeAniRun::jumpNormal, false, 1.5f, 0, -1);
            RunWorld::PlayMissVoice(maleHero);
            break;
        case FlyCamCatch::none:
            PlayJumpClip();
            break;
    }
    statusHero = StatusHero::jump;
}

// Prepares a jump without moving the hero upwards: it ends a roll, gathers the conditions, has
// ChooseJump turn them into a plan and copies that into the fields RunJumpHero reads.
void HeroController::JumpHero(bool useWaterRamp) {
    DropSkisPending();
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;

    const Vec3 p = gameObject().position();
    // During a sideways move, a jump or a bounce the earlier point is kept, since numberLaneNew
    // may name a lane the hero has not reached.
    if (!mesStartMove && !mesStartJump && !mesStartBack)
        oldPointBefore = Vec3(LaneCentre(numberLaneNew), p.y, 0);

    auto* b = body();
    if (b) b->isKinematic = false;
    timeLerpJump = 1;
    // The normal hang timer restarts with each jump; the sneaker and jumper timers restart only
    // when the plan asks for it.
    countTimeFallNormal = 0;
    maxHeightJump = p.y + jumpNormalHeight;

    JumpConditions when;
    when.bonusLaunch =
        Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !Modules::useTemple;
    when.useJumper = Modules::useJumper;
    when.useRocket = Modules::useRocket;
    when.useCable = Modules::useCable;
    when.useJetBall = Modules::useJetBall;
    when.usePower = Modules::usePower;
    when.useWaterRamp = useWaterRamp;
    when.takeOffHeight = p.y;
    // The headroom rays only matter for a sneaker jump.
    when.headroom = (Modules::usePower && !useWaterRamp) ? HasHeadroom() : true;
    const JumpPlan plan = ChooseJump(when, *this);

    lastJumpKind = plan.kind;
    speedJump = plan.speedJump;
    maxHeightJump = plan.maxHeightJump;
    timeLerpJump = plan.timeLerpJump;
    if (b && plan.kinematic) b->isKinematic = true;
    // This extra speed lasts until HandleOnTerrain clears it on landing.
    if (plan.sneakerBonus) Modules::speedSneakerJump = 0.35f;
    if (plan.resetFallPower) countTimeFallPower = 0;
    if (plan.resetFallJumper) countTimeFallJumper = 0;
    if (plan.countForTasks) Service<TaskService>().CountJump();
    switch (plan.kind) {
        case JumpKind::bonus:
            Modules::startBonusRoad = false;
            OpenBonusOverlay();
            Modules::underBridge = false;
            break;
        case JumpKind::jumper:
            PlaySound(Modules::audioTrapoline);
            PlaySound(audioJumpJumper);
            break;
        case JumpKind::rocket:
            PlaySound(RunWorld::IsWingOrBroomJetpack() ? Modules::audioRocket : Modules::audioJetpackStart);
            break;
        case JumpKind::cable:
            PlaySound(Modules::audioCable);
            break;
        case JumpKind::jetBall:
            PlaySound(Modules::audioJetBall);
            break;
        default:
            break;
    }
    if (plan.flight) {
        Modules::underBridge = false;
        // A flight begun at lane 2 or -2, or further out, also starts a sideways move; from lanes
        // -1 to 1 the hero rises straight up.
        if (numberLaneNew >= 2)
            MoveHero(true);
        else if (numberLaneNew <= -2)
            MoveHero(false);
    }

    mesSwipeJump = true;
    doneJumpHero = false;
    // RunJumpHero sets the position itself during the rise, and gravity or interpolation would
    // work against it.
    if (b) {
        b->useGravity = false;
        b->interpolate = false;
    }
    addMoreMove = 0;
    mesStartJump = true;
    timeBeginJump = 1;
    if (!mesStartMove)
        RunWorld::SetTimeFollow(plan.flight ? timeLerpJump * gameObject().position().y : timeLerpJump);
}

// Runs the rise frame by frame while mesStartJump is set. At the top it keeps calling
// SetFallJumpHero, which counts the hang and finally clears the flag.
void HeroController::RunJumpHero() {
    if (!mesStartJump) return;
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    // Counted per frame, not per second: the rise slows over its first 50 frames.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    const float dt = DeltaTime();
    const Vec3 p = gameObject().position();
    const Vec3 top(p.x, maxHeightJump, 0);
    // The divisor grows from 1 to 1.5, so a speedJump of 12 slows to 8. The target keeps the
    // current x, leaving lane changes to the sideways move.
    const Vec3 next = platform::MoveTowards(p, top, speedJump / timeBeginJump * dt);
    gameObject().SetPosition(next);
    if (FlightActive() && next.y < maxHeightJump) {
        RunWorld::PitchCameraDown(0.5f * dt);
        RunWorld::SetTimeFollow(timeLerpJump * next.y);
    }
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (next.y == maxHeightJump) SetFallJumpHero();
}

// Called each frame at the top. Each early return holds the hero there for another frame, and only
// the last part lets go.
void HeroController::SetFallJumpHero() {
    if (Service<FlyCamService>().CatchFlyCamTest(*this) == FlyCamCatch::caught) Modules::flyCamCatch = true;
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (!mesStartBack) {
            BackHero(0.3f);
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    if (CheckFlightTimerRunning()) return;
    if (HandleBonusLaunch()) return;

    const float dt = DeltaTime();
    // The hang times run one after another, because each return keeps the later timers from
    // counting. A jumper time of 0.4 s and a normal time of 0.1 s hold the hero for about 0.5 s.
    if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
    }
    if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }

    // Hands the hero back to physics. The body is set to normal before the push, since a kinematic
    // body ignores forces.
    checkFalling = true;
    mesStartJump = false;
    SetRigibodyNormal();
    oldPointBefore = Vec3(LaneCentre(numberLaneNew), gameObject().position().y, 0);
    AddForceHero(5);
    // The items are removed only after the hang, because the checks above still read their flags.
    if (Modules::useJumper) RemoveJumperItem(true);
    if (Modules::useRocket) RemoveRocketItem(true);
    if (Modules::useCable) RemoveCableItem(true);
    if (Modules::useJetBall) RemoveJetBallItem(true);
    RunWorld::ResetTimeFollow();
}

// Landing clears what the jump left behind; doneJumpHero is what lets MoveUp accept the next jump.
void HeroController::HandleOnTerrain() {
    oldPointBefore = Vec3(LaneCentre(numberLaneNew), gameObject().position().y, 0);
    doneJumpHero = true;
    mesStartJump = false;
    checkFalling = false;
    Modules::speedSneakerJump = 0;
    RunWorld::ResetTimeFollow();
    statusHero = StatusHero::run;
}

// ---- roll --------------------------------------------------------------------------------

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play || Modules::lockControll) return;
    // Being in the air is no obstacle here: a roll may cut a jump short, and the push of 25 below,
    // against 5 for a normal fall, brings the hero down fast.
    if (isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    UpdateGuide(GuideAction::swipeDown);

    if (Modules::useBoat || IsHoverbikeNow()) {
        PlaySound(Modules::audioBoatSpeedUp);
    } else {
        const std::string own =
            Modules::useSkis ? RunWorld::BoardSound(skisNow.Get(), BoardSound::down) : std::string();
        PlaySound(own.empty() ? Modules::audioSwipeDown : own);
    }

    SetRigibodyNormal();
    AddForceHero(25);
    const bool onTrain = typeRunOn == "GroundTrain" || typeRunOn == "MonoTrain";
    Service<TaskService>().CountRoll(numberLaneNew, onTrain);

    PlayDownClip();
    ApplyDownBox(true);
    mesStartJump = false;
    isDown = true;
    // Set even if the hero is still in the air, so the cancelled jump does not make MoveUp refuse
    // the next swipe.
    doneJumpHero = true;
    addMoreMove = 0;

    // A roll during a wall jump or a bounce ends it at once: the hero snaps to the centre of the
    // old lane instead of sliding there.
    if (handleJumpSkisWall != 0 || mesStartBack) {
        handleJumpSkisWall = 0;
        mesStartBack = false;
        doneBackHero = true;
        numberLaneNew = numberLaneOld;
        Vec3 p = gameObject().position();
        p.x = LaneCentre(numberLaneOld);
        gameObject().SetPosition(p);
        stopMoveLeftRight = true;
    }
    Modules::flyCamCatch = false;

    if (Modules::useBoat) {
        Modules::speedBoatUp = 0.18f;
        RunWorld::PlaySpeedEffect();
        CancelInvoke("RemoveBoatSpeedUp");
        Invoke("RemoveBoatSpeedUp", 10);
        // The boat's roll hint is closed on the first use, and the saved flag records that it was
        // done.
        if (Modules::showDownBoat == 0) {
            Modules::showDownBoat = 1;
            RunWorld::SaveShowDownBoat();
            RunWorld::CloseGuideOverlay();
        }
    } else if (Modules::useSkis) {
        RunWorld::PlayBoardFlame(skisNow.Get());
    }
}

// Works from the original values, so repeated calls do not shrink the box further. Halving the
// centre along with the height keeps the bottom in place: height 2 centred at 1 spans 0 to 2, and
// halved it spans 0 to 1.
void HeroController::ApplyDownBox(bool down) {
    auto* box = myCollider.Get();
    if (!box) return;
    Vec3 scale = box->localScale();
    Vec3 centre = box->localPosition();
    scale.y = down ? originScaleY * 0.5f : originScaleY;
    centre.y = down ? originPointY * 0.5f : originPointY;
    box->SetLocalScale(scale);
    box->SetLocalPosition(centre);
}

// Does nothing and returns false when no roll is active, so JumpHero can call it every time.
// Otherwise the box is restored before the fall is judged, and that outcome is returned.
bool HeroController::ResetDown(bool addForce, bool checkDown) {
    if (!isDown) return false;
    ApplyDownBox(false);
    isDown = false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    return SetFallingAfterAction(addForce, checkDown);
}

}  // namespace zentharo
