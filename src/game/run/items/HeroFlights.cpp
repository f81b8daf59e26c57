// HeroController: the flights. A jetpack, cable ride or jet ball lifts the hero to its flight
// height, doubles the track's speed and holds the hero up there while its timer panel runs; a
// trampoline throws the hero to the same height at a fixed base speed and lets it fall after its
// hang. Only one flight is active at a time; a hoverboard's model is hidden for the flight and
// the board rides on afterwards; a boat ride ends.
#include <cmath>

#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/run/items/Equipment.h"
#include "game/run/items/ItemRules.h"
#include "game/run/items/ModulesItems.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/state/Modules.h"
#include "game/world/pickups/ModulesModels.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The mode a flight returns to: on foot or on a board, with or without the magnet.
TypeAniRun GroundMode() {
    if (Modules::useSkis) return Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    return Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

TypeAniRun FlightMode(TypeAniRun plain, TypeAniRun magnet) {
    return Modules::useMagnet ? magnet : plain;
}

}  // namespace

void HeroController::StartFlightItem(TypeItems kind, float pointXItems) {
    switch (kind) {
        case TypeItems::jetpack: {
            CommonItemTasks();
            items::ReportTasks(items::kJetpackTasks);
            GameObject* jetpack = myJetpack ? myJetpack.Get() : equipment::EffectiveJetpack();
            if (!jetpack) jetpack = Modules::itemRocket.Get();
            if (!Modules::useRocket) Attach(jetpack, "Rocket");
            const JetpackController* record = equipment::JetpackOf(jetpack);
            Modules::speedPercentJetpack = record ? record->speedPercent : 0;
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy(2);
            Modules::useRocket = true;
            ModulesItems::SetPanelShowItem(TypeItems::jetpack, ModulesItems::IconItem(3));
            CreateEffectItemFly(1);
            JumpHero(false);
            SetAniAddRocket();
            break;
        }
        case TypeItems::hoverbike:
            CommonItemTasks();
            if (!Modules::useCable) Attach(Modules::itemCable.Get(), "Cable");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy(2);
            Modules::useCable = true;
            ModulesItems::SetPanelShowItem(TypeItems::hoverbike, ModulesItems::IconItem(5));
            CreateEffectItemFly(1);
            JumpHero(false);
            SetAniAddCable();
            break;
        case TypeItems::jetball:
            if (!Modules::useJetBall) Attach(Modules::itemJetBall.Get(), "JetBall");
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy(2);
            Modules::useJetBall = true;
            ModulesItems::SetPanelShowItem(TypeItems::jetball, ModulesItems::IconItem(6));
            CreateEffectItemFly(1);
            JumpHero(false);
            SetAniAddJetBall();
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy(2);
            Modules::useJumper = true;
            CreateEffectItemFly(-1.2f);
            JumpHero(false);
            SetAniAddJumper();
            Service<FlyCamService>().HideFlyCam();
            break;
        default:
            break;
    }
}

void HeroController::CreateEffectItemFly(float factor) {
    if (factor >= 0) {
        Modules::speedAddMoreUse = Modules::speedAddUseRocket * factor;
        if (oldSpeedRun != -1) {
            Modules::speedGame = oldSpeedRun;
            oldSpeedRun = -1;
        }
    } else {
        Modules::speedAddMoreUse = 1;
        // A second trampoline before the first one's end keeps the speed saved by the first:
        // saving the trampoline's own speed would lose the run's.
        if (oldSpeedRun == -1) oldSpeedRun = Modules::speedGame;
        Modules::speedGame = std::fabs(factor);
    }
    RunWorld::PlaySpeedEffect();
    if (auto* box = myCollider.Get()) {
        platform::Vec3 scale = box->localScale();
        scale.x = 2 * originScaleX;
        box->SetLocalScale(scale);
    }
}

void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1;
    if (oldSpeedRun != -1) {
        Modules::speedGame = oldSpeedRun;
        oldSpeedRun = -1;
    }
    if (Modules::speedBoatUp <= 0 && Modules::speedBuleArrow <= 0) RunWorld::StopSpeedEffect();
    if (auto* box = myCollider.Get()) {
        platform::Vec3 scale = box->localScale();
        scale.x = originScaleX;
        box->SetLocalScale(scale);
    }
}

