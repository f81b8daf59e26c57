/*
 * Turns a held press into a spin and the spin into a prize. ButtonDown arms the hold, Update
 * lengthens it through ButtonStay, and ButtonUp passes by TapScene to ClickSpin, which draws the
 * sector and sets up the motion. Update then steps Turn until StopTurning raises mesReward, and
 * pays by HandleBonus. Two flags steer the input: allowTap is off from the release until the
 * payout, and openDone tells TapScene whether a tap spins or moves on.
 */
#include "game/rewards/PageSpinWheel.h"

#include <algorithm>

#include "game/flow/RewardPageChain.h"
#include "game/rewards/FreeRewards.h"
#include "game/rewards/RewardTexts.h"
#include "game/rewards/WheelParts.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

platform::Label* LabelOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

void SetText(const platform::ObjectRef& ref, const std::string& text) {
    if (auto* label = LabelOf(ref)) label->text = text;
}

void Show(const platform::ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get()) o->SetActive(on);
}

void Trigger(const platform::ObjectRef& ref, const char* name) {
    GameObject* o = ref.Get();
    if (auto* a = o ? o->GetComponent<platform::Animator>() : nullptr; a && a->table()) a->SetTrigger(name);
}

}  // namespace

std::span<const platform::NamedOp> PageSpinWheel::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(PageSpinWheel, CallStart),       ZT_OP(PageSpinWheel, ButtonDown),
        ZT_OP(PageSpinWheel, ButtonUp),        ZT_OP(PageSpinWheel, TapScene),
        ZT_OP(PageSpinWheel, ButtonHomeClick), ZT_OP(PageSpinWheel, PlayAnimationShow)};
    return ops;
}

void PageSpinWheel::RefreshCounters() {
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
}

void PageSpinWheel::CallStart() {
    // Update skips key input in this frame, so the key press that opened the page does not also
    // start a spin or leave.
    startFrame_ = engine().time().frameCount();
    mesReward = false, openDone = false, allowTap = true;
    startEffect = false;
    RefreshCounters();
    SetText(textWheel, std::to_string(std::max(Modules::totalWheelSpin - 1, 0)));
    if (auto* status = LabelOf(textStatus)) {
        status->color = {1, 1, 1, 1};
        status->fontRole = platform::FontRole::A;
        status->text = rewards::RewardText("otherTapSpin");
    }
    // The board sectors show the player's board; a board without a picture leaves theirs.
    const std::string board = Modules::ChangeIconHoverboard("");
    for (const platform::ObjectRef& icon : listSkisIcon)
        if (GameObject* o = icon.Get())
            if (auto* p = o->GetComponent<platform::Picture>(); p && !board.empty()) p->sprite = board;
    if (GameObject* o = imgResult.Get()) {
        if (auto* p = o->GetComponent<platform::Picture>()) p->sprite = defaultSprite;
        o->SetActive(true);
    }
    Show(containResult, false);
    if (GameObject* border = borderWheel.Get())
        if (auto* lights = border->GetComponent<BlinkLightWheel>()) lights->RestartLights();
    spinning = false;
    anglePerItem = rewards::AnglePerItem(static_cast<int32_t>(prize.size()));
    if (!Modules::audioBGWheelSpin.empty())
        ModulesSound::PlayAudioClipLoop(Modules::audioBGWheelSpin, &gameObject(), true, true);
    // The animation delayed by StopTurning may still be pending when a quick tap starts the next
    // round; left alone it would play during the new round.
    CancelInvoke("PlayAnimationShow");
}

void PageSpinWheel::ButtonDown() {
    timeStay = 0;
    startEffect = true;
}

// Green and blue fall by 1 per second while timeStay rises, so white text reddens as the hold
// grows: after 0.4 s both stand at 0.6. Nothing is gathered while the wheel turns or a result is
// shown.
void PageSpinWheel::ButtonStay() {
    if (!allowTap || openDone) return;
    const float dt = engine().time().deltaTime();
    timeStay = std::min(timeStay + dt, 1.0f);
    if (auto* status = LabelOf(textStatus)) {
        status->color.y = std::max(status->color.y - dt, 0.0f);
        status->color.z = std::max(status->color.z - dt, 0.0f);
    }
}

void PageSpinWheel::ButtonUp() {
    if (!startEffect) return;
    startEffect = false;
    TapScene();
}

