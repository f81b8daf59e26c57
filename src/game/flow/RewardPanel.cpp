// The reward panel (ModulesFlow::BonusMissionsChallenge): tasks, challenges, chests and deliveries
// hand out their bonus through it, with the coin rounding and the limits applied after adding;
// and the win or lose banner (ModulesFlow::ShowMessageWinLose).
#include "game/flow/RewardPanel.h"

#include <algorithm>
#include <cstdint>

#include "game/flow/FlowServices.h"
#include "game/flow/ModulesFlow.h"
#include "game/flow/PageRefs.h"
#include "game/flow/RewardPageChain.h"
#include "game/lang/LangText.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/random/Random.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

platform::Label* LabelOf(GameObject* o) {
    return o ? o->GetComponent<platform::Label>() : nullptr;
}

// Adds in 64 bits so the sum cannot overflow before it is clamped. A total of 3 plus 5 with a
// limit of 6 gives 6, and a total already above the limit is brought down to it.
void AddCapped(int32_t& total, int32_t amount, int32_t limit) {
    const int64_t sum = static_cast<int64_t>(total) + amount;
    total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, limit));
}

void AddUncapped(int32_t& total, int32_t amount) {
    AddCapped(total, amount, INT32_MAX);
}

}  // namespace

int32_t ModulesFlow::RoundCoinReward(int32_t valueBonus) {
    // Anything below 100 counts as 100, so the result is never less than that. Ties go to the even
    // hundred: 250 gives 2.5, then 2, so 200, while 350 gives 3.5, then 4, so 400.
    const int32_t atLeast = std::max<int32_t>(valueBonus, 100);
    return platform::RoundHalfEven(static_cast<double>(atLeast) / 100.0) * 100;
}

// The reward is added whether or not the panel exists: each part of the panel is looked up
// separately and skipped when null. The fourth parameter, a position, is not used.
void ModulesFlow::BonusMissionsChallenge(int32_t indexBonus, const std::string& title, int32_t valueBonus,
                                         Vec3, bool bonusCard) {
    GameObject* panel = panelBonus.Get();
    if (panel) panel->SetActive(true);
    GameObject* titleText = panel ? panel->child(0) : nullptr;
    GameObject* icon = panel ? panel->child(1) : nullptr;
    GameObject* amountText = panel ? panel->child(2) : nullptr;
    if (titleText) {
        // An empty title hides its object, so the text of an earlier reward does not show.
        titleText->SetActive(!title.empty());
        if (auto* l = LabelOf(titleText); l && !title.empty()) {
            l->text = title;
            l->fontRole = platform::FontRole::A;
        }
    }
    // This is the amount the panel shows. Only coins change it, so a coin value of 120 is paid and
    // shown as 100. For the capped kinds the limit acts on the total alone, and the panel still
    // shows the full amount.
    int32_t granted = valueBonus;
    switch (indexBonus) {
        case 0:
            granted = RoundCoinReward(valueBonus);
            AddUncapped(totalCoin, granted);
            SaveCoin();
            break;
        case 1:
            AddUncapped(totalKey, granted);
            SaveKey();
            break;
        case 2:
            AddCapped(totalSkis, granted, maxHoverboard);
            SaveSkis();
            break;
        case 3:
            AddCapped(totalHeadStart, granted, maxHeadstart);
            SaveHeadStart();
            Service<BuyButtonService>().ReCreateButtonItemBuys();
            break;
        case 4:
            AddCapped(totalScoreBooster, granted, maxScorebooster);
            SaveScoreBooster();
            Service<BuyButtonService>().ReCreateButtonItemBuys();
            break;
        case 5:
            AddUncapped(totalWheelSpin, granted);
            SaveSpinWheel();
            break;
        case 6:
            // Scratch cards live until the application ends: not saved.
            AddUncapped(totalScratchCard, granted);
            break;
        default:
            // An unknown kind adds nothing and logs a warning if the engine is set; the panel is
            // still filled in below.
            if (engine_)
                engine_->log().Warning("BonusMissionsChallenge: no reward kind " +
                                       std::to_string(indexBonus));
            break;
    }
    if (auto* picture = icon ? icon->GetComponent<platform::Picture>() : nullptr) {
        // The hoverboard picture comes from ChangeIconHoverboard, not from the list. An index
        // outside the list leaves the picture as it was.
        if (indexBonus == 2)
            picture->sprite = Modules::ChangeIconHoverboard("");
        else if (indexBonus >= 0 && static_cast<size_t>(indexBonus) < listIconBonus.size())
            picture->sprite = listIconBonus[static_cast<size_t>(indexBonus)];
    }
    if (auto* l = LabelOf(amountText)) l->text = "x" + std::to_string(granted);
    // ShowScratchCardPage reads this when the panel closes. It is written for each reward, so one
    // without a card also clears a request still pending from the one before.
    effectBonusCard = bonusCard;
}

