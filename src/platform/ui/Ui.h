#pragma once
// The interface system: lays out every canvas and routes the pointer to its controls.
//
// Layout walks each live canvas' tree in draw order (parent before children, children in sibling
// order; canvases by sort order), computes every rectangle through its parents and keeps the walk
// as the draw list the renderer reads. The engine lays out at the start of input handling and at
// the end of the frame (at the start only when the pointer is pressed, held, released or moved).
// A layout whose inputs are all as the last one read them (the screen size,
// the canvases, each laid-out object's structure, scale, rectangle and scroll list) keeps the last
// one's results: checking costs a pass over the draw list, far less than a layout.
//
// HandleInput (every frame, time scale 0 included): the hover and over-interface marks are tested
// again when the pointer is pressed, held, released or moved, or the layout changed; a press goes
// to the top-most element under
// the pointer that catches it (later in draw order is on top: later siblings, and children over
// their parents); from there the nearest button, slider or pointer area up the tree takes it. A
// button that is not interactable takes the press and does nothing with it, as does a picture
// with nothing to press behind it, so nothing under them is reached. A button clicks when the
// press is released over the same button. A press taken by a button, slider or scroll list marks
// the pointer as consumed from its press to its release (ConsumedPointer), so the swipe code on
// the game area can ignore it. Deactivated, destroyed or switched-off elements take nothing.
//
// Including this header also gives every interface component.
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

class Engine;
class GameObject;
struct UiFrame;  // layout's working space, in the source

// One object of the draw list.
struct UiNode {
    GameObject* object = nullptr;
    UiRect* rect = nullptr;  // null: the object takes its parent's rectangle
    UiBox screen;            // pixels, y down
    UiBox clip;              // the viewport it is clipped to, when clipped
    bool clipped = false;
    float pixelsPerUnit = 1;  // the canvas' scale (font sizes are in reference units)
    int depth = 0;            // 0 for the canvas object
};

class UiSystem {
  public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void HandleInput();
    void Layout();
    void Clear();

    // The pointer is over an element that catches it (as of this frame's input handling).
    bool PointerOverUi() const { return overUi_; }
    // The current press, from its press frame to its release frame, was taken by the interface.
    bool ConsumedPointer() const { return consumed_; }

    // What a press at this screen position would reach, laid out now.
    GameObject* TargetAt(Vec2 screenPosition);
    // The button a press there would click: null when none, or when it is blocked or cannot click.
    Button* ButtonAt(Vec2 screenPosition);
    // Every button a tap at its centre would click now, in draw order: active, interactable, on
    // the screen and not covered (a dialog's backdrop hides the page behind it). Lays out first.
    std::vector<Button*> ReachableButtons();

    // Valid until the next layout; the renderer reads it after the frame.
    const std::vector<UiNode>& DrawList() const { return nodes_; }

    static constexpr float kDragThreshold = 10;  // pixels a press moves before a scroll list takes it

  private:
    friend class Canvas;
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    struct Hit {
        GameObject* target = nullptr;
        Button* button = nullptr;
        Slider* slider = nullptr;
        PointerArea* area = nullptr;
        ScrollList* scroll = nullptr;
    };
    enum class PressKind : uint8_t { None, Button, Slider, Area, Blocked };
    struct Press {
        bool active = false;
        PressKind kind = PressKind::None;
        ObjectRef control;
        ObjectRef scroll;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
        bool dragging = false;
    };

    // What the last layout read of each node and canvas: when all of it is the same, so is the layout.
    struct NodeInputs {
        uint32_t structure = 0;
        Vec2 scale{1, 1};
        Vec2 anchorMin{0, 0}, anchorMax{0, 0}, pivot{0, 0}, size{0, 0}, position{0, 0};
        ScrollList* scroll = nullptr;
        bool clip = false;
    };
    struct CanvasInputs {
        Canvas* canvas = nullptr;
        bool laidOut = false;
        Vec2 referenceSize{0, 0};
        CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
        float matchWidthOrHeight = 0;
        int sortOrder = 0;
    };
    bool LayoutUnchanged(int width, int height) const;

    void Walk(GameObject* object, const UiFrame& parent, float pixelsPerUnit, float canvasHeight, bool root,
              UiBox clip, bool clipped, int depth);
    Hit HitTest(Vec2 p) const;
    void SetHovered(Button* button);
    void BeginPress(const Hit& hit, Vec2 p);
    void ContinuePress(Vec2 p, float dt);
    void EndPress(Vec2 p);
    Vec2 ScrollBy(ScrollList& list, Vec2 canvasDelta);  // returns the move made
    void Glide(float dt);

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    uint64_t canvasSeq_ = 0;
    std::vector<UiNode> nodes_;
    std::vector<NodeInputs> inputs_;  // beside nodes_
    std::vector<CanvasInputs> canvasInputs_;
    std::vector<Canvas*> order_;
    int laidOutWidth_ = 0, laidOutHeight_ = 0;
    bool layoutValid_ = false;
    uint64_t layoutSerial_ = 0;  // counts the layouts made
    Vec2 hoverPoint_{0, 0};      // where and on which layout the hover was last tested
    uint64_t hoverSerial_ = 0;
    bool hoverValid_ = false;
    std::vector<ScrollList*> scrolls_;
    Press press_;
    ObjectRef hovered_;
    bool overUi_ = false;
    bool consumed_ = false;
    bool releaseSeen_ = false;
};

}  // namespace zentharo::platform
