/*
 * Opens the temple chest, pays its reward after a delay and closes it again. StartOpen draws
 * indexBonus, shows a copy of the matching template and schedules HandleBonus, which reads the
 * same index to choose the payment. ResetChest removes the copy, so the chest can be opened again.
 * The order of listItemBonus therefore matters: entry 0 stands for hoverboards and entry 1 for
 * score boosters.
 */
#include "game/world/OpenChestTemple.h"

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace zentharo {

using platform::GameObject;

namespace {
constexpr int kBonusHoverboards = 2;
constexpr int kBonusScoreBoosters = 4;

void Trigger(const platform::ObjectRef& holder, std::string_view name) {
    if (GameObject* o = holder.Get())
        if (auto* a = o->GetComponent<platform::Animator>()) a->SetTrigger(name);
}
}  // namespace

std::span<const platform::NamedOp> OpenChestTemple::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(OpenChestTemple, StartOpen),
                                            ZT_OP(OpenChestTemple, HandleBonus),
                                            ZT_OP(OpenChestTemple, ResetChest)};
    return ops;
}

void OpenChestTemple::StartOpen() {
    // The upper bound is exclusive, so this draws 0 or 1.
    indexBonus = engine().random().Range(0, 2);
    // With a short template list the chest still opens and pays, only without a new model.
    if (static_cast<size_t>(indexBonus) < listItemBonus.size())
        if (GameObject* model = listItemBonus[static_cast<size_t>(indexBonus)].Get()) {
            // The old copy goes first, so opening twice without a reset leaves one model in the
            // chest.
            if (GameObject* old = modelBonus.Get()) engine().scene().Destroy(old);
            GameObject* copy = engine().scene().Instantiate(*model, containModelBonus.Get(), false);
            copy->SetLocalPosition(platform::Vec3(0));
            copy->SetLocalRotation(platform::kIdentityQuat);
            copy->SetLocalScale(platform::Vec3(1));
            copy->SetActive(true);
            modelBonus = copy;
        }
    Trigger(myAnimator, "TriOpen");
    if (GameObject* effect = effectOpen.Get()) effect->SetActive(true);
    if (!audioOpen.empty()) ModulesSound::PlayAudioClipFree(audioOpen, false);
    // A payment still waiting is dropped, so a second opening restarts the delay instead of paying
    // twice.
    CancelInvoke("HandleBonus");
    Invoke("HandleBonus", timeBonus);
}

void OpenChestTemple::HandleBonus() {
    // The draws "from 8 to 18" and "from 3 to 6" include both ends.
    if (indexBonus == 0) {
        lastAmount = engine().random().Range(8, 19);
        Service<RewardService>().BonusMissionsChallenge(kBonusHoverboards, "", lastAmount);
    } else {
        lastAmount = engine().random().Range(3, 7);
        Service<RewardService>().BonusMissionsChallenge(kBonusScoreBoosters, "", lastAmount);
    }
}

void OpenChestTemple::ResetChest() {
    Trigger(myAnimator, "TriIdle");
    if (GameObject* effect = effectOpen.Get()) effect->SetActive(false);
    if (GameObject* model = modelBonus.Get()) engine().scene().Destroy(model);
    modelBonus = {};
}

}  // namespace zentharo
