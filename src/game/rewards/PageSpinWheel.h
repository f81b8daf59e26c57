#pragma once
// PageSpinWheel: the prize wheel. A press on the wheel area is held (up to 1 s: more turns), its
// release draws the winning sector and the wheel eases to it along one of the configured curves,
// ending exactly on it; the spin is used up at the stop and the sector's prize is granted on the
// next frame. A tap on the result spins again while spins are left, else leaves by
// Modules.nextPageWheelSpin. The box and scratch prizes open their page at once, which comes back
// here ("WheelSpin") when done.
//
// Driven by: the menu's wheel button and the reward pages after a run ("CallStart" on the page's
// "MainCamera"), its hold area ("ButtonDown", "ButtonUp"), Space or Enter held, the back key.
#include <span>
#include <string>
#include <vector>

#include "game/rewards/RewardRules.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageSpinWheel : public platform::BehaviourT<PageSpinWheel> {
  public:
    ZT_REFLECT(PageSpinWheel, ZT_READ(anglePerItem), ZT_READ(spinning), ZT_READ(randomTime),
               ZT_READ(itemNumber), ZT_READ(allowTap), ZT_READ(openDone), ZT_READ(timeStay),
               ZT_READ(codeResult), ZT_CALL(CallStart), ZT_CALL(ButtonDown), ZT_CALL(ButtonUp),
               ZT_CALL(TapScene), ZT_CALL(ClickSpin), ZT_CALL(HandleBonus), ZT_CALL(ButtonHomeClick),
               ZT_CALL(WheelAngle))

    // Configured.
    std::vector<int32_t> prize;
    std::vector<rewards::WheelCurve> animationCurves;
    // Bound by the page registry.
    platform::ObjectRef textKey, textCoin, textWheel, textStatus, borderWheel, contentWheel, containResult,
        imgResult, textResult, pageRoot;
    std::vector<platform::ObjectRef> listSkisIcon;
    std::string defaultSprite;

    int32_t anglePerItem = 0;
    bool spinning = false;
    int32_t randomTime = 0;
    int32_t itemNumber = 0;
    bool allowTap = true;
    bool openDone = false;
    float timeStay = 0;
    bool startEffect = false;
    bool mesReward = false;
    int32_t codeResult = 0;

    void CallStart();
    void ButtonDown();
    void ButtonUp();
    void ButtonStay();
    void TapScene();
    void ClickSpin(int32_t timeSpin);
    void SpinTheWheel(float time, float maxAngle);
    void HandleBonus(int32_t code);
    bool AllowCollider() const { return !allowTap; }
    void PlayAnimationShow();
    void ButtonHomeClick();
    // The wheel's turn about its axis, in degrees, as it is drawn.
    float WheelAngle() const;
    void SetWheelAngle(float degrees);

    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Turn(float dt);
    void StopTurning();
    void RefreshCounters();

    float timer_ = 0, time_ = 0, startAngle_ = 0, maxAngle_ = 0;
    size_t curve_ = 0;
    uint64_t startFrame_ = 0;
    bool emptyReported_ = false;
};

// Keeps the menu's wheel button in step with the spins waiting (ModulesRewards::SetStatusButWheelSpin).
class WheelButtonStatus : public platform::BehaviourT<WheelButtonStatus> {
  public:
    void Update() override;
};

}  // namespace zentharo
