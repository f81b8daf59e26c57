#pragma once
// The timed free rewards: the menu's key and hoverboard dialogs, each with a ring that fills over
// a cooldown counted from its last claim (a local date and time kept under "GetKey" or
// "GetSkis"); when it is full the watch button starts the next cooldown and asks for a rewarded
// video, whose completion pays through ModulesRewards::RewardKeysSkis. The double-coins reward of
// the leaderboard page adds the run's coins once more.
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiTypes.h"

namespace zentharo {

struct ModulesRewards {
    static const platform::reflect::ClassInfo& Reflection();
    // Pays the reward Modules.itemBonusViewAds names: "Skis" 1 or 2 boards (held at the limit),
    // "Key" one key; anything else nothing. Each saves at once.
    static void RewardKeysSkis();
    // The run's coins once more, while the leaderboard page is shown; the wallet is saved at once.
    // False when nothing was paid.
    static bool RewardDoubleCoin();
    static void SetStatusButWheelSpin(platform::GameObject* button);
    static void ShowScratchCardPage();
};

enum class FreeRewardKind { key, skis };

// The dialog's steps; CooldownKey and CooldownSkis are this with their kind.
class CooldownDialog : public platform::Behaviour {
  public:
    int32_t secondsCooldown = 15;
    platform::ObjectRef runProgress, textNumMenu, messageBox, textTitle, textInfo, textStatus;
    bool allowClick = false;

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();
    void CallReward(bool finished);

    // The back key closes the dialog.
    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;

  protected:
    explicit CooldownDialog(FreeRewardKind kind) : kind_(kind) {}
    CooldownDialog(const CooldownDialog& other) = default;
    std::span<const platform::NamedOp> DialogOps() const;

  private:
    const char* StampName() const { return kind_ == FreeRewardKind::key ? "GetKey" : "GetSkis"; }
    FreeRewardKind kind_;
};

class CooldownKey final : public platform::ComponentT<CooldownKey, CooldownDialog> {
  public:
    ZT_REFLECT(CooldownKey, ZT_READ(allowClick), ZT_FIELD(secondsCooldown), ZT_CALL(ShowMessageBox),
               ZT_CALL(UpdateTime), ZT_CALL(ButtonViewAdsClick), ZT_CALL(ButtonCloseClick),
               ZT_CALL(CallReward))
    CooldownKey() : ComponentT(FreeRewardKind::key) {}
    std::span<const platform::NamedOp> NamedOps() const override;
};

class CooldownSkis final : public platform::ComponentT<CooldownSkis, CooldownDialog> {
  public:
    ZT_REFLECT(CooldownSkis, ZT_READ(allowClick), ZT_FIELD(secondsCooldown), ZT_CALL(ShowMessageBox),
               ZT_CALL(UpdateTime), ZT_CALL(ButtonViewAdsClick), ZT_CALL(ButtonCloseClick),
               ZT_CALL(CallReward))
    CooldownSkis() : ComponentT(FreeRewardKind::skis) {}
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The leaderboard page's double-coins offer after a run: the button blinks between two colour
// sets while the page shows the run just ended; a finished video pays the run's coins once more,
// counts the run's coin text up to twice the run's coins and spends the offer. The leaderboard
// page hosts it and calls OnPageStart when it starts.
class DoubleCoinOffer : public platform::BehaviourT<DoubleCoinOffer> {
  public:
    ZT_REFLECT(DoubleCoinOffer, ZT_CALL(DoubleCoins), ZT_CALL(CallReward), ZT_CALL(OnPageStart))

    platform::ObjectRef doubleCoin, caption, textCoin, textHighCoin;
    platform::Color colorBlinkCoinA{1, 0.84f, 0.25f, 1}, colorBlinkTextA{0.1f, 0.1f, 0.15f, 1};
    platform::Color colorBlinkCoinB{1, 1, 1, 1}, colorBlinkTextB{0.9f, 0.45f, 0.1f, 1};

    void OnPageStart();
    void BlinkDoubleCoin();
    void DoubleCoins();
    void CallReward(bool finished);
    void HandleReward();
    bool Blinking() const { return IsInvoking("BlinkDoubleCoin"); }

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    friend struct ModulesRewards;
    static DoubleCoinOffer* live_;  // the offer of the page shown
    void SetColours(const platform::Color& button, const platform::Color& text);
    void Spend();
};

}  // namespace zentharo