void PageSpinWheel::TapScene() {
    if (!allowTap) return;
    if (!openDone) {
        // Nothing to turn: the wheel has no sectors (reported once) or no spin waits.
        if (prize.empty() || Modules::totalWheelSpin < 1) {
            if (prize.empty() && !emptyReported_) {
                engine().log().Error("PageSpinWheel: the wheel has no prize sectors; it cannot spin");
                emptyReported_ = true;
            }
            if (Modules::totalWheelSpin < 1) ButtonHomeClick();
            return;
        }
        // Stays false until Update has paid the prize, which blocks both further taps and leaving
        // through ButtonHomeClick during the spin.
        allowTap = false;
        ModulesSound::PlayAudioClipFree(Modules::audioOpenBox, false);
        Show(containResult, true);
        Show(imgResult, false);
        // The hold of 0 to 1 s becomes a number from 0 to 5: 0.4 s gives 2, a full second gives 5.
        ClickSpin(platform::RoundHalfEven(timeStay * 5.0));
        return;
    }
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (Modules::totalWheelSpin >= 1)
        CallStart();
    else
        ButtonHomeClick();
}

// Repeats the checks of TapScene because it can also be called by itself. The two refusals below
// give allowTap back, since TapScene has cleared it and ButtonHomeClick does nothing while it is
// false.
void PageSpinWheel::ClickSpin(int32_t timeSpin) {
    if (spinning) return;
    if (Modules::totalWheelSpin < 1) {
        allowTap = true;
        ButtonHomeClick();
        return;
    }
    if (prize.empty()) {
        if (!emptyReported_)
            engine().log().Error("PageSpinWheel: the wheel has no prize sectors; it cannot spin");
        emptyReported_ = true;
        allowTap = true;
        return;
    }
    Service<TaskService>().HandleTask(103, 1, 10);
    // Runs from 1 to 6 when called from TapScene, so a spin lasts 5 s without a hold and 30 s
    // after a full one.
    randomTime = timeSpin + 1;
    itemNumber = rewards::DrawSector(engine().random(), static_cast<int32_t>(prize.size()));
    SpinTheWheel(static_cast<float>(randomTime * 5),
                 rewards::SpinTargetAngle(anglePerItem, itemNumber, randomTime));
}

void PageSpinWheel::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    timer_ = 0;
    time_ = time;
    startAngle_ = WheelAngle();
    maxAngle_ = maxAngle;
    // Index 0 is only a filler when there are no curves: Turn checks for an empty list before
    // indexing and then moves evenly.
    curve_ =
        animationCurves.empty()
            ? 0
            : static_cast<size_t>(engine().random().Range(0, static_cast<int32_t>(animationCurves.size())));
}

void PageSpinWheel::Turn(float dt) {
    if (timer_ < time_) {
        const float t = time_ > 0 ? timer_ / time_ : 1;
        const float eased = animationCurves.empty() ? t : animationCurves[curve_].Evaluate(t);
        // Blends from start to target by the eased share: without curves, going from 0 to 1800
        // degrees over 10 s, the angle at 2.5 s is 450.
        SetWheelAngle(startAngle_ + (maxAngle_ - startAngle_) * eased);
        timer_ += dt;
        // The colour returns twice as fast as it was lost, so fully red text is white again after
        // half a second.
        if (auto* status = LabelOf(textStatus)) {
            status->color.y = std::min(status->color.y + 2 * dt, 1.0f);
            status->color.z = std::min(status->color.z + 2 * dt, 1.0f);
        }
        return;
    }
    StopTurning();
}

void PageSpinWheel::StopTurning() {
    // The last step in Turn falls short of the full time, so the exact target has to be set here.
    SetWheelAngle(maxAngle_);
    spinning = false;
    Modules::totalWheelSpin = std::max(Modules::totalWheelSpin - 1, 0);
    Modules::SaveSpinWheel();
    if (auto* status = LabelOf(textStatus)) {
        status->color = {1, 1, 1, 1};
        status->text = rewards::RewardText("otherTapContinue");
    }
    // The remainder keeps the index inside the list: 14 with 12 sectors reads entry 2. It needs a
    // non-empty list, which ClickSpin has checked before the spin.
    codeResult = prize[static_cast<size_t>(itemNumber) % prize.size()];
    mesReward = true;
    ModulesSound::PlayAudioClipFree(Modules::audioOpenBox, false);
    Invoke("PlayAnimationShow", 1.5f);
}