void HeroController::LeaveGroundFor(std::initializer_list<TypeItems> endedPanels) {
    for (TypeItems kind : endedPanels) RemoveProgress(kind, true);
    if (Modules::useBoat) RemoveSkisItem(false, false);
    // The board rides on under the flight, out of sight.
    if (!Modules::useSkis) return;
    if (GameObject* board = skisNow.Get(); board && board->activeSelf()) {
        board->SetActive(false);
        skisHide = board;
    }
}

void HeroController::SetAniAddRocket() {
    LeaveGroundFor({TypeItems::hoverbike, TypeItems::jetball});
    ModulesModels::RemoveModelUseItem(&gameObject(), "Cable");
    ModulesModels::RemoveModelUseItem(&gameObject(), "JetBall");
    typeAniRun = FlightMode(TypeAniRun::runRocket, TypeAniRun::runRocketMagnet);
    SetAniRunBasic();
}

void HeroController::SetAniAddCable() {
    LeaveGroundFor({TypeItems::jetpack, TypeItems::jetball});
    ModulesModels::RemoveModelUseItem(&gameObject(), "Rocket");
    ModulesModels::RemoveModelUseItem(&gameObject(), "JetBall");
    typeAniRun = FlightMode(TypeAniRun::runCable, TypeAniRun::runCableMagnet);
    SetAniRunBasic();
}

void HeroController::SetAniAddJetBall() {
    LeaveGroundFor({TypeItems::jetpack, TypeItems::hoverbike});
    ModulesModels::RemoveModelUseItem(&gameObject(), "Rocket");
    ModulesModels::RemoveModelUseItem(&gameObject(), "Cable");
    typeAniRun = FlightMode(TypeAniRun::runJetBall, TypeAniRun::runJetBallMagnet);
    SetAniRunBasic();
}

void HeroController::SetAniAddJumper() {
    LeaveGroundFor({TypeItems::jetpack, TypeItems::hoverbike, TypeItems::jetball});
    // The flights in the air end at once. Their flags and models go; the flight effect does not,
    // since the trampoline has just set its own (their end would put back the speed it saved).
    if (Modules::useCable) {
        Modules::useCable = false;
        ModulesModels::RemoveModelUseItem(&gameObject(), "Cable");
    }
    if (Modules::useRocket) {
        Modules::useRocket = false;
        Modules::speedPercentJetpack = 0;
        ModulesModels::RemoveModelUseItem(&gameObject(), "Rocket");
    }
    if (Modules::useJetBall) {
        Modules::useJetBall = false;
        ModulesModels::RemoveModelUseItem(&gameObject(), "JetBall");
    }
    typeAniRun = TypeAniRun::runJumper;
    CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1, 0, -1);
    ResetDown(false, true);
}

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
    Modules::UpdateSpeedScoreBooster();
    if (Modules::speedBoatUp <= 0 && Modules::speedBuleArrow <= 0 && !FlightActive())
        RunWorld::StopSpeedEffect();
    if (auto* box = myCollider.Get()) {
        platform::Vec3 scale = box->localScale();
        scale.x = originScaleX;
        box->SetLocalScale(scale);
    }
    if (useBag)
        if (GameObject* carry = bagModelCarry.Get()) carry->SetActive(true);
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::speedPercentJetpack = 0;
    ModulesModels::RemoveModelUseItem(&gameObject(), "Rocket");
    EndFlight(setAni, aniFallRocket, TypeAniRun::fallRocket);
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    ModulesModels::RemoveModelUseItem(&gameObject(), "Cable");
    EndFlight(setAni, aniFallCable, TypeAniRun::fallCable);
}

void HeroController::RemoveJetBallItem(bool setAni) {
    Modules::useJetBall = false;
    ModulesModels::RemoveModelUseItem(&gameObject(), "JetBall");
    EndFlight(setAni, aniFallJetBall, TypeAniRun::fallJetBall);
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    EndFlight(setAni, aniFallJumper, TypeAniRun::fallJumper);
}

bool HeroController::CheckFlightTimerRunning() {
    struct Flight {
        bool on;
        TypeItems kind;
    };
    const Flight flights[] = {{Modules::useRocket, TypeItems::jetpack},
                              {Modules::useCable, TypeItems::hoverbike},
                              {Modules::useJetBall, TypeItems::jetball}};
    for (const Flight& f : flights)
        if (f.on && ModulesItems::FindPanelShowItem(f.kind)) return true;
    return false;
}

}  // namespace zentharo
