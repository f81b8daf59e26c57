#pragma once
// The starter pack's offer: a dialog with the pack's store button, shown by the leaderboard page
// on every fifth start of that page after the game starts (Modules.timeShowBuyStarter), until the
// pack is bought. A completed purchase closes it as its cancel control does.
//
// Its layout is content/ui/dialog_buy_starter.json.
#include <span>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class MessageBuyStarterPack : public platform::BehaviourT<MessageBuyStarterPack> {
  public:
    ZT_REFLECT(MessageBuyStarterPack, ZT_CALL(StartShowMessage), ZT_CALL(ButtonCancel))
    platform::ObjectRef textCancel, iconSkis;

    void StartShowMessage();
    void ButtonCancel();
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The leaderboard page's step at each of its starts: hides the offer and, while the pack is not
// bought, counts the start; the fifth shows the offer (and the count starts again). True when it
// showed the offer.
bool StepStarterPackOffer();
// The dialog the step shows (set when its layout is built), and its closing by the store.
void RegisterStarterPackOffer(platform::GameObject* dialog);
void CloseStarterPackOffer();

}  // namespace zentharo
