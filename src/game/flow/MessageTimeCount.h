#pragma once
// The resume count after a pause or a purchase dialog. MessageTimeCount sits on the count panel:
// StartCount writes the "Start in" caption and spawns the count effect. UpdateCountTime sits on
// each spawned effect: it shows 3 when spawned and its animation (on real time, so it runs while
// the game clock is frozen) ticks it once a second; the tick that takes it below 1 gives the clock
// back, hides the panel, restarts the boat's engine loop and the run music, starts a hoverboard
// bought during the dialog, rebuilds the item buttons when asked, and removes the effect.
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessageTimeCount : public platform::BehaviourT<MessageTimeCount> {
  public:
    ZT_REFLECT(MessageTimeCount, ZT_FIELD(numberBegin), ZT_CALL(StartCount))

    platform::ObjectRef effectTimeShow;  // the count effect template
    platform::Vec3 pointShow{0, 0, 0};
    int numberBegin = 3;
    platform::ObjectRef textStartIn;

    void StartCount();
    // The effect counting now, if any.
    platform::GameObject* Counting() const { return counting_.Get(); }

  private:
    platform::ObjectRef counting_;
};

class UpdateCountTime : public platform::BehaviourT<UpdateCountTime> {
  public:
    ZT_REFLECT(UpdateCountTime, ZT_READ(timeBegin), ZT_CALL(UpdateValueCount))

    platform::ObjectRef parentMe;  // the count panel
    int timeBegin = 3;
    platform::ObjectRef myText;

    // Shows the number; called once the caller has set timeBegin.
    void ShowNumber();
    // One tick of the count (the effect's animation calls it by name).
    void UpdateValueCount();

    void Start() override { ShowNumber(); }
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    bool done_ = false;
};

}  // namespace zentharo
