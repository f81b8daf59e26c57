/*
 * Puts the head start and score booster buttons into the run's column, spends an item on a tap,
 * and sells boosters or hoverboards in dialogs that stop the clock. ItemBuyButtons builds the
 * buttons and opens the dialogs; a tap goes to ButtonItemBuy::ClickButton, which spends an item,
 * closes the button or asks the service for a dialog. A dialog is activated first and then filled
 * by StartShowMessage; ButtonBuy may run several times before ButtonCancel hands over to the
 * resume count. Item counts, coins, the lock flag and the guide step are shared through Modules.
 */
#include "game/shop/ItemBuyButtons.h"

#include "game/flow/MessageTimeCount.h"
#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/run/HeroController.h"
#include "game/shop/ShopTexts.h"
#include "game/shop/StarterPackOffer.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

namespace {

// Seconds before HideButton runs; the wait starts in CallButtonItemBuy and again when the last
// booster is spent.
constexpr float kHideAfter = 10;
// The freed place a closed button leaves: the next button up drops by one button height.
constexpr float kButtonStep = 120;

HeroController* RunHero() {
    GameObject* o = Modules::mainCharacter.Get();
    return o ? o->GetComponent<HeroController>() : nullptr;
}

// An Animator without a table counts as none, so callers take their path without animation instead
// of waiting for one that would not play.
platform::Animator* AnimatorOf(GameObject* o) {
    auto* a = o ? o->GetComponent<platform::Animator>() : nullptr;
    return a && a->table() ? a : nullptr;
}

// Accepts null, so a FindPath result can be passed straight in; a missing object or label is
// skipped.
void SetLabel(GameObject* o, const std::string& text, platform::TextAlign align) {
    if (auto* label = o ? o->GetComponent<platform::Label>() : nullptr) {
        label->text = text;
        label->alignment = align;
    }
}

void SetButtonEnabled(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.Get())
        if (auto* button = o->GetComponent<platform::Button>()) button->interactable = on;
}

// Stops the run's music while a dialog is open; the resume count starts it again.
void StopRunMusic() {
    ModulesSound::StopAudioClipLoop(Modules::containMainGame.Get());
    if (PageMainGame* page = PageMainGame::Find()) ModulesSound::StopAudioClipLoop(&page->gameObject());
}

// The dialog is switched on before its trigger is set. Filling the texts and stopping the clock is
// left to StartShowMessage, which the caller runs next.
void OpenDialog(const ObjectRef& ref) {
    GameObject* dialog = ref.Get();
    if (!dialog) return;
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    dialog->SetActive(true);
    if (platform::Animator* a = AnimatorOf(dialog)) a->SetTrigger("TriOpen");
}

// With an Animator the dialog is still active when this returns, since only the trigger is set.
// That is why Cancel looks at the count panel, not at the dialog, to notice a second press.
void CloseDialog(GameObject& dialog) {
    if (platform::Animator* a = AnimatorOf(&dialog))
        a->SetTrigger("TriClose");
    else
        dialog.SetActive(false);
}

// Common opening of both dialogs; owned is the count of the item on sale. The buy label and button
// are reset each time, because a refused purchase in BuyOne leaves them changed and the same
// dialog object is shown again.
void StartShow(platform::Engine& engine, BuyMoreParts& parts, int32_t owned) {
    engine.time().SetTimeScale(0);
    // The sum is made in 64 bits and capped, as two large balances can pass the int32_t limit:
    // 2,000,000,000 plus 500,000,000 gives 2,147,483,647.
    parts.allCoins = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(Modules::totalCoin) + Modules::coinPlayer, INT32_MAX));
    SetLabelText(parts.totalCount, shop::ShopText("shopTotal") + " " + std::to_string(owned));
    SetLabelText(parts.totalCoins, std::to_string(parts.allCoins));
    SetLabelText(parts.playCoins, std::to_string(Modules::coinPlayer));
    SetLabelText(parts.textBuy, shop::ShopText("shopButtonBuy"));
    SetLabelText(parts.textCancel, shop::ShopText("menuCancel"));
    SetButtonEnabled(parts.buttonBuy, true);
    StopRunMusic();
}

