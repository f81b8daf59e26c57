#include "game/world/BarrierInformation.h"

#include "game/world/BarrierController.h"
#include "game/world/TerrainInformation.h"

namespace zentharo {

platform::GameObject* BarrierInformation::FindBarrierRoot(platform::GameObject& part) {
    // Without a barrier above it (a ramp, a buoy's part), the object a chunk's content group holds.
    platform::GameObject* content = nullptr;
    for (platform::GameObject* o = &part; o; o = o->parent()) {
        if (o->CompareTag("Barrier") || o->CompareTag("GroundTrain") || o->CompareTag("MonoTrain") ||
            o->GetComponent<BarrierController>())
            return o;
        platform::GameObject* group = o->parent();
        if (!content && group && group->parent() && group->parent()->GetComponent<TerrainInformation>())
            content = o;
    }
    return content ? content : &part;
}

}  // namespace zentharo
