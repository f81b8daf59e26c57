// HeroController: what a hit costs. A stumble brings the chaser one step closer and stops or
// slows the run for a while; at distance 0 the chaser catches the hero. A fatal hit ends the run
// with a death kind (its state, clip and the delay before the save-me offer), unless the
// hoverboard takes it: the board is lost, the track around the hero is cleared and the run goes
// on. The save-me offer itself is the dialog's; the hero opens it when the delay is over.
#include <cmath>

#include "game/run/HeroController.h"
#include "game/run/RunServices.h"
#include "game/run/RunWorld.h"
#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/CameraController.h"
#include "game/world/EnemyController.h"
#include "game/world/ItemInformation.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

void Haptic() {
    if (auto* engine = Modules::engine()) engine->device().Haptic(1);
}

bool IsTrackMarker(TypeItems kind) {
    return kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner ||
           kind == TypeItems::startBridge || kind == TypeItems::endBridge;
}

platform::Sequence WaitSaveMe(platform::ObjectRef heroObject, float delay, int death) {
    co_await platform::Seconds(delay);
    if (GameObject* o = heroObject.Get())
        if (auto* hero = o->GetComponent<HeroController>()) hero->SaveMeDue(death);
}

}  // namespace

void HeroController::ColliderObjectSlowSpeed(float moreSpeed) {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    // The distance is never stored below 0, and 0 or less is a catch: a crash that left it at 0
    // (a catch that only ended a bonus road) must not make the hero uncatchable.
    if (!Modules::useTemple && !Modules::useBoat)
        Modules::distanceEnemy(std::max(0, Modules::distanEnemy - 1));
    if (Modules::distanEnemy <= 0) {
        if (!Modules::useSkis) {
            ColliderWithBarrier(TypeFalling::policeCatch);
        } else {
            EndHoverboard();
            Modules::distanceEnemy(2);
            statusHero = StatusHero::run;
        }
    } else if (!FlightActive()) {
        Modules::speedAddMoreUse = Modules::speedSlowCollider + moreSpeed;
        CancelInvoke("UpdateFarEnemy");
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    RunWorld::PlayAudioClipFree(Modules::audioCollider);
    Haptic();
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    // One death per run: a second fatal contact of an ended run changes nothing.
    if (Modules::statusGame == StatusGame::stop || Modules::statusGame == StatusGame::over) return;
    if (Modules::useBoat) {
        typeDie = TypeFalling::backScene;
    } else if (typeDie == TypeFalling::policeCatch) {
        const auto hit = engine().physics().Raycast(RayOrigin(), Vec3(0, -1, 0));
        if (hit && hit->gameObject && hit->gameObject->CompareTag("WaterSurface")) {
            typeDie = TypeFalling::backScene;
            Modules::distanceEnemy(2);
        }
    }
    if (auto* stars = effectStunned.Get()) stars->SetActive(false);
    DropBoardAndBoat();
    if (Modules::useBonus) {
        SetDownBonusRoad(1, 0, true);
        return;
    }
    if (Modules::useTemple) {
        SetDownTempleRun(1, 0, true);
        return;
    }

    doneJumpHero = true;
    mesStartJump = false;
    usingNextGate = false;
    if (CameraController* camera = CameraController::Instance()) camera->SetObjectFollow(&gameObject());
    // The bounce back carries a hero hit off his lane back onto it. One already on his lane has
    // nowhere to go, and its end would replace the death clip with the side look.
    if (std::fabs(gameObject().position().x - oldPointBefore.x) > 1e-3f) HandleBackHero(1);
    Modules::speedBoatUp = 0;
    Modules::speedBuleArrow = 0;
    CancelInvoke();

    float delay = 1;
    switch (typeDie) {
        case TypeFalling::backScene:
            statusHero = StatusHero::fallB;
            CallAniNew(aniDieBackScene, TypeAniRun::dieBackScene, false, 1, 0, -1);
            RunWorld::SetTimeFollow(0.01f);
            delay = 2;
            break;
        case TypeFalling::back:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
            break;
        case TypeFalling::policeCatch:
            Service<TaskService>().CountCaught();
            statusHero = StatusHero::fallC;
            CallAniNew(aniDieCatch, TypeAniRun::dieCatch, false, 1, 0, -1);
            Modules::distanceEnemy(0);
            if (EnemyController* chaser = EnemyController::Instance()) chaser->SetNearFarPoint(false);
            delay = 3;
            break;
        case TypeFalling::front:
            statusHero = StatusHero::fallA;
            CallAniNew(aniDieFront, TypeAniRun::dieFront, false, 1, 0, -1);
            break;
    }

    if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
    Modules::statusGame = StatusGame::over;
    RunWorld::PlayDogAnim("Death", 1.5f, 0);
    ++deathCount_;
    saveMePending_ = true;
    StartSequence(WaitSaveMe(gameObject().ref(), delay, deathCount_));
    Service<RunFlowService>().UpdateScoreNow();
    Haptic();
}

void HeroController::SaveMeDue(int death) {
    if (death != deathCount_ || !saveMePending_) return;
    ShowBoxSaveMe();
}

void HeroController::ShowBoxSaveMe() {
    saveMePending_ = false;
    if (Modules::statusGame != StatusGame::over) return;
    GameObject* dialog = Modules::mesSaveMeBox.Get();
    if (!dialog) return;
    dialog->SetActive(true);
    if (auto* animator = dialog->GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
    // The dialog shows its buy button, hides the other one, and starts its count at 5 with the
    // ring full.
    dialog->SendMessage("StartShowMessage");
}

void HeroController::ShowPanelCrack() {
    GameObject* crack = Modules::panelCrackGlass.Get();
    if (!crack || crack->activeSelf()) return;
    crack->SetActive(true);
    RunWorld::PlayAudioClipFree(Modules::audioBrokenGlass);
    RunWorld::ResetTimeFollow();
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, -1);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    if (GameObject* overlay = Modules::panelBGEffectBonus.Get()) overlay->SetActive(false);
    CancelInvoke();
}

void HeroController::RebornSkis(bool resetLane) {
    RunWorld::PlayAudioClipFree(Modules::audioParColSkis);
    ClearAround(Modules::rangeReborn * Modules::speedGame);
    // The cleared barriers are out of the way: a bounce back must not find them again once the
    // board is gone.
    listCollCheck.clear();
    EndHoverboard();
    Modules::distanceEnemy(2);
    statusHero = StatusHero::run;
    if (resetLane) {
        numberLaneOld = numberLaneNew = 0;
        Vec3 p = gameObject().position();
        p.x = 0;
        gameObject().SetPosition(p);
        oldPointBefore = p;
    }
}

void HeroController::ClearAround(float radius) {
    if (radius <= 0) return;
    std::vector<platform::ObjectRef> toHide;
    for (platform::Collider* collider : engine().physics().OverlapSphere(gameObject().position(), radius)) {
        GameObject& part = collider->gameObject();
        if (part.IsChildOf(&gameObject())) continue;
        if (auto* info = part.GetComponentInParent<BarrierInformation>()) {
            GameObject* root = info->parentBarrier ? info->parentBarrier.Get() : &info->gameObject();
            const auto* rootInfo = root ? root->GetComponent<BarrierInformation>() : nullptr;
            if (info->neverDestroy || (rootInfo && rootInfo->neverDestroy)) continue;
            if (auto* barrier = part.GetComponentInParent<BarrierController>()) {
                barrier->ResetBarrier();
                toHide.emplace_back(&barrier->gameObject());
            } else if (root) {
                toHide.emplace_back(root);
            }
        } else if (auto* item = part.GetComponentInParent<ItemInformation>()) {
            if (IsTrackMarker(item->typeItem)) continue;
            item->ResetItem();
            toHide.emplace_back(&item->gameObject());
        }
    }
    for (const platform::ObjectRef& ref : toHide)
        if (GameObject* o = ref.Get()) o->SetActive(false);
}

// The board's end as far as the contact rules need it; its timer panel and model are the
// power-up rules'.
void HeroController::EndHoverboard() {
    if (!Modules::useSkis) return;
    Modules::useSkis = false;
    Modules::speedPercentSkis = 0;
    if (typeAniRun == TypeAniRun::runSkis)
        typeAniRun = TypeAniRun::runNormal;
    else if (typeAniRun == TypeAniRun::runSkisMagnet)
        typeAniRun = TypeAniRun::runMagnet;
    if (GameObject* board = skisNow.Get()) board->SetActive(false);
}

void HeroController::DropBoardAndBoat() {
    EndHoverboard();
    Modules::useBoat = false;
}

}  // namespace zentharo
