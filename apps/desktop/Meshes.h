#pragma once
// The procedural meshes, made by code in each shape's unit space (the object's transform scales
// and places them, as it does a box collider): box, ramp, cylinder, sphere, coin, train car,
// water, and the soft disc of a blob shadow. Figures are built from the box and sphere meshes.
// Vertex tints shade details (a car's windows, a coin's face) under the object's own colour.
#include <cstdint>
#include <vector>

#include "Gl.h"
#include "platform/render/Shape.h"

namespace zentharo::desktop {

struct CpuMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

enum class MeshId : uint8_t { Box, Ramp, Cylinder, Sphere, Coin, TrainCar, Water, Blob, Count };
constexpr size_t kMeshCount = static_cast<size_t>(MeshId::Count);

// The mesh that draws a shape kind (figures have no single mesh: they use Box).
MeshId MeshFor(platform::ShapeKind kind);

// Builds one unit mesh.
CpuMesh BuildMesh(MeshId id);

// Appends `mesh` transformed by `transform` with its tints multiplied by `colour` (for merging
// static parts into one buffer).
void AppendTransformed(CpuMesh& out, const CpuMesh& mesh, const platform::Mat4& transform,
                       const platform::Vec4& colour);

}  // namespace zentharo::desktop
