// HeroController: the hooks of the power-ups, rides and the flying camera that the hero's
// movement calls. Each keeps the small part the movement relies on (flags, the running mode, the
// tutorial gate); the power-up and flying-camera rules fill in the rest here.
#include "game/run/HeroController.h"
#include "game/run/RunHooks.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

// The mode a flight returns to: on foot or on a board, with or without the magnet.
TypeAniRun GroundMode() {
    if (Modules::useSkis) return Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    return Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

}  // namespace

void HeroController::UseSkis() {
    if (!GuideAllowsHoverboard()) return;
    if (Modules::statusGame != StatusGame::play || Modules::lockControll || Modules::useBonus ||
        Modules::useTemple || Modules::useBoat || !CheckAniAllowSkis() || Modules::totalSkis < 1)
        return;
    UpdateGuide(GuideAction::useHoverboard);
    Modules::useSkis = true;
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    else if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, -1);
    ResetDown(false, false);
}

void HeroController::CallBoats() {}

void HeroController::SetDownBonusRoad(int, float, bool) {}

void HeroController::SetDownTempleRun(int, float, bool) {}

void HeroController::EndFlight(bool setAni, const ClipList& fall, TypeAniRun fallKind) {
    if (setAni) {
        CallAniNew(fall, fallKind, false, 1, 0, -1);
        typeAniRun = GroundMode();
    }
    Modules::speedAddMoreUse = 1;
    if (oldSpeedRun != -1) {
        Modules::speedGame = oldSpeedRun;
        oldSpeedRun = -1;
    }
    if (auto* box = myCollider.Get()) {
        platform::Vec3 scale = box->localScale();
        scale.x = originScaleX;
        box->SetLocalScale(scale);
    }
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::speedPercentJetpack = 0;
    EndFlight(setAni, aniFallRocket, TypeAniRun::fallRocket);
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    EndFlight(setAni, aniFallCable, TypeAniRun::fallCable);
}

void HeroController::RemoveJetBallItem(bool setAni) {
    Modules::useJetBall = false;
    EndFlight(setAni, aniFallJetBall, TypeAniRun::fallJetBall);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    EndFlight(setAni, aniFallJumper, TypeAniRun::fallJumper);
}

void HeroController::UseDoubleCoin() { Modules::useDouble = true; }

void HeroController::DropSkisPending() {}

bool HeroController::CheckFlightTimerRunning() { return false; }

bool HeroController::HandleBonusLaunch() {
    if (Modules::statusGame != StatusGame::bonusEffect || overBonusRoad || Modules::useTemple) return false;
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        mesStartMove = false;
        mesStartBack = false;
        doneBackHero = true;
        hideMeshBonus = false;
    }
    return true;
}

void HeroController::OpenBonusOverlay() {}

void HeroController::RunFlyBalloon() {}

void HeroController::FlyBalloon() {}

void HeroController::RunFlyCam() {}

void HeroController::CheckFinishTakeBag() {
    if (auto* give = bagModelGive.Get()) give->SetActive(false);
    if (auto* carry = bagModelCarry.Get()) carry->SetActive(true);
    Modules::lockControll = false;
    takeBag = false;
}

void HeroController::ShowSkisHidden() {
    if (auto* board = skisHide.Get()) {
        board->SetActive(true);
        skisHide = {};
    }
}

}  // namespace zentharo
