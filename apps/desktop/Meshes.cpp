#include "Meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zentharo::desktop {

namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;
constexpr float kPi = std::numbers::pi_v<float>;

// A flat quad a, b, c, d (counter-clockwise seen from outside).
void Quad(CpuMesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 tint = {1, 1, 1, 1}, float wave = 0) {
    // The normal comes from the first three corners and is shared by all four, which shades the
    // face flat. Listing the corners the other way round turns it inwards, and three corners on
    // one line leave no direction to normalise.
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (const Vec3& p : {a, b, c, d}) m.vertices.push_back(MakeVertex(p, n, tint, wave));
    // Two triangles share the diagonal from a to c.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Follows the same corner order and normal rule as Quad.
void Triangle(CpuMesh& m, Vec3 a, Vec3 b, Vec3 c, Vec4 tint = {1, 1, 1, 1}) {
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (const Vec3& p : {a, b, c}) m.vertices.push_back(MakeVertex(p, n, tint));
    for (uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}

// An axis-aligned box from lo to hi, every face tinted alike.
void Box(CpuMesh& m, Vec3 lo, Vec3 hi, Vec4 tint = {1, 1, 1, 1}) {
    // Each part of lo must be below that of hi; swapping one pair turns the faces inside out.
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    Quad(m, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, tint);  // +x
    Quad(m, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, tint);  // -x
    Quad(m, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, tint);  // +y
    Quad(m, {x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, tint);  // -y
    Quad(m, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, tint);  // +z
    Quad(m, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, tint);  // -z
}

CpuMesh UnitBox() {
    CpuMesh m;
    // All the unit shapes are centred on the origin, so a scale equals the final size in track
    // units.
    Box(m, Vec3(-0.5f), Vec3(0.5f));
    return m;
}

// A wedge on the unit box: flat bottom, rising along +z to a vertical back.
CpuMesh Ramp() {
    CpuMesh m;
    const float h = 0.5f;
    // Runs from the low edge at z -0.5 to the high one at z 0.5, with a normal pointing up and
    // towards -z.
    Quad(m, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});                           // slope
    Quad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0.8f, 0.8f, 0.8f, 1});  // bottom
    Quad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0.85f, 0.85f, 0.85f, 1});   // back
    Triangle(m, {h, -h, -h}, {h, h, h}, {h, -h, h}, {0.9f, 0.9f, 0.9f, 1});
    Triangle(m, {-h, -h, h}, {-h, h, h}, {-h, -h, -h}, {0.9f, 0.9f, 0.9f, 1});
    // A lighter stripe down the middle of the slope reads as a ramp from afar.
    const float lift = 0.004f;
    // The small lift keeps the stripe off the slope's own plane, where the two would flicker
    // against each other.
    Quad(m, {-0.08f, -h + lift, -h}, {-0.08f, h + lift, h}, {0.08f, h + lift, h}, {0.08f, -h + lift, -h},
         {1.25f, 1.25f, 1.1f, 1});
    return m;
}

