#pragma once
// Placement of interface objects. A Canvas on a root object makes its subtree an interface laid
// out in the 480 x 800 reference space and scaled to the screen (Input's screen size). A UiRect
// places its object inside its parent's rectangle: anchors (fractions of the parent's rectangle),
// pivot (fraction of its own), size and position in reference units, y up, as the interface's
// layouts are written. The object's local scale (x, y) scales it about its pivot, children
// included; rotation is left to the renderer and is not part of the hit area. An object under a
// canvas without a UiRect takes its parent's rectangle. The UiSystem lays the tree out every
// frame and stores each rectangle here, in reference units and in screen pixels (y down).
#include <cstdint>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

class UiSystem;

enum class CanvasScaleMode : uint8_t {
    // The whole reference area fits on the screen (scale = the smaller of the two ratios); the
    // spare length on the other axis widens the canvas. Suits a resizable desktop window.
    Expand,
    // Blend of the width and height ratios (0 = width only, 1 = height only), on a log scale.
    MatchWidthOrHeight,
};

class Canvas final : public ComponentT<Canvas> {
  public:
    Canvas() = default;
    Canvas(const Canvas& other);

    Vec2 referenceSize{480, 800};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    float matchWidthOrHeight = 0;
    int sortOrder = 0;  // canvases with a higher order draw on top (and take the pointer first)

    // Screen pixels per reference unit for this screen size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
    // The canvas rectangle in reference units: the whole screen divided by the scale.
    Vec2 CanvasSize(int screenWidth, int screenHeight) const;

  protected:
    void OnLive() override;
    void OnNotLive() override;
    void OnFree() override;

  private:
    friend class UiSystem;
    bool registered_ = false;
    uint64_t seq_ = 0;
};

class UiRect final : public ComponentT<UiRect> {
  public:
    UiRect() = default;
    UiRect(const UiRect& other);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond the span of the anchors: the size itself when the anchors meet.
    Vec2 size{100, 100};
    // The pivot's offset from its anchor point (the anchored position), reference units.
    Vec2 position{0, 0};

    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent's rectangle.
    void Stretch() {
        anchorMin = Vec2(0, 0);
        anchorMax = Vec2(1, 1);
        size = Vec2(0, 0);
        position = Vec2(0, 0);
    }

    // As of the last layout (the engine lays out at the start of input handling and at the end of
    // every frame; UiSystem::Layout does it on demand). Empty before the first.
    bool laidOut() const { return laidOut_; }
    const UiBox& canvasBox() const { return canvasBox_; }  // reference units, y up
    const UiBox& screenBox() const { return screenBox_; }  // pixels, y down

  private:
    friend class UiSystem;
    UiBox canvasBox_;
    UiBox screenBox_;
    Vec2 parentScale_{1, 1};   // canvas units per unit of the parent's space (for drags)
    float pixelsPerUnit_ = 1;  // the canvas' scale factor
    bool laidOut_ = false;
};

}  // namespace zentharo::platform