// One purchase in a dialog; true when the counter rose.
bool BuyOne(BuyMoreParts& parts, int32_t price, int32_t& counter, int32_t limit) {
    // The check comes before any change, so a refusal leaves coins and counter as they were. It
    // also disables the button, which stays so until StartShow enables it again.
    switch (shop::CheckBuyOne(parts.allCoins, price, counter, limit)) {
        case shop::BuyResult::notEnough:
            SetLabelText(parts.textBuy, shop::ShopText("heroNotEnough"));
            SetButtonEnabled(parts.buttonBuy, false);
            return false;
        case shop::BuyResult::atLimit:
            SetLabelText(parts.textBuy, shop::ShopText("shopMaxNumber"));
            SetButtonEnabled(parts.buttonBuy, false);
            return false;
        case shop::BuyResult::bought:
            break;
    }
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
    ReportCoinsSpent(price);
    // counter refers to the caller's own value. Saving it is the caller's job when this returns
    // true, while the coins are saved here.
    counter += 1;
    // The price may touch both balances, so both results are written back before SaveCoin. With
    // 300 in the wallet, 400 from the run and a price of 500, the wallet drops to 0, the run to
    // 200, and allCoins becomes 200.
    const shop::RunWallet left = shop::PayFromWalletThenRun({Modules::totalCoin, Modules::coinPlayer}, price);
    Modules::totalCoin = left.totalCoin;
    Modules::coinPlayer = left.coinPlayer;
    parts.allCoins = Modules::totalCoin + Modules::coinPlayer;
    Modules::SaveCoin();
    SetLabelText(parts.totalCoins, std::to_string(parts.allCoins));
    SetLabelText(parts.playCoins, std::to_string(Modules::coinPlayer));
    SetLabelText(parts.totalCount, shop::ShopText("shopTotal") + " " + std::to_string(counter));
    return true;
}

// Shared way out of both dialogs. With a count panel the clock is still stopped when this returns
// and is left to the count.
void Cancel(GameObject& dialog, BuyMoreParts& parts) {
    GameObject* count = parts.countTimeResume.Get();
    // A second press while closing must not start a second count.
    if (count && count->activeSelf()) return;
    CloseDialog(dialog);
    if (count) {
        count->SetActive(true);
        if (auto* counter = count->GetComponent<MessageTimeCount>()) {
            // Handed over before StartCount, so the count has its effect from the start.
            counter->effectTimeShow = parts.effectCount;
            counter->StartCount();
        }
    } else {
        // Without a count panel the clock comes back at once: no way out may leave it frozen.
        if (platform::Engine* engine = Modules::engine()) engine->time().SetTimeScale(1);
    }
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

// Lists every reference in BuyMoreParts; a field added to the struct has to be added here too, or
// a remap passes it by.
void RemapParts(BuyMoreParts& p, const platform::RemapTable& remap) {
    for (ObjectRef* r : {&p.countTimeResume, &p.effectCount, &p.buttonBuy, &p.totalCount, &p.totalCoins,
                         &p.playCoins, &p.textBuy, &p.textCancel, &p.iconHover})
        *r = remap.Remap(*r);
}

}  // namespace

// Each task gets the same amount with its own target: spending 500 sends 500 against 50000 to task
// 53, 500 against 80000 to task 64, and so on through the table. The amount is this purchase
// alone, not a running total.
void ReportCoinsSpent(int32_t amount) {
    struct Task {
        int task;
        float target;
    };
    static constexpr Task kTasks[] = {{53, 50000},   {64, 80000},   {94, 2000000},
                                      {124, 400000}, {135, 800000}, {156, 900000}};
    for (const Task& t : kTasks)
        Service<TaskService>().HandleTask(t.task, static_cast<float>(amount), t.target);
}

// ---- the buttons ---------------------------------------------------------------------------

std::span<const platform::NamedOp> ButtonItemBuy::NamedOps() const {
    // HideButton, RemoveGuide and ShowTextBegin are started through Invoke by these names, so
    // renaming one means changing its string as well.
    static const platform::NamedOp ops[] = {
        ZT_OP(ButtonItemBuy, ClickButton), ZT_OP(ButtonItemBuy, HideButton),
        ZT_OP(ButtonItemBuy, AddForeDown), ZT_OP(ButtonItemBuy, RemoveGuide),
        ZT_OP(ButtonItemBuy, ShowTextBegin)};
    return ops;
}

