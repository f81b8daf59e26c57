#pragma once
// What an object looks like, for the renderer: a procedural shape in the object's own space (the
// unit shape scaled by the object's transform, like a box collider) and a colour. The rules never
// read it; content sets it, the desktop draws it, headless ignores it.
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace zentharo::platform {

class GameObject;
class Scene;

enum class ShapeKind {
    Box,        // unit cube centred on the pivot
    Ramp,       // unit wedge rising along +z
    Cylinder,   // unit cylinder along y
    Sphere,
    Coin,       // flat disc standing up, spinning is the rules' job
    TrainCar,   // box with windows and a roof line
    Figure,     // a jointed figure (hero, chaser, dog): animated by clip kind
    Water,      // a flat animated surface
};

const char* ShapeKindName(ShapeKind kind);
bool ShapeKindFromName(std::string_view name, ShapeKind& out);

class Shape final : public ComponentT<Shape> {
public:
    ShapeKind kind = ShapeKind::Box;
    Vec4 colour{1, 1, 1, 1};
    // Static parts of a chunk may be merged into one buffer by the renderer.
    bool isStatic = false;
    // Figures: which figure ("hero", "chaser", "dog") and the clip kind they show.
    std::string figure;
};

// A child "Body" of parent drawn as the named jointed figure, centred at centre (in the parent's
// space) and as big as size: what the hero, the chaser and the dog look like.
GameObject* AddFigureBody(Scene& scene, GameObject& parent, std::string figure, const Vec3& centre,
                          const Vec3& size, const Vec4& colour);

}  // namespace zentharo::platform
