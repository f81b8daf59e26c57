/*
 * Applies the speed rules directly to the shared values in Modules. UpdateSpeedGameNow has to run
 * before FrameDistance in a frame, because the distance is taken from the speedGameNow it stores.
 */
#include "game/world/SpeedModel.h"

#include "game/state/Modules.h"

namespace zentharo {

bool SpeedModel::UpdateSpeedMap(float stepSpeedMove) {
    if (Modules::statusGame != StatusGame::play) return true;
    // Tested before adding, so the speed may pass the cap by up to one step: with cap 20 and step
    // 0.5, 20 becomes 20.5, and the next call clamps it to 20 and returns false.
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
        // Bonuses are shares of the base speed, added and not compounded: 10 with shares of 0.2
        // and skis gives 10 + 2 + 1.8 = 13.8.
        now = s +
              s * (Modules::speedBuleArrow + Modules::speedSneakerJump + Modules::speedBoatUp +
                   Modules::speedPercentJetpack + Modules::speedPercentHero + Modules::speedPercentSkis) +
              (Modules::useSkis ? s * 0.18f : 0.0f);
        if (now > Modules::maxSpeedGame) now = Modules::maxSpeedGame;
    }
    Modules::speedGameNow = now;
    return now;
}

float SpeedModel::FrameDistance(float numEditSpeed, float frameTime) {
    return numEditSpeed * Modules::speedGameNow * Modules::speedAddMoreUse * frameTime;
}

bool SpeedModel::CheckSpeedMarks(int& indexMarkPoint) {
    struct Mark {
        float score;
        float factor;
    };
    static constexpr Mark kMarks[] = {{100000, 1.1f}, {250000, 1.1f}, {500000, 1.05f}};
    if (indexMarkPoint < 0 || indexMarkPoint >= 3) return false;
    const Mark& mark = kMarks[indexMarkPoint];
    if (Modules::scorePlayer < mark.score) return false;
    Modules::maxSpeedGame *= mark.factor;
    ++indexMarkPoint;
    return true;
}

}  // namespace zentharo
