/*
 * Translates shape kinds to and from their text names, and builds the child object that shows a
 * jointed figure. Both lookups scan one table, so a new kind needs a row there to be found in
 * either direction.
 */
#include "platform/render/Shape.h"

#include "platform/scene/Scene.h"

#include <array>
#include <utility>

namespace zentharo::platform {

namespace {
constexpr std::array<std::pair<ShapeKind, const char*>, 8> kNames{{
    {ShapeKind::Box, "box"},
    {ShapeKind::Ramp, "ramp"},
    {ShapeKind::Cylinder, "cylinder"},
    {ShapeKind::Sphere, "sphere"},
    {ShapeKind::Coin, "coin"},
    {ShapeKind::TrainCar, "train_car"},
    {ShapeKind::Figure, "figure"},
    {ShapeKind::Water, "water"},
}};
}  // namespace

const char* ShapeKindName(ShapeKind kind) {
    for (auto& [k, n] : kNames)
        if (k == kind) return n;
    // A kind without a row reads as "box", so its name would not convert back to the same kind.
    return "box";
}

bool ShapeKindFromName(std::string_view name, ShapeKind& out) {
    for (auto& [k, n] : kNames)
        if (name == n) {
            out = k;
            return true;
        }
    // The match is exact and case-sensitive; on failure out keeps its earlier value.
    return false;
}

GameObject* AddFigureBody(Scene& scene, GameObject& parent, std::string figure, const Vec3& centre,
                          const Vec3& size, const Vec4& colour) {
    GameObject* body = scene.CreateObject("Body", &parent);
    body->SetLocalPosition(centre);
    body->SetLocalScale(size);
    auto* shape = body->AddComponent<Shape>();
    shape->kind = ShapeKind::Figure;
    shape->figure = std::move(figure);
    shape->colour = colour;
    return body;
}

}  // namespace zentharo::platform
