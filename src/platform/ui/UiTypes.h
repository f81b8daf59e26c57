#pragma once
// Small value types of the interface tree: colours (RGBA, 0..1) with the usual engine's
// near-equality, and axis-aligned boxes used both in reference units (y up from the canvas'
// lower-left corner) and in screen pixels (y down from the top, like the pointer).
#include "platform/Math.h"

namespace zentharo::platform {

using Color = Vec4;

// Colours compare as nearly equal, like the usual engine's colour ==, so a colour written and read
// back through float channels still matches the set it came from.
inline bool ColorsEqual(const Color& a, const Color& b) {
    const Vec4 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

struct UiBox {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 max() const { return min + size; }
    Vec2 centre() const { return min + size * 0.5f; }
    // Edges count as inside.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    UiBox Intersect(const UiBox& o) const {
        const Vec2 lo = glm::max(min, o.min);
        const Vec2 hi = glm::min(max(), o.max());
        return UiBox{lo, glm::max(hi - lo, Vec2(0, 0))};
    }
    bool operator==(const UiBox&) const = default;
};

}  // namespace zentharo::platform
