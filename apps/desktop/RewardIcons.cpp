// The emblems of the daily records that no power-up has, in white on the icon's disc like the
// power-ups: the reward kinds' key, prize wheel and scratch card, and the five mission items.
#include <cmath>
#include <numbers>
#include <vector>

#include "UiRenderer.h"

namespace zentharo::desktop {

using platform::Color;
using platform::Vec2;

// Draws the emblem called name around c, sized by u, with y growing downwards. The result is false
// when no name matches, and then nothing has been drawn. The opacity of colour carries into each
// part, so the emblem fades as a whole.
bool UiRenderer::RewardEmblem(const std::string& name, Vec2 c, float u, const Color& colour) {
    const Color white{1, 1, 1, colour.w};
    const Color shade{colour.x * 0.7f, colour.y * 0.7f, colour.z * 0.7f, colour.w};
    const float pi = std::numbers::pi_v<float>;
    if (name == "Key") {
        // A ring bow, a shaft and two teeth.
        Ring(c + Vec2(-u * 0.45f, 0), u * 0.2f, u * 0.45f, 0, 2 * pi, white);
        // The bow's outer edge ends at c and the shaft starts 0.05u to its left, inside the ring's
        // band, so the two join without closing the hole.
        Bar(c + Vec2(-u * 0.05f, 0), c + Vec2(u * 0.95f, 0), u * 0.22f, white);
        Bar(c + Vec2(u * 0.6f, 0), c + Vec2(u * 0.6f, u * 0.35f), u * 0.18f, white);
        Bar(c + Vec2(u * 0.85f, 0), c + Vec2(u * 0.85f, u * 0.3f), u * 0.18f, white);
        return true;
    }
    if (name == "WheelSpin") {
        // The wheel: a rim, six spokes, a hub and the pointer on top.
        Ring(c, u * 0.72f, u * 0.9f, 0, 2 * pi, white);
        // Spokes stand 60 degrees apart. Their length of 0.75u passes the rim's inner edge at
        // 0.72u, so no gap shows.
        for (int i = 0; i < 6; ++i) {
            const float a = pi * static_cast<float>(i) / 3;
            Bar(c, c + Vec2(std::cos(a), std::sin(a)) * (u * 0.75f), u * 0.1f, white);
        }
        Disc(c, u * 0.2f, white);
        // The pointer's tip is its lowest point, at 0.65u above the centre, so it reaches just
        // inside the rim.
        Polygon({c + Vec2(-u * 0.22f, -u * 1.05f), c + Vec2(u * 0.22f, -u * 1.05f), c + Vec2(0, -u * 0.65f)},
                white);
        return true;
    }
    if (name == "ScratchCard") {
        // A card with its scratched band showing a coin.
        RoundedRect({c - Vec2(u * 0.85f, u * 0.6f), Vec2(u * 1.7f, u * 1.2f)}, u * 0.18f, white);
        Bar(c + Vec2(-u * 0.55f, u * 0.05f), c + Vec2(u * 0.55f, u * 0.05f), u * 0.4f, shade);
        // The coin keeps its own gold whatever the icon's colour is, and takes the opacity alone.
        Disc(c + Vec2(0, u * 0.05f), u * 0.17f, Color(1, 0.84f, 0.25f, colour.w));
        return true;
    }
    if (name == "MissionBoot") {
        Polygon(
            {c + Vec2(-u * 0.5f, -u * 0.85f), c + Vec2(u * 0.1f, -u * 0.85f), c + Vec2(u * 0.1f, u * 0.15f),
             c + Vec2(u * 0.85f, u * 0.35f), c + Vec2(u * 0.85f, u * 0.7f), c + Vec2(-u * 0.5f, u * 0.7f)},
            white);
        return true;
    }
    if (name == "MissionCap") {
        // An inner radius of 0 makes the ring solid, and half a turn from pi gives the upper half,
        // as y points down. The brim below overlaps its flat edge and runs on to the right as the
        // peak.
        Ring(c + Vec2(0, u * 0.25f), 0, u * 0.7f, pi, pi, white);
        Bar(c + Vec2(-u * 0.7f, u * 0.3f), c + Vec2(u * 0.95f, u * 0.3f), u * 0.22f, white);
        return true;
    }
    if (name == "MissionStar" || name == "MissionCrown") {
        std::vector<Vec2> fan{c};
        if (name == "MissionStar") {
            // Eleven points, 36 degrees apart from the top, switch between 0.95u and 0.4u. Point
            // 10 falls on point 0 and closes the outline around the centre that starts the list.
            for (int i = 0; i <= 10; ++i) {
                const float a = -pi / 2 + pi * static_cast<float>(i) / 5;
                fan.push_back(c + Vec2(std::cos(a), std::sin(a)) * (i % 2 == 0 ? u * 0.95f : u * 0.4f));
            }
        } else {
            // The middle peak rises to 0.75u and the outer two to 0.55u; the last point repeats
            // the first corner to close the outline.
            fan.insert(fan.end(), {c + Vec2(-u * 0.8f, u * 0.55f), c + Vec2(-u * 0.8f, -u * 0.55f),
                                   c + Vec2(-u * 0.4f, -u * 0.1f), c + Vec2(0, -u * 0.75f),
                                   c + Vec2(u * 0.4f, -u * 0.1f), c + Vec2(u * 0.8f, -u * 0.55f),
                                   c + Vec2(u * 0.8f, u * 0.55f), c + Vec2(-u * 0.8f, u * 0.55f)});
        }
        Polygon(fan, white);
        return true;
    }
    if (name == "MissionGem") {
        // The first point lies inside the gem, and the outline around it ends on the corner it
        // began with.
        Polygon({c + Vec2(0, u * 0.1f), c + Vec2(-u * 0.8f, -u * 0.25f), c + Vec2(-u * 0.45f, -u * 0.7f),
                 c + Vec2(u * 0.45f, -u * 0.7f), c + Vec2(u * 0.8f, -u * 0.25f), c + Vec2(0, u * 0.9f),
                 c + Vec2(-u * 0.8f, -u * 0.25f)},
                white);
        return true;
    }
    return false;
}

}  // namespace zentharo::desktop
