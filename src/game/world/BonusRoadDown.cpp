/*
 * Takes a road tile through dip, rise and fall as a chain of flags: a hero collision sets the
 * first, RunPhases hands over to the second, and a delayed call by name to StartTrap sets the
 * third. OnEnable rewinds flags, timers and position and cancels a pending StartTrap, so a fall
 * scheduled on an earlier pass cannot hit a reused tile.
 */
#include "game/world/BonusRoadDown.h"

#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

std::span<const platform::NamedOp> BonusRoadDown::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(BonusRoadDown, StartTrap)};
    return ops;
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
    if (GameObject* moved = parentTran.Get()) {
        if (!homeKnown_) {
            home_ = moved->localPosition();
            homeKnown_ = true;
        } else {
            moved->SetLocalPosition(home_);
        }
    }
}

// A tile made by code has its moved object named only after it came alive.
void BonusRoadDown::Start() {
    if (GameObject* moved = parentTran.Get(); moved && !homeKnown_) {
        home_ = moved->localPosition();
        homeKnown_ = true;
    }
}

void BonusRoadDown::OnCollisionEnter(const platform::Collision& collision) {
    if (statusRun || collision.layer != engine().scene().LayerId("ZQT-Hero")) return;
    // A lost roll leaves statusRun false, so a later touch rolls again.
    if (engine().random().Range(0, 100) >= percentPlay) return;
    statusRun = true;
    runStart = 0;
    startRunStart = true;
}

void BonusRoadDown::StartTrap() {
    startRunTrap = true;
    runTrap = 0;
}

void BonusRoadDown::Update() {
    RunPhases(engine().time().deltaTime());
}

void BonusRoadDown::Move(float dy) {
    if (GameObject* moved = parentTran.Get()) moved->Translate(platform::Vec3(0, dy, 0));
}

// With the default values the dip of 16 * 0.2 = 3.2 is matched by the rise of 8 * 0.4 = 3.2, up to
// frame rounding, and the fall then covers about 70 * 2 = 140.
void BonusRoadDown::RunPhases(float frameTime) {
    if (startRunStart) {
        if (runStart < timeDownStart) {
            Move(-speedDownStart * frameTime);
            runStart += frameTime;
        } else {
            runEnd = 0;
            startRunStart = false;
            startRunEnd = true;
        }
    } else if (startRunEnd) {
        if (runEnd < timeDownEnd) {
            Move(speedDownEnd * frameTime);
            runEnd += frameTime;
        } else {
            // No phase flag is set during the pause, so the tile rests until StartTrap.
            startRunEnd = false;
            Invoke("StartTrap", engine().random().Range(timeFall.x, timeFall.y));
        }
    } else if (startRunTrap) {
        // startRunTrap stays set after the time runs out, so GetStatusTrap keeps reporting the
        // fallen tile until the next activation.
        if (runTrap < timeDownTrap) {
            Move(-speedDownTrap * frameTime);
            runTrap += frameTime;
        }
    }
}

}  // namespace zentharo
