/*
 * Shifts the camera when the hero uses a gate and undoes the shift later. The hero's gate flag
 * links the two halves: StartOn sets it, and SetBackObjectFollow moves the camera only if it is
 * still set.
 */
#include "game/world/pickups/GateCameraBack.h"

#include "game/world/CameraController.h"
#include "game/world/RunningHero.h"

namespace zentharo {

void GateCameraBack::StartOn(platform::GameObject& hero) {
    auto* view = hero.GetComponent<RunningHero>();
    if (!view) return;
    view->SetUsingNextGate(true);
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(kPointShift, kAngleShift);
    auto* back = hero.GetComponent<GateCameraBack>();
    if (!back) back = hero.AddComponent<GateCameraBack>();
    back->CancelInvoke("SetBackObjectFollow");
    back->Invoke("SetBackObjectFollow", kDelay);
}

void GateCameraBack::SetBackObjectFollow() {
    auto* view = gameObject().GetComponent<RunningHero>();
    if (!view || !view->UsingNextGate()) return;
    view->SetUsingNextGate(false);
    // The exact negatives cancel StartOn's shift: (0, -5, -3) is answered by (0, 5, 3), and the
    // -30 tilt by +30.
    if (CameraController* camera = CameraController::Instance())
        camera->UpdateDeltaPoint(-kPointShift, -kAngleShift);
}

std::span<const platform::NamedOp> GateCameraBack::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(GateCameraBack, SetBackObjectFollow)};
    return ops;
}

}  // namespace zentharo
