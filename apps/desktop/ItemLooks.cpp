#include "ItemLooks.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zentharo::desktop {

namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

const Vec4 kWhite{0.97f, 0.97f, 0.95f, 1};

// Each glm call multiplies on the right, so a point is scaled first, then rolled about z, then
// moved. Scaling last would skew a rolled bar instead of keeping its corners square.
Mat4 At(Vec3 position, Vec3 size, float rollDegrees = 0) {
    Mat4 m = glm::translate(Mat4(1), position);
    if (rollDegrees != 0) m = glm::rotate(m, glm::radians(rollDegrees), Vec3(0, 0, 1));
    return glm::scale(m, size);
}

// A power-up box: a cube in the kind's colour with white edges, so every box reads as "a box"
// first and its colour and emblem tell the kind.
std::vector<ItemPart> Crate(Vec4 colour) {
    // The cube is slightly under full size, with faces at 0.49, while the edge bars reach 0.55 and
    // so stand out as a frame. Bars are s + e long to fill the corners where three of them meet.
    const float s = 1.0f, e = 0.1f, h = s / 2;
    std::vector<ItemPart> parts{{MeshId::Box, At(Vec3(0), Vec3(s * 0.98f)), colour}};
    for (float a : {-h, h})
        for (float b : {-h, h}) {
            // The four sign pairs of a and b place four bars along each axis, twelve in all.
            parts.push_back({MeshId::Box, At({0, a, b}, {s + e, e, e}), kWhite});  // along x
            parts.push_back({MeshId::Box, At({a, 0, b}, {e, s + e, e}), kWhite});  // along y
            parts.push_back({MeshId::Box, At({a, b, 0}, {e, e, s + e}), kWhite});  // along z
        }
    return parts;
}

std::vector<ItemPart> With(std::vector<ItemPart> parts, std::initializer_list<ItemPart> more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

}  // namespace

std::vector<std::pair<std::string_view, std::vector<ItemPart>>> PickupLooks() {
    std::vector<std::pair<std::string_view, std::vector<ItemPart>>> t;
    auto at = [&t](std::string_view name) -> std::vector<ItemPart>& {
        return t.emplace_back(name, std::vector<ItemPart>{}).second;
    };
    const Vec4 gold{1.3f, 1.02f, 0.2f, 1};  // above 1: a coin stays bright on its shaded side
    // A coin: larger than its pick-up sphere's middle, gold, standing up.
    at("pickup_coin") = {{MeshId::Coin, At(Vec3(0), {1.1f, 1.1f, 0.2f}), gold}};
    // A key: a ring, a shaft and two teeth, in the key counter's light blue.
    const Vec4 keyBlue{0.3f, 0.78f, 1, 1};
    at("pickup_key") = {{MeshId::Coin, At({0, 0.42f, 0}, {0.7f, 0.7f, 0.16f}), keyBlue},
                        {MeshId::Box, At({0, -0.2f, 0}, {0.18f, 0.95f, 0.14f}), keyBlue},
                        {MeshId::Box, At({0.17f, -0.58f, 0}, {0.3f, 0.13f, 0.14f}), keyBlue},
                        {MeshId::Box, At({0.14f, -0.34f, 0}, {0.24f, 0.12f, 0.14f}), keyBlue}};
    // Power-ups: the emblem goes through the cube, so it shows on the faces as it turns.
    at("pickup_magnet") = With(Crate({0.88f, 0.16f, 0.16f, 1}),
                               {{MeshId::Box, At({-0.25f, 0.08f, 0}, {0.16f, 0.62f, 1.04f}), kWhite},
                                {MeshId::Box, At({0.25f, 0.08f, 0}, {0.16f, 0.62f, 1.04f}), kWhite},
                                {MeshId::Box, At({0, -0.22f, 0}, {0.66f, 0.16f, 1.04f}), kWhite}});
    at("pickup_sneaker") = With(Crate({0.2f, 0.78f, 0.3f, 1}),
                                {{MeshId::Ramp, At({0, -0.08f, 0}, {1.04f, 0.5f, 0.8f}), kWhite}});
    at("pickup_jetpack") = With(Crate({1, 0.52f, 0.1f, 1}),
                                {{MeshId::Cylinder, At({-0.2f, 0, 0}, {0.26f, 1.12f, 0.26f}), kWhite},
                                 {MeshId::Cylinder, At({0.2f, 0, 0}, {0.26f, 1.12f, 0.26f}), kWhite}});
    at("pickup_double_coin") = With(Crate({0.95f, 0.62f, 0.08f, 1}),
                                    {{MeshId::Coin, At({-0.18f, 0.1f, 0}, {0.5f, 0.5f, 1.06f}), gold},
                                     {MeshId::Coin, At({0.18f, -0.1f, 0}, {0.5f, 0.5f, 1.06f}), gold}});
    const auto cross = [](Vec4 colour) {
        return With(Crate(colour), {{MeshId::Box, At(Vec3(0), {0.8f, 0.16f, 1.04f}, 45), kWhite},
                                    {MeshId::Box, At(Vec3(0), {0.8f, 0.16f, 1.04f}, -45), kWhite}});
    };
    at("pickup_xpoint") = cross({0.58f, 0.28f, 0.9f, 1});
    at("pickup_score_booster") = cross({0.75f, 0.2f, 0.7f, 1});
    at("pickup_mystery_box") =
        With(Crate({0.3f, 0.38f, 0.95f, 1}), {{MeshId::Sphere, At(Vec3(0), Vec3(1.12f)), kWhite}});
    std::vector<ItemPart> mystery = t.back().second;
    at("pickup_secret_box") = std::move(mystery);
    const auto board = [](Vec4 colour) {
        return With(Crate(colour), {{MeshId::Box, At(Vec3(0), {1.3f, 0.14f, 0.5f}), kWhite}});
    };
    at("pickup_hoverboard") = board({0.1f, 0.68f, 0.72f, 1});
    at("pickup_hoverbike") = board({0.08f, 0.5f, 0.6f, 1});
    at("pickup_head_start") =
        With(Crate({0.98f, 0.8f, 0.1f, 1}), {{MeshId::Ramp, At({0, 0, 0}, {0.5f, 1.04f, 1.04f}), kWhite}});
    at("pickup_jetball") =
        With(Crate({0.2f, 0.5f, 0.95f, 1}), {{MeshId::Sphere, At(Vec3(0), Vec3(0.75f)), kWhite}});
    at("pickup_balloon") = {{MeshId::Sphere, At({0, 0.25f, 0}, {1.0f, 1.2f, 1.0f}), {0.95f, 0.3f, 0.55f, 1}},
                            {MeshId::Box, At({0, -0.55f, 0}, {0.04f, 0.6f, 0.04f}), kWhite}};
    return t;
}