// A closed cylinder along `axis` (0 x, 1 y, 2 z): radius 0.5, from -half to +half.
void Cylinder(CpuMesh& m, int segments, float half, int axis, Vec4 sideTint, Vec4 capTint,
              float radius = 0.5f) {
    // Maps a point on the circle plus a distance along the axis to x, y and z, so the code below
    // is written once for all three axes.
    auto place = [axis](float a, float b, float along) {
        if (axis == 1) return Vec3(a, along, b);
        if (axis == 2) return Vec3(a, b, along);
        return Vec3(along, a, b);
    };
    auto along = [axis](float s) {
        return axis == 1 ? Vec3(0, s, 0) : axis == 2 ? Vec3(0, 0, s) : Vec3(s, 0, 0);
    };
    // Sides with smooth normals.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // Runs one step past the last segment, repeating the first angle, so the index loop needs no
    // wrap-around: 16 segments give 17 pairs, or 34 side vertices. The segment count must not be
    // 0, as it divides the angle.
    for (int i = 0; i <= segments; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(t), s = std::sin(t);
        const Vec3 n = place(c, s, 0);
        m.vertices.push_back(MakeVertex(place(c * radius, s * radius, -half), n, sideTint));
        m.vertices.push_back(MakeVertex(place(c * radius, s * radius, half), n, sideTint));
    }
    // Winding follows the axis order so the outside faces out whatever the axis.
    const bool flip = axis == 1;
    for (int i = 0; i < segments; ++i) {
        // a and b are the two ends of the cylinder at one angle, c and d the same ends at the next
        // angle.
        const uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        if (flip)
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        else
            m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
    }
    // Caps.
    for (int end = -1; end <= 1; end += 2) {
        // Caps get vertices of their own, because the side's normals point outwards from the axis
        // while a cap's point along it; sharing them would blur the edge.
        const auto centre = static_cast<uint32_t>(m.vertices.size());
        const Vec3 n = along(static_cast<float>(end));
        m.vertices.push_back(MakeVertex(along(half * static_cast<float>(end)), n, capTint));
        for (int i = 0; i <= segments; ++i) {
            const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            m.vertices.push_back(
                MakeVertex(place(std::cos(t) * radius, std::sin(t) * radius, half * static_cast<float>(end)),
                           n, capTint));
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = centre + 1 + i, b = a + 1;
            // The two ends face opposite ways, so exactly one of them needs the reversed order,
            // and flip swaps which one. The +z cap keeps centre, a, b, while the +y cap takes
            // centre, b, a.
            const bool outward = (end > 0) != flip;
            if (outward)
                m.indices.insert(m.indices.end(), {centre, a, b});
            else
                m.indices.insert(m.indices.end(), {centre, b, a});
        }
    }
}

// Rows run from the top pole down to the bottom one. A pole is a whole row of vertices in the same
// place, so half of the triangles touching it have no area and draw nothing.
CpuMesh Sphere(int rings, int segments) {
    CpuMesh m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            // On a sphere about the origin the direction to a point is also its normal, which
            // gives smooth shading.
            m.vertices.push_back(MakeVertex(n * 0.5f, n));
        }
    }
    // One more than the segments, since the last column repeats the first to close the seam.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = r * row + s, b = a + row;
            m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return m;
}

// A disc standing up, facing z, with a raised rim and a stamped centre.
CpuMesh Coin() {
    CpuMesh m;
    Cylinder(m, 16, 0.06f, 2, {0.8f, 0.7f, 0.45f, 1}, {1, 1, 1, 1});
    // The inner disc has radius 0.26 and is thicker, 0.075 against 0.06 each way, so it stands
    // 0.015 proud of both faces.
    Cylinder(m, 10, 0.075f, 2, {1.1f, 1.05f, 0.9f, 1}, {0.85f, 0.75f, 0.5f, 1}, 0.26f);
    return m;
}

