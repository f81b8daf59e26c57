#pragma once
// ItemAddHero: on each power-up model the hero can wear (shoes, magnet, jetpack, cable, jet ball,
// board), one placement per character body: the bone to hang it on and its local pose there.
// ModulesModels::SetModelUseItem reads it when it attaches a copy of the model to the hero.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo {

struct SetupItemBody {
    std::string codeBody;     // the character body it is for (HeroSettings::codeBody)
    std::string nameBoneAdd;  // the bone below the hero; none found: the hero itself
    platform::Vec3 localPoint{0, 0, 0};
    platform::Vec3 localAngle{0, 0, 0};  // Euler degrees
    platform::Vec3 localScale{1, 1, 1};
};

class ItemAddHero : public platform::ComponentT<ItemAddHero> {
  public:
    std::vector<SetupItemBody> setupItem;

    // The placement for that body, or null.
    const SetupItemBody* For(const std::string& codeBody) const;
};

}  // namespace zentharo
