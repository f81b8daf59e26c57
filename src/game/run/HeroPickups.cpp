// HeroController: touching a pick-up or a track trigger, and the coin and key values.
#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "platform/physics/Collider.h"

namespace zentharo {

void HeroController::OnTriggerEnter(platform::Collider&) {}

void HeroController::TakeCoinOrKey(TypeItems) {}

}  // namespace zentharo