// A car: body, a darker skirt over the wheels, window bands down both sides, windscreens at the
// ends and a lighter roof line. The unit box is the car's whole size.
CpuMesh TrainCar() {
    CpuMesh m;
    const Vec4 window{0.22f, 0.28f, 0.36f, 1};
    Box(m, {-0.5f, -0.38f, -0.5f}, {0.5f, 0.44f, 0.5f});
    Box(m, {-0.47f, -0.5f, -0.46f}, {0.47f, -0.38f, 0.46f}, {0.3f, 0.3f, 0.32f, 1});
    Box(m, {-0.45f, 0.44f, -0.48f}, {0.45f, 0.5f, 0.48f}, {1.2f, 1.2f, 1.2f, 1});
    const float out = 0.51f;
    const int windows = 6;
    for (int i = 0; i < windows; ++i) {
        const float z0 = -0.42f + 0.84f * static_cast<float>(i) / windows + 0.02f;
        const float z1 = z0 + 0.84f / windows - 0.04f;
        Quad(m, {out, 0.02f, z0}, {out, 0.3f, z0}, {out, 0.3f, z1}, {out, 0.02f, z1}, window);
        Quad(m, {-out, 0.02f, z1}, {-out, 0.3f, z1}, {-out, 0.3f, z0}, {-out, 0.02f, z0}, window);
    }
    // A light livery stripe under the windows and a pair of doors on each side, and dark bogies
    // under the skirt.
    const Vec4 stripe{1.75f, 1.75f, 1.7f, 1}, door{0.6f, 0.6f, 0.62f, 1};
    for (float side : {-1.0f, 1.0f}) {
        auto face = [&](float y0, float y1, float z0, float z1, Vec4 tint, float lift = 0) {
            const float x = (out + lift) * side;
            if (side > 0)
                Quad(m, {x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}, tint);
            else
                Quad(m, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}, {x, y0, z0}, tint);
        };
        face(-0.08f, -0.02f, -0.48f, 0.48f, stripe);
        for (float zc : {-0.2f, 0.2f}) face(-0.36f, 0.34f, zc - 0.035f, zc + 0.035f, door, 0.003f);
    }
    for (float zc : {-0.36f, 0.36f})
        Box(m, {-0.4f, -0.5f, zc - 0.06f}, {0.4f, -0.36f, zc + 0.06f}, {0.15f, 0.15f, 0.17f, 1});
    for (float side : {-1.0f, 1.0f}) {
        const float z = out * side;
        if (side > 0)
            Quad(m, {0.38f, 0.0f, z}, {0.38f, 0.32f, z}, {-0.38f, 0.32f, z}, {-0.38f, 0.0f, z}, window);
        else
            Quad(m, {-0.38f, 0.0f, z}, {-0.38f, 0.32f, z}, {0.38f, 0.32f, z}, {0.38f, 0.0f, z}, window);
        // Head lights under the windscreen.
        const float lz = z + side * 0.001f;
        for (float x : {-0.3f, 0.3f}) {
            if (side > 0)
                Quad(m, {x + 0.06f, -0.28f, lz}, {x + 0.06f, -0.2f, lz}, {x - 0.06f, -0.2f, lz},
                     {x - 0.06f, -0.28f, lz}, {2, 2, 1.6f, 1});
            else
                Quad(m, {x - 0.06f, -0.28f, lz}, {x - 0.06f, -0.2f, lz}, {x + 0.06f, -0.2f, lz},
                     {x + 0.06f, -0.28f, lz}, {2, 2, 1.6f, 1});
        }
    }
    return m;
}

// The top face of the unit box as a grid that waves and ripples in the vertex shader.
CpuMesh Water() {
    CpuMesh m;
    const int n = 8;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = -0.5f + static_cast<float>(i) / n, z = -0.5f + static_cast<float>(j) / n;
            // Neighbouring grid points alternate between 0.92 and 1, a faint chequer that gives
            // the plain surface some texture.
            const float shade = 0.92f + 0.08f * static_cast<float>((i + j) % 2);
            // The last argument, 1, gives these vertices the wave weight that the other shapes
            // here leave at its default. The height of 0.5 puts the surface at the top of the
            // object's box.
            m.vertices.push_back(MakeVertex({x, 0.5f, z}, {0, 1, 0}, {shade, shade, 1, 1}, 1));
        }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Rows hold n + 1 points, so b is the point one step further along x from a. The grid
            // has 81 vertices and 64 cells.
            const uint32_t a = i * (n + 1) + j, b = a + n + 1;
            m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return m;
}

// Dark blocks along a face band: a hazard stripe. The face is z = at (facing +z when at > 0),
// the band from y0 to y1, `count` blocks across x from -0.5 to 0.5.
void HazardBand(CpuMesh& m, float at, float y0, float y1, int count, Vec4 dark) {
    const float lift = at > 0 ? 0.004f : -0.004f;
    for (int i = 0; i < count; i += 2) {
        const float x0 = -0.5f + static_cast<float>(i) / static_cast<float>(count);
        const float x1 = x0 + 1.0f / static_cast<float>(count);
        const float z = at + lift;
        // Slanted blocks read as stripes from afar.
        const float skew = 0.5f / static_cast<float>(count);
        if (at > 0)
            Quad(m, {x1, y0, z}, {x1 + skew, y1, z}, {x0 + skew, y1, z}, {x0, y0, z}, dark);
        else
            Quad(m, {x0, y0, z}, {x0 + skew, y1, z}, {x1 + skew, y1, z}, {x1, y0, z}, dark);
    }
}

