#pragma once
// The wheel's moving parts beside its page: the border lights, the pointer that reads the sector
// passing under it, and the stand-alone wheel that turns and names its prize without a page.
#include <span>
#include <string>
#include <vector>

#include "game/rewards/RewardRules.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageSpinWheel;

// BlinkLightWheel: the lights are the second child of each element of containLight. Every
// timeBlink one step: phase 0 switches them on one by one, 1 off one by one, then the even and
// the odd ones light in turn ten times each, and the cycle starts again.
class BlinkLightWheel : public platform::BehaviourT<BlinkLightWheel> {
  public:
    ZT_REFLECT(BlinkLightWheel, ZT_READ(phase), ZT_READ(step), ZT_FIELD(timeBlink))

    std::vector<platform::ObjectRef> containLight;
    float timeBlink = 0.1f;
    int32_t phase = 0;  // 0 on one by one, 1 off one by one, 2 even, 3 odd
    int32_t step = 0;   // the light reached in phases 0 and 1, the turns taken in 2 and 3

    // All lights off and the cycle from its start.
    void RestartLights();
    void Blink();
    bool LightOn(size_t index) const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    platform::GameObject* Light(size_t index) const;
};

// ArrowSpinCollider: the wheel's pointer, a still body of the interface's 2D physics. While a spin
// runs, each sector whose trigger turns in under it is copied into the result (its second child's
// text and colour, its third child's picture), and each pin on the rim that knocks against it
// plays the tick sound. The prize itself comes from the page's drawn sector.
class ArrowSpinCollider : public platform::BehaviourT<ArrowSpinCollider>, public platform::Contact2DListener {
  public:
    ZT_REFLECT(ArrowSpinCollider, ZT_READ(sectorShown), ZT_READ(ticks))

    platform::ObjectRef page;  // the object with the PageSpinWheel
    std::string audioPlay;
    int32_t sectorShown = -1;  // the sector last copied into the result
    int32_t ticks = 0;         // pins knocked while spinning

    void OnTriggerEnter2D(platform::Box2D& other) override;
    void OnCollisionEnter2D(platform::Box2D& other) override;
    void RemapRefs(const platform::RemapTable& remap) override;

  private:
    PageSpinWheel* SpinningPage() const;
};

// The physics of the wheel: a trigger near the rim of each sector (the wheel's children), a solid
// box on each sector's pin, and the pointer as a still body that hears them pass.
void AddWheelPhysics(platform::GameObject& wheel, platform::GameObject& pointer, size_t sectors);

// WheelSpin: a wheel on its own with the same draw and turn as the page, naming its curve when it
// starts ("Animation Curve No. : n") and its prize when it stops ("Prize: code").
class WheelSpin : public platform::BehaviourT<WheelSpin> {
  public:
    ZT_REFLECT(WheelSpin, ZT_READ(spinning), ZT_READ(itemNumber), ZT_READ(randomTime), ZT_CALL(ClickSpin))

    std::vector<int32_t> prize;
    std::vector<rewards::WheelCurve> animationCurves;
    platform::ObjectRef wheel;  // the turning part; its own object when empty
    bool spinning = false;
    int32_t anglePerItem = 0;
    int32_t randomTime = 0;
    int32_t itemNumber = 0;

    void Start() override;
    void ClickSpin(int32_t timeSpin);
    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;

  private:
    platform::GameObject* Wheel();
    float timer_ = 0, time_ = 0, startAngle_ = 0, maxAngle_ = 0;
    size_t curve_ = 0;
};

}  // namespace zentharo
