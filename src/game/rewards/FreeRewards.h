#pragma once
// The timed free rewards: the menu's key and hoverboard dialogs, each with a ring that fills over
// a cooldown counted from its last claim (a local date and time kept under "GetKey" or
// "GetSkis"); when it is full the watch button starts the next cooldown and asks for a rewarded
// video, whose completion pays through ModulesRewards::RewardKeysSkis. The double-coins reward of
// the leaderboard page adds the run's coins once more.
#include <span>
#include <string>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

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

}  // namespace zentharo
