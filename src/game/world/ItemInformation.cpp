/*
 * Runs one pass of a track item. CallStart puts it through a chain of gates and arms it by setting
 * startNow; Update then spins, moves, sounds and retires it, and UpdateShowItems turns a hidden
 * model on when the hero is close. ResetItem disarms it, so CallStart has to run again before
 * Update does anything. The gates read the shared run state in Modules, and both CallStart and
 * ResetItem can also be called by name through NamedOps.
 */
#include "game/world/ItemInformation.h"

#include <cmath>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/Looks.h"
#include "game/world/WorldServices.h"
#include "game/world/pickups/CheckUsingDouble.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/MoveToMagnet.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The jumper is not counted here: UpdateShowItems tests it separately, so it lets air items appear
// without holding back ground coins.
bool Flying() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

}  // namespace

void ItemInformation::Hide() {
    gameObject().SetActive(false);
}

// The gates come before the roll, so an item they hide starts neither objectOther nor objectMore.
void ItemInformation::CallStart() {
    GameObject& self = gameObject();
    if (Modules::useTakeBag && typeItem != TypeItems::endBag) return Hide();
    if (Modules::gameGuide == "YES" && typeItem != TypeItems::trap && typeItem != TypeItems::playAudio)
        return Hide();
    if (Modules::statusGame != StatusGame::play && typeItem != TypeItems::playAudio) {
        const StatusGame s = Modules::statusGame;
        // useBonus splits the bonusEffect state: without it the take-off distance applies, with it
        // the item passes this gate at any distance.
        const bool takeOffState = s == StatusGame::menu || s == StatusGame::start ||
                                  s == StatusGame::flyScene ||
                                  (s == StatusGame::bonusEffect && !Modules::useBonus);
        if (takeOffState) {
            // Items under the take-off stretch of a new run stay hidden.
            if (!(self.position().z > Modules::rangeTakeOff + std::abs(speedMove) * 100)) return Hide();
        } else if (s != StatusGame::bonusEffect) {
            return Hide();
        }
    }
    // Air items are not refused when there is no flight; they start with their model off and wait
    // in UpdateShowItems.
    if (Flying() && !heightItem && typeItem != TypeItems::trap && typeItem != TypeItems::endBag)
        return Hide();
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return Hide();
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return Hide();

    // With percentShow 30, rolls 0 to 29 show the item and start objectMore, while 30 and up hide
    // it and start objectOther.
    const int r = engine().random().Range(0, 100);
    if (r >= percentShow) {
        CallStartObject(objectOther);
        return Hide();
    }
    CallStartObject(objectMore);
    bool hideSelf = false;
    if (typeItem == TypeItems::coin || heightItem) {
        for (GameObject* child : self.children()) child->SetActive(false);
        checkShowItems = true;
    }
    if (typeItem == TypeItems::chestTemple) self.SendMessage("ResetChest");
    if (typeItem == TypeItems::challenge) {
        const size_t collected = Modules::listTextColect.size();
        GameObject* model = nullptr;
        // The number of letters collected is also the index of the next one: with 2 collected, the
        // token takes listTextRequire[2], the third letter.
        indexText = static_cast<int>(collected);
        if (collected < Modules::listTextRequire.size()) {
            valueText = Modules::listTextRequire[collected];
            for (const auto& entry : Modules::listChallenge)
                if (entry.value == valueText) {
                    model = entry.model.Get();
                    break;
                }
        } else {
            // The word is complete: there is no letter left to show.
            valueText.clear();
        }
        hideSelf = !ShowModel(model);
    }
    if (typeItem == TypeItems::missions) {
        // An index outside listMissions leaves model null; ShowModel then returns false and the
        // token hides.
        const int index = Modules::indexItemMissions;
        GameObject* model = nullptr;
        if (index >= 0 && static_cast<size_t>(index) < Modules::listMissions.size())
            model = Modules::listMissions[static_cast<size_t>(index)].model.Get();
        hideSelf = !ShowModel(model);
    }
    playedAudio = false;
    startNow = true;
    // A token without a model hides itself but still counts as started.
    if (hideSelf) Hide();
}

// The null test comes first, so a refused call leaves the current meshShow in place. The look is
// applied last because ApplyPickupLook reaches the item's direct children, and the new copy has to
// be one of them by then.
bool ItemInformation::ShowModel(GameObject* model) {
    if (!model) return false;
    platform::Scene& scene = gameObject().scene();
    if (GameObject* old = meshShow.Get()) scene.Destroy(old);
    GameObject* copy = scene.Instantiate(*model, &gameObject(), false);
    copy->SetLocalPosition(platform::Vec3(0, 0, 0));
    copy->SetActive(true);
    meshShow = copy;
    ApplyPickupLook(gameObject());
    return true;
}

