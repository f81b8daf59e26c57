/*
 * Animates a score into a label: Awake keeps the label's own colour and size, StartEffect turns
 * the target into per-step amounts, and FixedUpdate applies them while mesEffect is set. Awake has
 * to run before StartEffect, because the steps are differences from the kept values.
 */
#include "game/flow/EffectUpScore.h"

#include "platform/random/Random.h"
#include "platform/ui/Label.h"

namespace zentharo {

void EffectUpScore::Awake() {
    timeHalfEffect = timeEffect / 2;
    if (auto* label = gameObject().GetComponent<platform::Label>()) {
        oldColor = label->color;
        oldSize = static_cast<float>(label->fontSize);
    }
}

void EffectUpScore::StartEffect(float score) {
    scoreNew = score;
    stepScore = timeEffect > 0 ? score / static_cast<float>(timeEffect) : score;
    // The divisor falls back to 1 when the half is not positive, as with timeEffect 1. With
    // addSizeFont 5 and a half of 5 the size moves by 1 a step.
    const float half = timeHalfEffect > 0 ? static_cast<float>(timeHalfEffect) : 1;
    stepColor = (colorEffect - oldColor) / half;
    stepSize = static_cast<float>(addSizeFont) / half;
    size_ = oldSize;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    auto* label = gameObject().GetComponent<platform::Label>();
    scoreRun += stepScore;
    if (label) label->text = std::to_string(platform::RoundHalfEven(scoreRun));
    if (runTime < timeHalfEffect) {
        runTime += 1;
        const float sign = runUp ? 1.0f : -1.0f;
        size_ += sign * stepSize;
        if (label) {
            label->color += sign * stepColor;
            label->fontSize = platform::RoundHalfEven(size_);
        }
    } else if (runUp) {
        // The turn takes a step of its own, in which colour and size stay at their peak.
        runTime = 0;
        runUp = false;
    } else {
        mesEffect = false;
        if (label) {
            label->text = std::to_string(platform::RoundHalfEven(scoreNew));
            label->color = oldColor;
            label->fontSize = platform::RoundHalfEven(oldSize);
        }
    }
}

}  // namespace zentharo
