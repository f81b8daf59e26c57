#pragma once
// The procedural meshes, made by code in each look's unit space (the object's transform scales
// and places them, as it does a box collider): box, ramp, cylinder, sphere, coin, train car,
// water, the obstacles and road tops (their details sized for the track's usual parts: a road
// 15 wide and 60 long, three lanes 5 apart), and the soft disc of a blob shadow. Figures and pick-ups are
// built from these. Vertex tints shade details (a car's windows, a coin's face) under the object's own
// colour.
#include <cstdint>
#include <vector>

#include "Gl.h"
#include "platform/Math.h"

namespace zentharo::desktop {

struct CpuMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

enum class MeshId : uint8_t {
    Box,
    Ramp,
    Cylinder,
    Sphere,
    Coin,
    TrainCar,
    Water,
    RollBar,    // a board hung over the road, a hazard band along its bottom edge
    Hurdle,     // a fence on two legs with striped planks: jump it
    Block,      // a concrete barrier with a hazard band: go round it
    Road,       // a road's top with kerbs and dashed lane lines
    RoadRails,  // a track bed: ballast, sleepers and two rails per lane
    RoadStone,  // stone slabs of varied shades
    Blob,
    Spark,  // a particle
    Count
};
constexpr size_t kMeshCount = static_cast<size_t>(MeshId::Count);

// Builds one unit mesh.
CpuMesh BuildMesh(MeshId id);

// Appends `mesh` transformed by `transform` with its tints multiplied by `colour` (for merging
// static parts into one buffer).
void AppendTransformed(CpuMesh& out, const CpuMesh& mesh, const platform::Mat4& transform,
                       const platform::Vec4& colour);

}  // namespace zentharo::desktop