// A board over the road: its colour, a dark frame at the bottom edge and a hazard band above it,
// so the gap under it reads from the chase camera.
CpuMesh RollBar() {
    CpuMesh m;
    Box(m, Vec3(-0.5f), Vec3(0.5f));
    const Vec4 dark{0.12f, 0.12f, 0.14f, 1};
    Box(m, {-0.51f, -0.5f, -0.53f}, {0.51f, -0.47f, 0.53f}, {0.25f, 0.25f, 0.28f, 1});
    for (float at : {0.5f, -0.5f}) HazardBand(m, at, -0.46f, -0.34f, 10, dark);
    // A lighter sign panel higher up.
    for (float at : {0.502f, -0.502f}) {
        const Vec4 light{1.6f, 1.6f, 1.6f, 1};
        if (at > 0)
            Quad(m, {0.3f, -0.25f, at}, {0.3f, 0.0f, at}, {-0.3f, 0.0f, at}, {-0.3f, -0.25f, at}, light);
        else
            Quad(m, {-0.3f, -0.25f, at}, {-0.3f, 0.0f, at}, {0.3f, 0.0f, at}, {0.3f, -0.25f, at}, light);
    }
    return m;
}

// A fence standing on the road: two dark legs, a recessed panel and two striped planks.
CpuMesh Hurdle() {
    CpuMesh m;
    const Vec4 dark{0.13f, 0.13f, 0.15f, 1};
    Box(m, {-0.5f, -0.5f, -0.2f}, {-0.42f, 0.5f, 0.2f}, {0.35f, 0.35f, 0.38f, 1});
    Box(m, {0.42f, -0.5f, -0.2f}, {0.5f, 0.5f, 0.2f}, {0.35f, 0.35f, 0.38f, 1});
    Box(m, {-0.42f, -0.45f, -0.08f}, {0.42f, 0.1f, 0.08f}, {0.55f, 0.55f, 0.55f, 1});
    Box(m, {-0.42f, 0.12f, -0.5f}, {0.42f, 0.5f, 0.5f});
    Box(m, {-0.42f, -0.38f, -0.4f}, {0.42f, -0.14f, 0.4f});
    for (float at : {0.5f, -0.5f}) HazardBand(m, at, 0.16f, 0.46f, 12, dark);
    for (float at : {0.4f, -0.4f}) HazardBand(m, at, -0.35f, -0.17f, 12, dark);
    return m;
}

// A concrete barrier: its colour, a darker foot, a yellow hazard band at running height on the
// ends and lighter edge strips.
CpuMesh Block() {
    CpuMesh m;
    Box(m, Vec3(-0.5f), Vec3(0.5f));
    Box(m, {-0.52f, -0.5f, -0.52f}, {0.52f, -0.44f, 0.52f}, {0.6f, 0.6f, 0.62f, 1});
    const Vec4 yellow{2, 1.55f, 0.25f, 1};
    for (float at : {0.5f, -0.5f}) {
        const float z = at > 0 ? at + 0.003f : at - 0.003f;
        if (at > 0)
            Quad(m, {0.5f, -0.4f, z}, {0.5f, -0.22f, z}, {-0.5f, -0.22f, z}, {-0.5f, -0.4f, z}, yellow);
        else
            Quad(m, {-0.5f, -0.4f, z}, {-0.5f, -0.22f, z}, {0.5f, -0.22f, z}, {0.5f, -0.4f, z}, yellow);
        HazardBand(m, at, -0.4f, -0.22f, 8, {0.12f, 0.12f, 0.14f, 1});
    }
    return m;
}

// Lane centres of a 15-wide road in unit space, and its length in units.
constexpr float kLaneUnit = 5.0f / 15.0f;
constexpr float kRoadLength = 60;