void ItemInformation::Awake() {
    // Every coin model follows the double-coin power-up's look.
    GameObject* model = gameObject().child(0);
    if (typeItem == TypeItems::coin && model && !model->GetComponent<CheckUsingDouble>())
        model->AddComponent<CheckUsingDouble>();
}

GameObject* ItemInformation::Model() const {
    if (GameObject* mesh = meshShow.Get()) return mesh;
    return gameObject().child(0);
}

// Tests the first child, which the reveal switches on, and not meshShow. An item without children
// counts as shown.
bool ItemInformation::ModelShown() const {
    const GameObject* model = gameObject().child(0);
    return !model || model->activeSelf();
}

void ItemInformation::Update() {
    if (!startNow) return;
    GameObject& self = gameObject();
    const float dt = engine().time().deltaTime();
    if (typeItem != TypeItems::challenge) {
        GameObject* mesh = Model();
        if (mesh && mesh->activeSelf()) {
            // Scaling by dt keeps the rate independent of the frame rate: speedRotate 50 over 0.02
            // s gives a step of 1. Multiplying on the right turns the model about its own Y axis.
            const platform::Quat spin = platform::QuatFromEuler(platform::Vec3(0, speedRotate * dt, 0));
            mesh->SetLocalRotation(mesh->localRotation() * spin);
        }
    }
    // A coin flying to a magnet has left the track: its flight owns it now.
    if (self.GetComponent<MoveToMagnet>()) return;
    if (Modules::statusGame == StatusGame::play) {
        platform::Vec3 p = self.position();
        if (speedMove != 0 && p.z <= Modules::rangeRunObj) {
            // At speedGame 1, a speedMove of -1 covers 1 unit in 0.02 s towards lower z. p keeps
            // the new place, so the sound and retire tests below already see this frame's move.
            p.z += dt * speedMove * Modules::speedGame * 50;
            self.SetPosition(p);
        }
        if (p.z <= Modules::rangeShowCoin && p.x > -50 && p.x < 50 && !playedAudio) {
            ModulesSound::PlayAudioClipFree(audioPlay, false);
            playedAudio = true;
        }
        // The limit is a world z, not a distance from the hero's current position: a rangeHireBack
        // of 20 retires the item at -20.
        if (p.z <= -Modules::rangeHireBack) {
            if (typeItem == TypeItems::boomTNT) {
                // An explosive the hero got past.
                Service<TaskService>().HandleTask(37, 1, 10);
                Service<TaskService>().HandleTask(40, 1, 30);
                Service<TaskService>().HandleTask(97, 1, 200);
            }
            return Hide();
        }
    }
    if (typeItem == TypeItems::coin || heightItem) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
    if (!startNow || !checkShowItems) return;
    const bool flying = Flying();
    // Returning with checkShowItems still set lets a ground coin appear later, if the flight ends
    // while it is still ahead.
    if (!heightItem && flying) return;
    if (heightItem && !flying && !Modules::useJumper) return;
    GameObject& self = gameObject();
    const platform::Vec3 p = self.position();
    const GameObject* hero = Modules::mainCharacter.Get();
    const float heroZ = hero ? hero->position().z : 0;
    // The far limit is a world z, the near one is the hero's own z, or 0 without a hero. An item
    // level with the hero or behind stays hidden.
    if (!(p.z <= Modules::rangeShowCoin && std::abs(p.x) <= Modules::rangeShowCoin && p.z > heroZ)) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
        if (HighItemsController* pools = HighItemsController::Instance()) pools->PlayEffectCoin(self);
    for (GameObject* child : self.children()) child->SetActive(true);
    // Clearing the flag makes the reveal happen once per start; CallStart sets it again.
    checkShowItems = false;
}

void ItemInformation::CallStartObject(const std::vector<platform::ObjectRef>& list) {
    BarrierController::CallStartObject(list);
}

// Clearing startNow is enough to stop both Update and UpdateShowItems, so checkShowItems is left
// as it is.
void ItemInformation::ResetItem() {
    startNow = false;
    playedAudio = false;
    gameObject().SetLocalRotation(platform::kIdentityQuat);
    if (GameObject* mesh = Model()) mesh->SetLocalRotation(platform::kIdentityQuat);
}

// The table is static because the returned span only points at it.
std::span<const platform::NamedOp> ItemInformation::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ItemInformation, CallStart),
                                            ZT_OP(ItemInformation, ResetItem)};
    return ops;
}

}  // namespace zentharo
