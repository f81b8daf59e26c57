#pragma once
// A button. A press that starts on it and is released over it clicks it (the UiSystem decides
// which button a press reaches); the driver and tests may Click it directly. A click runs the
// handlers in the order they were added, then sends the named operation, if any, to the target
// object (its own object when none is set). A button that is not interactable, switched off or
// hidden gets no clicks, and it still keeps presses from the buttons behind it. Handlers belong to
// the code that added them: a copy of a button keeps its operation but not its handlers. Hover
// and pressed (and the keyboard focus) are kept for the renderer; so are the normal and disabled
// colours.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

class Button final : public ComponentT<Button> {
  public:
    Button() = default;
    Button(const Button& other);

    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    std::vector<std::function<void()>> onClick;
    std::string clickOperation;  // sent with GameObject::SendMessage on a click; empty: none
    ObjectRef clickTarget;       // empty: this button's object

    // Clicks as a press and release on it would: false (and nothing runs) when it cannot be clicked.
    bool Click();
    bool CanClick() const;
    // The tint the renderer applies: the disabled colour while not interactable.
    const Color& CurrentColor() const { return interactable ? normalColor : disabledColor; }
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    // Keyboard and gamepad focus (UiFocus sets it), drawn like a hover with a ring.
    bool focused() const { return focused_; }

  protected:
    void OnNotLive() override;

  private:
    friend class UiSystem;
    friend class UiFocus;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
};

class Scene;
// The clickable buttons a name reaches: a path ("Canvas/Page/ButtonPlay") names one object; a bare
// name matches every active object of that name in the scene.
std::vector<Button*> FindClickableButtons(Scene& scene, const std::string& nameOrPath);

}  // namespace zentharo::platform
