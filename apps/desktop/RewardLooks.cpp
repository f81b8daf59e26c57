// The reward pages' pictures drawn by code: the prize icons the wheel, the scratch card and the
// mystery box name (IconKey, IconMysteryBox, IconScratchCard, IconWheelSpin, IconBoards,
// IconBoosters, each in its own colours), the free rewards' ring (CooldownRing, whole once full),
// the box's glow (RewardGlow) and the scratch card's cover
// cells (ScratchCell), drawn square so the cover is whole where it is not scratched.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "UiRenderer.h"
#include "platform/ui/Ui.h"

namespace zentharo::desktop {

using platform::Color;
using platform::UiBox;
using platform::Vec2;

bool UiRenderer::RewardPicture(const UiBox& box, const platform::Picture& picture, const Color& colour) {
    const std::string& sprite = picture.sprite;
    if (sprite == "ScratchCell") {
        // A hair wider than the cell, so neighbours meet without a seam.
        Rect({box.min - Vec2(0.5f), box.size + Vec2(1.0f)}, colour);
        return true;
    }
    if (sprite == "CooldownRing") {
        // The free rewards' ring: a faint track and the part filled, clockwise from the top, up to
        // the whole ring once the cooldown has run out.
        const float pi = std::numbers::pi_v<float>;
        const Vec2 c = box.centre();
        const float r = std::min(box.size.x, box.size.y) / 2;
        Ring(c, r * 0.72f, r, 0, 2 * pi, Color(colour.x, colour.y, colour.z, colour.w * 0.25f));
        const float amount = std::clamp(picture.fillAmount(), 0.0f, 1.0f);
        if (amount > 0) Ring(c, r * 0.72f, r, -pi / 2, 2 * pi * amount, colour);
        return true;
    }
    if (sprite == "RewardGlow") {
        // A soft round glow: discs fading outwards in the picture's colour.
        const Vec2 c = box.centre();
        const float r = std::min(box.size.x, box.size.y) / 2;
        for (int i = 0; i < 5; ++i) {
            const float k = 1.0f - 0.18f * static_cast<float>(i);
            Disc(c, r * k, Color(colour.x, colour.y, colour.z, colour.w * 0.3f));
        }
        return true;
    }
    if (sprite != "IconKey" && sprite != "IconMysteryBox" && sprite != "IconScratchCard" &&
        sprite != "IconWheelSpin" && sprite != "IconBoards" && sprite != "IconBoosters")
        return false;
    // Screen y runs down: negative y is up.
    const Vec2 c = box.centre();
    const float u = std::min(box.size.x, box.size.y) / 2;
    const float a = colour.w;
    const Color gold{1, 0.8f, 0.2f, a}, goldRim{0.8f, 0.55f, 0.1f, a}, white{1, 1, 1, a};
    if (sprite == "IconKey") {
        Ring(c + Vec2(-u * 0.45f, -u * 0.35f), u * 0.2f, u * 0.45f, 0, 2 * std::numbers::pi_v<float>, gold);
        Bar(c + Vec2(-u * 0.15f, -u * 0.05f), c + Vec2(u * 0.8f, u * 0.8f), u * 0.22f, gold);
        Bar(c + Vec2(u * 0.45f, u * 0.5f), c + Vec2(u * 0.7f, u * 0.25f), u * 0.18f, goldRim);
        Bar(c + Vec2(u * 0.65f, u * 0.7f), c + Vec2(u * 0.9f, u * 0.45f), u * 0.18f, goldRim);
    } else if (sprite == "IconMysteryBox") {
        const Color purple{0.55f, 0.3f, 0.85f, a}, lid{0.68f, 0.42f, 0.95f, a};
        RoundedRect({c + Vec2(-u * 0.8f, -u * 0.35f), Vec2(u * 1.6f, u * 1.15f)}, u * 0.12f, purple);
        RoundedRect({c + Vec2(-u * 0.92f, -u * 0.7f), Vec2(u * 1.84f, u * 0.42f)}, u * 0.1f, lid);
        Rect({c + Vec2(-u * 0.14f, -u * 0.7f), Vec2(u * 0.28f, u * 1.5f)}, gold);
        Disc(c + Vec2(-u * 0.28f, -u * 0.82f), u * 0.2f, gold);
        Disc(c + Vec2(u * 0.28f, -u * 0.82f), u * 0.2f, gold);
    } else if (sprite == "IconScratchCard") {
        const Color card{0.96f, 0.94f, 0.86f, a}, band{0.62f, 0.62f, 0.66f, a};
        RoundedRect({c + Vec2(-u * 0.95f, -u * 0.62f), Vec2(u * 1.9f, u * 1.24f)}, u * 0.14f, goldRim);
        RoundedRect({c + Vec2(-u * 0.85f, -u * 0.52f), Vec2(u * 1.7f, u * 1.04f)}, u * 0.1f, card);
        Rect({c + Vec2(-u * 0.65f, -u * 0.2f), Vec2(u * 1.3f, u * 0.5f)}, band);
        Disc(c + Vec2(u * 0.2f, u * 0.05f), u * 0.16f, card);  // a first scratch through the band
    } else if (sprite == "IconBoards") {
        // A board aslant with its two wheels.
        const Color deck{1, 0.55f, 0.15f, a}, wheel{0.25f, 0.25f, 0.3f, a};
        Bar(c + Vec2(-u * 0.9f, u * 0.3f), c + Vec2(u * 0.9f, -u * 0.3f), u * 0.5f, deck);
        Bar(c + Vec2(-u * 0.6f, u * 0.1f), c + Vec2(u * 0.6f, -u * 0.3f), u * 0.12f,
            Color(1, 0.85f, 0.5f, a));
        Disc(c + Vec2(-u * 0.5f, u * 0.55f), u * 0.17f, wheel);
        Disc(c + Vec2(u * 0.55f, u * 0.17f), u * 0.17f, wheel);
    } else if (sprite == "IconBoosters") {
        // An arrow rising out of a bar on a purple disc.
        Disc(c, u * 0.95f, Color(0.42f, 0.22f, 0.7f, a));
        Disc(c, u * 0.82f, Color(0.6f, 0.35f, 0.9f, a));
        Bar(c + Vec2(0, u * 0.4f), c + Vec2(0, -u * 0.1f), u * 0.22f, white);
        Polygon({c + Vec2(-u * 0.4f, -u * 0.1f), c + Vec2(0, -u * 0.55f), c + Vec2(u * 0.4f, -u * 0.1f)},
                white);
        Bar(c + Vec2(-u * 0.45f, u * 0.5f), c + Vec2(u * 0.45f, u * 0.5f), u * 0.13f, white);
    } else {
        // A small wheel in four colours with a pointer on top.
        static const Color quarters[4] = {{0.85f, 0.2f, 0.25f, 1},
                                          {0.2f, 0.45f, 0.9f, 1},
                                          {0.95f, 0.7f, 0.15f, 1},
                                          {0.25f, 0.75f, 0.35f, 1}};
        const float pi = std::numbers::pi_v<float>;
        Disc(c, u * 0.95f, white);
        for (int i = 0; i < 4; ++i) {
            Color q = quarters[i];
            q.w = a;
            Ring(c, 0, u * 0.82f, static_cast<float>(i) * pi / 2, pi / 2, q);
        }
        Disc(c, u * 0.2f, white);
        Polygon({c + Vec2(-u * 0.22f, -u * 1.0f), c + Vec2(u * 0.22f, -u * 1.0f), c + Vec2(0, -u * 0.6f)},
                white);
    }
    return true;
}

}  // namespace zentharo::desktop