// Counts below 1, negative ones included, give the buy text instead of a number.
void ButtonItemBuy::ShowNumber(int32_t count) {
    GameObject* number = gameObject().FindPath("Number");
    if (count >= 1)
        SetLabel(number, std::to_string(count), platform::TextAlign::MiddleRight);
    else
        SetLabel(number, shop::ShopText("shopButtonBuy"), platform::TextAlign::MiddleCenter);
}

// lockShown is recorded even when there is no IconLock child; otherwise Update would see a
// mismatch and call this every frame.
void ButtonItemBuy::ApplyLock() {
    if (codeItem != "headStart") return;
    lockShown = !Modules::allowUseHoverbike;
    if (GameObject* lock = gameObject().FindPath("IconLock")) lock->SetActive(lockShown);
}

// lockShown should be the opposite of the flag, so equal values mean the look is out of date. If
// the flag turns true while lockShown is true, ApplyLock sets lockShown to false and the test
// fails again until the next change.
void ButtonItemBuy::Update() {
    // The lock follows the flag wherever it is set (the tunnels, the overhead check, the rides).
    if (codeItem == "headStart" && lockShown == Modules::allowUseHoverbike) ApplyLock();
}

// Dropping the pending call first restarts the full wait and keeps a single countdown per button.
void ButtonItemBuy::AutoHide() {
    CancelInvoke("HideButton");
    Invoke("HideButton", kHideAfter);
}

// A call that finds boosters does not start a new countdown; ClickButton does that when the last
// booster is spent.
void ButtonItemBuy::HideButton() {
    // Both buttons look at the score boosters: while any is owned they stay.
    if (Modules::totalScoreBooster > 0) return;
    Close();
}

// The closing animation ends in AddForeDown. With no live Animator there is no such ending, so it
// is called directly and the button still leaves the column.
void ButtonItemBuy::Close() {
    if (platform::Animator* a = AnimatorOf(&gameObject()); a && a->IsLive())
        a->SetTrigger("TriClose");
    else
        AddForeDown();
}

void ButtonItemBuy::AddForeDown() {
    // The buttons above drop into the freed place: pushed down, they fall onto what is below.
    if (GameObject* column = gameObject().parent())
        for (GameObject* child : column->children()) {
            auto* other = child->GetComponent<ButtonItemBuy>();
            // Skips children that are not buttons, this button, destroyed ones and another button
            // for the same item. The rest are pushed wherever they stand in the column.
            if (!other || child == &gameObject() || child->destroyed() || other->codeItem == codeItem)
                continue;
            if (auto* body = child->GetComponent<platform::Body2D>())
                body->AddForce(platform::Vec2(1, -7000));
        }
    // Comes last, because the loop above still uses this object's parent and codeItem.
    engine().scene().Destroy(&gameObject());
}