// A road's top: kerbs at the edges and dashed lane lines between the three lanes.
CpuMesh Road() {
    CpuMesh m;
    Box(m, Vec3(-0.5f), Vec3(0.5f));
    const float y = 0.503f;
    const Vec4 line{1.9f, 1.9f, 1.8f, 1};
    for (float x : {-kLaneUnit / 2, kLaneUnit / 2}) {
        const float w = 0.12f / 15.0f;
        for (int i = 0; i < 10; ++i) {
            const float z0 = -0.5f + static_cast<float>(i) / 10.0f + 0.01f, z1 = z0 + 3.0f / kRoadLength;
            Quad(m, {x - w, y, z0}, {x - w, y, z1}, {x + w, y, z1}, {x + w, y, z0}, line);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side * 0.5f, x1 = side * (0.5f - 0.4f / 15.0f);
        Box(m, {std::min(x0, x1), 0.5f, -0.5f}, {std::max(x0, x1), 0.62f, 0.5f}, {1.6f, 1.6f, 1.55f, 1});
    }
    return m;
}

// A track bed: the bed in its colour, per lane wooden sleepers and two steel rails.
CpuMesh RoadRails() {
    CpuMesh m;
    Box(m, Vec3(-0.5f), Vec3(0.5f), {0.85f, 0.85f, 0.85f, 1});
    const Vec4 wood{0.75f, 0.55f, 0.4f, 1}, steel{1.6f, 1.65f, 1.75f, 1}, rust{0.7f, 0.6f, 0.55f, 1};
    const int sleepers = 40;
    for (int lane = -1; lane <= 1; ++lane) {
        const float cx = kLaneUnit * static_cast<float>(lane);
        for (int i = 0; i < sleepers; ++i) {
            const float z = -0.5f + (static_cast<float>(i) + 0.5f) / static_cast<float>(sleepers);
            const float d = 0.2f / kRoadLength;
            Box(m, {cx - 1.2f / 15.0f, 0.5f, z - d}, {cx + 1.2f / 15.0f, 0.58f, z + d}, wood);
        }
        for (float side : {-1.0f, 1.0f}) {
            const float x = cx + side * 0.75f / 15.0f, w = 0.07f / 15.0f;
            Box(m, {x - w * 1.6f, 0.58f, -0.5f}, {x + w * 1.6f, 0.64f, 0.5f}, rust);
            Box(m, {x - w, 0.64f, -0.5f}, {x + w, 0.72f, 0.5f}, steel);
        }
    }
    return m;
}

// Stone slabs: the top face in rows of slabs, each a little lighter or darker.
CpuMesh RoadStone() {
    CpuMesh m;
    Box(m, Vec3(-0.5f), Vec3(0.5f), {0.8f, 0.8f, 0.8f, 1});
    const int across = 6, along = 24;
    const float y = 0.502f, gap = 0.004f;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            // Every other row is offset by half a slab, as laid stone is.
            const float shift = (j % 2) ? 0.5f / across : 0.0f;
            float x0 = -0.5f + static_cast<float>(i) / across + shift, x1 = x0 + 1.0f / across;
            x1 = std::min(x1, 0.5f);
            const float z0 = -0.5f + static_cast<float>(j) / along, z1 = z0 + 1.0f / along;
            const unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663);
            const float shade = 0.88f + 0.26f * static_cast<float>(h % 97) / 96.0f;
            Quad(m, {x0 + gap, y, z0 + gap * 4}, {x0 + gap, y, z1 - gap * 4}, {x1 - gap, y, z1 - gap * 4},
                 {x1 - gap, y, z0 + gap * 4}, {shade, shade * 0.97f, shade * 0.92f, 1});
        }
    return m;
}

