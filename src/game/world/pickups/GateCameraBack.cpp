/*
 * Moves the camera for a gate and later applies the opposite shift. StartOn raises usingNextGate
 * on the HeroController and schedules SetBackObjectFollow, which acts only while that flag is
 * still up, so clearing the flag calls off the return.
 */
#include "game/world/pickups/GateCameraBack.h"

#include "game/run/HeroController.h"
#include "game/world/CameraController.h"

namespace zentharo {

void GateCameraBack::StartOn(platform::GameObject& hero) {
    auto* controller = hero.GetComponent<HeroController>();
    if (!controller) return;
    controller->usingNextGate = true;
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(kPointShift, kAngleShift);
    auto* back = hero.GetComponent<GateCameraBack>();
    if (!back) back = hero.AddComponent<GateCameraBack>();
    // A further gate within the delay restarts the wait instead of leaving two returns pending.
    back->CancelInvoke("SetBackObjectFollow");
    back->Invoke("SetBackObjectFollow", kDelay);
}

void GateCameraBack::SetBackObjectFollow() {
    auto* controller = gameObject().GetComponent<HeroController>();
    if (!controller || !controller->usingNextGate) return;
    controller->usingNextGate = false;
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(-kPointShift, -kAngleShift);
}

std::span<const platform::NamedOp> GateCameraBack::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(GateCameraBack, SetBackObjectFollow)};
    return ops;
}

}  // namespace zentharo
