#pragma once
// A 3D view inside the interface: the interface object that carries it shows the objects under
// `model` (their Shape components, posed and lit) in its own rectangle, seen from `eye` towards
// `target` (both in the model's space, +z towards the viewer being the model's front), over
// whatever the interface drew there. The scene's renderer never draws what lies under an interface
// object, so a model kept there is seen only here. Headless nothing draws it; the rules read it as
// any other object.
#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class ModelView final : public ComponentT<ModelView> {
  public:
    ObjectRef model;
    Vec3 eye{0, 1.5f, 6};
    Vec3 target{0, 1.2f, 0};
    float verticalFov = 30;  // degrees
    // The clip the figures under the model are posed by (its words, as the figure looks read them:
    // "Idle", "RunSkis", "Fly", ...); empty: standing idle.
    std::string clip;
};

}  // namespace zentharo::platform