// A flat disc on y = 0, opaque at the centre and clear at the rim.
CpuMesh Blob() {
    CpuMesh m;
    const int segments = 16;
    // Opacity falls from 1 here to 0.7 at radius 0.3 and 0 at 0.5; blending between the vertices
    // makes the soft edge.
    m.vertices.push_back(MakeVertex({0, 0, 0}, {0, 1, 0}, {1, 1, 1, 1}));
    for (int ring = 1; ring <= 2; ++ring) {
        const float radius = ring == 1 ? 0.3f : 0.5f;
        const float alpha = ring == 1 ? 0.7f : 0.0f;
        for (int i = 0; i < segments; ++i) {
            const float t = 2 * kPi * static_cast<float>(i) / segments;
            m.vertices.push_back(
                MakeVertex({std::cos(t) * radius, 0, std::sin(t) * radius}, {0, 1, 0}, {1, 1, 1, alpha}));
        }
    }
    for (uint32_t i = 0; i < segments; ++i) {
        // The remainder joins the last wedge to the first: for i = 15, a is 16 and b goes back to
        // 1. No vertex is repeated at the seam, unlike in the cylinder.
        const uint32_t a = 1 + i, b = 1 + (i + 1) % segments;
        m.indices.insert(m.indices.end(), {0, b, a});
        // The outer ring follows the inner one in the list, so the matching point lies 16 further
        // on.
        const uint32_t c = a + segments, d = b + segments;
        m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
    }
    return m;
}

// A particle: a small diamond (an octahedron of radius 0.5) lit as if it faced the sky from every
// side, so it keeps its colour whichever way it is seen.
CpuMesh Spark() {
    CpuMesh m;
    const Vec3 tips[6] = {{0.5f, 0, 0},  {-0.5f, 0, 0}, {0, 0.5f, 0},
                          {0, -0.5f, 0}, {0, 0, 0.5f},  {0, 0, -0.5f}};
    for (const Vec3& p : tips) m.vertices.push_back(MakeVertex(p, {0, 1, 0}));
    // Each face of +-x, +-y, +-z, counter-clockwise seen from outside.
    for (uint32_t x : {0u, 1u})
        for (uint32_t y : {2u, 3u})
            for (uint32_t z : {4u, 5u}) {
                const bool flip = ((x == 1) != (y == 3)) != (z == 5);
                if (flip)
                    m.indices.insert(m.indices.end(), {x, z, y});
                else
                    m.indices.insert(m.indices.end(), {x, y, z});
            }
    return m;
}

}  // namespace

CpuMesh BuildMesh(MeshId id) {
    switch (id) {
        case MeshId::Box:
            return UnitBox();
        case MeshId::Ramp:
            return Ramp();
        case MeshId::Cylinder: {
            CpuMesh m;
            Cylinder(m, 16, 0.5f, 1, {1, 1, 1, 1}, {1, 1, 1, 1});
            return m;
        }
        case MeshId::Sphere:
            return Sphere(8, 14);
        case MeshId::Coin:
            return Coin();
        case MeshId::TrainCar:
            return TrainCar();
        case MeshId::Water:
            return Water();
        case MeshId::RollBar:
            return RollBar();
        case MeshId::Hurdle:
            return Hurdle();
        case MeshId::Block:
            return Block();
        case MeshId::Road:
            return Road();
        case MeshId::RoadRails:
            return RoadRails();
        case MeshId::RoadStone:
            return RoadStone();
        case MeshId::Blob:
            return Blob();
        case MeshId::Spark:
            return Spark();
        case MeshId::Count:
            break;
    }
    return UnitBox();
}

// The two meshes must be different objects, because adding to out may move the very list the loop
// is reading.
void AppendTransformed(CpuMesh& out, const CpuMesh& mesh, const Mat4& transform, const Vec4& colour) {
    // Normals need the inverse transpose to stay at right angles under uneven scaling. With y
    // halved, the ramp's slope normal (0, 1, -1) becomes (0, 2, -1), still square to the flattened
    // slope (0, 0.5, 1). A scale of 0 on an axis has no inverse, so flat parts need a small
    // thickness.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        const Vec3 p = Vec3(transform * Vec4(v.x, v.y, v.z, 1));
        // Stored normals are whole numbers up to 127, so dividing brings them back to the -1 to 1
        // range before they are turned; the wave weight below is unpacked likewise.
        const Vec3 n = normalMatrix * Vec3(v.nx / 127.0f, v.ny / 127.0f, v.nz / 127.0f);
        const Vec4 tint = TintOf(v) * colour;
        out.vertices.push_back(MakeVertex(p, n, tint, v.wave / 127.0f));
    }
    for (uint32_t i : mesh.indices) out.indices.push_back(base + i);
}

}  // namespace zentharo::desktop
