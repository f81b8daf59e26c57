#pragma once
// The shapes and exact tests the physics world is built from: world boxes (oriented, from an
// object's matrix), spheres, separating-axis overlap and its swept form along a straight motion,
// the touching face's contact polygon, the height of a box under another's footprint, and rays.
// Pure functions on values: the world feeds them poses, tests can feed them numbers.
#include <array>
#include <optional>
#include <vector>

#include "platform/Math.h"

namespace zentharo::platform {

// A world axis-aligned box.
struct Aabb {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool Intersects(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Aabb Expanded(float by) const { return {min - Vec3(by), max + Vec3(by)}; }
};

// An oriented box: centre, three unit axes, half sizes along them.
struct Obb {
    Vec3 centre{0, 0, 0};
    std::array<Vec3, 3> axis{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 half{0.5f, 0.5f, 0.5f};

    // The unit box of an object whose local-to-world matrix is m.
    static Obb FromMatrix(const Mat4& m);
    static Obb FromAabb(const Aabb& b);
    Aabb Bounds() const;
    // Half size of Bounds(): centre minus and plus it.
    Vec3 BoundsExtent() const;
    // Extent of the box along a unit direction (its projection radius).
    float Radius(const Vec3& dir) const {
        return half.x * std::abs(glm::dot(axis[0], dir)) + half.y * std::abs(glm::dot(axis[1], dir)) +
               half.z * std::abs(glm::dot(axis[2], dir));
    }
    Vec3 ToLocal(const Vec3& p) const {
        const Vec3 d = p - centre;
        return {glm::dot(d, axis[0]), glm::dot(d, axis[1]), glm::dot(d, axis[2])};
    }
    Vec3 FromLocal(const Vec3& l) const { return centre + axis[0] * l.x + axis[1] * l.y + axis[2] * l.z; }
    bool Contains(const Vec3& p, float margin = 0) const;
    Vec3 ClosestPoint(const Vec3& p) const;
    float Bottom() const { return centre.y - Radius(Vec3(0, 1, 0)); }
    float Top() const { return centre.y + Radius(Vec3(0, 1, 0)); }
    Obb Translated(const Vec3& by) const {
        Obb o = *this;
        o.centre += by;
        return o;
    }
};

// A collider's shape at one pose: a box, or a sphere (centre and radius; its box is the cube
// around it, used where a face is needed).
struct WorldShape {
    bool sphere = false;
    Obb box;
    float radius = 0;
    static WorldShape Box(const Obb& b) { return {false, b, 0}; }
    static WorldShape Ball(const Vec3& c, float r) {
        WorldShape s{true, {}, r};
        s.box.centre = c;
        s.box.half = Vec3(r);
        return s;
    }
    const Vec3& centre() const { return box.centre; }
    Aabb Bounds() const { return box.Bounds(); }
    WorldShape Translated(const Vec3& by) const {
        WorldShape s = *this;
        s.box.centre += by;
        return s;
    }
};

// Largest separation over the separating axes (boxes: the 15 axes; spheres exact). Positive is a
// gap, negative an overlap; for boxes apart along an edge direction it is a lower bound of the gap.
float Separation(const WorldShape& a, const WorldShape& b);

// Motion of b relative to a over one step, both moving straight from pose 0 to pose 1 with the
// orientation and size of pose 1. The pair touches (gap at most tolerance) for t in [tIn, tOut].
struct Sweep {
    bool touched = false;  // at some t in [0, 1]
    float tIn = 0, tOut = 0;
    bool TouchingAtStart() const { return touched && tIn <= 0; }
    bool TouchingAtEnd() const { return touched && tOut >= 1; }
};
Sweep SweepShapes(const WorldShape& a0, const WorldShape& a1, const WorldShape& b0, const WorldShape& b1,
                  float tolerance);

// The touching face of a pair: the reference face (on a or b) whose axis separates least, taken
// on the side that `side` (b's centre minus a's, where they first met) points to. Returns the
// corners of the overlap polygon of that face with the facing face of the other box, in world
// space, on the reference face's plane; points more than tolerance off the face are dropped.
// With a sphere, the single nearest point.
struct ContactFace {
    Vec3 normal{0, 1, 0};  // from a towards b
    bool onA = true;       // the reference face is a's
    std::vector<Vec3> points;
};
ContactFace FindContactFace(const WorldShape& a, const WorldShape& b, const Vec3& side, float tolerance);
// The same into a face the caller keeps (its points' storage reused from call to call).
void FindContactFace(const WorldShape& a, const WorldShape& b, const Vec3& side, float tolerance,
                     ContactFace& face);

// Highest point of box b inside the vertical column over a's footprint (a's own horizontal axes
// when a stands upright, else its world bounds), the column narrowed by `inset` on each side.
// Empty when b does not reach into the column.
std::optional<float> TopInColumn(const Obb& a, const Obb& b, float inset);

// Overlap of the two shapes' projections on world x, and the shortest push of a along x that
// separates those projections (signed).
float PushAlongX(const Obb& a, const Obb& b, float& overlap);

// Ray tests; direction is unit. A shape that contains the origin is not hit (rays start inside
// the hero).
struct RayShapeHit {
    float distance = 0;
    Vec3 normal{0, 1, 0};
};
std::optional<RayShapeHit> RayShape(const Vec3& origin, const Vec3& dir, float maxDistance,
                                    const WorldShape& s);

// Whether the sphere (centre, radius) and the shape overlap (touching counts).
bool SphereOverlaps(const Vec3& centre, float radius, const WorldShape& s);

}  // namespace zentharo::platform
