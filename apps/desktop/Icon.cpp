#include "Icon.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace zentharo::desktop {

namespace {

struct Rgba {
    float r, g, b, a;
};

// Source-over blend of c with coverage k (0..1) onto dst.
void Blend(Rgba& dst, const Rgba& c, float k) {
    const float a = std::clamp(k, 0.0f, 1.0f) * c.a;
    const float out = a + dst.a * (1 - a);
    if (out <= 0) return;
    dst.r = (c.r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (c.g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (c.b * a + dst.b * dst.a * (1 - a)) / out;
    dst.a = out;
}

// Coverage of a signed distance (negative inside), one pixel of soft edge.
float Cover(float distance, float pixel) {
    return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
}

float RoundedBox(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - half + radius, qy = std::fabs(y) - half + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

std::vector<uint8_t> DrawIcon(int size) {
    size = std::max(size, 8);
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    const float px = 2.0f / static_cast<float>(size);  // one pixel in -1..1 units
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // -1..1, y up.
            const float x = (static_cast<float>(i) + 0.5f) * px - 1;
            const float y = 1 - (static_cast<float>(j) + 0.5f) * px;
            Rgba c{0, 0, 0, 0};
            // The tile: orange, lighter at the top.
            const float tile = RoundedBox(x, y, 0.94f, 0.26f);
            const float t = (y + 1) * 0.5f;
            Blend(c, {0.96f, 0.45f + 0.18f * t, 0.12f + 0.1f * t, 1}, Cover(tile, px));
            if (tile < 0) {
                // The track: a trapezoid from the bottom edge to the horizon at y 0.25.
                const float horizon = 0.25f;
                if (y < horizon) {
                    const float depth = (horizon - y) / (horizon + 1);  // 0 at the horizon, 1 at the bottom
                    const float halfWidth = 0.06f + 0.78f * depth;
                    Blend(c, {0.2f, 0.22f, 0.3f, 1}, Cover(std::fabs(x) - halfWidth, px));
                    // Two lane lines, a third of the way in from each side.
                    for (float lane : {-1.0f / 3, 1.0f / 3}) {
                        const float line = std::fabs(x - lane * halfWidth) - (0.008f + 0.035f * depth);
                        Blend(c, {1, 1, 1, 0.95f}, Cover(line, px) * Cover(std::fabs(x) - halfWidth, px));
                    }
                }
                // A gold coin above the track, with a darker rim and a slot.
                const float coin = std::hypot(x, (y - 0.5f) * 1.1f) - 0.27f;
                Blend(c, {0.55f, 0.36f, 0.05f, 1}, Cover(coin, px));
                Blend(c, {1.0f, 0.83f, 0.2f, 1}, Cover(coin + 0.05f, px));
                Blend(c, {0.85f, 0.6f, 0.1f, 1},
                      Cover(RoundedBox(x / 0.35f, (y - 0.5f) / 1.1f, 0.16f, 0.05f) * 0.35f, px));
            }
            uint8_t* p =
                &out[(static_cast<size_t>(j) * static_cast<size_t>(size) + static_cast<size_t>(i)) * 4];
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    return out;
}

bool WriteIconPng(const std::string& path, int size, std::string& error) {
    const std::vector<uint8_t> pixels = DrawIcon(size);
    if (!stbi_write_png(path.c_str(), size, size, 4, pixels.data(), size * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace zentharo::desktop
