#pragma once
// MessageResultOnline: the box shown at the end of a run that beat the player's best, an opponent
// or the world's best (Modules.winRunning). It shows the character, the run's score and coins
// counting up and two ways on: Okay settles the run and goes back to the menu without the result
// pages; close goes on to them as an ordinary game over.
//
// Driven by: ModulesFlow::ShowMessageWinRunning (it shows Modules.resultOnlineBox, this box), the
// buttons "Box/ButtonOkay" and "Box/ButtonClose".
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {
class Engine;
class GameObject;
class UiBinder;
}  // namespace zentharo::platform

namespace zentharo {

class MessageResultOnline : public platform::BehaviourT<MessageResultOnline> {
  public:
    ZT_REFLECT(MessageResultOnline, ZT_CALL(UpdateLanguages), ZT_CALL(ShowMessageBox),
               ZT_CALL(ButtonOkayClick), ZT_CALL(ButtonCloseBox))

    // Bound by the page registry: the Okay button's label, the run's score and coin numbers and
    // their captions.
    platform::ObjectRef textButOkay, textScore, textCoin, textTitleScore, textTitleCoin;

    // The Okay label and the captions in the current language.
    void UpdateLanguages();
    // The label, then the run's score and coins counting up from 0.
    void ShowMessageBox();
    void ButtonOkayClick();
    void ButtonCloseBox();

    void OnEnable() override { ShowMessageBox(); }
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The box's behaviour, its labels and buttons, Modules.resultOnlineBox, and the holder of its
// character model (Modules.parentResultOnline) in front of the main camera.
void AttachResultOnline(platform::Engine& engine, platform::GameObject& ui, platform::UiBinder& bind);

}  // namespace zentharo