// Works only while the game is in play. Both items save the new count before their effect on the
// hero starts, and a tap that fails a check returns without spending.
void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    HeroController* hero = RunHero();
    if (codeItem == "headStart") {
        if (!Modules::allowUseHoverbike) return;
        // During the guide the head start answers only at step 6. That tap ends the guide, saves
        // this, and then goes on to spend a head start like a normal tap.
        if (Modules::gameGuide == "YES") {
            if (Modules::stepGuide != 6) return;
            Modules::stepGuide = 7;
            if (hero) hero->UseDoubleCoin();
            if (GameObject* guide = Modules::panelGameGuide.Get()) {
                if (GameObject* icon = guide->FindPath("IconItemBuy")) icon->SetActive(false);
                guide->SetActive(false);
            }
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            // Starts a chain: RemoveGuide after 1 s, then ShowTextBegin 10 s after that.
            Invoke("RemoveGuide", 1);
        }
        if (Modules::totalHeadStart < 1) return;
        Modules::totalHeadStart -= 1;
        Modules::SaveHeadStart();
        ShowNumber(Modules::totalHeadStart);
        ModulesSound::PlayAudioClipFree(Modules::audioUpSkis, false);
        if (hero) hero->RunFunctionItem(TypeItems::hoverbike, 0, true);
        // Spending the last one closes the button at once, unlike the booster button, which stays
        // for a while to offer a purchase.
        if (Modules::totalHeadStart < 1) {
            Modules::totalHeadStart = 0;
            Close();
        }
        return;
    }
    // Boosters can be neither used nor bought from this button while the guide runs.
    if (codeItem != "scoreBooster" || Modules::gameGuide == "YES") return;
    if (Modules::totalScoreBooster < 1) {
        platform::Animator* a = AnimatorOf(&gameObject());
        // With an Animator the dialog opens only from the PanelItemBuyShow state, so a tap in
        // another state, such as while closing, is ignored.
        if (!a || a->IsInState("PanelItemBuyShow")) Service<BuyButtonService>().OpenBuyScoreBooster();
        return;
    }
    // Over the use limit the button closes and the booster is kept.
    if (Modules::countScoreUse > Modules::maxUseScorebooster) {
        Close();
        return;
    }
    // Reported only past all the checks, so a refused tap does not count as a use.
    Service<TaskService>().HandleTask(26, 1, 7);
    Service<TaskService>().HandleTask(39, 1, 4);
    Modules::totalScoreBooster -= 1;
    Modules::SaveScoreBooster();
    ShowNumber(Modules::totalScoreBooster);
    ModulesSound::PlayAudioClipFree(Modules::audioUpSkis, false);
    if (hero) hero->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    if (PageMainGame* page = PageMainGame::Find()) page->RunEffectScoreBooster();
    // The button now turns into an offer to buy. With the count at 0 HideButton no longer holds
    // back, so the new countdown can close it.
    if (Modules::totalScoreBooster < 1) {
        Modules::totalScoreBooster = 0;
        ShowNumber(0);
        AutoHide();
    }
}

void ButtonItemBuy::RemoveGuide() {
    if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
    Invoke("ShowTextBegin", 10);
}

// The old text is cleared even when there is no new one to put in its place.
void ButtonItemBuy::ShowTextBegin() {
    GameObject* parent = Modules::parentTextEffect.Get();
    if (!parent) return;
    engine().scene().DestroyChildren(parent);
    // The fallback below is index 0, so an empty list has to stop here.
    if (Modules::textStartMove.empty()) return;
    // Negative indexes become 0 and one past the end falls back to 0: with 3 texts, index 2 gives
    // the third and index 5 the first.
    const size_t index =
        static_cast<size_t>(std::max(0, Modules::indexLanguage)) < Modules::textStartMove.size()
            ? static_cast<size_t>(std::max(0, Modules::indexLanguage))
            : 0;
    if (GameObject* text = Modules::textStartMove[index].Get()) engine().scene().Instantiate(*text, parent);
}

// ---- the service ---------------------------------------------------------------------------

ItemBuyButtons& ItemBuyButtons::Instance() {
    static ItemBuyButtons instance;
    return instance;
}

namespace {

// The column's floor: a solid box just under its bottom edge, where the lowest button rests. It
// stands beside the column (its children are the buttons alone), on the same anchor.
void AddColumnFloor(GameObject& column) {
    // Called for each new button, but the name check lets only the first call build a column's
    // floor. A column without a parent or a UiRect gets none.
    GameObject* parent = column.parent();
    const auto* columnRect = column.GetComponent<platform::UiRect>();
    if (!parent || !columnRect || parent->FindPath(column.name() + "Floor")) return;
    GameObject* floor = column.scene().CreateObject(column.name() + "Floor", parent);
    auto* rect = floor->AddComponent<platform::UiRect>();
    rect->anchorMin = columnRect->anchorMin;
    rect->anchorMax = columnRect->anchorMax;
    rect->position = columnRect->position;
    // A pivot y of 1 puts the box's top edge on the column's position, so its 40 units of height
    // reach down from there.
    rect->pivot = platform::Vec2(columnRect->pivot.x, 1);
    rect->size = platform::Vec2(columnRect->size.x, 40);
    floor->AddComponent<platform::Box2D>();
}

}  // namespace

