#pragma once
// Jointed figures (the figure looks, Looks.h): the hero, the chaser and the dog are drawn as boxes
// and spheres hung on joints and posed by code for the kind of clip they play (run, jump, roll, side
// step, stumble, death, flight, board, idle). The figure stands on its pivot, as tall as its
// object's y scale, facing its object's forward; its proportions do not follow the other axes, so
// the hero's box scale (wide, or flat while rolling) does not distort it.
#include <string_view>
#include <vector>

#include "Meshes.h"
#include "platform/Math.h"

namespace zentharo::desktop {

// A person with a backpack (the hero), a person in a peaked cap (the chaser), a dog.
enum class FigureKind : uint8_t { Person, Chaser, Dog };

enum class ClipKind : uint8_t { Idle, Run, Jump, Roll, SideLeft, SideRight, Stumble, Death, Fly, Board };

// The kind of a clip by the words in its name ("Roll", "jump_high", "Death_Train", ...); a figure
// with no clip runs.
ClipKind ClipKindOf(std::string_view clipName);

struct FigurePart {
    platform::Mat4 model;
    platform::Vec4 colour;
    MeshId mesh;
};

struct FigureInput {
    FigureKind figure = FigureKind::Person;
    ClipKind clip = ClipKind::Run;
    float clipTime = 0;      // seconds into the clip (speed applied)
    float clipProgress = 0;  // 0..1 through a once clip
    platform::Vec3 position{0, 0, 0};
    platform::Quat rotation{1, 0, 0, 0};
    float height = 1;
    platform::Vec4 colour{1, 1, 1, 1};
};

// Appends the figure's parts in world space.
void PoseFigure(const FigureInput& in, std::vector<FigurePart>& out);

}  // namespace zentharo::desktop
