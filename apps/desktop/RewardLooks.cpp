// The reward pages' pictures that are not icons (their icons are SVG files like the rest): the
// free rewards' ring (CooldownRing, whole once full), the box's glow (RewardGlow) and the scratch
// card's cover cells (ScratchCell), drawn square so the cover is whole where it is not scratched.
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
    return false;
}

}  // namespace zentharo::desktop