// Copies the template when it is set and starts from a bare object otherwise; a body, box or
// ButtonItemBuy that the copy lacks is added on the way.
ButtonItemBuy* ItemBuyButtons::CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton,
                                                 int32_t totalTime, const std::string& codeItem) {
    GameObject* column = Modules::containButtonBuy.Get();
    platform::Engine* engine = Modules::engine();
    if (!column || !engine) return nullptr;
    GameObject* original = buttonTemplate.Get();
    GameObject* copy = original ? engine->scene().Instantiate(*original, column, false)
                                : engine->scene().CreateObject("ButtonItemBuy", column);
    copy->SetName(codeItem == "headStart" ? "ButtonHeadStart" : "ButtonScoreBooster");
    copy->SetActive(true);
    if (auto* rect = copy->GetComponent<platform::UiRect>())
        rect->position = platform::Vec2(pointX, pointY);
    else
        copy->SetLocalPosition(platform::Vec3(pointX, pointY, 0));
    // A body in the column: it falls onto the button below or the column's floor. Its box is one
    // step tall, so buttons resting on each other stand a step apart.
    if (!copy->GetComponent<platform::Body2D>()) copy->AddComponent<platform::Body2D>();
    if (!copy->GetComponent<platform::Box2D>()) {
        auto* box = copy->AddComponent<platform::Box2D>();
        const auto* rect = copy->GetComponent<platform::UiRect>();
        const float width = rect ? rect->size.x : kButtonStep;
        const float height = rect ? rect->size.y : kButtonStep;
        box->size = platform::Vec2(width, kButtonStep);
        // Lifts the box by half the spare height, so the extra room lies above the button: a rect
        // 100 tall gives an offset of 10, one 120 tall gives 0.
        box->offset = platform::Vec2(0, (kButtonStep - height) / 2);
    }
    AddColumnFloor(*column);
    auto* button = copy->GetComponent<ButtonItemBuy>();
    if (!button) button = copy->AddComponent<ButtonItemBuy>();
    // Set before ApplyLock, which returns at once unless codeItem is headStart.
    button->codeItem = codeItem;
    button->AutoHide();
    if (GameObject* icon = copy->FindPath("Icon"))
        if (auto* picture = icon->GetComponent<platform::Picture>(); picture && !iconButton.empty())
            picture->sprite = iconButton;
    button->ShowNumber(totalTime);
    button->ApplyLock();
    if (auto* tap = copy->GetComponent<platform::Button>()) {
        // The handler keeps an ObjectRef and looks the button up on each tap; a raw pointer would
        // dangle once AddForeDown has destroyed the button.
        ObjectRef self(copy);
        // Drops handlers the copy may have brought along, so one tap runs ClickButton once.
        tap->onClick.clear();
        tap->onClick.push_back([self] {
            if (GameObject* o = self.Get())
                if (auto* b = o->GetComponent<ButtonItemBuy>()) b->ClickButton();
        });
    }
    return button;
}

// The booster button is made even with none owned, to offer a purchase; the head start button
// needs at least one. With both owned the head start is placed at 120, one step above the booster
// at 0.
void ItemBuyButtons::CreateButtonItemBuys() {
    if (Modules::totalHeadStart >= 1)
        CallButtonItemBuy(0, Modules::totalScoreBooster >= 1 ? kButtonStep : 0, Modules::iconHeadStart,
                          Modules::totalHeadStart, "headStart");
    CallButtonItemBuy(0, 0, Modules::iconScoreBooster, Modules::totalScoreBooster, "scoreBooster");
    // The head start starts locked; the buttons made above show the lock whatever the flag was.
    Modules::allowUseHoverbike = false;
    if (GameObject* column = Modules::containButtonBuy.Get())
        for (GameObject* child : column->children())
            if (auto* b = child->GetComponent<ButtonItemBuy>()) b->ApplyLock();
}

// Clearing the column first avoids doubled buttons. The floor stands beside the column, so it
// survives and AddColumnFloor finds it again by name.
void ItemBuyButtons::ReCreateButtonItemBuys() {
    if (GameObject* column = Modules::containButtonBuy.Get())
        if (platform::Engine* engine = Modules::engine()) engine->scene().DestroyChildren(column);
    CreateButtonItemBuys();
}

// The object is activated first and filled second; when dialogScore is unset both steps do
// nothing.
void ItemBuyButtons::OpenBuyScoreBooster() {
    OpenDialog(dialogScore);
    if (GameObject* d = dialogScore.Get())
        if (auto* dialog = d->GetComponent<MessageBuyScoreMore>()) dialog->StartShowMessage();
}