std::vector<std::pair<std::string_view, std::vector<ItemPart>>> SideEventLooks() {
    std::vector<std::pair<std::string_view, std::vector<ItemPart>>> t;
    auto at = [&t](std::string_view name) -> std::vector<ItemPart>& {
        return t.emplace_back(name, std::vector<ItemPart>{}).second;
    };
    // The drone: a dark body with a red eye, four arms and a spinning disc on each.
    const Vec4 body{0.18f, 0.2f, 0.24f, 1}, rotor{0.75f, 0.8f, 0.85f, 0.85f}, eye{1, 0.2f, 0.15f, 1};
    std::vector<ItemPart>& drone = at("drone");
    drone = {{MeshId::Box, At(Vec3(0), {1.2f, 0.45f, 1.2f}), body},
             {MeshId::Sphere, At({0, -0.1f, 0.62f}, Vec3(0.35f)), eye},
             {MeshId::Box, At(Vec3(0), {3.0f, 0.12f, 0.2f}, 0), body},
             {MeshId::Box, At(Vec3(0), {0.2f, 0.12f, 3.0f}), body}};
    for (const Vec3 hub :
         {Vec3(1.5f, 0.2f, 0), Vec3(-1.5f, 0.2f, 0), Vec3(0, 0.2f, 1.5f), Vec3(0, 0.2f, -1.5f)}) {
        drone.push_back({MeshId::Cylinder, At(hub, {0.16f, 0.3f, 0.16f}), body});
        drone.push_back({MeshId::Cylinder, At(hub + Vec3(0, 0.18f, 0), {1.3f, 0.05f, 1.3f}), rotor});
    }
    // The drone that comes back for the hero: the same drone, gold, so a player can tell it.
    std::vector<ItemPart> gold = drone;
    for (ItemPart& part : gold)
        if (part.colour == body) part.colour = Vec4(0.95f, 0.72f, 0.15f, 1);
    at("drone_gold") = std::move(gold);
    // The plane: a white airliner with a blue tail, flying along +z.
    const Vec4 hull{0.95f, 0.95f, 0.97f, 1}, tail{0.2f, 0.4f, 0.85f, 1}, glass{0.2f, 0.3f, 0.45f, 1};
    at("plane") = {{MeshId::Box, At(Vec3(0), {1.8f, 1.8f, 14}), hull},
                   {MeshId::Sphere, At({0, 0, 7}, {1.8f, 1.8f, 2.4f}), hull},
                   {MeshId::Box, At({0, 0.5f, 7.2f}, {1.4f, 0.5f, 0.8f}), glass},
                   {MeshId::Box, At({0, -0.2f, 0.5f}, {16, 0.25f, 2.6f}), hull},
                   {MeshId::Box, At({0, 0.2f, -6.3f}, {6, 0.2f, 1.4f}), hull},
                   {MeshId::Box, At({0, 1.8f, -6.4f}, {0.25f, 2.4f, 1.8f}), tail},
                   {MeshId::Cylinder, At({3.8f, -0.75f, 1.2f}, {0.8f, 0.8f, 0.8f}), tail},
                   {MeshId::Cylinder, At({-3.8f, -0.75f, 1.2f}, {0.8f, 0.8f, 0.8f}), tail}};
    // A dropped trap: a squat black mine with a red cap and a yellow band.
    at("trap_mine") = {{MeshId::Cylinder, At({0, 0.25f, 0}, {1.6f, 0.5f, 1.6f}), {0.12f, 0.12f, 0.14f, 1}},
                       {MeshId::Cylinder, At({0, 0.26f, 0}, {1.7f, 0.15f, 1.7f}), {1, 0.82f, 0.1f, 1}},
                       {MeshId::Sphere, At({0, 0.6f, 0}, Vec3(0.5f)), {0.95f, 0.15f, 0.1f, 1}}};
    // The drop-off: a green arch over the middle lane with a parcel sign on top.
    const Vec4 green{0.15f, 0.85f, 0.35f, 1};
    at("drop_off") = {{MeshId::Box, At({-2.2f, 2, 0}, {0.5f, 4, 0.5f}), green},
                      {MeshId::Box, At({2.2f, 2, 0}, {0.5f, 4, 0.5f}), green},
                      {MeshId::Box, At({0, 4.2f, 0}, {4.9f, 0.5f, 0.5f}), green},
                      {MeshId::Box, At({0, 5.1f, 0}, {1.3f, 1.1f, 0.4f}), {0.8f, 0.55f, 0.25f, 1}},
                      {MeshId::Box, At({0, 5.1f, 0}, {1.32f, 0.15f, 0.42f}), kWhite}};
    return t;
}

}  // namespace zentharo::desktop
