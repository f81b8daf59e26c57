#pragma once
// The models a power-up puts on the hero: shoes, magnet, jetpack, cable handle, jet ball, and the
// board or boat under the feet. WearModel copies a model onto the hero under a given name (the
// name the power-up later finds and removes it by); BuildWornModelTemplates makes simple drawn
// templates for the power-ups whose model the scene does not give.
#include <string>

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo::items {

// A copy of model as a child of the hero, named name; null when there is no model. A model with
// per-body placements (ItemAddHero) goes where the hero's body puts it (Modules.SetModelUseItem:
// nothing without a placement for this body); any other model at the hero's feet, its own
// offset placing it.
platform::GameObject* WearModel(platform::GameObject& hero, platform::GameObject* model,
                                const std::string& name);

// Fills Modules.itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable and itemJetBall
// where they are empty with hidden templates under one holder.
void BuildWornModelTemplates(platform::Scene& scene);

}  // namespace zentharo::items
