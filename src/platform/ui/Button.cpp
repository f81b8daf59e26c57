/*
 * Runs a button's click and finds clickable buttons by name or path. Click tests CanClick once,
 * runs the handlers, then sends the operation. FindClickableButtons applies the same test, so what
 * it returns would accept a Click at that moment.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"

namespace zentharo::platform {

// Handlers and the hovered, pressed and focused flags keep their defaults, so a copy starts idle.
Button::Button(const Button& other)
    : ComponentT<Button>(other),
      interactable(other.interactable),
      normalColor(other.normalColor),
      disabledColor(other.disabledColor),
      clickOperation(other.clickOperation),
      clickTarget(other.clickTarget) {}

bool Button::CanClick() const {
    return interactable && IsLive();
}

bool Button::Click() {
    if (!CanClick()) return false;
    // A handler may add or remove handlers, or destroy the button: run the list as it was.
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& h : handlers)
        if (h) h();
    if (!clickOperation.empty()) {
        // The id tells a target that was never set, which means this button's object, from one
        // that has gone, which leads to the warning and not to a fallback.
        GameObject* target =
            clickTarget.Id() != 0 ? clickTarget.Get() : &gameObject();  // a set target may be gone
        if (!target || !target->SendMessage(clickOperation))
            engine().log().Warning("button " + gameObject().Path() + ": no behaviour has the operation \"" +
                                   clickOperation + "\"");
    }
    return true;
}

void Button::OnNotLive() {
    hovered_ = false;
    pressed_ = false;
    focused_ = false;
}

namespace {

void CollectButtons(GameObject& o, const std::string& name, std::vector<Button*>& out) {
    // An inactive or destroyed object ends the descent, so its whole subtree is skipped.
    if (!o.activeInHierarchy() || o.destroyed()) return;
    if (o.name() == name)
        if (auto* b = o.GetComponent<Button>(); b && b->CanClick()) out.push_back(b);
    for (GameObject* child : o.children()) CollectButtons(*child, name, out);
}

}  // namespace

std::vector<Button*> FindClickableButtons(Scene& scene, const std::string& nameOrPath) {
    std::vector<Button*> found;
    // A path gives at most one button; a bare name can give several, parents before children.
    if (nameOrPath.find('/') != std::string::npos) {
        GameObject* o = scene.FindPath(nameOrPath);
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        if (b && b->CanClick()) found.push_back(b);
    } else {
        for (GameObject* root : scene.roots()) CollectButtons(*root, nameOrPath, found);
    }
    return found;
}

}  // namespace zentharo::platform
