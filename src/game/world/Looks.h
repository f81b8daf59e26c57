#pragma once
// The game's looks: the names it gives the Shape of everything it shows, each drawn by the
// desktop's table of the same names (apps/desktop/Looks.cpp; a test keeps the two in step).
//   meshes, the unit shape under the object's transform: box, ramp (a wedge rising along +z),
//     cylinder (along y), sphere, coin (a disc standing up), train_car (a box with windows and a
//     roof line), water (an animated surface)
//   obstacles and road tops, given by ApplyTrackLooks from a chunk's plain boxes: roll_bar (a board
//     hung over the road), hurdle (a fence on the road), block (a barrier to go round), road (kerbs
//     and lane lines), road_rails (sleepers and rails), road_stone (stone slabs)
//   jointed figures posed by the clip they play, standing on the bottom of their body box: hero,
//     chaser, dog; the number "shadow" sizes the blob under the feet, as a share of the height
//   pick-ups, at the look's own sizes wherever the model is: pickup_coin, pickup_key, and one
//     white-edged box per power-up (pickup_magnet, pickup_jetpack, ...)
//   the side events of a run, at their own sizes too: drone (a body with four rotors), plane (an
//     airliner flying along +z), trap_mine (a dropped trap), drop_off (the bag's delivery arch)
// Content names a look in a "shape" section, which ReadLook checks.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/state/Enums.h"
#include "platform/Math.h"
#include "platform/render/Shape.h"

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

inline constexpr std::string_view kLookRollBar = "roll_bar";
inline constexpr std::string_view kLookHurdle = "hurdle";
inline constexpr std::string_view kLookBlock = "block";
inline constexpr std::string_view kLookRoad = "road";
inline constexpr std::string_view kLookRoadRails = "road_rails";
inline constexpr std::string_view kLookRoadStone = "road_stone";
inline constexpr std::string_view kLookHero = "hero";
inline constexpr std::string_view kLookChaser = "chaser";
inline constexpr std::string_view kLookDog = "dog";
inline constexpr std::string_view kLookDrone = "drone";
inline constexpr std::string_view kLookPlane = "plane";
inline constexpr std::string_view kLookTrapMine = "trap_mine";
inline constexpr std::string_view kLookDropOff = "drop_off";

// Every look name the game gives.
std::span<const std::string_view> LookNames();
bool IsLookName(std::string_view name);

// The look of a pick-up of this kind; empty for kinds that keep their content shape.
std::string_view PickupLook(TypeItems type);
// Gives an item's models (its own shape and its children's) the pick-up look of its kind, and keeps
// them out of the renderer's merged static parts: they spin and go when taken.
void ApplyPickupLook(platform::GameObject& item);

// Gives a built chunk's plain boxes the looks their place calls for: the road (by the chunk's scene:
// rails for R codes, stone for T, else a road with lane lines) and the barriers' parts (a roll bar,
// a hurdle or a block by their height over the road). Other looks a file names stay as they are.
void ApplyTrackLooks(platform::GameObject& chunk);

// What a "shape" section gives: {"look": "box", "colour": [r, g, b(, a)], "params": {"shadow": 0.6},
// "static": true}. Every field is optional; "static" only where allowStatic.
struct Look {
    std::string name = "box";
    platform::Vec4 colour{1, 1, 1, 1};
    platform::LookParams params;
    bool isStatic = false;
};
Look MakeLook(std::string_view name, const platform::Vec4& colour);
struct LookError {
    std::string path;  // the JSON path of the bad field
    std::string what;
};
std::optional<LookError> ReadLook(const nlohmann::json& section, const std::string& ptr, bool allowStatic,
                                  Look& out);
void ApplyLook(const Look& look, platform::Shape& shape);

// A child "Body" of parent drawn as the figure look, centred at centre (in the parent's space) and
// as big as size: what the hero, the chaser and the dog look like.
platform::GameObject* AddFigureBody(platform::Scene& scene, platform::GameObject& parent, const Look& look,
                                    const platform::Vec3& centre, const platform::Vec3& size);

}  // namespace zentharo
