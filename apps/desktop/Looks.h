#pragma once
// How the desktop draws each look, by the name the game gives it (platform::Shape::look; the
// game's names are in src/game/world/Looks.h):
//   Mesh: one unit mesh under the object's transform (box, ramp, cylinder, sphere, coin,
//     train_car, water, the obstacles roll_bar, hurdle, block, the road tops road, road_rails,
//     road_stone); some take the blob shadows that fall on their top
//   Figure: a jointed figure posed by its clip (FigurePose.h), with a blob shadow under the feet
//     sized by the shape's "shadow" number or the look's own
//   Parts: a few meshes at the look's own sizes, placed and turned as the object is (the pick-ups,
//     ItemLooks.h)
// The renderer draws a name the table lacks as a plain box.
#include <string>
#include <string_view>
#include <vector>

#include "FigurePose.h"
#include "ItemLooks.h"
#include "Meshes.h"
#include "platform/log/Log.h"

namespace zentharo::desktop {

enum class LookDraw : uint8_t { Mesh, Figure, Parts };

struct Look {
    LookDraw draw = LookDraw::Mesh;
    MeshId mesh = MeshId::Box;               // Mesh
    bool receivesShadow = false;             // Mesh
    FigureKind figure = FigureKind::Person;  // Figure
    float shadow = 0.55f;                    // Figure: the blob's size over the figure's height
    std::vector<ItemPart> parts;             // Parts
};

// The look of a name; nullptr when the table has none.
const Look* FindLook(std::string_view name);
// The look drawn for a name the table lacks.
const Look& PlainBox();
// The look a name is drawn with: its own, or the plain box for a name the table lacks, said once per
// name in the log (`told` keeps the names said).
const Look& DrawnLook(std::string_view name, std::vector<std::string>& told, platform::Log& log);
// Every name in the table.
std::vector<std::string_view> LookTableNames();

}  // namespace zentharo::desktop
