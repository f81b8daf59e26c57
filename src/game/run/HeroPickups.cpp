// HeroController: touching a pick-up or a track trigger, and the coin and key values.
#include "game/lang/LangText.h"
#include "game/run/HeroController.h"
#include "game/run/RunWorld.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/ItemInformation.h"
#include "game/world/OpenChestTemple.h"
#include "game/world/TrapController.h"
#include "game/world/WorldServices.h"
#include "game/world/pickups/CoinValue.h"
#include "game/world/pickups/GateCameraBack.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/MoveToMagnet.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace zentharo {

using platform::GameObject;
using platform::Vec3;

namespace {

// The bone a trap closes on, when the character has one.
constexpr const char* kTrapBone = "BoneTrap";
constexpr float kWaterSplashY = -2.8f;
constexpr int kBonusCoins = 0;
constexpr const char* kDroneTag = "FlyCam";

// Moves the hero across onto the item; it keeps its height and stays at z = 0.
void MoveOnto(GameObject& hero, const GameObject& item) {
    Vec3 p = hero.position();
    p.x = item.position().x;
    hero.SetPosition(p);
}

// The balloon the hero rides: a copy of the touched one, carried where it was touched.
void TakeBalloon(HeroController& hero, GameObject& balloon) {
    platform::Scene& scene = balloon.scene();
    if (GameObject* old = hero.myHotAirBalloon.Get()) scene.Destroy(old);
    GameObject* copy = scene.Instantiate(balloon, balloon.position(), balloon.rotation(), nullptr);
    copy->SetParent(&hero.gameObject(), true);
    for (platform::Collider* collider : copy->GetComponents<platform::Collider>())
        collider->SetEnabled(false);
    if (auto* info = copy->GetComponent<ItemInformation>()) info->SetEnabled(false);
    copy->SetActive(true);
    hero.myHotAirBalloon = copy;
}

}  // namespace

void HeroController::OnTriggerEnter(platform::Collider& other) {
    GameObject& object = other.gameObject();
    GameObject& self = gameObject();
    if (object.CompareTag("WaterTemple")) {
        if (GameObject* splash = Modules::parWaterDown.Get()) {
            const Vec3 at(self.position().x, kWaterSplashY, self.position().z);
            engine().scene().Instantiate(*splash, at, platform::kIdentityQuat, nullptr)->SetActive(true);
        }
    }
    if (Modules::statusGame != StatusGame::play) return;
    auto* item = object.GetComponent<ItemInformation>();
    // Without an item this may be the drone: touched during the catching jump, it is caught.
    if (!item) {
        if (object.CompareTag(kDroneTag)) CatchFlyCam();
        return;
    }
    const TypeItems kind = item->typeItem;
    HighItemsController* pools = HighItemsController::Instance();

    switch (kind) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            MoveOnto(self, object);
            break;
        case TypeItems::balloon:
            MoveOnto(self, object);
            TakeBalloon(*this, object);
            item->ResetItem();
            object.SetActive(false);
            return RunFunctionItem(kind, object.position().x, false);
        case TypeItems::challenge:
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            break;
        case TypeItems::nextGate:
            if (item->pointFllow && !usingNextGate) return GateCameraBack::StartOn(self);
            return RunFunctionItem(kind, object.position().x, false);
        case TypeItems::startTunner:
            return RunWorld::SetAllowHoverbike(false);
        case TypeItems::endTunner:
            return RunWorld::SetAllowHoverbike(true);
        case TypeItems::trap:
            if (GameObject* bone = Modules::GetChildObject(&self, kTrapBone))
                if (auto* trap = object.GetComponentInParent<TrapController>()) trap->SetTrapPlay(bone);
            return;
        case TypeItems::chestTemple: {
            Service<TaskService>().HandleTask(89, 1, 5);
            Service<TaskService>().HandleTask(96, 1, 15);
            Vec3 p = self.position();
            p.x = object.position().x;
            self.SetPosition(p);
            if (auto* chest = object.GetComponentInParent<OpenChestTemple>()) chest->StartOpen();
            return SetDownTempleRun(2, 4, false);
        }
        case TypeItems::startBridge:
            Modules::underBridge = true;
            return;
        case TypeItems::endBridge:
            Modules::underBridge = false;
            return;
        case TypeItems::endBag: {
            SetDoneBag();
            const int reward = engine().random().Range(200, 500);
            Service<RewardService>().BonusMissionsChallenge(kBonusCoins,
                                                            lang::LangText("playDeliveryComplete"), reward);
            engine().scene().Destroy(&object);
            return;
        }
        default:
            break;
    }

    // The common path.
    const Vec3 at = object.position();
    if (kind == TypeItems::boomTNT) {
        if (pools) pools->PlayEffectBoom(at);
    } else if (kind == TypeItems::coin) {
        // A coin on its way to a magnet, or not revealed yet, is not the hero's to take.
        if (object.GetComponent<MoveToMagnet>() || !item->ModelShown()) return;
        if (pools) pools->PlayEffectEatCoins(at);
    } else if (kind == TypeItems::spinWheel) {
        if (pools) pools->PlayEffectEatItems(at, false);
        ModulesSound::PlayAudioClipFree(Modules::audioPickSpinWheel, false);
    } else if (pools) {
        pools->PlayEffectEatItems(at, true);
    }
    item->ResetItem();
    // Pads and ramps stay where they are for the next runner through.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus && kind != TypeItems::waterRamp)
        object.SetActive(false);
    RunFunctionItem(kind, at.x, false);
}

void HeroController::TakeCoinOrKey(TypeItems codeItem) {
    if (codeItem == TypeItems::coin)
        AddCoinToRun(CoinTaken::touched);
    else if (codeItem == TypeItems::key)
        AddKeyToProfile();
}

}  // namespace zentharo
