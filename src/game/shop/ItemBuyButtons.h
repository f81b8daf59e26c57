#pragma once
// The run's item buttons and their buy dialogs. When control is given two buttons rise in the
// main page's ContainButtonBuy column: the head start (spends one and starts the cable ride) and
// the score booster (spends one and raises the multiplier, at most 7 in a run). With no booster
// owned the booster button reads "BUY" and closes after 10 s; tapping it then (or the hoverboard
// control with no board) pauses the run on a small purchase for coins, paid from the wallet and
// then from the coins of the run. The head start is locked (its "IconLock" shown) while
// Modules.allowUseHoverbike is false.
//
// The button template is content/ui/item_buy_button.json (under PageMain/Templates); the dialogs
// are dialog_buy_score.json and dialog_buy_hover.json in PageMain/Dialogs.
#include <span>
#include <string>

#include "game/flow/FlowServices.h"
#include "game/shop/ShopRules.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class ButtonItemBuy : public platform::BehaviourT<ButtonItemBuy> {
  public:
    ZT_REFLECT(ButtonItemBuy, ZT_FIELD(codeItem), ZT_READ(lockShown), ZT_CALL(ClickButton),
               ZT_CALL(HideButton), ZT_CALL(AddForeDown))

    std::string codeItem;    // "headStart" or "scoreBooster"
    bool lockShown = false;  // the "IconLock" look now on the button (head start only)

    void ClickButton();
    void AutoHide();
    void HideButton();
    // The closing animation's end: the buttons above drop into the freed place, this one goes.
    void AddForeDown();
    void RemoveGuide();
    void ShowTextBegin();
    // Writes the count on the button: right-aligned, or "BUY" centred at 0.
    void ShowNumber(int32_t count);
    // Shows the lock look when the head start is not allowed (a new button gets it at once).
    void ApplyLock();

    void Update() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Close();
};

// What the two buy dialogs share; the dialogs differ in their counter, price and aftermath.
struct BuyMoreParts {
    platform::ObjectRef countTimeResume, effectCount, buttonBuy, totalCount, totalCoins, playCoins, textBuy,
        textCancel, iconHover;
    int32_t allCoins = 0;
};

class MessageBuyScoreMore : public platform::BehaviourT<MessageBuyScoreMore> {
  public:
    ZT_REFLECT(MessageBuyScoreMore, ZT_READ(allCoins), ZT_CALL(StartShowMessage), ZT_CALL(ButtonBuy),
               ZT_CALL(ButtonCancel))
    BuyMoreParts parts;
    int32_t allCoins = 0;

    void StartShowMessage();
    void ButtonBuy();
    void ButtonCancel();
    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    uint64_t shownFrame_ = 0;
};

class MessageBuyHoverMore : public platform::BehaviourT<MessageBuyHoverMore> {
  public:
    ZT_REFLECT(MessageBuyHoverMore, ZT_READ(allCoins), ZT_CALL(StartShowMessage), ZT_CALL(ButtonBuy),
               ZT_CALL(ButtonCancel))
    BuyMoreParts parts;
    int32_t allCoins = 0;

    void StartShowMessage();
    void ButtonBuy();
    void ButtonCancel();
    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    uint64_t shownFrame_ = 0;
};

// The main page's side of the buttons and dialogs (BuyButtonService), wired by the composition
// root. The template and the dialogs are set by the page registry when their layouts are built.
class ItemBuyButtons final : public BuyButtonService {
  public:
    static ItemBuyButtons& Instance();

    platform::ObjectRef buttonTemplate, dialogScore, dialogHover;

    void CreateButtonItemBuys() override;
    void ReCreateButtonItemBuys() override;
    void OpenBuyHoverboard() override;
    void OpenBuyScoreBooster() override;
    void StepStarterPackOffer() override;
    // One button at (pointX, pointY) in the column, its picture and count; null without a column.
    ButtonItemBuy* CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton,
                                     int32_t totalTime, const std::string& codeItem);
};

// The coins-spent task hooks every coin purchase reports.
void ReportCoinsSpent(int32_t amount);

}  // namespace zentharo
