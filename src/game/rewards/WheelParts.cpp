/*
 * Holds the moving parts around a prize wheel. BlinkLightWheel runs a timed light pattern on the
 * border, and ArrowSpinCollider turns the pointer's contacts into the result shown and the ticking
 * sound. AddWheelPhysics creates the boxes those contacts rely on: a trigger on the sector itself
 * and a solid box on its pin. WheelSpin is separate from these and turns a wheel by itself, from
 * ClickSpin through Update to the drawn prize.
 */
#include "game/rewards/WheelParts.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/rewards/PageSpinWheel.h"
#include "game/sound/ModulesSound.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

// ---- border lights ---------------------------------------------------------------------------

namespace {
constexpr int32_t kAlternations = 10;  // each of the even and the odd lights shows this many times
}

std::span<const platform::NamedOp> BlinkLightWheel::NamedOps() const {
    // Blink is started and cancelled by its name as a string below, so the names here and there
    // must agree.
    static const platform::NamedOp ops[] = {ZT_OP(BlinkLightWheel, Blink),
                                            ZT_OP(BlinkLightWheel, RestartLights)};
    return ops;
}

GameObject* BlinkLightWheel::Light(size_t index) const {
    GameObject* element = index < containLight.size() ? containLight[index].Get() : nullptr;
    // Child 1 of a border element is the part that is switched; the element itself stays as it is.
    return element ? element->child(1) : nullptr;
}

bool BlinkLightWheel::LightOn(size_t index) const {
    GameObject* light = Light(index);
    return light && light->activeSelf();
}

void BlinkLightWheel::RestartLights() {
    // Goes through Light, so elements that are gone or have no second child are passed over.
    for (size_t i = 0; i < containLight.size(); ++i)
        if (GameObject* light = Light(i)) light->SetActive(false);
    phase = 0;
    step = 0;
    // Cancelled before it is started again so that two repeats never run side by side and double
    // the pace.
    CancelInvoke("Blink");
    if (gameObject().activeInHierarchy()) InvokeRepeating("Blink", timeBlink, timeBlink);
}

// One tick of the pattern. Phase 0 switches the lights on one by one, phase 1 switches them off
// one by one, and phases 2 and 3 swap between the even and the odd lights. With 12 lights that is
// 12 + 12 + 20 ticks before it starts over.
void BlinkLightWheel::Blink() {
    const int32_t n = static_cast<int32_t>(containLight.size());
    if (n == 0) return;
    if (phase == 0 || phase == 1) {
        if (GameObject* light = Light(static_cast<size_t>(step))) light->SetActive(phase == 0);
        if (++step >= n) {
            step = 0;
            phase = phase == 0 ? 1 : 2;
        }
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        if (GameObject* light = Light(static_cast<size_t>(i))) light->SetActive((i % 2 == 0) == (phase == 2));
    // Counted only after the odd half, so one step is a full even and odd pair.
    if (phase == 3) ++step;
    phase = phase == 2 ? 3 : 2;
    if (step >= kAlternations) {
        phase = 0;
        step = 0;
    }
}

void BlinkLightWheel::OnEnable() {
    RestartLights();
}
void BlinkLightWheel::OnDisable() {
    CancelInvoke("Blink");
}

void BlinkLightWheel::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef& r : containLight) r = remap.Remap(r);
}

// ---- the pointer -----------------------------------------------------------------------------

PageSpinWheel* ArrowSpinCollider::SpinningPage() const {
    GameObject* host = page.Get();
    auto* wheelPage = host ? host->GetComponent<PageSpinWheel>() : nullptr;
    // Null unless the page allows contacts at the moment, which makes both handlers below ignore
    // them.
    return wheelPage && wheelPage->AllowCollider() ? wheelPage : nullptr;
}

// The last sector entered decides what the result shows: its text, colour and picture are copied
// as the pointer reaches it.
void ArrowSpinCollider::OnTriggerEnter2D(platform::Box2D& other) {
    PageSpinWheel* wheelPage = SpinningPage();
    GameObject* wheel = wheelPage ? wheelPage->contentWheel.Get() : nullptr;
    GameObject& sector = other.gameObject();
    // Only direct children of the wheel count, which is where AddWheelPhysics puts the triggers.
    if (!wheel || sector.parent() != wheel) return;
    sectorShown = sector.siblingIndex();
    if (GameObject* text = wheelPage->textResult.Get())
        if (auto* to = text->GetComponent<platform::Label>())
            if (GameObject* from = sector.child(1))
                if (auto* label = from->GetComponent<platform::Label>()) {
                    to->text = label->text;
                    to->color = label->color;
                }
    if (GameObject* img = wheelPage->imgResult.Get())
        if (auto* to = img->GetComponent<platform::Picture>())
            if (GameObject* from = sector.child(2))
                if (auto* pic = from->GetComponent<platform::Picture>()) to->sprite = pic->sprite;
}

