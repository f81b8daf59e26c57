/*
 * Pays the rewards a watched video earns. A cooldown dialog stamps the clock, leaves the reward's
 * name in Modules::itemBonusViewAds and asks the ads service for a video; the finished video comes
 * back through CallReward, and RewardKeysSkis reads that name to know what to pay. The
 * double-coins offer asks the same way but pays by the run's coins, and ModulesRewards reaches it
 * through live_, which enabling and disabling the offer maintain. Timed steps run by name through
 * Invoke, so the names in the op tables must match those strings.
 */
#include "game/rewards/FreeRewards.h"

#include <algorithm>

#include "game/flow/EffectUpScore.h"
#include "game/flow/FlowServices.h"
#include "game/flow/RewardPageChain.h"
#include "game/rewards/RewardRules.h"
#include "game/rewards/RewardTexts.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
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

void SetText(const platform::ObjectRef& ref, const std::string& text, bool heading = false) {
    if (auto* label = LabelOf(ref)) {
        label->text = text;
        label->fontRole = heading ? platform::FontRole::B : platform::FontRole::A;
    }
}

}  // namespace

// ---- the record's reward operations ----------------------------------------------------------

const platform::reflect::ClassInfo& ModulesRewards::Reflection() {
    using Self = ModulesRewards;
    static const platform::reflect::ClassInfo info{
        "Modules",
        {ZT_CALL(RewardKeysSkis), ZT_CALL(RewardDoubleCoin), ZT_CALL(ShowScratchCardPage),
         ZT_CALL(SetStatusButWheelSpin)}};
    return info;
}

// Pays by the name left in itemBonusViewAds; "DoubleCoins" matches neither branch, so that name
// pays nothing here.
void ModulesRewards::RewardKeysSkis() {
    platform::Random& random = Modules::engine()->random();
    if (Modules::itemBonusViewAds == "Skis") {
        Modules::totalSkis =
            rewards::AddCapped(Modules::totalSkis, rewards::DrawBonusCount(random, Modules::numberSkisBonus),
                               Modules::maxHoverboard);
        Modules::SaveSkis();
    } else if (Modules::itemBonusViewAds == "Key") {
        // Keys have no upper limit here, unlike the boards above.
        Modules::totalKey += rewards::DrawBonusCount(random, Modules::numberKeyBonus);
        Modules::SaveKey();
    }
}

