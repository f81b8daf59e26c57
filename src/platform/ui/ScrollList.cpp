/*
 * Finds the content object and uses its UiRect position as the scroll offset, so no second copy of
 * the offset needs syncing.
 */
#include "platform/ui/ScrollList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiRect.h"

namespace zentharo::platform {

// Velocity and drag state are not copied, so the new list starts at rest.
ScrollList::ScrollList(const ScrollList& other)
    : ComponentT<ScrollList>(other),
      content(other.content),
      horizontal(other.horizontal),
      vertical(other.vertical),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      clipChildren(other.clipChildren) {}

GameObject* ScrollList::contentObject() const {
    // The first child stands in when no reference was set, not when a set one fails to resolve.
    if (content.Id() != 0) return content.Get();
    return gameObject().child(0);
}

Vec2 ScrollList::contentOffset() const {
    GameObject* c = contentObject();
    const UiRect* r = c ? c->GetComponent<UiRect>() : nullptr;
    return r ? r->position : Vec2(0, 0);
}

void ScrollList::SetContentOffset(Vec2 offset) {
    GameObject* c = contentObject();
    if (UiRect* r = c ? c->GetComponent<UiRect>() : nullptr) r->position = offset;
}

void ScrollList::OnNotLive() {
    velocity_ = Vec2(0, 0);
    dragging_ = false;
}

}  // namespace zentharo::platform
