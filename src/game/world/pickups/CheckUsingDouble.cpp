/*
 * Keeps a coin model's mesh and material in step with the double-coin flag, calling Apply only on
 * a physics step where the flag differs from oldStatus.
 */
#include "game/world/pickups/CheckUsingDouble.h"

#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "platform/render/Shape.h"

namespace zentharo {

void CheckUsingDouble::FixedUpdate() {
    if (Modules::useDouble == oldStatus) return;
    // Stored before Apply, so each change is tried once, even on an object without a Shape.
    oldStatus = Modules::useDouble;
    Apply(oldStatus);
}

void CheckUsingDouble::Apply(bool useDouble) {
    auto* shape = gameObject().GetComponent<platform::Shape>();
    if (!shape) return;
    const std::string& mesh = useDouble ? Modules::mesCoinDouble : Modules::mesCoinNormal;
    if (!mesh.empty()) shape->look = mesh;
    const std::string& material = useDouble ? Modules::matCoinDouble : Modules::matCoinNormal;
    if (!material.empty()) ApplyLivery(&gameObject(), material);
}

}  // namespace zentharo
