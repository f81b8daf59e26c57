/*
 * Re-evaluates the spare board's visibility on each physics step and touches the mesh only when
 * the answer differs from its current state.
 */
#include "game/run/items/CheckUseSkis.h"

#include "game/run/RunWorld.h"
#include "game/run/items/Equipment.h"
#include "game/state/Modules.h"

namespace zentharo {

bool CheckUseSkis::ShouldShow() const {
    const platform::GameObject* bone = boneControllSkis ? boneControllSkis.Get() : &gameObject();
    // An object named "Skis" below the bone counts as a board already worn.
    if (bone && bone->FindDescendant("Skis")) return false;
    if (Modules::totalSkis < 1 || Modules::useRocket) return false;
    return !RunWorld::IsHoverbike(equipment::EffectiveSkis());
}

void CheckUseSkis::FixedUpdate() {
    platform::GameObject* mesh = meshShowSkis.Get();
    if (!mesh) return;
    const bool show = ShouldShow();
    if (mesh->activeSelf() != show) mesh->SetActive(show);
}

}  // namespace zentharo
