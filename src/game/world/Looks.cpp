/*
 * Decides which named look each shape wears. Two constant tables hold the valid names; pickups get
 * theirs by item type, and a chunk's plain boxes get theirs by size and place. Looks from content
 * go through ReadLook, which checks the JSON and fills a Look, while MakeLook builds one in code.
 * ApplyLook then copies a Look onto a Shape, as AddFigureBody does for a figure's body.
 */
#include "game/world/Looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/ItemInformation.h"
#include "game/world/TerrainInformation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace zentharo {

namespace {

using Json = nlohmann::json;

// The array size must match the number of rows. A size too large would leave rows with an empty
// name, and IsLookName would then accept an empty string.
constexpr std::array<std::pair<TypeItems, std::string_view>, 15> kPickupLooks{{
    {TypeItems::coin, "pickup_coin"},
    {TypeItems::key, "pickup_key"},
    {TypeItems::magnet, "pickup_magnet"},
    {TypeItems::sneaker, "pickup_sneaker"},
    {TypeItems::jetpack, "pickup_jetpack"},
    {TypeItems::doubleCoin, "pickup_double_coin"},
    {TypeItems::xpoint, "pickup_xpoint"},
    {TypeItems::scoreBooster, "pickup_score_booster"},
    {TypeItems::mysteryBox, "pickup_mystery_box"},
    {TypeItems::secretBox, "pickup_secret_box"},
    {TypeItems::hoverboard, "pickup_hoverboard"},
    {TypeItems::hoverbike, "pickup_hoverbike"},
    {TypeItems::headStart, "pickup_head_start"},
    {TypeItems::jetball, "pickup_jetball"},
    {TypeItems::balloon, "pickup_balloon"},
}};

constexpr std::array<std::string_view, 21> kOtherLooks{
    "box",        "ramp",      "cylinder", "sphere",   "coin",         "train_car",    "water",
    kLookRollBar, kLookHurdle, kLookBlock, kLookRoad,  kLookRoadRails, kLookRoadStone, kLookHero,
    kLookChaser,  kLookDog,    kLookDrone, kLookPlane, kLookTrapMine,  kLookDropOff,   "drone_gold"};

// Joined at compile time from both tables, 21 names and then 15, so a name added to either table
// is accepted by IsLookName without a second list to maintain.
constexpr auto kAllLooks = [] {
    std::array<std::string_view, kOtherLooks.size() + kPickupLooks.size()> all{};
    size_t i = 0;
    for (std::string_view name : kOtherLooks) all[i++] = name;
    for (const auto& [type, name] : kPickupLooks) all[i++] = name;
    return all;
}();

// Extends a path into the JSON for error messages: "/body" and "look" give "/body/look".
std::string Child(const std::string& ptr, std::string_view key) {
    return fmt::format("{}/{}", ptr, key);
}

}  // namespace

std::span<const std::string_view> LookNames() {
    return kAllLooks;
}

bool IsLookName(std::string_view name) {
    return std::find(kAllLooks.begin(), kAllLooks.end(), name) != kAllLooks.end();
}

// A type without a row gives an empty view, which ApplyPickupLook takes to mean that the shape
// keeps its own look.
std::string_view PickupLook(TypeItems type) {
    for (const auto& [t, name] : kPickupLooks)
        if (t == type) return name;
    return {};
}

// Covers the item and its direct children, not deeper levels. isStatic is cleared even when the
// type has no look, since an item's model turns while it is live.
void ApplyPickupLook(platform::GameObject& item) {
    const auto* info = item.GetComponent<ItemInformation>();
    if (!info) return;
    const std::string_view look = PickupLook(info->typeItem);
    auto apply = [look](platform::GameObject& o) {
        auto* shape = o.GetComponent<platform::Shape>();
        if (!shape) return;
        shape->isStatic = false;
        if (!look.empty()) shape->look = std::string(look);
    };
    apply(item);
    for (platform::GameObject* child : item.children()) apply(*child);
}

namespace {

// Restricting changes to the "box" look means that a part which was given another look keeps it.
bool IsPlainBox(const platform::GameObject& o) {
    const auto* shape = o.GetComponent<platform::Shape>();
    return shape && shape->look == "box";
}

}  // namespace

