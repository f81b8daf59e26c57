#include "game/world/ItemInformation.h"

#include <cmath>

#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "platform/Engine.h"

namespace zentharo {

using platform::GameObject;

namespace {

bool Flying() {
    return Modules::useRocket || Modules::useCable || Modules::useJetBall;
}

}  // namespace

void ItemInformation::Hide() {
    gameObject().SetActive(false);
}

void ItemInformation::CallStart() {
    GameObject& self = gameObject();
    if (Modules::useTakeBag && typeItem != TypeItems::endBag) return Hide();
    if (Modules::gameGuide == "YES" && typeItem != TypeItems::trap && typeItem != TypeItems::playAudio)
        return Hide();
    if (Modules::statusGame != StatusGame::play && typeItem != TypeItems::playAudio) {
        const StatusGame s = Modules::statusGame;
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
    if (Flying() && !heightItem && typeItem != TypeItems::trap && typeItem != TypeItems::endBag)
        return Hide();
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return Hide();
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return Hide();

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

bool ItemInformation::ShowModel(GameObject* model) {
    if (!model) return false;
    platform::Scene& scene = gameObject().scene();
    if (GameObject* old = meshShow.Get()) scene.Destroy(old);
    GameObject* copy = scene.Instantiate(*model, &gameObject(), false);
    copy->SetLocalPosition(platform::Vec3(0, 0, 0));
    copy->SetActive(true);
    meshShow = copy;
    return true;
}

void ItemInformation::CallStartObject(const std::vector<platform::ObjectRef>& list) {
    BarrierController::CallStartObject(list);
}

void ItemInformation::ResetItem() {
    startNow = false;
    playedAudio = false;
    gameObject().SetLocalRotation(platform::kIdentityQuat);
    if (GameObject* mesh = meshShow.Get()) mesh->SetLocalRotation(platform::kIdentityQuat);
}

void ItemInformation::RemapRefs(const platform::RemapTable& remap) {
    for (auto& r : objectOther) r = remap.Remap(r);
    for (auto& r : objectMore) r = remap.Remap(r);
    pointFllow = remap.Remap(pointFllow);
    meshShow = remap.Remap(meshShow);
}

std::span<const platform::NamedOp> ItemInformation::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ItemInformation, CallStart),
                                            ZT_OP(ItemInformation, ResetItem)};
    return ops;
}

}  // namespace zentharo