void ModulesFlow::ShowMessageWinLose(int32_t typeMessage, const std::string& textTitle, int32_t valueBonus,
                                     const std::string& textSpecial) {
    GameObject* panel = panelTextEffectWinLose.Get();
    if (!panel) return;
    panel->SetActive(true);
    GameObject* main = panel->child(0);
    GameObject* title = panel->child(1);
    GameObject* amount = panel->child(2);
    GameObject* special = panel->child(3);
    // Types other than 0 and 1 keep the text and colour the label already has.
    if (auto* l = LabelOf(main)) {
        // The end colour of the main text's gradient: the label's colour here.
        if (typeMessage == 0) {
            l->text = lang::LangText("playYouWin");
            l->color = Color(0, 1, 0, 1);
        } else if (typeMessage == 1) {
            l->text = lang::LangText("playYouLose");
            l->color = Color(1, 0, 0, 1);
        }
        l->fontRole = platform::FontRole::A;
    }
    // Title and amount appear together, and the coins are paid on the same condition: a title and
    // a value of at least 1. The value is paid exactly as given, without the rounding used by
    // BonusMissionsChallenge.
    const bool bonus = !textTitle.empty() && valueBonus >= 1;
    if (title) title->SetActive(bonus);
    if (amount) amount->SetActive(bonus);
    if (bonus) {
        if (auto* l = LabelOf(title)) l->text = textTitle;
        if (auto* l = LabelOf(amount))
            l->text = "+" + std::to_string(valueBonus) + " " + lang::LangText("playCoins");
        AddUncapped(totalCoin, valueBonus);
        SaveCoin();
    }
    if (special) {
        special->SetActive(!textSpecial.empty());
        // The label is written only when there is text; otherwise its object has just been hidden
        // and the old text does no harm.
        if (auto* l = LabelOf(special); l && !textSpecial.empty()) l->text = textSpecial;
    }
    if (auto* a = panel->GetComponent<platform::Animator>(); a && a->table()) a->Play("TextEffectWinLoseRun");
}

// ---- the panel's closing step --------------------------------------------------------------

std::span<const platform::NamedOp> DisableMe::NamedOps() const {
    // Lists the operation that OnEnable starts by name through Invoke, so the name must match the
    // text used there.
    static const platform::NamedOp ops[] = {ZT_OP(DisableMe, DisableShowCardPage)};
    return ops;
}

// With an animation table the animation itself ends the panel, and a timer as well could close it
// at the wrong moment. Without one the timer is restarted on each showing, so a leftover call
// cannot cut a new showing short.
void DisableMe::OnEnable() {
    auto* a = gameObject().GetComponent<platform::Animator>();
    if (a && a->table()) return;
    CancelInvoke("DisableShowCardPage");
    Invoke("DisableShowCardPage", timeShow);
}

void DisableMe::DisableShowCardPage() {
    gameObject().SetActive(false);
    // Called for each closing; ShowScratchCardPage itself decides whether a card was asked for and
    // the menu is up, and otherwise does nothing.
    ShowScratchCardPage();
}

}  // namespace zentharo
