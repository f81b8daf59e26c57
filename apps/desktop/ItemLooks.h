#pragma once
// What the pick-ups on the track look like, by their kind (ItemInformation.typeItem): a table of
// parts in the item's own space (its model's centre, turned as the model turns; units of the
// track), so a coin, a key and each power-up box read at a glance from the chase camera. Kinds the
// table does not know are drawn from their content shape.
#include <vector>

#include "Meshes.h"
#include "game/state/Enums.h"
#include "platform/Math.h"

namespace zentharo::desktop {

struct ItemPart {
    MeshId mesh;
    platform::Mat4 transform;  // in the item's space
    platform::Vec4 colour;
};

// The parts of an item of this kind; empty when the table has no look for it.
const std::vector<ItemPart>& ItemLookOf(TypeItems type);

}  // namespace zentharo::desktop
