/*
 * Counts the time of one power-up in fixed steps and closes its panel at the end. ResetTime sets
 * the length and clears the closing state; FixedUpdate raises runTimeCool to totalTime, then ends
 * the power-up through EndContent and schedules DestroyPanel. An early removal only moves the
 * count to the end, so both ways out share that branch. Flags in Modules decide when the count may
 * run.
 */
#include "game/run/items/PanelShowUseItem.h"

#include <algorithm>

#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"

namespace zentharo {

using platform::GameObject;

namespace {

// Looked up again on each call; null without a main character or without a HeroController on it.
HeroController* RunHero() {
    GameObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

bool FlightOn() {
    return Modules::useRocket || Modules::useJumper || Modules::useCable || Modules::useJetBall;
}

constexpr float kCloseDelay = 0.3f;

}  // namespace

// DestroyPanel is scheduled and cancelled by name, so the strings given to Invoke and CancelInvoke
// must match this entry. The array is static because the span only points at it.
std::span<const platform::NamedOp> PanelShowUseItem::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PanelShowUseItem, DestroyPanel)};
    return ops;
}

void PanelShowUseItem::Start() {
    if (!imgProgressBar)
        if (GameObject* bar = gameObject().FindDescendant("RunTime")) imgProgressBar = bar;
    // SetPanelShowItem draws the duration when it makes the panel; a panel made any other way
    // draws it here, before its first step, so it never starts out of time.
    if (!timeDrawn_) ResetTime(timeUseItem);
    // A duration drawn before the bar was found could not be shown, so it is shown now.
    ShowBar();
}

void PanelShowUseItem::ResetTime(platform::Vec2 range) {
    timeUseItem = range;
    // A range given in reverse works too: (20, 10) draws from 10 to 20.
    const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    platform::Engine* engine = Modules::engine();
    const float drawn = engine ? engine->random().Range(lo, hi) : lo;
    // Rounding comes before the conversion to steps, so a draw of 12.4 lasts as long as one of 12.
    totalTime = Modules::SecondsToTimePerFrame(platform::RoundHalfEven(drawn));
    runTimeCool = 0;
    removingPanel = false;
    handleContent = finishNormal = true;
    timeDrawn_ = true;
    // A panel renewed during its close would otherwise still be destroyed by the pending call.
    CancelInvoke("DestroyPanel");
    ShowBar();
}

void PanelShowUseItem::Restart() {
    if (auto* animator = gameObject().GetComponent<platform::Animator>()) {
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
        animator->SetTrigger("PanelItemShow");
    }
    ResetTime(Modules::GetTimeItemUse(codeItemNow));
}

// A panel already closing is not affected, since FixedUpdate returns before it reads these fields.
void PanelShowUseItem::RemovePanel(bool handle) {
    handleContent = handle;
    finishNormal = false;
    runTimeCool = totalTime;
}

float PanelShowUseItem::TimeLeft() const {
    if (totalTime <= 0) return 0;
    return std::clamp(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime), 0.0f,
                      1.0f);
}

void PanelShowUseItem::ShowBar() {
    if (GameObject* bar = imgProgressBar.Get())
        if (auto* picture = bar->GetComponent<platform::Picture>()) picture->SetFillAmount(TimeLeft());
}

void PanelShowUseItem::PlaceAtSlot(int slot) {
    numberSlot = slot;
    // Slot 5 is odd and 5 / 2 is 2, so it stands at x 250, y 120.
    const float x = slot % 2 == 0 ? kLeftX : kRightX;
    const float y = static_cast<float>(slot / 2) * kRowHeight;
    if (auto* rect = gameObject().GetComponent<platform::UiRect>())
        rect->position = platform::Vec2(x, y);
    else
        gameObject().SetLocalPosition(platform::Vec3(x, y, 0));
}

void PanelShowUseItem::FixedUpdate() {
    if (Modules::statusGame == StatusGame::over) {
        engine().scene().Destroy(&gameObject());
        return;
    }
    // Without this the closing branch would run at every step of the delay and schedule the
    // destroy again.
    if (removingPanel) return;
    // A board lost to a crash or a boat takes its panel with it.
    if (codeItemNow == TypeItems::hoverboard && !Modules::useSkis && runTimeCool < totalTime)
        RemovePanel(false);
    if (runTimeCool >= totalTime) {
        HeroController* hero = RunHero();
        // A board whose time ran out in the air stays until the landing.
        if (codeItemNow == TypeItems::hoverboard && hero && !hero->IsFinishJump()) return;
        if (handleContent) EndContent();
        runTimeCool = totalTime;
        if (GameObject* bar = imgProgressBar.Get())
            if (auto* picture = bar->GetComponent<platform::Picture>()) picture->SetFillAmount(0);
        if (auto* animator = gameObject().GetComponent<platform::Animator>())
            animator->SetTrigger("TriClose");
        Invoke("DestroyPanel", kCloseDelay);
        removingPanel = true;
        return;
    }
    // A magnet with 100 steps left when a jetpack flight starts still has 100 when it ends. The
    // step that fills the count does not close the panel; a later one does.
    if (IsFlight(codeItemNow) || (Modules::statusGame == StatusGame::play && !FlightOn())) ++runTimeCool;
    ShowBar();
}

void PanelShowUseItem::EndContent() {
    HeroController* hero = RunHero();
    if (!hero) {
        // Without a hero only the flags can end.
        switch (codeItemNow) {
            case TypeItems::sneaker:
                Modules::usePower = false;
                break;
            case TypeItems::magnet:
                Modules::useMagnet = false;
                break;
            case TypeItems::doubleCoin:
                Modules::useDouble = false;
                break;
            default:
                break;
        }
        return;
    }
    switch (codeItemNow) {
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        case TypeItems::hoverboard:
            // A board can still be lost while a full count waits for the landing. The check in
            // FixedUpdate no longer fires then, so useSkis is tested again.
            if (Modules::useSkis) hero->RemoveSkisItem(true, true);
            break;
        case TypeItems::doubleCoin:
            hero->RemoveDoubleCoinItem(true);
            break;
        default:
            break;  // flights end at the top of their jump once the panel is gone
    }
}

// Higher panels of the same column drop one row, which is two slots. Of slots 0, 1, 2 and 4,
// removing 0 moves 2 to 0 and 4 to 2; 1 stays because its parity differs.
void PanelShowUseItem::DestroyPanel() {
    if (GameObject* holder = gameObject().parent()) {
        for (GameObject* child : holder->children()) {
            if (child == &gameObject()) continue;
            auto* other = child->GetComponent<PanelShowUseItem>();
            if (other && other->numberSlot % 2 == numberSlot % 2 && other->numberSlot > numberSlot)
                other->PlaceAtSlot(other->numberSlot - 2);
        }
    }
    engine().scene().Destroy(&gameObject());
}

}  // namespace zentharo
