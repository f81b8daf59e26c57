/*
 * Clamps and stores the value, then notifies a snapshot of the handlers, so they may edit the
 * list.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace zentharo::platform {

namespace {
float Clamped(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

Slider::Slider(const Slider& other)
    : ComponentT<Slider>(other), interactable(other.interactable), value_(other.value_) {}

void Slider::SetValue(float value) {
    const float v = Clamped(value);
    // Compared after clamping: writing 1.5 to a slider already at 1 notifies nobody.
    if (v == value_) return;
    value_ = v;
    const std::vector<std::function<void(float)>> handlers = onValueChanged;
    for (const auto& h : handlers)
        if (h) h(v);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
}

}  // namespace zentharo::platform