void ArrowSpinCollider::OnCollisionEnter2D(platform::Box2D& other) {
    PageSpinWheel* wheelPage = SpinningPage();
    GameObject* wheel = wheelPage ? wheelPage->contentWheel.Get() : nullptr;
    // The solid boxes sit on pins, one level below the sector, so the wheel is the grandparent of
    // the object hit.
    GameObject* sector = other.gameObject().parent();
    if (!wheel || !sector || sector->parent() != wheel) return;
    // Counted even when no sound is set.
    ++ticks;
    if (!audioPlay.empty()) ModulesSound::PlayAudioClipFree(audioPlay, false);
}

namespace {
constexpr float kRimTrigger = 172;  // the sector triggers' distance from the wheel's centre
}

// Must be given as many sectors as there are prizes; it stops early if the wheel has fewer
// children. With 8 sectors each trigger is 2 * 172 * sin(22.5°), about 131.6 wide.
void AddWheelPhysics(GameObject& wheel, GameObject& pointer, size_t sectors) {
    if (sectors == 0) return;
    // Each trigger spans its sector's chord at the rim, so the pointer is always under one.
    const float chord = 2 * kRimTrigger * std::sin(std::numbers::pi_v<float> / static_cast<float>(sectors));
    for (size_t i = 0; i < sectors; ++i) {
        GameObject* sector = wheel.child(i);
        if (!sector) break;
        auto* trigger = sector->AddComponent<platform::Box2D>();
        trigger->isTrigger = true;
        trigger->offset = {0, kRimTrigger};
        trigger->size = {chord, 12};
        // A sector without a pin still gets its trigger, so it changes the result but makes no
        // tick.
        if (GameObject* pin = sector->FindPath("Pin")) pin->AddComponent<platform::Box2D>();
    }
    // Kinematic, so that hitting the pins does not push the pointer away.
    pointer.AddComponent<platform::Body2D>()->isKinematic = true;
    pointer.AddComponent<platform::Box2D>();
}

void ArrowSpinCollider::RemapRefs(const platform::RemapTable& remap) {
    page = remap.Remap(page);
}

// ---- the stand-alone wheel -------------------------------------------------------------------

GameObject* WheelSpin::Wheel() {
    GameObject* w = wheel.Get();
    return w ? w : &gameObject();
}

void WheelSpin::Start() {
    anglePerItem = rewards::AnglePerItem(static_cast<int32_t>(prize.size()));
}

// Ignored during a spin or without prizes. A timeSpin of 2 gives 3 turns over 15 seconds; with 8
// prizes and sector 2 drawn, the target is 90 + 1080 = 1170 degrees.
void WheelSpin::ClickSpin(int32_t timeSpin) {
    if (spinning || prize.empty()) return;
    anglePerItem = rewards::AnglePerItem(static_cast<int32_t>(prize.size()));
    randomTime = timeSpin + 1;
    itemNumber = rewards::DrawSector(engine().random(), static_cast<int32_t>(prize.size()));
    spinning = true;
    timer_ = 0;
    time_ = static_cast<float>(randomTime * 5);
    // The target is an absolute angle, so the start only affects how far the wheel travels, not
    // which sector it stops on.
    startAngle_ = Wheel()->localEulerAngles().z;
    maxAngle_ = rewards::SpinTargetAngle(anglePerItem, itemNumber, randomTime);
    // Index 0 is a mere placeholder when there are no curves, as Update then uses the plain time
    // share.
    curve_ =
        animationCurves.empty()
            ? 0
            : static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(animationCurves.size())));
    engine().log().Info(fmt::format("Animation Curve No. : {}", curve_));
}

void WheelSpin::Update() {
    if (!spinning) return;
    if (timer_ < time_) {
        const float t = timer_ / time_;
        const float eased = animationCurves.empty() ? t : animationCurves[curve_].Evaluate(t);
        // Set before the timer advances, so the first frame shows the start of the curve.
        Wheel()->SetLocalEulerAngles({0, 0, startAngle_ + (maxAngle_ - startAngle_) * eased});
        timer_ += engine().time().deltaTime();
        return;
    }
    // Sets the exact target, since the last frame stops short of the full time and a curve need
    // not end at 1.
    Wheel()->SetLocalEulerAngles({0, 0, maxAngle_});
    spinning = false;
    // itemNumber was drawn for the list as it stood at the click, so prizes must not be removed
    // during a spin.
    engine().log().Info(fmt::format("Prize: {}", prize[static_cast<size_t>(itemNumber)]));
}

void WheelSpin::RemapRefs(const platform::RemapTable& remap) {
    wheel = remap.Remap(wheel);
}

}  // namespace zentharo
