/*
 * Works out overlaps, sweeps, contact faces, column heights and ray hits on plain values, with no
 * state kept between calls. Boxes are compared by projecting them on the axes from BoxAxes, at
 * rest and in motion, while a pair with a sphere is measured from the sphere's centre less its
 * radius and swept by a numeric search. Contact faces and column heights share another path:
 * BoxFace makes a quad and ClipPolygon trims it plane by plane. The box formulas need unit,
 * perpendicular axes, which FromMatrix derives from an object's matrix; an Obb filled in by hand
 * has to keep the same rule.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentharo::platform {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

float SafeLength(const Vec3& v) {
    return std::sqrt(glm::dot(v, v));
}

// Crosses v, a unit vector, with a world axis it is not close to, since a nearly parallel one
// would give a cross product too short to normalize.
Vec3 AnyPerpendicular(const Vec3& v) {
    const Vec3 other = std::abs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

// Signed distance from a point to a box: negative inside.
float PointBoxDistance(const Obb& b, const Vec3& p) {
    const Vec3 l = b.ToLocal(p);
    // A positive component of q is how far p lies beyond that pair of faces. With half sizes 0.5
    // and a local point (0.8, 0.9, 0), q is (0.3, 0.4, -0.5) and the distance is 0.5; at the
    // centre it is -0.5, the depth to the nearest face.
    const Vec3 q = glm::abs(l) - b.half;
    const Vec3 outside = glm::max(q, Vec3(0));
    const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    return SafeLength(outside) + inside;
}

// The separating axes of two boxes: 3 + 3 face normals, then the edge-edge cross products that
// are not degenerate (parallel edges add nothing).
int BoxAxes(const Obb& a, const Obb& b, std::array<Vec3, 15>& out) {
    int n = 0;
    for (int i = 0; i < 3; ++i) out[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) out[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vec3 c = glm::cross(a.axis[i], b.axis[j]);
            const float len2 = glm::dot(c, c);
            // For unit axes, len2 is the squared sine of their angle, so pairs within about 0.001
            // radians are skipped before the division blows up rounding noise.
            if (len2 > 1e-6f) out[n++] = c / std::sqrt(len2);
        }
    return n;
}

float BoxBoxSeparation(const Obb& a, const Obb& b) {
    std::array<Vec3, 15> axes;
    const int n = BoxAxes(a, b, axes);
    const Vec3 d = b.centre - a.centre;
    float best = -kInf;
    for (int i = 0; i < n; ++i) {
        const Vec3& L = axes[i];
        // One axis with a gap is enough to prove the boxes apart, hence the maximum. Unit boxes
        // with centres 1.2 apart on x give 1.2 - 0.5 - 0.5 = 0.2 there, whatever the other axes
        // say.
        best = std::max(best, std::abs(glm::dot(d, L)) - a.Radius(L) - b.Radius(L));
    }
    return best;
}

// A convex function of t on [0, 1]: its minimum by golden section, then the first and last t
// where it is at most 0. Used for the sweeps that involve a sphere (the signed distance of a
// convex shape to a straight path is convex).
template <class F>
Sweep ConvexSweep(F&& f) {
    constexpr float kPhi = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kPhi * (hi - lo), x2 = lo + kPhi * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each round drops the end next to the larger sample and reuses the other sample, so it costs
    // one call of f. Forty rounds shrink the interval to about 4e-9, below float resolution near
    // 1.
    for (int i = 0; i < 40; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    float tMin = 0.5f * (lo + hi);
    float fMin = f(tMin);
    // The search closes in on an end without sampling it, so a path that only approaches or only
    // recedes needs both ends tested.
    const float f0 = f(0), fEnd = f(1);
    if (f0 < fMin) tMin = 0, fMin = f0;
    if (fEnd < fMin) tMin = 1, fMin = fEnd;
    Sweep s;
    if (fMin > 0) return s;
    s.touched = true;
    // f(a) and f(b) straddle 0; bisect and return the end that is inside.
    auto root = [&](float a, float b, bool insideAtA) {
        for (int i = 0; i < 40; ++i) {
            const float m = 0.5f * (a + b);
            if ((f(m) <= 0) == insideAtA)
                a = m;
            else
                b = m;
        }
        // Either bound returned satisfies f <= 0, because the end that moves onto an inside
        // midpoint is the one returned.
        return insideAtA ? a : b;
    };
    // tMin is known to be inside, so it serves as the inner end of both searches; an end of the
    // path that is already inside needs no search.
    s.tIn = f0 <= 0 ? 0.0f : root(0.0f, tMin, false);
    s.tOut = fEnd <= 0 ? 1.0f : root(tMin, 1.0f, true);
    return s;
}

// A convex polygon of at most a box face clipped by four planes.
struct Polygon {
    // Clipping a convex polygon by one plane adds at most one corner, so a quad cut by four planes
    // has at most 8 and fits.
    std::array<Vec3, 12> v;
    int n = 0;
    void Add(const Vec3& p) {
        if (n < static_cast<int>(v.size())) v[n++] = p;
    }
};

// Keeps the part of the polygon where dot(p - origin, n) <= limit.
void ClipPolygon(Polygon& poly, const Vec3& origin, const Vec3& normal, float limit) {
    if (poly.n == 0) return;
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        const Vec3& p = poly.v[i];
        const Vec3& q = poly.v[(i + 1) % poly.n];
        const float dp = glm::dot(p - origin, normal) - limit;
        const float dq = glm::dot(q - origin, normal) - limit;
        if (dp <= 0) out.Add(p);
        // Strict signs on both sides keep a corner lying exactly on the plane from being added
        // twice, and keep dp - dq away from zero. With dp = -1 and dq = 3 the cut is a quarter of
        // the way from p to q.
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out.Add(p + (q - p) * (dp / (dp - dq)));
    }
    poly = out;
}

// The face of box b whose outward normal is `axis * sign`, as four corners in order.
Polygon BoxFace(const Obb& b, int axis, float sign) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const Vec3 c = b.centre + b.axis[axis] * (sign * b.half[axis]);
    const Vec3 du = b.axis[u] * b.half[u], dv = b.axis[v] * b.half[v];
    Polygon p;
    // The corners go round the edge, not across it, because ClipPolygon treats neighbours in the
    // array as edges.
    p.Add(c - du - dv);
    p.Add(c + du - dv);
    p.Add(c + du + dv);
    p.Add(c - du + dv);
    return p;
}

// Picks the direction along L from the first-contact side, falling back to the present offset d
// when side is almost perpendicular to L. A zero offset counts as positive.
float SideSign(const Vec3& side, const Vec3& d, const Vec3& L) {
    const float s = glm::dot(side, L);
    if (std::abs(s) > 1e-6f) return s > 0 ? 1.0f : -1.0f;
    return glm::dot(d, L) >= 0 ? 1.0f : -1.0f;
}

}  // namespace

Obb Obb::FromMatrix(const Mat4& m) {
    Obb o;
    o.centre = Vec3(m[3]);
    const Vec3 cols[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    const float len[3] = {SafeLength(cols[0]), SafeLength(cols[1]), SafeLength(cols[2])};
    // The columns carry the scale, so their lengths are full sizes: a scale of (2, 1, 4) gives
    // half sizes (1, 0.5, 2). A flattened axis keeps its tiny half size even though its direction
    // is replaced below.
    o.half = Vec3(len[0], len[1], len[2]) * 0.5f;
    constexpr float kTiny = 1e-8f;
    if (len[0] > kTiny && len[1] > kTiny && len[2] > kTiny) {
        const Vec3 x = cols[0] / len[0], y = cols[1] / len[1], z = cols[2] / len[2];
        // Columns that are already square are used as they are, mirrored ones included.
        if (std::abs(glm::dot(x, y)) < 1e-5f && std::abs(glm::dot(y, z)) < 1e-5f &&
            std::abs(glm::dot(x, z)) < 1e-5f) {
            o.axis = {x, y, z};
            return o;
        }
    }
    // Gram-Schmidt keeps the axes square when a rotated child sits under a stretched parent, and
    // finds axes for a flattened box.
    Vec3 x = len[0] > kTiny ? cols[0] / len[0] : Vec3(0);
    // A zero vector marks a flattened column, and the steps below look for a direction to put in
    // its place.
    Vec3 y = len[1] > kTiny ? cols[1] / len[1] : Vec3(0);
    if (glm::dot(x, x) == 0) x = glm::dot(y, y) > 0 ? AnyPerpendicular(y) : Vec3(1, 0, 0);
    y = y - x * glm::dot(x, y);
    // Nothing is left of y when its column was flat or ran along x, so it is rebuilt from the z
    // column, or from x alone if z is flat too.
    if (glm::dot(y, y) < 1e-12f) {
        const Vec3 zc = len[2] > kTiny ? cols[2] / len[2] : Vec3(0);
        y = glm::dot(zc, zc) > 0 ? glm::cross(zc, x) : AnyPerpendicular(x);
    }
    y = glm::normalize(y);
    Vec3 z = glm::cross(x, y);
    if (glm::dot(z, cols[2]) < 0) z = -z;  // a mirrored scale keeps its handedness
    o.axis = {x, y, z};
    return o;
}

Obb Obb::FromAabb(const Aabb& b) {
    Obb o;
    o.centre = b.Centre();
    o.half = b.Extents();
    return o;
}

Vec3 Obb::BoundsExtent() const {
    // Sums what each half axis reaches along x, y and z. A unit box turned 45 degrees about y
    // reaches 0.707 on x and z, and 0.5 on y.
    return glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
}

Aabb Obb::Bounds() const {
    const Vec3 e = BoundsExtent();
    return {centre - e, centre + e};
}

bool Obb::Contains(const Vec3& p, float margin) const {
    const Vec3 l = ToLocal(p);
    return std::abs(l.x) <= half.x + margin && std::abs(l.y) <= half.y + margin &&
           std::abs(l.z) <= half.z + margin;
}

Vec3 Obb::ClosestPoint(const Vec3& p) const {
    return FromLocal(glm::clamp(ToLocal(p), -half, half));
}

// A sphere is treated as its centre point with the radius taken off the distance, so just the box
// pair needs the axis test.
float Separation(const WorldShape& a, const WorldShape& b) {
    if (a.sphere && b.sphere) return SafeLength(b.centre() - a.centre()) - a.radius - b.radius;
    if (a.sphere) return PointBoxDistance(b.box, a.centre()) - a.radius;
    if (b.sphere) return PointBoxDistance(a.box, b.centre()) - b.radius;
    return BoxBoxSeparation(a.box, b.box);
}

Sweep SweepShapes(const WorldShape& a0, const WorldShape& a1, const WorldShape& b0, const WorldShape& b1,
                  float tolerance) {
    const Vec3 d0 = b0.centre() - a0.centre();
    // Subtracting a's motion leaves a standing still: the offset between centres is d0 + v * t,
    // which ends at the offset of pose 1.
    const Vec3 v = (b1.centre() - b0.centre()) - (a1.centre() - a0.centre());
    if (a1.sphere || b1.sphere) {
        // Keep a fixed at its end pose and move b along the relative path.
        const Vec3 base = a1.centre() + d0;
        return ConvexSweep([&](float t) {
            WorldShape bt = b1;
            bt.box.centre = base + v * t;
            return Separation(a1, bt) - tolerance;
        });
    }
    std::array<Vec3, 15> axes;
    const int n = BoxAxes(a1.box, b1.box, axes);
    float tIn = -kInf, tOut = kInf;
    for (int i = 0; i < n; ++i) {
        const Vec3& L = axes[i];
        // On this axis the boxes touch while the projected offset p0 + pv * t stays within -R..R.
        // The sweep is the overlap of these time intervals over the axes: p0 = 3, pv = -4 and R =
        // 1 give 0.5 to 1.
        const float R = a1.box.Radius(L) + b1.box.Radius(L) + tolerance;
        const float p0 = glm::dot(d0, L);
        const float pv = glm::dot(v, L);
        // Without motion along L the gap on it is constant: it either rules out contact for the
        // whole step or sets no limit.
        if (std::abs(pv) < 1e-9f) {
            if (std::abs(p0) > R) return {};
            continue;
        }
        float t1 = (-R - p0) / pv, t2 = (R - p0) / pv;
        if (t1 > t2) std::swap(t1, t2);
        tIn = std::max(tIn, t1);
        tOut = std::min(tOut, t2);
        if (tIn > tOut) return {};
    }
    Sweep s;
    // The interval was found on the endless line of motion, so contact wholly before or after this
    // step is rejected. With no relative motion it is still infinite here and is clamped to the
    // full step.
    if (tIn > 1 || tOut < 0) return s;
    s.touched = true;
    s.tIn = std::max(tIn, 0.0f);
    s.tOut = std::min(tOut, 1.0f);
    return s;
}

ContactFace FindContactFace(const WorldShape& a, const WorldShape& b, const Vec3& side, float tolerance) {
    ContactFace face;
    FindContactFace(a, b, side, tolerance, face);
    return face;
}

void FindContactFace(const WorldShape& a, const WorldShape& b, const Vec3& side, float tolerance,
                     ContactFace& face) {
    // The caller's face may hold the last result, so each field is set anew; clear() leaves the
    // points' storage for reuse.
    face.points.clear();
    face.normal = Vec3(0, 1, 0);
    face.onA = true;
    const Vec3 d = b.centre() - a.centre();
    if (a.sphere || b.sphere) {
        Vec3 p;
        if (!a.sphere)
            p = a.box.ClosestPoint(b.centre());
        else if (!b.sphere)
            p = b.box.ClosestPoint(a.centre());
        else
            p = a.centre() + (SafeLength(d) > 0 ? glm::normalize(d) : Vec3(0, 1, 0)) * a.radius;
        // The point lies on a when b is the sphere and on b otherwise, which decides the
        // subtraction that points from a to b. A sphere centre inside the box is its own closest
        // point, and the normal falls back to up.
        const Vec3 n = b.sphere ? b.centre() - p : p - a.centre();
        face.normal = SafeLength(n) > 1e-6f ? glm::normalize(n) : Vec3(0, 1, 0);
        face.onA = !a.sphere;
        face.points.push_back(p);
        return;
    }
    const Obb& A = a.box;
    const Obb& B = b.box;
    // The face axis that separates least; a's faces win ties, so a body on a box reports points
    // on its own face.
    float best = -kInf;
    int bestAxis = 0;
    bool bestOnA = true;
    float bestSign = 1;
    for (int i = 0; i < 3; ++i) {
        const Vec3& L = A.axis[i];
        // The sign comes from side rather than d, so a body that has moved past the other's middle
        // still gets the face it came in through.
        const float s = SideSign(side, d, L);
        const float sep = s * glm::dot(d, L) - A.half[i] - B.Radius(L);
        if (sep > best) best = sep, bestAxis = i, bestOnA = true, bestSign = s;
    }
    for (int j = 0; j < 3; ++j) {
        const Vec3& L = B.axis[j];
        const float s = SideSign(side, d, L);
        const float sep = s * glm::dot(d, L) - A.Radius(L) - B.half[j];
        // The margin stops rounding from flipping the reference face between two boxes whose faces
        // are parallel.
        if (sep > best + 1e-5f) best = sep, bestAxis = j, bestOnA = false, bestSign = s;
    }
    const Obb& ref = bestOnA ? A : B;
    const Obb& inc = bestOnA ? B : A;
    // Outward normal of the reference face, pointing at the other box.
    const Vec3 refNormal = ref.axis[bestAxis] * (bestOnA ? bestSign : -bestSign);
    face.normal = bestOnA ? refNormal : -refNormal;
    face.onA = bestOnA;

    int incAxis = 0;
    float incDot = 0;
    for (int k = 0; k < 3; ++k) {
        const float dk = glm::dot(inc.axis[k], refNormal);
        if (std::abs(dk) > std::abs(incDot)) incAxis = k, incDot = dk;
    }
    // The other box's face most nearly opposite the reference face: its axis is best aligned with
    // refNormal, and the sign turns its outward normal against it.
    Polygon poly = BoxFace(inc, incAxis, incDot > 0 ? -1.0f : 1.0f);
    for (int e = 1; e <= 2; ++e) {
        const int k = (bestAxis + e) % 3;
        // Trims that face to the four sides of the reference face, leaving the area the two share.
        ClipPolygon(poly, ref.centre, ref.axis[k], ref.half[k]);
        ClipPolygon(poly, ref.centre, -ref.axis[k], ref.half[k]);
    }
    const Vec3 planePoint = ref.centre + refNormal * ref.half[bestAxis];
    for (int i = 0; i < poly.n; ++i) {
        const Vec3& p = poly.v[i];
        // Positive depth is below the reference plane. For a plane at y = 0.5 facing up, a corner
        // at y = 0.48 has depth 0.02 and is lifted to 0.5, while one at 0.53 has depth -0.03 and
        // is dropped if the tolerance is 0.02.
        const float depth = glm::dot(planePoint - p, refNormal);
        if (depth < -tolerance) continue;
        const Vec3 q = p + refNormal * depth;
        bool duplicate = false;
        for (const Vec3& k : face.points)
            if (glm::dot(k - q, k - q) < 1e-10f) duplicate = true;
        if (!duplicate) face.points.push_back(q);
    }
    // Makes sure the result holds at least one point, as the sphere branch does.
    if (face.points.empty()) {
        // Edge against edge: the middle of the nearest points.
        const Vec3 q = inc.ClosestPoint(ref.centre);
        face.points.push_back((q + ref.ClosestPoint(q)) * 0.5f);
    }
}

std::optional<float> TopInColumn(const Obb& a, const Obb& b, float inset) {
    Vec3 e0, e2;
    float h0, h2;
    // Within about 2.5 degrees of upright, or upside down, a's own axes flattened to the ground
    // give a tighter column than its world bounds.
    if (std::abs(a.axis[1].y) > 0.999f) {
        e0 = glm::normalize(Vec3(a.axis[0].x, 0, a.axis[0].z));
        e2 = glm::normalize(Vec3(a.axis[2].x, 0, a.axis[2].z));
        h0 = a.half.x;
        h2 = a.half.z;
    } else {
        const Vec3 ext = a.Bounds().Extents();
        e0 = Vec3(1, 0, 0);
        e2 = Vec3(0, 0, 1);
        h0 = ext.x;
        h2 = ext.z;
    }
    // An inset wider than the box narrows the column to its centre line instead of turning the
    // limits inside out.
    h0 = std::max(h0 - inset, 0.0f);
    h2 = std::max(h2 - inset, 0.0f);
    std::optional<float> top;
    auto clipFace = [&](int axis, float sign) {
        Polygon poly = BoxFace(b, axis, sign);
        ClipPolygon(poly, a.centre, e0, h0);
        ClipPolygon(poly, a.centre, -e0, h0);
        ClipPolygon(poly, a.centre, e2, h2);
        ClipPolygon(poly, a.centre, -e2, h2);
        for (int i = 0; i < poly.n; ++i)
            if (!top || poly.v[i].y > *top) top = poly.v[i].y;
    };
    // An upright box is highest on its top face, which has the box's whole footprint: if that
    // face misses the column so does the box. Anything else may peak on any face.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(b.axis[axis].y) > 0.99999f) {
            // Any of b's axes may be the vertical one, and its sign tells which of the two faces
            // is on top.
            clipFace(axis, b.axis[axis].y > 0 ? 1.0f : -1.0f);
            return top;
        }
    // A tilted box's highest point within the column lies on its surface, so the corners of the
    // six clipped faces include it.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) clipFace(axis, sign);
    return top;
}

float PushAlongX(const Obb& a, const Obb& b, float& overlap) {
    const Vec3 x(1, 0, 0);
    const float ra = a.Radius(x), rb = b.Radius(x);
    const float towardsLeft = (a.centre.x + ra) - (b.centre.x - rb);   // a's right edge into b
    const float towardsRight = (b.centre.x + rb) - (a.centre.x - ra);  // b's right edge into a
    // Compares the two ways out and takes the shorter, with ties going left. Half sizes 0.5 with a
    // at x = 0 and b at 0.8 give 0.2 against 1.8, so a is pushed by -0.2. Projections already
    // apart make overlap negative.
    if (towardsLeft <= towardsRight) {
        overlap = towardsLeft;
        return -towardsLeft;
    }
    overlap = towardsRight;
    return towardsRight;
}

std::optional<RayShapeHit> RayShape(const Vec3& origin, const Vec3& dir, float maxDistance,
                                    const WorldShape& s) {
    if (s.sphere) {
        const Vec3 m = origin - s.centre();
        const float c = glm::dot(m, m) - s.radius * s.radius;
        if (c <= 0) return std::nullopt;  // starts inside
        const float bq = glm::dot(m, dir);
        if (bq > 0) return std::nullopt;
        // With a unit dir the quadratic's leading term is 1. From 3 units away, aimed at the
        // centre of a ball of radius 1, c = 8, bq = -3 and disc = 1, so the hit is at t = 2.
        const float disc = bq * bq - c;
        if (disc < 0) return std::nullopt;
        const float t = -bq - std::sqrt(disc);
        if (t > maxDistance) return std::nullopt;
        RayShapeHit h;
        h.distance = std::max(t, 0.0f);
        h.normal = glm::normalize(origin + dir * h.distance - s.centre());
        return h;
    }
    const Obb& b = s.box;
    if (b.Contains(origin)) return std::nullopt;
    const Vec3 o = b.ToLocal(origin);
    const Vec3 d(glm::dot(dir, b.axis[0]), glm::dot(dir, b.axis[1]), glm::dot(dir, b.axis[2]));
    float tMin = 0, tMax = maxDistance;
    int hitAxis = -1;
    float hitSign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            // A ray parallel to this pair of faces misses if it starts outside them; otherwise
            // they set no limit.
            if (std::abs(o[i]) > b.half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-b.half[i] - o[i]) / d[i];
        float t2 = (b.half[i] - o[i]) / d[i];
        float sign = -1;  // entering through the -axis face
        if (t1 > t2) std::swap(t1, t2), sign = 1;
        // The ray is inside the box only after passing the last of its entry planes, so the latest
        // entry gives both the distance and the face.
        if (t1 > tMin) tMin = t1, hitAxis = i, hitSign = sign;
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    if (hitAxis < 0) return std::nullopt;
    RayShapeHit h;
    h.distance = tMin;
    h.normal = b.axis[hitAxis] * hitSign;
    return h;
}

bool SphereOverlaps(const Vec3& centre, float radius, const WorldShape& s) {
    // A separation of exactly zero is a touch and counts.
    return Separation(WorldShape::Ball(centre, radius), s) <= 0;
}

}  // namespace zentharo::platform
