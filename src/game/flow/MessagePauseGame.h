#pragma once
// MessagePauseGame: the pause dialog of a run. Opening it freezes the game clock and stops the
// run's music and looping effects; nothing of the run moves while it is shown. Resume (its button
// or the back key) closes it and starts the 3-2-1 count, which runs on real time and gives the
// clock back on its last tick. Home ends the run the way losing it does without the result pages:
// the clock back, the run settled once (trials, track position, best and week scores, the run's
// coins), then the menu.
//
// Driven by: PageMainGame (ButtonPauseGameClick opens it), its two buttons, the back key.
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessagePauseGame : public platform::BehaviourT<MessagePauseGame> {
  public:
    ZT_REFLECT(MessagePauseGame, ZT_CALL(ShowMessageBox), ZT_CALL(ButtonCloseClick), ZT_CALL(ButtonHomeClick))

    // Configured: the resume count panel (its MessageTimeCount), the count effect template, texts.
    platform::ObjectRef countTimeResume;
    platform::ObjectRef effectCount;
    platform::ObjectRef textSetting;
    platform::ObjectRef textGoHome;

    void ShowMessageBox();
    void ButtonCloseClick();
    void ButtonHomeClick();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    uint64_t shownFrame_ = 0;  // the back key of the opening frame opened it; it must not close it
};

}  // namespace zentharo
