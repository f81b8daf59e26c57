/*
 * Deals a scratch card, pays its prize and moves on to the next card or page. CallStart fixes
 * indexBonus and valueBonus before any scratching, so the cover only hides a result already drawn.
 * HandleBonus pays it, reached from Update once enough cover is erased or from the quick button,
 * and sets isDone, which splits the page into a scratching phase and a tapping phase. GoOn then
 * reads the counters in Modules that HandleBonus has changed to choose where to go.
 */
#include "game/rewards/PageScratchCard.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/flow/RewardPageChain.h"
#include "game/rewards/RewardRules.h"
#include "game/rewards/RewardTexts.h"
#include "game/rewards/ScratchCover.h"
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

// Null when the reference is empty or its object carries no cover; both callers test for that, so
// such a page can still be finished with the quick button.
ScratchCover* CoverOf(const platform::ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o ? o->GetComponent<ScratchCover>() : nullptr;
}

}  // namespace

std::span<const platform::NamedOp> PageScratchCard::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(PageScratchCard, CallStart),
                                            ZT_OP(PageScratchCard, ButtonQuickScratch),
                                            ZT_OP(PageScratchCard, TapScene)};
    return ops;
}

void PageScratchCard::CallStart() {
    readyFrame_ = engine().time().frameCount();
    isDone = false;
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    // The card in play is left out: with 3 waiting the text says 2. The lower bound keeps it at 0
    // when the page starts with none waiting.
    SetText(textBox, std::to_string(std::max(Modules::totalScratchCard - 1, 0)));
    SetText(textTitleItem, rewards::RewardText("otherTitleItemCard"));
    SetText(textNoteItem, rewards::RewardText("otherNoteItemCard"));
    SetText(textTitleCard, rewards::RewardText("otherTitleCard"));
    SetText(textDetailsCard, rewards::RewardText("otherDetailsCard"));
    SetText(textProgress, rewards::RewardText("otherProgressCard"));
    SetText(textQuickScratch, rewards::RewardText("otherQuickScratch"));
    SetText(textStatus, rewards::RewardText("otherTapContinue"));
    const platform::LocalDateTime today = engine().clock().Now();
    SetText(textDateCard, fmt::format("{:04}/{:02}/{:02}", today.year, today.month, today.day));
    Show(textStatus, false);
    // HandleBonus hides the button and ButtonQuickScratch the cover, so a second card in the same
    // visit has to show them again.
    Show(butQuickScratch, true);
    Show(meshSurfaceCard, true);
    if (!Modules::audioBGOpenBox.empty())
        ModulesSound::PlayAudioClipLoop(Modules::audioBGOpenBox, &gameObject(), true, true);
    if (ScratchCover* cover = CoverOf(meshSurfaceCard)) cover->Restart();
    if (GameObject* o = myAniCard.Get())
        if (auto* a = o->GetComponent<platform::Animator>(); a && a->table()) a->SetTrigger("TriPlay");
    if (!audioShowCard.empty()) ModulesSound::PlayAudioClipFree(audioShowCard, false);
    // Every row of the table may come up, whatever the number of pictures.
    indexBonus = engine().random().Range(0, rewards::kScratchRows);
    // The upper bound passed to Range is not drawn itself, hence the + 1: a range of 2 to 5 calls
    // Range(2, 6) and can give 5.
    if (const auto range = rewards::ScratchAmountRange(indexBonus))
        valueBonus = engine().random().Range(range->first, range->second + 1);
    SetText(valueShow, "x" + std::to_string(valueBonus));
    if (GameObject* o = iconShow.Get())
        if (auto* p = o->GetComponent<platform::Picture>()) {
            // Row 0 shows the player's board, or the row's own picture for a board without one.
            const std::string row =
                static_cast<size_t>(indexBonus) < listIconBonus.size() ? listIconBonus[indexBonus] : "";
            const std::string board = indexBonus == 0 ? Modules::ChangeIconHoverboard("") : "";
            p->sprite = board.empty() ? row : board;
            o->SetActive(!p->sprite.empty());
        }
}

