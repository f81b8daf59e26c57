#pragma once
// What the pick-ups on the track look like, by the look the game gives their model
// ("pickup_coin", "pickup_magnet", ...): parts in the item's own space (its model's centre, turned
// as the model turns; units of the track), so a coin, a key and each power-up box read at a glance
// from the chase camera.
#include <string_view>
#include <utility>
#include <vector>

#include "Meshes.h"
#include "platform/Math.h"

namespace zentharo::desktop {

struct ItemPart {
    MeshId mesh;
    platform::Mat4 transform;  // in the item's space
    platform::Vec4 colour;
};

// Every pick-up look: its name and its parts.
std::vector<std::pair<std::string_view, std::vector<ItemPart>>> PickupLooks();
// The side events of a run: the drone, the plane, a dropped trap, the bag's drop-off.
std::vector<std::pair<std::string_view, std::vector<ItemPart>>> SideEventLooks();

}  // namespace zentharo::desktop
