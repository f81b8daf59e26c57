/*
 * Splits the id off a board's picture name and looks that board up to tint the shared icon.
 */
#include "GearIcons.h"

#include "game/run/items/Equipment.h"
#include "platform/render/Shape.h"
#include "platform/scene/GameObject.h"

namespace zentharo::desktop {

bool BoardIcon(std::string& sprite, platform::Vec4& colour) {
    static constexpr std::string_view kPrefix = "IconSkis";
    // The bare prefix has no id and returns false, so a second call changes nothing.
    if (sprite.size() <= kPrefix.size() || sprite.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    const platform::GameObject* board = equipment::FindSkis(sprite.substr(kPrefix.size()));
    const auto* shape = board ? board->GetComponentInChildren<platform::Shape>(true) : nullptr;
    sprite = std::string(kPrefix);
    // With no board or Shape found, the caller's colour stays and the result is still true.
    if (shape) colour = platform::Vec4(platform::Vec3(shape->colour), colour.w);
    return true;
}

}  // namespace zentharo::desktop