// The guard on isDone makes the payout happen once per card, even if the quick button and the
// erased share both ask for it.
void PageScratchCard::HandleBonus() {
    if (isDone) return;
    isDone = true;
    readyFrame_ = engine().time().frameCount();
    Show(textStatus, true);
    Show(butQuickScratch, false);
    // Must run before GoOn looks at the counter: 2 waiting becomes 1 and another card is dealt, 1
    // becomes 0 and the page closes.
    Modules::totalScratchCard = std::max(Modules::totalScratchCard - 1, 0);
    switch (indexBonus) {
        case 0:
            Modules::totalSkis = rewards::AddCapped(Modules::totalSkis, valueBonus, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 1:
            Modules::totalKey += valueBonus;
            SetText(textKey, std::to_string(Modules::totalKey));
            Modules::SaveKey();
            break;
        case 2:
            Modules::totalWheelSpin += valueBonus;
            Modules::SaveSpinWheel();
            break;
        case 3:
            Modules::totalScoreBooster =
                rewards::AddCapped(Modules::totalScoreBooster, valueBonus, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        case 4:
        case 5:
        case 6:
            Modules::totalCoin += valueBonus;
            Modules::SaveCoin();
            SetText(textCoin, std::to_string(Modules::totalCoin));
            break;
        default:
            break;
    }
}

// Pays through the same path as scratching, so a press on a card that is already done grants
// nothing more.
void PageScratchCard::ButtonQuickScratch() {
    Show(meshSurfaceCard, false);
    HandleBonus();
}

// readyFrame_ is set by CallStart and again by HandleBonus, so the press that finishes a card does
// not also dismiss it: a card done in frame 500 ignores a tap in that frame and accepts one in
// 501.
void PageScratchCard::TapScene() {
    if (!isDone || engine().time().frameCount() == readyFrame_) return;
    GoOn();
}

void PageScratchCard::GoOn() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (Modules::totalScratchCard >= 1) {
        CallStart();
        return;
    }
    Show(pageRoot, false);
    ModulesSound::StopAudioClipLoop(&gameObject());
    const std::string next = Modules::nextPageScratchCard;
    // The wheel is passed over when no spin is left. The older target, saved by
    // PageSpinWheel::HandleBonus when it sent the player here, is used if it is one of the two
    // named; any other value leads to the menu.
    if (next == "WheelSpin" && Modules::totalWheelSpin <= 0) {
        const std::string& old = Modules::nextPageScratchCardOld;
        GoOnByNextPage(old == "ShowOpenBox" || old == "ShowAchievement" ? old : std::string("MenuGame"));
        return;
    }
    GoOnByNextPage(next);
}

void PageScratchCard::Update() {
    if (!isDone) {
        if (ScratchCover* cover = CoverOf(meshSurfaceCard); cover &&
                                                            cover->gameObject().activeInHierarchy() &&
                                                            rewards::ScratchFinished(cover->ErasedShare()))
            HandleBonus();
        return;
    }
    // Any press goes on, the cover's own included (it no longer takes drags once the card is done).
    const platform::Input& in = engine().input();
    if (in.KeyDown(platform::Key::Escape) || in.PointerDown()) TapScene();
}

// Covers each ObjectRef field of the class; a new one has to join the list or it keeps pointing at
// its old target.
void PageScratchCard::RemapRefs(const platform::RemapTable& remap) {
    for (platform::ObjectRef* r :
         {&textKey, &textCoin, &textBox, &textStatus, &textTitleItem, &textNoteItem, &textTitleCard,
          &textDateCard, &textProgress, &textDetailsCard, &textQuickScratch, &butQuickScratch,
          &meshSurfaceCard, &iconShow, &valueShow, &myAniCard, &pageRoot})
        *r = remap.Remap(*r);
}

}  // namespace zentharo
