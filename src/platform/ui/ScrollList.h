#pragma once
// A scroll list: a viewport (its own rectangle) over a content object whose UiRect position is the
// content offset. Code sets the offset directly (the gear shop's "-140 x index"); a drag that
// starts inside the viewport and moves past a few pixels scrolls it, taking the press from any
// button it began on, and keeps the content covering the viewport. With inertia the content
// glides on after release and slows by decelerationRate per second (real time, so it also runs
// while the clock is frozen). Children outside the viewport are clipped: not drawn, not pressed.
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class ScrollList final : public ComponentT<ScrollList> {
  public:
    ScrollList() = default;
    ScrollList(const ScrollList& other);

    ObjectRef content;  // empty: the first child
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    bool clipChildren = true;

    GameObject* contentObject() const;
    // The content's UiRect position (zero when there is no content).
    Vec2 contentOffset() const;
    void SetContentOffset(Vec2 offset);
    Vec2 velocity() const { return velocity_; }  // reference units per second
    void StopMovement() { velocity_ = Vec2(0, 0); }
    bool dragging() const { return dragging_; }

  protected:
    void OnNotLive() override;

  private:
    friend class UiSystem;
    Vec2 velocity_{0, 0};
    bool dragging_ = false;
};

}  // namespace zentharo::platform