// A live offer pays and updates the page itself, so the wallet is touched directly only when no
// offer is enabled.
bool ModulesRewards::RewardDoubleCoin() {
    GameObject* page = Modules::containAchievement.Get();
    if (!page || !page->activeInHierarchy()) return false;
    if (DoubleCoinOffer* offer = DoubleCoinOffer::live_) {
        offer->HandleReward();
        return true;
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    return true;
}

void ModulesRewards::SetStatusButWheelSpin(GameObject* button) {
    if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
        b->interactable = Modules::totalWheelSpin > 0;
}

void ModulesRewards::ShowScratchCardPage() {
    // The qualified name picks the free function; unqualified, this would call itself without end.
    zentharo::ShowScratchCardPage();
}

// ---- the cooldown dialogs --------------------------------------------------------------------

std::span<const platform::NamedOp> CooldownDialog::DialogOps() const {
    static const platform::NamedOp ops[] = {
        {"ShowMessageBox",
         [](platform::Behaviour& b, int) { static_cast<CooldownDialog&>(b).ShowMessageBox(); }},
        {"UpdateTime", [](platform::Behaviour& b, int) { static_cast<CooldownDialog&>(b).UpdateTime(); }},
        {"ButtonViewAdsClick",
         [](platform::Behaviour& b, int) { static_cast<CooldownDialog&>(b).ButtonViewAdsClick(); }},
        {"ButtonCloseClick",
         [](platform::Behaviour& b, int) { static_cast<CooldownDialog&>(b).ButtonCloseClick(); }},
        {"CallReward", [](platform::Behaviour& b,
                          int finished) { static_cast<CooldownDialog&>(b).CallReward(finished != 0); }},
    };
    return ops;
}

std::span<const platform::NamedOp> CooldownKey::NamedOps() const {
    return DialogOps();
}
std::span<const platform::NamedOp> CooldownSkis::NamedOps() const {
    return DialogOps();
}

void CooldownDialog::ShowMessageBox() {
    const bool key = kind_ == FreeRewardKind::key;
    SetText(textTitle, rewards::RewardText(key ? "menuGetKeys" : "menuGetHoverboard"), true);
    SetText(textInfo, rewards::RewardText(key ? "menuNoteKeys" : "menuNoteHoverboard"));
    const rewards::Cooldown c =
        rewards::CooldownAt(Modules::LoadOldDateTime(StampName()).SecondsSinceEpoch(),
                            engine().clock().Now().SecondsSinceEpoch(), secondsCooldown);
    SetText(textStatus, rewards::RewardText(c.ready ? "menuClickView" : "menuPleaseWait"));
    // Drops the tick of an earlier opening so that reopening doesn't leave two running; the direct
    // call then sets the ring and allowClick before the first second passes.
    CancelInvoke("UpdateTime");
    UpdateTime();
    InvokeRepeating("UpdateTime", 1, 1);
}

// Reads the saved stamp anew each time and compares it with the clock, so the cooldown also counts
// time spent with the dialog closed.
void CooldownDialog::UpdateTime() {
    const rewards::Cooldown c =
        rewards::CooldownAt(Modules::LoadOldDateTime(StampName()).SecondsSinceEpoch(),
                            engine().clock().Now().SecondsSinceEpoch(), secondsCooldown);
    GameObject* ring = runProgress.Get();
    auto* fill = ring ? ring->GetComponent<platform::Picture>() : nullptr;
    if (c.earlier) {
        // The device clock reads earlier than the stamp (set back, or a daylight-saving
        // fall-back): the cooldown starts again now; the keys or boards the player has stay.
        Modules::SaveNewDateTime(StampName());
        allowClick = false;
        SetText(textStatus, rewards::RewardText("menuPleaseWait"));
        if (fill) fill->SetFillAmount(0);
        return;
    }
    // The one place that opens the button: the click handler looks at allowClick, not at the
    // clock.
    allowClick = c.ready;
    SetText(textStatus, rewards::RewardText(c.ready ? "menuClickView" : "menuPleaseWait"));
    if (fill) fill->SetFillAmount(c.ready ? 1.0f : c.ratio);
}

void CooldownDialog::ButtonViewAdsClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (!allowClick) return;
    // The cooldown starts at the click, not at the payout, so a video broken off still uses it up.
    // The reward's name must be in place before the request, since the payout reads it.
    Modules::SaveNewDateTime(StampName());
    Modules::itemBonusViewAds = kind_ == FreeRewardKind::key ? "Key" : "Skis";
    allowClick = false;
    Service<AdsService>().RequestRewardedVideo(&gameObject());
}

void CooldownDialog::ButtonCloseClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    CancelInvoke("UpdateTime");
    // Falls back to the dialog's own object, and to switching it off when no live animator with a
    // table can take TriClose.
    GameObject* box = messageBox.Get();
    if (!box) box = &gameObject();
    auto* a = box->GetComponent<platform::Animator>();
    if (a && a->table() && a->IsLive())
        a->SetTrigger("TriClose");
    else
        box->SetActive(false);
}

void CooldownDialog::CallReward(bool finished) {
    if (!finished) return;
    ModulesRewards::RewardKeysSkis();
    SetText(textNumMenu,
            std::to_string(kind_ == FreeRewardKind::key ? Modules::totalKey : Modules::totalSkis));
}

// While the box is in its Close state Escape is ignored, so the click sound and the trigger aren't
// repeated.
void CooldownDialog::Update() {
    auto* a = gameObject().GetComponent<platform::Animator>();
    const bool closing = a && a->table() && a->IsInState("Close");
    if (!closing && engine().input().KeyDown(platform::Key::Escape)) ButtonCloseClick();
}

