/*
 * Builds one table from look name to draw recipe on first use and answers lookups from it. Unit
 * meshes and figures are listed by hand, and the looks made of parts are moved in after them. The
 * table is const and lasts until the program exits, so callers may keep the pointers and name
 * views they get.
 */
#include "Looks.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace zentharo::desktop {

namespace {

// Together with std::equal_to<> this lets find take a string_view; without is_transparent, the
// lookup in FindLook would need a std::string built for each call.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Table = std::unordered_map<std::string, Look, NameHash, std::equal_to<>>;

Look Mesh(MeshId mesh, bool receivesShadow) {
    Look look;
    look.mesh = mesh;
    look.receivesShadow = receivesShadow;
    return look;
}

Look Figure(FigureKind kind, float shadow) {
    Look look;
    look.draw = LookDraw::Figure;
    look.figure = kind;
    look.shadow = shadow;
    return look;
}

Table MakeTable() {
    Table t{
        {"box", Mesh(MeshId::Box, true)},
        {"ramp", Mesh(MeshId::Ramp, false)},
        {"cylinder", Mesh(MeshId::Cylinder, false)},
        {"sphere", Mesh(MeshId::Sphere, false)},
        {"coin", Mesh(MeshId::Coin, false)},
        {"train_car", Mesh(MeshId::TrainCar, true)},
        {"water", Mesh(MeshId::Water, true)},
        {"roll_bar", Mesh(MeshId::RollBar, false)},
        {"hurdle", Mesh(MeshId::Hurdle, true)},
        {"block", Mesh(MeshId::Block, true)},
        {"road", Mesh(MeshId::Road, true)},
        {"road_rails", Mesh(MeshId::RoadRails, true)},
        {"road_stone", Mesh(MeshId::RoadStone, true)},
        {"hero", Figure(FigureKind::Person, 0.55f)},
        {"chaser", Figure(FigureKind::Chaser, 0.55f)},
        {"dog", Figure(FigureKind::Dog, 0.8f)},
    };
    auto partLooks = PickupLooks();
    for (auto& look : SideEventLooks()) partLooks.push_back(std::move(look));
    for (auto& [name, parts] : partLooks) {
        Look look;
        look.draw = LookDraw::Parts;
        look.parts = std::move(parts);
        // emplace leaves an existing entry alone, so on a duplicate name the earlier look wins:
        // the list above, then pick-ups, then side events.
        t.emplace(std::string(name), std::move(look));
    }
    return t;
}

const Table& TheTable() {
    static const Table table = MakeTable();
    return table;
}

}  // namespace

const Look* FindLook(std::string_view name) {
    const Table& table = TheTable();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

const Look& PlainBox() {
    static const Look box = Mesh(MeshId::Box, true);
    return box;
}

const Look& DrawnLook(std::string_view name, std::vector<std::string>& told, platform::Log& log) {
    if (const Look* look = FindLook(name)) return *look;
    // Reached only for names the table lacks, so the linear search costs known looks nothing. The
    // caller must keep the same list between calls, or the warning repeats.
    if (std::find(told.begin(), told.end(), name) == told.end()) {
        told.emplace_back(name);
        log.Warning("renderer: no look named \"" + std::string(name) + "\"; drawn as a plain box");
    }
    return PlainBox();
}

// The views point at the table's own keys, in the hash map's unspecified order.
std::vector<std::string_view> LookTableNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, look] : TheTable()) names.push_back(name);
    return names;
}

}  // namespace zentharo::desktop
