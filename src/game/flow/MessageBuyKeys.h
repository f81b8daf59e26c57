#pragma once
// The dialogs between a crash and its outcome. MessageBuyKeys is the key dialog the save-me
// dialog's keys control opens: it shows the keys the next revival costs (2 to the power of the
// revivals so far) and the keys owned; apply pays and revives, and when too few keys are owned it
// routes on as cancel does. Routing on: the first-play bonus once per profile, else the online
// win message when the run beat someone, else the end of the run through its result pages.
// MessageBonusFirst is the first-play bonus box; closing it routes on from there.
//
// Driven by: MessageSaveMe (the keys control), their buttons and the back key.
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessageBuyKeys : public platform::BehaviourT<MessageBuyKeys> {
  public:
    ZT_REFLECT(MessageBuyKeys, ZT_CALL(StartShowMessage), ZT_CALL(ButtonApply), ZT_CALL(ButtonCancel))

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();
    // What follows a crash without a revival, from the key dialog.
    static void RouteOn();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    uint64_t shownFrame_ = 0;
};

class MessageBonusFirst : public platform::BehaviourT<MessageBonusFirst> {
  public:
    ZT_REFLECT(MessageBonusFirst, ZT_CALL(ButtonCloseBox))

    void ButtonCloseBox();

    std::span<const platform::NamedOp> NamedOps() const override;
};

}  // namespace zentharo
