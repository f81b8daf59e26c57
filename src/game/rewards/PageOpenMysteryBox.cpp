/*
 * Runs the page that opens mystery boxes, one box per round. CallStart lays out a fresh box; the
 * first tap plays the opening and books CreateItemBonus, which draws a prize and hands it to
 * GrantPrize for payment and texts. allowTap and openDone decide whether a tap does nothing, opens
 * or goes on. Going on starts another round while boxes remain, else hides the page and picks the
 * next one from Modules::nextPageOpenBox. Templates are copied and the copies kept in their own
 * refs, so each round can clear them.
 */
#include "game/rewards/PageOpenMysteryBox.h"

#include <algorithm>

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

void SetText(const platform::ObjectRef& ref, const std::string& text) {
    GameObject* o = ref.Get();
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr) label->text = text;
}

void Show(const platform::ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get()) o->SetActive(on);
}

void Trigger(GameObject* o, const char* name) {
    if (auto* a = o ? o->GetComponent<platform::Animator>() : nullptr; a && a->table()) a->SetTrigger(name);
}

}  // namespace

std::span<const platform::NamedOp> PageOpenMysteryBox::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(PageOpenMysteryBox, CallStart), ZT_OP(PageOpenMysteryBox, TapScene),
        ZT_OP(PageOpenMysteryBox, CreateItemBonus), ZT_OP(PageOpenMysteryBox, AllowClickTap),
        ZT_OP(PageOpenMysteryBox, DestroyBox)};
    return ops;
}

void PageOpenMysteryBox::CallStart() {
    startFrame_ = engine().time().frameCount();
    openDone = false;
    allowTap = true;
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    // The box on show is left out of the count though it isn't spent until GrantPrize: with 3
    // owned this reads 2.
    SetText(textBox, std::to_string(std::max(Modules::totalMysteryBox - 1, 0)));
    platform::Scene& scene = engine().scene();
    // Removes the last round's copies and clears their refs; the templates stay for the next copy.
    for (platform::ObjectRef* live : {&mysteryBoxUse, &effectAuraUse, &itemBonus}) {
        if (GameObject* o = live->Get()) scene.Destroy(o);
        *live = {};
    }
    GameObject* holder = containOpenBox.Get();
    // The glow first, so the box stands in front of it.
    for (auto [from, to] : {std::pair{&effectAura, &effectAuraUse}, std::pair{&mysteryBox, &mysteryBoxUse}})
        if (GameObject* t = from->Get(); t && holder) {
            GameObject* copy = scene.Instantiate(*t, holder, false);
            copy->SetActive(true);
            *to = copy;
        }
    Show(textTitleItem, false);
    Show(textNoteItem, false);
    SetText(textStatus, rewards::RewardText("otherTapOpen"));
    if (!Modules::audioBGOpenBox.empty())
        ModulesSound::PlayAudioClipLoop(Modules::audioBGOpenBox, &gameObject(), true, true);
}

void PageOpenMysteryBox::DestroyBox() {
    if (GameObject* o = mysteryBoxUse.Get()) engine().scene().Destroy(o);
    mysteryBoxUse = {};
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (!openDone) {
        // Locks taps during the opening, so a second one can't replay the sound and book another
        // prize.
        allowTap = false;
        ModulesSound::PlayAudioClipFree(Modules::audioOpenBox, false);
        Trigger(mysteryBoxUse.Get(), "TriOpen");
        Invoke("DestroyBox", 0.95f);
        if (GameObject* burst = effectExplosion.Get()) {
            GameObject* copy = engine().scene().Instantiate(*burst, containOpenBox.Get(), false);
            copy->SetActive(true);
            engine().scene().Destroy(copy, 1.5f);
        }
        // openDone turns true only once the prize is granted, so timeCreateItem has to be shorter
        // than the tap lock, or the next tap would open again instead of going on.
        Invoke("CreateItemBonus", timeCreateItem);
        Invoke("AllowClickTap", 1.0f);
        return;
    }
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (Modules::totalMysteryBox > 0) {
        CallStart();
        return;
    }
    Show(pageRoot, false);
    ModulesSound::StopAudioClipLoop(&gameObject());
    const std::string next = Modules::nextPageOpenBox;
    if (next == "ShowAchievement") return GoOnByNextPage(next);
    if (next == "ShopItems") return GoOnByNextPage(next);
    // The wheel needs a spin left. With none, a nextPageOpenBoxOld of "ShowAchievement" leads
    // there, and otherwise the menu follows.
    if (next == "WheelSpin" && Modules::totalWheelSpin > 0) return GoOnByNextPage(next);
    if (next == "WheelSpin" && Modules::nextPageOpenBoxOld == "ShowAchievement")
        return GoOnByNextPage("ShowAchievement");
    GoOnByNextPage("MenuGame");
}