void ApplyTrackLooks(platform::GameObject& chunk) {
    const auto* info = chunk.GetComponent<TerrainInformation>();
    // The first letter of codeTerrain picks the road: R for rails, T for stone, and the ordinary
    // road for other letters. A chunk without the component or with an empty code counts as C.
    const char scene = info && !info->codeTerrain.empty() ? info->codeTerrain[0] : 'C';
    const std::string_view road = scene == 'R' ? kLookRoadRails : scene == 'T' ? kLookRoadStone : kLookRoad;
    // The road: a plain box as wide as the lanes and long, its top on the road's level.
    for (platform::GameObject* child : chunk.children()) {
        // The top is the centre plus half the height, so a box 1 high centred at -0.5 has its top
        // at 0 and passes. The 0.05 margin absorbs small offsets.
        const platform::Vec3 size = child->localScale(), at = child->localPosition();
        if (IsPlainBox(*child) && size.x >= 12 && size.z >= 20 && std::fabs(at.y + size.y / 2) < 0.05f)
            child->GetComponent<platform::Shape>()->look = std::string(road);
    }
    // Obstacles: a barrier's plain box parts by where they stand. A part whose bottom is above the
    // hero's rolling height is passed under; a low one on the road is jumped; a tall one is gone round.
    std::vector<platform::GameObject*> todo(chunk.children().begin(), chunk.children().end());
    // Walks the whole tree below the chunk with an explicit stack. Children are pushed before the
    // barrier test, so a barrier nested under another object is still found.
    while (!todo.empty()) {
        platform::GameObject* o = todo.back();
        todo.pop_back();
        for (platform::GameObject* child : o->children()) todo.push_back(child);
        if (!o->GetComponent<BarrierController>() || o->tag() != "Barrier") continue;
        for (platform::GameObject* part : o->children()) {
            if (!IsPlainBox(*part) || !part->GetComponent<BarrierInformation>()) continue;
            const float height = part->localScale().y;
            // Adds only the barrier's and the part's local heights, so objects above the barrier
            // do not count. With the barrier at 0, a part 1 high centred at 2 has its bottom at
            // 1.5 and becomes a roll bar; centred at 0.5 it becomes a hurdle. A part 4 high
            // centred at 2 becomes a block.
            const float bottom = o->localPosition().y + part->localPosition().y - height / 2;
            const std::string_view look = bottom >= 1.2f ? kLookRollBar
                                          : height <= 3  ? kLookHurdle
                                                         : kLookBlock;
            part->GetComponent<platform::Shape>()->look = std::string(look);
        }
    }
}

// Stops at the first error and returns its path and reason; nullopt means success. Absent fields
// leave out as the caller set it. Fields are written as they are read, so after an error out may
// be partly filled and should not be used.
std::optional<LookError> ReadLook(const Json& s, const std::string& ptr, bool allowStatic, Look& out) {
    // Unknown keys are refused before anything is read, so a misspelt field is reported instead of
    // being ignored. When allowStatic is false, "static" is refused here too.
    for (const auto& item : s.items()) {
        const std::string& key = item.key();
        if (key != "look" && key != "colour" && key != "params" && !(allowStatic && key == "static"))
            return LookError{Child(ptr, key), "unknown field"};
    }
    if (const auto it = s.find("look"); it != s.end()) {
        if (!it->is_string()) return LookError{Child(ptr, "look"), "expected a look's name"};
        out.name = it->get<std::string>();
        if (!IsLookName(out.name))
            return LookError{Child(ptr, "look"), fmt::format("unknown look \"{}\"", out.name)};
    }
    if (const auto it = s.find("colour"); it != s.end()) {
        // A value that is not an array gets length 0 and so falls into the same error as a wrong
        // count.
        const size_t n = it->is_array() ? it->size() : 0;
        if (n != 3 && n != 4) return LookError{Child(ptr, "colour"), "expected 3 or 4 numbers"};
        // The fourth number defaults to 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < n; ++i) {
            const Json& v = (*it)[i];
            // The range test is written as a negation so that NaN, which fails both comparisons,
            // is refused as well.
            if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1))
                return LookError{Child(ptr, "colour"), "expected numbers from 0 to 1"};
            c[i] = v.get<float>();
        }
        out.colour = platform::Vec4(c[0], c[1], c[2], c[3]);
    }
    if (const auto it = s.find("params"); it != s.end()) {
        if (!it->is_object()) return LookError{Child(ptr, "params"), "expected an object of numbers by name"};
        for (const auto& p : it->items()) {
            if (!p.value().is_number() || !std::isfinite(p.value().get<double>()))
                return LookError{Child(Child(ptr, "params"), p.key()), "expected a number"};
            out.params.Set(p.key(), p.value().get<float>());
        }
    }
    if (const auto it = s.find("static"); allowStatic && it != s.end()) {
        if (!it->is_boolean()) return LookError{Child(ptr, "static"), "expected true or false"};
        out.isStatic = it->get<bool>();
    }
    return std::nullopt;
}

// params and isStatic keep the defaults of Look.
Look MakeLook(std::string_view name, const platform::Vec4& colour) {
    Look look;
    look.name = std::string(name);
    look.colour = colour;
    return look;
}

// Replaces all four fields, so parameters the shape had before are dropped and not merged.
void ApplyLook(const Look& look, platform::Shape& shape) {
    shape.look = look.name;
    shape.colour = look.colour;
    shape.params = look.params;
    shape.isStatic = look.isStatic;
}

// The size is carried by the body's scale and not by the parent's, so other children of the parent
// are not stretched. The centre is relative to the parent.
platform::GameObject* AddFigureBody(platform::Scene& scene, platform::GameObject& parent, const Look& look,
                                    const platform::Vec3& centre, const platform::Vec3& size) {
    platform::GameObject* body = scene.CreateObject("Body", &parent);
    body->SetLocalPosition(centre);
    body->SetLocalScale(size);
    ApplyLook(look, *body->AddComponent<platform::Shape>());
    return body;
}

}  // namespace zentharo
