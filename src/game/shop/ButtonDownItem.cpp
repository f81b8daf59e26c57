/*
 * Animates the entries of a list between two heights and lays the list out again as they change. A
 * click only flips the open flags; the sizes follow in Update, one step a frame. Each entry calls
 * Stack after its own step, but only the first active entry of the list does the layout, so one
 * object writes the positions. An entry without a UiRect leaves Update at once.
 */
#include "game/shop/ButtonDownItem.h"

#include <algorithm>
#include <cmath>

#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

platform::ScrollList* ListAround(GameObject& entry) {
    for (GameObject* o = entry.parent(); o; o = o->parent())
        if (auto* list = o->GetComponent<platform::ScrollList>()) return list;
    return nullptr;
}

}  // namespace

std::span<const platform::NamedOp> ButtonDownItem::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonDownItem, ButtonClick)};
    return ops;
}

void ButtonDownItem::ButtonClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    isOpen = !isOpen;
    // Closing ends here; only an entry that opens has siblings to shut.
    if (!isOpen) return;
    if (GameObject* list = gameObject().parent())
        for (GameObject* child : list->children())
            if (auto* other = child->GetComponent<ButtonDownItem>(); other && other != this)
                other->isOpen = false;
}

// Within 0.01 of the wanted height counts as arrived; an entry without a rect is at rest.
bool ButtonDownItem::Moving() const {
    const auto* rect = gameObject().GetComponent<platform::UiRect>();
    return rect && std::fabs(rect->size.y - (isOpen ? maxHeight : minHeight)) > 0.01f;
}

void ButtonDownItem::Update() {
    auto* rect = gameObject().GetComponent<platform::UiRect>();
    if (!rect) return;
    const float target = isOpen ? maxHeight : minHeight;
    const bool moving = Moving();
    if (platform::ScrollList* list = ListAround(gameObject())) {
        if (moving && !inertiaHeld_) {
            inertiaWas_ = list->inertia;
            list->inertia = false;
            inertiaHeld_ = true;
        } else if (!moving && inertiaHeld_) {
            list->inertia = inertiaWas_;
            inertiaHeld_ = false;
        }
    }
    if (moving) {
        const float step = speed * engine().time().unscaledDeltaTime();
        // The clamp lands exactly on the target instead of swinging past it. At speed 600 and a
        // frame of 1/60 s the step is 10, so 70 grows to 140 in 7 frames.
        rect->size.y = rect->size.y < target ? std::min(target, rect->size.y + step)
                                             : std::max(target, rect->size.y - step);
    }
    // Moving is asked again because the height has just changed: the detail shows on the very
    // frame the entry arrives, and hides as soon as closing starts.
    if (GameObject* d = detail.Get()) d->SetActive(isOpen && !Moving());
    Stack();
}

void ButtonDownItem::Stack() {
    // The first entry of the list stacks them all, in sibling order.
    GameObject* list = gameObject().parent();
    if (!list) return;
    ButtonDownItem* first = nullptr;
    for (GameObject* child : list->children())
        if (auto* entry = child->GetComponent<ButtonDownItem>(); entry && child->activeSelf()) {
            first = entry;
            break;
        }
    if (first != this) return;
    const auto* firstRect = gameObject().GetComponent<platform::UiRect>();
    float y = firstRect->position.y;
    for (GameObject* child : list->children()) {
        auto* entry = child->GetComponent<ButtonDownItem>();
        auto* rect = child->GetComponent<platform::UiRect>();
        if (!entry || !rect || !child->activeSelf()) continue;
        rect->position.y = y;
        // Down the list is negative y: under a first entry at 0, 140 high with a gap of 8, the
        // next stands at -148.
        y -= rect->size.y + entry->gap;
    }
}

void ButtonDownItem::RemapRefs(const platform::RemapTable& remap) {
    detail = remap.Remap(detail);
}

}  // namespace zentharo
