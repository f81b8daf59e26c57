/*
 * Delivers a press or release in a fixed order: held state, then handlers, then the named
 * operation. A copy takes the operations but neither handlers nor held state.
 */
#include "platform/ui/PointerArea.h"

#include "platform/scene/GameObject.h"

namespace zentharo::platform {

PointerArea::PointerArea(const PointerArea& other)
    : ComponentT<PointerArea>(other),
      consumesPointer(other.consumesPointer),
      downOperation(other.downOperation),
      upOperation(other.upOperation) {}

void PointerArea::Down(Vec2 position) {
    held_ = true;
    // Looping over a copy lets a handler edit the list.
    const auto handlers = onDown;
    for (const auto& h : handlers)
        if (h) h(position);
    if (!downOperation.empty()) gameObject().SendMessage(downOperation);
}

void PointerArea::Up(Vec2 position) {
    held_ = false;
    const auto handlers = onUp;
    for (const auto& h : handlers)
        if (h) h(position);
    if (!upOperation.empty()) gameObject().SendMessage(upOperation);
}

}  // namespace zentharo::platform
