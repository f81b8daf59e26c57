/*
 * Lays out the live canvases into a flat list of nodes and drives the pointer from that list.
 * Layout rebuilds the list only when a recorded input has changed, and HitTest reads it backwards
 * so that the topmost element answers. HandleInput updates the layout and the hover, takes a
 * single press through BeginPress, ContinuePress and EndPress, then lets the scroll lists glide.
 * The press names its objects through ObjectRef and looks them up again at each stage, because
 * handlers may destroy them in between.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace zentharo::platform {

// A rectangle in the local space of an element, and how that space maps to the canvas:
// canvas point = offset + scale * local point.
struct UiFrame {
    UiBox local;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
};

namespace {

// Places an element in its parent's local units: anchors are fractions of the parent's box, size
// is added to the distance between them, and position shifts the pivot. With a parent 0..800 wide,
// both anchors and the pivot at 0.5, size 200 and position 10, the pivot lands at 410 and the box
// covers 310..510.
UiFrame ChildFrame(const UiFrame& parent, const UiRect& r, Vec2 localScale) {
    const UiBox& p = parent.local;
    const Vec2 anchorLo = p.min + r.anchorMin * p.size;
    const Vec2 anchorHi = p.min + r.anchorMax * p.size;
    const Vec2 size = anchorHi - anchorLo + r.size;
    const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * r.pivot + r.position;
    UiFrame f;
    f.local = UiBox{pivotAt - r.pivot * size, size};
    // The local scale works about the pivot: parent point = pivot + s * (point - pivot).
    f.offset = parent.offset + parent.scale * (pivotAt * (Vec2(1, 1) - localScale));
    // Scales multiply down the tree. With the pivot at 410 and a local scale of 0.5 under an
    // unscaled parent, offset is 205 and the box 310..510 lands on 360..460, still centred on 410.
    f.scale = parent.scale * localScale;
    return f;
}

// A negative scale swaps the two corners, so min and abs turn them back into a box with a
// non-negative size.
UiBox ToCanvas(const UiFrame& f) {
    Vec2 a = f.offset + f.scale * f.local.min;
    Vec2 b = f.offset + f.scale * f.local.max();
    return UiBox{glm::min(a, b), glm::abs(b - a)};
}

// Canvas y runs up and screen y runs down, so the top edge becomes the screen minimum. With k 2
// and a canvas 600 high, a box from y 100 to 150 starts at (600 - 150) * 2 = 900 and is 100 pixels
// tall.
UiBox ToScreen(const UiBox& c, float k, float canvasHeight) {
    return UiBox{Vec2(c.min.x * k, (canvasHeight - c.max().y) * k), c.size * k};
}

template <class T>
T* LiveComponent(const GameObject& o) {
    // Components that are not live are passed over, so one of them does not hide a live one of the
    // same type further on.
    for (const auto& c : o.components())
        if (T* t = ComponentCast<T>(c.get()); t && t->IsLive()) return t;
    return nullptr;
}

// Asks only whether a control is live, not whether it is interactable, so a disabled button still
// stops the pointer from reaching what lies behind it.
bool CatchesPointer(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->IsLive()) continue;
        const Component* p = c.get();
        if (ComponentCast<Button>(p) || ComponentCast<Slider>(p) || ComponentCast<ScrollList>(p) ||
            ComponentCast<PointerArea>(p))
            return true;
        if (auto* pic = ComponentCast<Picture>(p); pic && pic->raycastTarget) return true;
        if (auto* label = ComponentCast<Label>(p); label && label->raycastTarget) return true;
    }
    return false;
}

// The search starts at the parent, so a canvas does not count as being under itself.
bool UnderLiveCanvas(const GameObject& o) {
    for (const GameObject* a = o.parent(); a; a = a->parent())
        if (LiveComponent<Canvas>(*a)) return true;
    return false;
}

}  // namespace

void UiSystem::Register(Canvas* canvas) {
    if (canvas->registered_) return;
    canvas->registered_ = true;
    // The number settles the order of canvases with equal sortOrder. A canvas that leaves and
    // registers again gets a higher one and so goes above its equals.
    canvas->seq_ = ++canvasSeq_;
    canvases_.push_back(canvas);
    layoutValid_ = false;
}

void UiSystem::Unregister(Canvas* canvas) {
    if (!canvas->registered_) return;
    canvas->registered_ = false;
    std::erase(canvases_, canvas);
    layoutValid_ = false;
}

void UiSystem::Clear() {
    // Runs after the scene was freed: the lists only hold what has gone.
    canvases_.clear();
    nodes_.clear();
    inputs_.clear();
    canvasInputs_.clear();
    scrolls_.clear();
    layoutValid_ = false;
    hoverValid_ = false;
    // The press and the hover are replaced without resetting flags on their buttons, since those
    // objects no longer exist.
    press_ = Press{};
    hovered_ = ObjectRef();
    overUi_ = consumed_ = releaseSeen_ = false;
}

// Compares the inputs recorded by the last layout with their present values. A new property that
// affects placement must be recorded in CanvasInputs or NodeInputs and compared here, or a change
// to it alone will not cause a new layout.
bool UiSystem::LayoutUnchanged(int w, int h) const {
    if (!layoutValid_ || w != laidOutWidth_ || h != laidOutHeight_) return false;
    if (canvasInputs_.size() != canvases_.size()) return false;
    for (size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas* c = canvases_[i];
        const CanvasInputs& in = canvasInputs_[i];
        if (c != in.canvas || c->sortOrder != in.sortOrder || c->referenceSize != in.referenceSize ||
            c->scaleMode != in.scaleMode || c->matchWidthOrHeight != in.matchWidthOrHeight)
            return false;
        // A canvas can start or stop being laid out without a change to its own fields, for
        // example when a canvas above it goes live.
        if ((c->IsLive() && !UnderLiveCanvas(c->gameObject())) != in.laidOut) return false;
    }
    // Parents come before their children: a child that has gone (freed at the end of the frame) is
    // never read, since its parent's structure changed when it left.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const UiNode& n = nodes_[i];
        const NodeInputs& in = inputs_[i];
        if (n.object->structureVersion() != in.structure || Vec2(n.object->localScale()) != in.scale)
            return false;
        if (const UiRect* r = n.rect)
            if (r->anchorMin != in.anchorMin || r->anchorMax != in.anchorMax || r->pivot != in.pivot ||
                r->size != in.size || r->position != in.position)
                return false;
        if (in.scroll && in.scroll->clipChildren != in.clip) return false;
    }
    return true;
}

void UiSystem::Layout() {
    const int w = engine_.input().screenWidth();
    const int h = engine_.input().screenHeight();
    if (LayoutUnchanged(w, h)) return;
    // The lists are rebuilt together because LayoutUnchanged pairs them by index: inputs_[i]
    // describes nodes_[i], and canvasInputs_[i] describes canvases_[i].
    nodes_.clear();
    inputs_.clear();
    scrolls_.clear();
    canvasInputs_.clear();
    // Canvases that are not laid out are recorded too, so the counts match and a later change to
    // live is noticed.
    for (const Canvas* c : canvases_)
        canvasInputs_.push_back(
            CanvasInputs{const_cast<Canvas*>(c), c->IsLive() && !UnderLiveCanvas(c->gameObject()),
                         c->referenceSize, c->scaleMode, c->matchWidthOrHeight, c->sortOrder});
    laidOutWidth_ = w;
    laidOutHeight_ = h;
    layoutValid_ = true;
    // Lets HandleInput see that the boxes were rebuilt, even by a call from elsewhere, while the
    // pointer stood still.
    ++layoutSerial_;
    std::vector<Canvas*>& order = order_;
    // Sorting a copy leaves canvases_ in the order that canvasInputs_ was just recorded in.
    order.assign(canvases_.begin(), canvases_.end());
    std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->seq_ < b->seq_;
    });
    for (Canvas* c : order) {
        GameObject& root = c->gameObject();
        if (!c->IsLive() || UnderLiveCanvas(root)) continue;  // a canvas inside another is laid out by it
        const float k = c->ScaleFactor(w, h);
        const Vec2 size = c->CanvasSize(w, h);
        UiFrame f;
        f.local = UiBox{Vec2(0, 0), size};
        Walk(&root, f, k, size.y, true, UiBox{}, false, 0);
    }
}

// Adds the object and its active descendants to the node list, parents first. k is pixels per
// canvas unit; clip has a meaning only while clipped is true.
void UiSystem::Walk(GameObject* object, const UiFrame& parent, float k, float canvasHeight, bool root,
                    UiBox clip, bool clipped, int depth) {
    UiRect* r = object->GetComponent<UiRect>();
    // The canvas's own object takes the canvas frame as it is, so its anchors and local scale are
    // not applied. An object without a UiRect passes its parent's frame on unchanged.
    const UiFrame f = (!root && r) ? ChildFrame(parent, *r, Vec2(object->localScale())) : parent;
    const UiBox canvasBox = ToCanvas(f);
    const UiBox screenBox = ToScreen(canvasBox, k, canvasHeight);
    if (r) {
        r->canvasBox_ = canvasBox;
        r->screenBox_ = screenBox;
        r->parentScale_ = parent.scale;
        r->pixelsPerUnit_ = k;
        r->laidOut_ = true;
    }
    nodes_.push_back(UiNode{object, r, screenBox, clip, clipped, k, depth});
    NodeInputs& in = inputs_.emplace_back();
    in.structure = object->structureVersion();
    in.scale = Vec2(object->localScale());
    if (r) {
        in.anchorMin = r->anchorMin;
        in.anchorMax = r->anchorMax;
        in.pivot = r->pivot;
        in.size = r->size;
        in.position = r->position;
    }
    if (ScrollList* s = LiveComponent<ScrollList>(*object)) {
        in.scroll = s;
        in.clip = s->clipChildren;
        scrolls_.push_back(s);
        // The node was already stored with the outer clip, so the narrower one reaches only the
        // descendants. Nested lists intersect, which keeps a child inside both viewports.
        if (s->clipChildren) {
            clip = clipped ? clip.Intersect(screenBox) : screenBox;
            clipped = true;
        }
    }
    for (GameObject* child : object->children())
        if (child->activeInHierarchy()) Walk(child, f, k, canvasHeight, false, clip, clipped, depth + 1);
}

// Later nodes lie on top, so the search runs backwards and the first node that holds the point and
// catches the pointer wins, even when no control is found for it. The node list must be current:
// callers run Layout first where the tree may have changed.
UiSystem::Hit UiSystem::HitTest(Vec2 p) const {
    Hit hit;
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.screen.Contains(p) || (n.clipped && !n.clip.Contains(p))) continue;
        if (!CatchesPointer(*n.object)) continue;
        hit.target = n.object;
        bool control = false;
        // Climbs from the target to the nearest control, so a press on a picture inside a button
        // reaches the button. The scroll list is sought separately, so a button inside a list
        // reports both.
        for (GameObject* o = n.object; o; o = o->parent()) {
            if (!control) {
                if ((hit.button = LiveComponent<Button>(*o)))
                    control = true;
                else if ((hit.slider = LiveComponent<Slider>(*o)))
                    control = true;
                else if ((hit.area = LiveComponent<PointerArea>(*o)))
                    control = true;
            }
            if (!hit.scroll) hit.scroll = LiveComponent<ScrollList>(*o);
            // Checked after the object's own components, so a control or list on the canvas object
            // itself still counts, while those above it do not.
            if (LiveComponent<Canvas>(*o)) break;
        }
        return hit;
    }
    return hit;
}

GameObject* UiSystem::TargetAt(Vec2 screenPosition) {
    Layout();
    return HitTest(screenPosition).target;
}

Button* UiSystem::ButtonAt(Vec2 screenPosition) {
    Layout();
    Button* b = HitTest(screenPosition).button;
    // A button that cannot be clicked gives null; the search does not go on to buttons behind it.
    return b && b->CanClick() ? b : nullptr;
}

std::vector<Button*> UiSystem::ReachableButtons() {
    Layout();
    std::vector<Button*> out;
    const UiBox screen{Vec2(0, 0), Vec2(static_cast<float>(engine_.input().screenWidth()),
                                        static_cast<float>(engine_.input().screenHeight()))};
    for (const UiNode& n : nodes_) {
        Button* b = LiveComponent<Button>(*n.object);
        if (!b || !b->CanClick() || n.screen.size.x <= 0 || n.screen.size.y <= 0) continue;
        // The centre stands for the whole button: if it is off screen, clipped or covered by
        // something else, the button is left out even when an edge of it shows.
        const Vec2 c = n.screen.centre();
        if (!screen.Contains(c) || (n.clipped && !n.clip.Contains(c))) continue;
        if (HitTest(c).button == b) out.push_back(b);
    }
    return out;
}

void UiSystem::SetHovered(Button* button) {
    // The old flag is cleared before the new one is set, so passing the same button again leaves
    // it hovered.
    if (GameObject* old = hovered_.Get())
        if (Button* b = old->GetComponent<Button>()) b->hovered_ = false;
    hovered_ = button ? ObjectRef(&button->gameObject()) : ObjectRef();
    if (button) button->hovered_ = true;
}

void UiSystem::HandleInput() {
    const Input& in = engine_.input();
    // The consumed mark lasts through the release frame, so swipe code sees it on release too.
    if (releaseSeen_) {
        consumed_ = false;
        releaseSeen_ = false;
    }
    const Vec2 p = in.PointerPosition();
    const float dt = engine_.time().unscaledDeltaTime();
    const bool pointerActive = in.PointerDown() || in.PointerHeld() || in.PointerUp();
    // Without pointer activity the end of the last frame's layout stands (and so does the hover,
    // unless that layout changed).
    if (pointerActive || !hoverValid_ || p != hoverPoint_) Layout();
    if (pointerActive || !hoverValid_ || p != hoverPoint_ || layoutSerial_ != hoverSerial_) {
        const Hit hit = HitTest(p);
        overUi_ = hit.target != nullptr;
        SetHovered(hit.button && hit.button->CanClick() ? hit.button : nullptr);
        hoverPoint_ = p;
        hoverSerial_ = layoutSerial_;
        hoverValid_ = true;
        if (in.PointerDown()) {
            BeginPress(hit, p);
            Layout();  // a pointer area's handler may have changed the tree
        }
    }
    // The release frame is included so that the last movement counts before EndPress. If press and
    // release arrive in the same frame, all three stages run and a quick tap still clicks.
    if (press_.active && (in.PointerHeld() || in.PointerUp())) ContinuePress(p, dt);
    if (in.PointerUp()) {
        if (press_.active) EndPress(p);
        releaseSeen_ = true;
    }
    Glide(dt);
}

void UiSystem::BeginPress(const Hit& hit, Vec2 p) {
    if (press_.active) {
        // A press whose release was never seen (the window lost the pointer): drop it quietly.
        if (GameObject* o = press_.control.Get())
            if (Button* b = o->GetComponent<Button>()) b->pressed_ = false;
        press_ = Press{};
    }
    consumed_ = false;
    if (!hit.target) return;  // the game area
    press_.active = true;
    press_.start = press_.last = p;
    // The list is remembered whatever control was hit, so that ContinuePress can hand the press
    // over to it once the pointer has moved far enough.
    if (hit.scroll) {
        press_.scroll = ObjectRef(&hit.scroll->gameObject());
        consumed_ = true;
    }
    if (hit.button) {
        if (hit.button->CanClick()) {
            press_.kind = PressKind::Button;
            press_.control = ObjectRef(&hit.button->gameObject());
            hit.button->pressed_ = true;
            consumed_ = true;
        } else {
            // Blocked keeps the press active with nothing to click; a surrounding list can still
            // be dragged by it.
            press_.kind = PressKind::Blocked;
        }
    } else if (hit.slider) {
        if (hit.slider->interactable) {
            press_.kind = PressKind::Slider;
            press_.control = ObjectRef(&hit.slider->gameObject());
            hit.slider->dragging_ = true;
            consumed_ = true;
        } else {
            press_.kind = PressKind::Blocked;
        }
    } else if (hit.area) {
        press_.kind = PressKind::Area;
        press_.control = ObjectRef(&hit.area->gameObject());
        consumed_ = consumed_ || hit.area->consumesPointer;
        hit.area->Down(p);
    } else {
        press_.kind = PressKind::Blocked;
    }
}

void UiSystem::ContinuePress(Vec2 p, float dt) {
    GameObject* control = press_.control.Get();
    if (press_.kind == PressKind::Button) {
        Button* b = control ? LiveComponent<Button>(*control) : nullptr;
        // The pressed look follows the pointer: it goes off when the pointer leaves the button and
        // returns when it comes back, while the press itself goes on.
        if (b) b->pressed_ = HitTest(p).button == b;
    } else if (press_.kind == PressKind::Slider) {
        Slider* s = control ? LiveComponent<Slider>(*control) : nullptr;
        const UiRect* r = control ? control->GetComponent<UiRect>() : nullptr;
        // The value is the pointer's share of the width: on a box starting at 100 and 200 wide, x
        // 150 gives 0.25. Past either end the share leaves 0..1 and SetValue clamps it. The width
        // test prevents a division by zero.
        if (s && r && s->interactable && r->screenBox().size.x > 0)
            s->SetValue((p.x - r->screenBox().min.x) / r->screenBox().size.x);
    }
    // A scroll list takes over a press that moves far enough, unless a slider or area holds it.
    GameObject* listObject = press_.scroll.Get();
    ScrollList* list = listObject ? LiveComponent<ScrollList>(*listObject) : nullptr;
    if (list && press_.kind != PressKind::Slider && press_.kind != PressKind::Area) {
        // The distance is measured from where the press began, and once dragging is set it stays
        // set even if the pointer returns there.
        if (!press_.dragging && glm::length(p - press_.start) > kDragThreshold) {
            press_.dragging = true;
            list->dragging_ = true;
            list->StopMovement();
            if (press_.kind == PressKind::Button) {
                if (Button* b = control ? control->GetComponent<Button>() : nullptr) b->pressed_ = false;
                // Dropping the button here is what keeps EndPress from clicking it after a drag.
                press_.kind = PressKind::Blocked;
                press_.control = ObjectRef();
            }
        }
        if (press_.dragging) {
            const UiRect* r = listObject->GetComponent<UiRect>();
            const float k = r ? r->pixelsPerUnit_ : 1.0f;
            // Only the travel since the last call is applied, so movement made in earlier frames
            // below the threshold is not added when the drag starts.
            const Vec2 d = p - press_.last;
            const Vec2 canvasDelta(d.x / k, -d.y / k);  // screen y runs down, reference y up
            const Vec2 moved = ScrollBy(*list, canvasDelta);
            // Uses the distance really moved, after clamping, so a release glides at the content's
            // speed and not the pointer's: 8 units in 0.02 s is 400 units a second. A zero dt
            // would divide by zero.
            if (dt > 0) list->velocity_ = moved / dt;
        }
    }
    press_.last = p;
}

void UiSystem::EndPress(Vec2 p) {
    GameObject* control = press_.control.Get();
    if (press_.kind == PressKind::Button && control) {
        // GetComponent is used here and for the slider and list below, not LiveComponent, so the
        // flags are cleared even if the component has stopped being live.
        if (Button* b = control->GetComponent<Button>()) {
            b->pressed_ = false;
            Layout();  // handlers since the press may have moved things
            if (HitTest(p).button == b && b->CanClick()) b->Click();
        }
    } else if (press_.kind == PressKind::Slider && control) {
        if (Slider* s = control->GetComponent<Slider>()) s->dragging_ = false;
    } else if (press_.kind == PressKind::Area && control) {
        // The release point is not tested against the area, since a release anywhere ends its
        // hold.
        if (PointerArea* a = LiveComponent<PointerArea>(*control)) a->Up(p);
    }
    if (press_.dragging)
        if (GameObject* listObject = press_.scroll.Get())
            if (ScrollList* list = listObject->GetComponent<ScrollList>()) {
                list->dragging_ = false;
                // With inertia the last drag speed is left in place for Glide, which runs later in
                // the same HandleInput call.
                if (!list->inertia) list->StopMovement();
            }
    press_ = Press{};
}

// Moves the content by as much of canvasDelta as the limits allow and returns the part applied, in
// canvas units. It needs boxes from a layout and returns zero without them.
Vec2 UiSystem::ScrollBy(ScrollList& list, Vec2 canvasDelta) {
    GameObject* content = list.contentObject();
    UiRect* c = content ? content->GetComponent<UiRect>() : nullptr;
    const UiRect* view = list.gameObject().GetComponent<UiRect>();
    if (!c || !view || !c->laidOut() || !view->laidOut()) return Vec2(0, 0);
    const UiBox& vb = view->canvasBox();
    const UiBox& cb = c->canvasBox();
    Vec2 d = canvasDelta;
    if (!list.horizontal) d.x = 0;
    if (!list.vertical) d.y = 0;
    for (int axis = 0; axis < 2; ++axis) {
        // Content larger than the viewport may move while it still covers it; smaller content stays.
        const float lo = vb.max()[axis] - cb.max()[axis];
        // lo and hi are the moves that bring the far and near edges together. For a viewport
        // 0..100 and content -50..250 they are -150 and 50, and a move of -150 leaves the content
        // at -200..100, still covering the viewport.
        const float hi = vb.min[axis] - cb.min[axis];
        // Taking zero into the range keeps the clamp bounds in order. Content that code has placed
        // past an edge is not pushed back, but it can only move towards the viewport on that side.
        if (cb.size[axis] <= vb.size[axis])
            d[axis] = 0;
        else
            d[axis] = std::clamp(d[axis], std::min(lo, 0.0f), std::max(hi, 0.0f));
        if (d[axis] != canvasDelta[axis]) list.velocity_[axis] = 0;  // stopped at an edge
    }
    // position is in the parent's local units, so the canvas distance is divided by the parent's
    // scale: 10 canvas units under a scale of 0.5 are 20 in position. An axis scaled to zero stays
    // put.
    const Vec2 ps = c->parentScale_;
    c->position += Vec2(ps.x != 0 ? d.x / ps.x : 0, ps.y != 0 ? d.y / ps.y : 0);
    // Keep the cached boxes in step so a second move before the next layout clamps correctly.
    c->canvasBox_.min += d;
    // Only the content's own boxes are shifted. Its children's boxes wait for the next layout,
    // which the changed position brings about.
    c->screenBox_.min += Vec2(d.x, -d.y) * c->pixelsPerUnit_;
    return d;
}

void UiSystem::Glide(float dt) {
    if (dt <= 0) return;
    for (ScrollList* list : scrolls_) {
        // A list under the pointer takes its speed from ContinuePress, so gliding it as well would
        // move it twice.
        if (!list->IsLive() || list->dragging_) continue;
        if (!list->inertia) {
            list->StopMovement();
            continue;
        }
        if (list->velocity_ == Vec2(0, 0)) continue;
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135 a
        // speed of 1000 is 135 after one second, however many frames that took.
        list->velocity_ *= std::pow(std::clamp(list->decelerationRate, 0.0f, 1.0f), dt);
        // The decay alone only approaches zero, so a speed below one unit a second is ended here.
        if (glm::length(list->velocity_) < 1) {
            list->StopMovement();
            continue;
        }
        // ScrollBy clears the speed on an axis that meets an edge, so a diagonal glide can carry
        // on along the other one.
        ScrollBy(*list, list->velocity_ * dt);
    }
}

}  // namespace zentharo::platform
