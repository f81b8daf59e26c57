/*
 * Animates a label's font size and alpha from the time since it was enabled.
 */
#include "game/world/TextPop.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace zentharo {

float TextPop::ScaleAt(float t) {
    if (t < 0) return 0;
    // Halfway through growing, at 0.08 s, this gives 0.825; the peak is 1.25, from which the next
    // phase settles to 1.
    if (t < kGrowSeconds) return 0.4f + 0.85f * (t / kGrowSeconds);
    if (t < kGrowSeconds + kSettleSeconds) return 1.25f - 0.25f * ((t - kGrowSeconds) / kSettleSeconds);
    return 1;
}

float TextPop::AlphaAt(float t) {
    if (t < 0) return 0;
    // The fade starts at 1.18 s and reaches 0 at 1.48 s.
    const float fadeFrom = kGrowSeconds + kSettleSeconds + kHoldSeconds;
    return std::clamp(1.0f - (t - fadeFrom) / kFadeSeconds, 0.0f, 1.0f);
}

int TextPop::SteppedSize(int baseSize, float scale) {
    const float size = static_cast<float>(baseSize) * scale;
    // Size 50 at scale 1.25 is 62.5, drawn as 64.
    return std::max(4, static_cast<int>(std::lround(size / 4.0f)) * 4);
}

void TextPop::OnEnable() {
    shownAt_ = engine().time().time();
    // Captured once, because Update overwrites both label values.
    if (auto* label = gameObject().GetComponent<platform::Label>(); label && baseSize_ < 0) {
        baseSize_ = label->fontSize;
        baseAlpha_ = label->color.w;
    }
    Update();
}

void TextPop::Update() {
    auto* label = gameObject().GetComponent<platform::Label>();
    if (!label || baseSize_ < 0) return;
    const auto t = static_cast<float>(engine().time().time() - shownAt_) - delay;
    // During the delay the size stays at its 0.4 floor and zero alpha hides the text.
    label->fontSize = SteppedSize(baseSize_, std::max(ScaleAt(t), 0.4f));
    label->color.w = baseAlpha_ * AlphaAt(t);
}

}  // namespace zentharo
