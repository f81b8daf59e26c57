#pragma once
// The shared record's worn-model operations: power-up models put on the hero at a bone, and found,
// hidden or removed again by name.
#include <string>
#include <string_view>
#include "game/state/Modules.h"

namespace zentharo::platform {
class GameObject;
}

namespace zentharo {

struct ModulesModels : Modules {
    // Puts a copy of a power-up model on the hero: the model's ItemAddHero record for codeBody
    // names the bone (the hero itself when there is no such bone) and the local pose. The copy
    // is named `name` and returned; null (nothing attached) without a record for that body.
    static platform::GameObject* SetModelUseItem(platform::GameObject* hero, const std::string& codeBody,
                                                 platform::GameObject* model, const std::string& name);
    // The worn model of that name on the hero (depth-first, hidden ones too): found, hidden, removed.
    static platform::GameObject* GetModelUseItem(platform::GameObject* hero, std::string_view name);
    static void HideModelUseItem(platform::GameObject* hero, std::string_view name);
    static void RemoveModelUseItem(platform::GameObject* hero, std::string_view name);
};

}  // namespace zentharo