void PageSpinWheel::PlayAnimationShow() {
    Trigger(containResult, "TriPlay");
}

// Pays by code, the value stored in prize, not by sector position, so several sectors may share
// one code. A code outside 0 to 11 pays nothing. Box and card prizes return early because they
// open another page, and so refresh the counters themselves.
void PageSpinWheel::HandleBonus(int32_t code) {
    auto openOther = [this](std::string& next, std::string& old, const platform::ObjectRef& page) {
        // The former target has to be saved before it is overwritten. Both parameters are
        // references to fields of Modules, and PageScratchCard::GoOn falls back on the saved name
        // when no spins are left.
        old = next;
        next = "WheelSpin";
        Show(pageRoot, false);
        ModulesSound::StopAudioClipLoop(&gameObject());
        OpenRewardPage(page.Get());
    };
    switch (code) {
        case 0:
        case 3:
            Modules::totalScoreBooster =
                rewards::AddCapped(Modules::totalScoreBooster, code == 0 ? 5 : 1, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        case 1:
            Modules::totalKey += 5;
            Modules::SaveKey();
            break;
        case 2:
        case 5:
        case 10:
            // Boards from the wheel are not held at the limit.
            Modules::totalSkis += code == 2 ? 15 : code == 5 ? 10 : 5;
            Modules::SaveSkis();
            break;
        case 4:
        case 8:
        case 11:
            Modules::totalCoin += code == 4 ? 2500 : code == 8 ? 1000 : 5000;
            Modules::SaveCoin();
            break;
        case 6:
        case 9:
            Modules::totalMysteryBox += code == 6 ? 3 : 1;
            RefreshCounters();
            openOther(Modules::nextPageOpenBox, Modules::nextPageOpenBoxOld, Modules::containOpenBox);
            return;
        case 7:
            Modules::totalScratchCard += 1;
            RefreshCounters();
            openOther(Modules::nextPageScratchCard, Modules::nextPageScratchCardOld,
                      Modules::containScratchCard);
            return;
        default:
            break;
    }
    RefreshCounters();
}

void PageSpinWheel::ButtonHomeClick() {
    if (!allowTap) return;
    Show(pageRoot, false);
    ModulesSound::StopAudioClipLoop(&gameObject());
    const std::string next = Modules::nextPageWheelSpin;
    // Only these three targets are followed; another name, or none, leads to the menu.
    if (next == "ShowOpenBox" || next == "ShowAchievement" || next == "ShopItems")
        GoOnByNextPage(next);
    else
        GoOnByNextPage("MenuGame");
}

float PageSpinWheel::WheelAngle() const {
    GameObject* wheel = contentWheel.Get();
    return wheel ? wheel->localEulerAngles().z : 0;
}

void PageSpinWheel::SetWheelAngle(float degrees) {
    if (GameObject* wheel = contentWheel.Get()) wheel->SetLocalEulerAngles({0, 0, degrees});
}

void PageSpinWheel::Update() {
    auto& input = engine().input();
    const bool fresh = engine().time().frameCount() == startFrame_;
    if (!fresh) {
        if (input.KeyDown(platform::Key::Space) || input.KeyDown(platform::Key::Enter)) ButtonDown();
        if (input.KeyUp(platform::Key::Space) || input.KeyUp(platform::Key::Enter)) ButtonUp();
    }
    if (startEffect) ButtonStay();
    // Stop and payout fall in separate frames: StopTurning clears spinning and raises mesReward,
    // and the next Update takes the other branch. The flag is lowered there before paying, so one
    // stop pays once.
    if (spinning) {
        Turn(engine().time().deltaTime());
    } else if (mesReward) {
        mesReward = false;
        HandleBonus(codeResult);
        openDone = true;
        allowTap = true;
    }
    if (!fresh && input.KeyDown(platform::Key::Escape)) ButtonHomeClick();
}

void PageSpinWheel::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&textKey, &textCoin, &textWheel, &textStatus, &borderWheel, &contentWheel,
                                   &containResult, &imgResult, &textResult, &pageRoot})
        *r = remap.Remap(*r);
    for (platform::ObjectRef& r : listSkisIcon) r = remap.Remap(r);
}

// Asks anew each frame, so a spin won or used elsewhere reaches the button without any notice
// being sent.
void WheelButtonStatus::Update() {
    ModulesRewards::SetStatusButWheelSpin(&gameObject());
}

}  // namespace zentharo
