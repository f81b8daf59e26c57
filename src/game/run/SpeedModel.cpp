/*
 * Turns a slowly growing base speed into the frame's speed with bonuses, then into distance. The
 * stages share the Modules statics, so UpdateSpeedGameNow has to run before FrameDistance for the
 * distance to follow the current base speed.
 */
#include "game/run/SpeedModel.h"

#include <algorithm>

#include "game/state/Modules.h"

namespace zentharo {

bool SpeedModel::UpdateSpeedMap() const {
    // Outside play the speed holds, but true keeps the schedule ticking until play resumes.
    if (Modules::statusGame != StatusGame::play) return true;
    if (Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return false;
    }
    Modules::speedGame += stepSpeedMove;
    return true;
}

float SpeedModel::UpdateSpeedGameNow(bool runFront) {
    const float s = Modules::speedGame;
    float now = s;
    if (runFront) {
        // Each bonus is a fraction of the base and they add, not compound: with s = 1, bonuses of
        // 0.1 and 0.2 give 1.3.
        now = s + s * Modules::speedBuleArrow + s * Modules::speedSneakerJump + s * Modules::speedBoatUp +
              s * Modules::speedPercentJetpack + s * Modules::speedPercentHero + s * Modules::speedPercentSkis;
        if (Modules::useSkis) now += 0.18f * s;
        now = std::min(now, Modules::maxSpeedGame);
    }
    Modules::speedGameNow = now;
    return now;
}

float SpeedModel::FrameDistance(float frameTime) const {
    return numEditSpeed * Modules::speedGameNow * Modules::speedAddMoreUse * frameTime;
}

bool SpeedModel::CheckSpeedMarks() {
    struct Mark { float score; float factor; };
    static constexpr Mark kMarks[] = {{100000, 1.1f}, {250000, 1.1f}, {500000, 1.05f}};
    if (indexMarkPoint >= 3 || Modules::scorePlayer < kMarks[indexMarkPoint].score) return false;
    Modules::maxSpeedGame *= kMarks[indexMarkPoint].factor;
    ++indexMarkPoint;
    return true;
}

void TrackSpeed::ResetSpeedMap() {
    speed.indexMarkPoint = 0;
    // Without the cancel, a reset during growth would leave two chains of steps running.
    CancelInvoke("UpdateSpeedMap");
    Invoke("UpdateSpeedMap", speed.timeChangeSpeed);
}

void TrackSpeed::UpdateSpeedMap() {
    if (speed.UpdateSpeedMap()) Invoke("UpdateSpeedMap", speed.timeChangeSpeed);
}

std::span<const platform::NamedOp> TrackSpeed::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(TrackSpeed, UpdateSpeedMap)};
    return ops;
}

}  // namespace zentharo