void ItemBuyButtons::StepStarterPackOffer() {
    // The namespace prefix is needed: a plain call would find this member function and recurse
    // without end.
    zentharo::StepStarterPackOffer();
}

void ItemBuyButtons::OpenBuyHoverboard() {
    OpenDialog(dialogHover);
    if (GameObject* d = dialogHover.Get())
        if (auto* dialog = d->GetComponent<MessageBuyHoverMore>()) dialog->StartShowMessage();
}

// ---- the dialogs ---------------------------------------------------------------------------

std::span<const platform::NamedOp> MessageBuyScoreMore::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageBuyScoreMore, StartShowMessage),
                                            ZT_OP(MessageBuyScoreMore, ButtonBuy),
                                            ZT_OP(MessageBuyScoreMore, ButtonCancel)};
    return ops;
}

void MessageBuyScoreMore::StartShowMessage() {
    // Lets Update skip this frame, so an Escape press in the opening frame does not close the
    // dialog again.
    shownFrame_ = engine().time().frameCount();
    StartShow(engine(), parts, Modules::totalScoreBooster);
    // The class reflects its own allCoins, not the one in parts, so the value is copied after each
    // change.
    allCoins = parts.allCoins;
}

// BuyOne has already saved the coins; the booster count is saved only if it rose. The dialog stays
// open, so several can be bought in a row.
void MessageBuyScoreMore::ButtonBuy() {
    // The method can also be called by name, so a hidden dialog must refuse it.
    if (!gameObject().activeInHierarchy()) return;
    if (BuyOne(parts, shop::kScoreBoosterRunPrice, Modules::totalScoreBooster, Modules::maxScorebooster))
        Modules::SaveScoreBooster();
    allCoins = parts.allCoins;
}

void MessageBuyScoreMore::ButtonCancel() {
    if (!gameObject().activeInHierarchy()) return;
    // Raised before Cancel, so it is already set when the resume count starts.
    Modules::reloadItemBuy = true;
    Cancel(gameObject(), parts);
}

void MessageBuyScoreMore::Update() {
    if (engine().time().frameCount() == shownFrame_) return;
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonCancel();
}

void MessageBuyScoreMore::RemapRefs(const platform::RemapTable& remap) {
    RemapParts(parts, remap);
}

std::span<const platform::NamedOp> MessageBuyHoverMore::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageBuyHoverMore, StartShowMessage),
                                            ZT_OP(MessageBuyHoverMore, ButtonBuy),
                                            ZT_OP(MessageBuyHoverMore, ButtonCancel)};
    return ops;
}

void MessageBuyHoverMore::StartShowMessage() {
    shownFrame_ = engine().time().frameCount();
    StartShow(engine(), parts, Modules::totalSkis);
    // The one part that only this dialog fills; StartShow leaves iconHover alone.
    if (GameObject* icon = parts.iconHover.Get())
        if (auto* picture = icon->GetComponent<platform::Picture>())
            picture->sprite = Modules::ChangeIconHoverboard("");
    allCoins = parts.allCoins;
}

// Same purchase as in the booster dialog, but on totalSkis with its own price and limit.
void MessageBuyHoverMore::ButtonBuy() {
    if (!gameObject().activeInHierarchy()) return;
    if (BuyOne(parts, shop::kHoverboardRunPrice, Modules::totalSkis, Modules::maxHoverboard))
        Modules::SaveSkis();
    allCoins = parts.allCoins;
}

void MessageBuyHoverMore::ButtonCancel() {
    if (!gameObject().activeInHierarchy()) return;
    // Raised whether or not a board was bought, since this is also the way out after a purchase.
    Modules::useSkisAfterBuy = true;
    Cancel(gameObject(), parts);
}

// Escape takes the same path as the cancel button, from the frame after the opening one.
void MessageBuyHoverMore::Update() {
    if (engine().time().frameCount() == shownFrame_) return;
    if (engine().input().KeyDown(platform::Key::Escape)) ButtonCancel();
}

void MessageBuyHoverMore::RemapRefs(const platform::RemapTable& remap) {
    RemapParts(parts, remap);
}

}  // namespace zentharo
