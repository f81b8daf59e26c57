/*
 * Works out how many pixels a reference unit takes on a given screen and how large the canvas then
 * is, and keeps the UiSystem's canvas list in step with each canvas' life.
 */
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace zentharo::platform {

// registered_ and seq_ stay at their defaults, since registration belongs to the template and not
// to its copy.
Canvas::Canvas(const Canvas& other)
    : ComponentT<Canvas>(other),
      referenceSize(other.referenceSize),
      scaleMode(other.scaleMode),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder) {}

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const float rw = static_cast<float>(screenWidth) / referenceSize.x;
    const float rh = static_cast<float>(screenHeight) / referenceSize.y;
    if (scaleMode == CanvasScaleMode::Expand) return std::min(rw, rh);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Averaging logarithms lets opposite ratios cancel: 2 and 0.5 at m = 0.5 give 1, not 1.25.
    return std::exp2(std::log2(rw) * (1 - m) + std::log2(rh) * m);
}

Vec2 Canvas::CanvasSize(int screenWidth, int screenHeight) const {
    const float k = ScaleFactor(screenWidth, screenHeight);
    if (screenWidth <= 0 || screenHeight <= 0) return referenceSize;
    // In Expand mode 540 x 960 over 480 x 800 gives k = 1.125, so the canvas is 480 x 853.3.
    return Vec2(static_cast<float>(screenWidth) / k, static_cast<float>(screenHeight) / k);
}

void Canvas::OnLive() {
    engine().ui().Register(this);
}
void Canvas::OnNotLive() {
    engine().ui().Unregister(this);
}
// The UiSystem holds raw pointers, so a freed canvas must not stay listed.
void Canvas::OnFree() {
    engine().ui().Unregister(this);
}

// A copy is placed like its template but has not been laid out yet.
UiRect::UiRect(const UiRect& other)
    : ComponentT<UiRect>(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      size(other.size),
      position(other.position) {}

}  // namespace zentharo::platform