void PageOpenMysteryBox::CreateItemBonus() {
    Trigger(effectAuraUse.Get(), "TriOpen");
    const int32_t r = engine().random().Range(0, 100);
    const int32_t kind = static_cast<int32_t>(rewards::BoxKindFor(r, Modules::allowHoverbike));
    // The kind is the index into listItemBonus, so the list must keep the order of BoxKind. The
    // cast to size_t also turns a negative kind into a huge one, which the size check rejects.
    GameObject* t = static_cast<size_t>(kind) < listItemBonus.size() ? listItemBonus[kind].Get() : nullptr;
    auto* info = t ? t->GetComponent<ItemBonusInformation>() : nullptr;
    if (t && !info) engine().log().Error("PageOpenMysteryBox: a prize model has no ItemBonusInformation");
    if (t && containItemBonus) {
        GameObject* model = engine().scene().Instantiate(*t, containItemBonus.Get(), false);
        model->SetLocalPosition(platform::Vec3(0));
        model->SetLocalRotation(platform::Quat(1, 0, 0, 0));
        model->SetActive(true);
        itemBonus = model;
    }
    Trigger(containItemBonus.Get(), "TriOpen");
    // Without a prize model or its information the range is 0 to 0, yet GrantPrize still runs, so
    // the box is spent and the page can go on.
    const platform::Vec2 range = info ? info->valueItem : platform::Vec2(0);
    const int32_t amount = platform::RoundHalfEven(engine().random().Range(range.x, range.y));
    GrantPrize(kind, amount, info ? info->indexInfo : kind);
}

// Adds the prize to its total and saves that total, then updates the texts. A kind outside the
// cases pays nothing but still uses up the box.
void PageOpenMysteryBox::GrantPrize(int32_t kind, int32_t amount, int32_t indexInfo) {
    switch (static_cast<rewards::BoxKind>(kind)) {
        case rewards::BoxKind::coins:
            amount = rewards::RoundBoxCoins(amount);
            Modules::totalCoin += amount;
            SetText(textCoin, std::to_string(Modules::totalCoin));
            Modules::SaveCoin();
            break;
        case rewards::BoxKind::keys:
            Modules::totalKey += amount;
            SetText(textKey, std::to_string(Modules::totalKey));
            Modules::SaveKey();
            break;
        case rewards::BoxKind::hoverboards:
            Modules::totalSkis = rewards::AddCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case rewards::BoxKind::headStarts:
            Modules::totalHeadStart =
                rewards::AddCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case rewards::BoxKind::scoreBoosters:
            Modules::totalScoreBooster =
                rewards::AddCapped(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
    }
    kindLast = kind;
    amountLast = amount;
    Show(textTitleItem, true);
    Show(textNoteItem, true);
    SetText(textTitleItem, rewards::BoxPrizeTitle(static_cast<rewards::BoxKind>(kind), amount,
                                                  rewards::NameItemBonus(indexInfo)));
    SetText(textNoteItem, rewards::InfoItemBonus(indexInfo));
    // The box is counted off here, after the prize is paid; TapScene reads this count to choose
    // between another round and leaving.
    Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
    SetText(textStatus, rewards::RewardText("otherTapContinue"));
    openDone = true;
}

// Escape counts as a tap, except in the frame CallStart ran, so one press can't both bring up a
// box and open it.
void PageOpenMysteryBox::Update() {
    if (engine().time().frameCount() != startFrame_ && engine().input().KeyDown(platform::Key::Escape))
        TapScene();
}

// The live copies and the prize list are remapped along with the page's fixed refs, so a remap
// during a round doesn't leave them on old objects.
void PageOpenMysteryBox::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r :
         {&mysteryBox, &effectAura, &effectExplosion, &containItemBonus, &containOpenBox, &textKey, &textCoin,
          &textBox, &textStatus, &textTitleItem, &textNoteItem, &pageRoot, &mysteryBoxUse, &effectAuraUse,
          &itemBonus})
        *r = remap.Remap(*r);
    for (platform::ObjectRef& r : listItemBonus) r = remap.Remap(r);
}

}  // namespace zentharo