// Each ObjectRef field has to be listed here, or it keeps its old target after a remap.
void CooldownDialog::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r :
         {&runProgress, &textNumMenu, &messageBox, &textTitle, &textInfo, &textStatus})
        *r = remap.Remap(*r);
}

// ---- the double-coins offer ------------------------------------------------------------------

DoubleCoinOffer* DoubleCoinOffer::live_ = nullptr;

std::span<const platform::NamedOp> DoubleCoinOffer::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(DoubleCoinOffer, BlinkDoubleCoin), ZT_OP(DoubleCoinOffer, DoubleCoins),
        ZT_OP(DoubleCoinOffer, OnPageStart), ZT_OP_INT(DoubleCoinOffer, CallReward)};
    return ops;
}

void DoubleCoinOffer::OnEnable() {
    live_ = this;
}

// Clears the pointer only if it is still this offer's, so an offer enabled before the old one is
// disabled stays registered.
void DoubleCoinOffer::OnDisable() {
    if (live_ == this) live_ = nullptr;
}

void DoubleCoinOffer::SetColours(const platform::Color& button, const platform::Color& text) {
    if (GameObject* o = doubleCoin.Get())
        if (auto* p = o->GetComponent<platform::Picture>()) p->color = button;
    if (auto* label = LabelOf(caption)) label->color = text;
}

// Ends the offer: no more blinking, colours at rest on set A, button dead until OnPageStart
// enables it again.
void DoubleCoinOffer::Spend() {
    CancelInvoke("BlinkDoubleCoin");
    SetColours(colorBlinkCoinA, colorBlinkTextA);
    if (GameObject* o = doubleCoin.Get())
        if (auto* b = o->GetComponent<platform::Button>()) b->interactable = false;
}

// Stops the blink left from an earlier start first, since BlinkDoubleCoin books its own next call
// and a second start would run two chains. Without showScorePlay the offer is spent at once.
void DoubleCoinOffer::OnPageStart() {
    CancelInvoke("BlinkDoubleCoin");
    if (!Modules::showScorePlay) return Spend();
    if (GameObject* o = doubleCoin.Get())
        if (auto* b = o->GetComponent<platform::Button>()) b->interactable = true;
    BlinkDoubleCoin();
}

// Flips by comparing the button's present colour with set A, then books itself again, so a full
// A-B-A cycle takes one second. Without a Picture the caption stays on set A.
void DoubleCoinOffer::BlinkDoubleCoin() {
    GameObject* o = doubleCoin.Get();
    auto* p = o ? o->GetComponent<platform::Picture>() : nullptr;
    if (p && p->color == colorBlinkCoinA)
        SetColours(colorBlinkCoinB, colorBlinkTextB);
    else
        SetColours(colorBlinkCoinA, colorBlinkTextA);
    Invoke("BlinkDoubleCoin", 0.5f);
}

void DoubleCoinOffer::DoubleCoins() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    Modules::itemBonusViewAds = "DoubleCoins";
    Service<AdsService>().RequestRewardedVideo(&gameObject());
}

void DoubleCoinOffer::CallReward(bool finished) {
    if (finished) ModulesRewards::RewardDoubleCoin();
}

// Pays only while the page is shown. With 500 coins and a run of 120 the wallet text shows 620 and
// the run's text counts up to 240; spending the offer last disables its button.
void DoubleCoinOffer::HandleReward() {
    GameObject* page = Modules::containAchievement.Get();
    if (!page || !page->activeInHierarchy()) return;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    SetText(textCoin, std::to_string(Modules::totalCoin));
    if (GameObject* o = textHighCoin.Get())
        if (auto* effect = o->GetComponent<EffectUpScore>()) effect->StartEffect(2.0f * Modules::coinPlayer);
    Spend();
}

void DoubleCoinOffer::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r : {&doubleCoin, &caption, &textCoin, &textHighCoin}) *r = remap.Remap(*r);
}

}  // namespace zentharo
