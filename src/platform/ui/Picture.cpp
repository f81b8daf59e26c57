/*
 * Bounds the fill share, testing for not-a-number first because std::clamp would pass it through.
 */
#include "platform/ui/Picture.h"

#include <algorithm>
#include <cmath>

namespace zentharo::platform {

void Picture::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace zentharo::platform
