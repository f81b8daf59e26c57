#pragma once
// The procedural meshes, made by code in each look's unit space (the object's transform scales
// and places them, as it does a box collider): box, ramp, cylinder, sphere, coin, train car,
// water, and the soft disc of a blob shadow. Figures and pick-ups are built from these.
// Vertex tints shade details (a car's windows, a coin's face) under the object's own colour.
#include <cstdint>
#include <vector>

#include "Gl.h"
#include "platform/Math.h"

namespace zentharo::desktop {

struct CpuMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

enum class MeshId : uint8_t { Box, Ramp, Cylinder, Sphere, Coin, TrainCar, Water, Blob, Count };
constexpr size_t kMeshCount = static_cast<size_t>(MeshId::Count);

// Builds one unit mesh.
CpuMesh BuildMesh(MeshId id);

// Appends `mesh` transformed by `transform` with its tints multiplied by `colour` (for merging
// static parts into one buffer).
void AppendTransformed(CpuMesh& out, const CpuMesh& mesh, const platform::Mat4& transform,
                       const platform::Vec4& colour);

}  // namespace zentharo::desktop
