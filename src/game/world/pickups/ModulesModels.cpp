// ModulesModels::SetModelUseItem: the worn-model attach of the power-ups.
#include "game/world/pickups/ModulesModels.h"
#include "game/state/Modules.h"
#include "game/world/pickups/ItemAddHero.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using platform::GameObject;

// The first record for the body wins. The pointer aims into setupItem, so it holds only while that
// list is unchanged.
const SetupItemBody* ItemAddHero::For(const std::string& codeBody) const {
    for (const SetupItemBody& setup : setupItem)
        if (setup.codeBody == codeBody) return &setup;
    return nullptr;
}

// The refusals come before the copy is made, so a null result from them leaves the hero untouched.
// An earlier copy of the same name is not replaced; a second call adds another.
GameObject* ModulesModels::SetModelUseItem(GameObject* hero, const std::string& codeBody, GameObject* model,
                                           const std::string& name) {
    if (!hero || !model) return nullptr;
    const auto* placements = model->GetComponent<ItemAddHero>();
    const SetupItemBody* setup = placements ? placements->For(codeBody) : nullptr;
    if (!setup) return nullptr;
    GameObject* bone = GetChildObject(hero, setup->nameBoneAdd);
    if (!bone) bone = hero;
    // The copy starts at the bone's own pose and under it, then the local setters give it the
    // record's offset from that bone.
    GameObject* copy = hero->scene().Instantiate(*model, bone->position(), bone->rotation(), bone);
    copy->SetName(name);
    copy->SetLocalPosition(setup->localPoint);
    copy->SetLocalEulerAngles(setup->localAngle);
    copy->SetLocalScale(setup->localScale);
    copy->SetActive(true);
    return copy;
}

GameObject* ModulesModels::GetModelUseItem(GameObject* hero, std::string_view name) {
    return hero ? hero->FindDescendant(name) : nullptr;
}

void ModulesModels::HideModelUseItem(GameObject* hero, std::string_view name) {
    if (GameObject* worn = GetModelUseItem(hero, name)) worn->SetActive(false);
}

// Searches by name below the whole hero, so the caller need not know the bone. Without an engine
// nothing is removed.
void ModulesModels::RemoveModelUseItem(GameObject* hero, std::string_view name) {
    GameObject* worn = GetModelUseItem(hero, name);
    if (worn && engine()) engine()->scene().Destroy(worn);
}

}  // namespace zentharo
