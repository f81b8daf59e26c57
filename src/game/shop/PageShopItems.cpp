/*
 * Sells consumables and upgrades for coins and runs the page that holds them. The balances, item
 * counts and levels live in the static fields of Modules, and the rows and the page are views that
 * have to be refreshed after a change. A tap asks the shop rules for a verdict, then either shows
 * a red note that a delayed call takes away, or raises the count or level, saves it, takes the
 * coins and saves those. After a purchase the row looks up the shown page to redraw the coin
 * label. CallStart redraws the balances, totals and offers each time the page opens, so changes
 * made while it was hidden show up then.
 */
#include "game/shop/PageShopItems.h"

#include <algorithm>

#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/shop/ItemBuyButtons.h"
#include "game/shop/ShopTexts.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;
using shop::ItemCode;

namespace {

const platform::Color kErrorColour{1, 0.2f, 0.2f, 1};
const platform::Color kNoteColour{1, 1, 1, 1};
constexpr float kErrorSeconds = 1;

// Sets text and colour together, so a note that was red goes back to its normal colour with the
// new text. An empty ref or an object without a Label is skipped.
void SetNote(const ObjectRef& ref, const std::string& text, const platform::Color& colour) {
    if (GameObject* o = ref.Get())
        if (auto* label = o->GetComponent<platform::Label>()) {
            label->text = text;
            label->color = colour;
        }
}

// The box gets a fixed text in place of a count. For the others the counter is read at the time of
// the call, so a count of 3 gives the "shopTotal" text followed by " 3"; a code without a counter
// shows 0.
std::string TotalText(int32_t code) {
    if (code == static_cast<int32_t>(ItemCode::mysteryBox)) return shop::ShopText("shopUseRight");
    const int32_t* counter = ItemCounter(static_cast<ItemCode>(code));
    return shop::ShopText("shopTotal") + " " + std::to_string(counter ? *counter : 0);
}

void PlayClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace

// The pointer leads to the live field in Modules, so writing through it changes the player's count
// at once, but storing it is up to the caller.
int32_t* ItemCounter(ItemCode code) {
    switch (code) {
        case ItemCode::coins:
            return &Modules::totalCoin;
        case ItemCode::keys:
            return &Modules::totalKey;
        case ItemCode::hoverboard:
            return &Modules::totalSkis;
        case ItemCode::mysteryBox:
            return &Modules::totalMysteryBox;
        case ItemCode::headStart:
            return &Modules::totalHeadStart;
        case ItemCode::scoreBooster:
            return &Modules::totalScoreBooster;
        case ItemCode::wheelSpin:
            return &Modules::totalWheelSpin;
    }
    // Reached when a configured number cast to ItemCode matches no case; callers have to check for
    // null.
    return nullptr;
}

int32_t ItemCap(ItemCode code) {
    switch (code) {
        case ItemCode::hoverboard:
            return Modules::maxHoverboard;
        case ItemCode::headStart:
            return Modules::maxHeadstart;
        case ItemCode::scoreBooster:
            return Modules::maxScorebooster;
        default:
            return 0;
    }
}

// The index is the upgrade's code, so the order of this table is part of the data: it must stay
// the same as in SaveUpgradeLevel, or a purchase would raise one level and save another.
int32_t* UpgradeLevel(int32_t code) {
    int32_t* levels[] = {&Modules::levelUpgradeRocket,  &Modules::levelUpgradePower,
                         &Modules::levelUpgradeMagnet,  &Modules::levelUpgradeXPoint,
                         &Modules::levelUpgradeCable,   &Modules::levelUpgradeSkis,
                         &Modules::levelUpgradeJetBall, &Modules::levelUpgradeDouble};
    return code >= 0 && code < 8 ? levels[code] : nullptr;
}

// Takes the same codes in the same order as UpgradeLevel. A code outside 0 to 7 saves nothing.
void SaveUpgradeLevel(int32_t code) {
    void (*saves[])() = {&Modules::SaveLevelRocket,  &Modules::SaveLevelPower, &Modules::SaveLevelMagnet,
                         &Modules::SaveLevelXPoint,  &Modules::SaveLevelCable, &Modules::SaveLevelSkis,
                         &Modules::SaveLevelJetBall, &Modules::SaveLevelDouble};
    if (code >= 0 && code < 8) saves[code]();
}

// ---- consumables ---------------------------------------------------------------------------

std::span<const platform::NamedOp> ButtonBuyItem::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonBuyItem, ButtonClick),
                                            ZT_OP(ButtonBuyItem, ReturnValueTotal)};
    return ops;
}

void ButtonBuyItem::Start() {
    SetLabelText(textCost, std::to_string(price));
    ReturnValueTotal();
}

// Also the end of a refusal: ShowError schedules this method by its name as a string, so a rename
// has to change that string as well.
void ButtonBuyItem::ReturnValueTotal() {
    showingError = false;
    SetNote(textNote, TotalText(codeItem), kNoteColour);
}

// While showingError is set, RefreshTotals leaves this row alone, so a refresh of the page does
// not wipe the red text early.
void ButtonBuyItem::ShowError(const std::string& text) {
    showingError = true;
    SetNote(textNote, text, kErrorColour);
    // Drops the call left from an earlier refusal. Without this, a second tap 0.9 s after the
    // first would have its message removed after 0.1 s instead of a full second.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", kErrorSeconds);
    PlayClick();
}

// Every refusal returns before a count, a balance or a task is touched; the code after the switch
// runs for a completed purchase.
void ButtonBuyItem::ButtonClick() {
    const auto code = static_cast<ItemCode>(codeItem);
    int32_t* counter = ItemCounter(code);
    // A code without a counter ends here, before the price is looked at.
    if (!counter) return;
    // The verdict uses the balance and count as they are now, not the text on the labels. ItemCap
    // gives 0 for boxes and wheel spins, which stands for no cap.
    switch (shop::CheckBuyItem(code, price, Modules::totalCoin, *counter, ItemCap(code))) {
        case shop::ItemResult::nothing:
            PlayClick();
            return;
        case shop::ItemResult::notEnough:
            ShowError(shop::ShopText("shopNotEnough"));
            return;
        case shop::ItemResult::maxNumber:
            ShowError(shop::ShopText("shopMaxNumber"));
            return;
        case shop::ItemResult::bought:
            break;
    }
    ReportCoinsSpent(price);
    if (code == ItemCode::mysteryBox) {
        struct Task {
            int task;
            float target;
        };
        static constexpr Task kBoxTasks[] = {{20, 1}, {61, 3}, {73, 6}, {131, 3}, {145, 6}};
        // One box counts towards all five tasks; the pair holds the task's number and the target
        // passed along with it.
        for (const Task& t : kBoxTasks) Service<TaskService>().HandleTask(t.task, 1, t.target);
    } else if (code == ItemCode::wheelSpin) {
        Service<TaskService>().HandleTask(100, 1, 1);
        Service<TaskService>().HandleTask(144, 1, 20);
    }
    // The item first, then the coins: a store that fails between the two never takes coins for nothing.
    *counter += 1;
    switch (code) {
        case ItemCode::hoverboard:
            Modules::SaveSkis();
            break;
        case ItemCode::headStart:
            Modules::SaveHeadStart();
            break;
        case ItemCode::scoreBooster:
            Modules::SaveScoreBooster();
            break;
        case ItemCode::wheelSpin:
            Modules::SaveSpinWheel();
            break;
        default:
            break;  // the box page opens the box at once
    }
    // Writes the item out before the coins are changed, which is what keeps the order described
    // above true in the stored data. Merging the two flushes would lose that.
    engine().store().Flush();
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    engine().store().Flush();
    // Null when the shop is not on screen; the coin label is then redrawn by the next CallStart.
    if (PageShopItems* page = PageShopItems::FindShown()) page->UpdateCoins();
    if (code != ItemCode::mysteryBox) ReturnValueTotal();
    if (code == ItemCode::mysteryBox) {
        // Set before the box page gets its CallStart, so the value is in place when that page
        // starts up.
        Modules::nextPageOpenBox = "ShopItems";
        ShowObject(Modules::containShopItem, false);
        if (GameObject* box = Modules::containOpenBox.Get()) {
            box->SetActive(true);
            if (GameObject* controller = box->FindPath("MainCamera")) controller->SendMessage("CallStart");
        }
    }
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
}

void ButtonBuyItem::RemapRefs(const platform::RemapTable& remap) {
    textNote = remap.Remap(textNote);
    textCost = remap.Remap(textCost);
}

// ---- upgrades ------------------------------------------------------------------------------

std::span<const platform::NamedOp> ButtonUpgradesItem::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ButtonUpgradesItem, ButtonClick),
                                            ZT_OP(ButtonUpgradesItem, LoadDataNow),
                                            ZT_OP(ButtonUpgradesItem, ReturnValueTotal)};
    return ops;
}

// The note shares the row with the level bar and stays hidden until a refusal needs it.
void ButtonUpgradesItem::Start() {
    LoadDataNow();
    ShowObject(textNote, false);
}

// Has to run after each change of the level, because ButtonClick charges the price stored here and
// does not work it out again. A code without a level is shown as level 0.
void ButtonUpgradesItem::LoadDataNow() {
    const int32_t* level = UpgradeLevel(codeItem);
    const int32_t now = level ? *level : 0;
    price = shop::UpgradePrice(now, shop::UpgradeFactor(codeItem), maxCost);
    SetLabelText(textCost, std::to_string(price));
    // The bar shows the level as a share of the maximum: level 2 of 8 gives 0.25. The clamp keeps
    // a level above the maximum at 1, and a maximum of 0 or less shows a full bar instead of
    // dividing by it.
    if (GameObject* bar = progressBox.Get())
        if (auto* slider = bar->GetComponent<platform::Slider>())
            slider->SetValueWithoutNotify(
                Modules::maxLevelItem > 0
                    ? std::clamp(static_cast<float>(now) / static_cast<float>(Modules::maxLevelItem), 0.0f,
                                 1.0f)
                    : 1.0f);
}

// Swaps the bar for the note, and ReturnValueTotal swaps them back. The pending call is cancelled
// first, so a repeated refusal stays for its full second.
void ButtonUpgradesItem::ShowError(const std::string& text) {
    showingError = true;
    ShowObject(progressBox, false);
    ShowObject(textNote, true);
    SetNote(textNote, text, kErrorColour);
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", kErrorSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    showingError = false;
    ShowObject(progressBox, true);
    SetNote(textNote, "", kNoteColour);
    ShowObject(textNote, false);
}

// The sound plays before the checks, so a refused tap is heard too. The price compared and charged
// is the one LoadDataNow stored for the current level.
void ButtonUpgradesItem::ButtonClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioUpgrade, false);
    int32_t* level = UpgradeLevel(codeItem);
    if (!level) return;
    switch (shop::CheckUpgrade(price, Modules::totalCoin, *level, Modules::maxLevelItem)) {
        case shop::UpgradeResult::maxLevel:
            ShowError(shop::ShopText("shopMaxLevel"));
            return;
        case shop::UpgradeResult::notEnough:
            ShowError(shop::ShopText("shopNotEnough"));
            return;
        case shop::UpgradeResult::bought:
            break;
    }
    *level += 1;
    SaveUpgradeLevel(codeItem);
    // As with the consumables, the level is stored before the coins are taken, with a flush after
    // each.
    engine().store().Flush();
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    engine().store().Flush();
    if (PageShopItems* page = PageShopItems::FindShown()) page->UpdateCoins();
    // Moves the row on to the next level's price and bar, so the next tap is checked against the
    // new price.
    LoadDataNow();
}

void ButtonUpgradesItem::RemapRefs(const platform::RemapTable& remap) {
    for (ObjectRef* r : {&progressBox, &textCost, &textNote}) *r = remap.Remap(*r);
}

// ---- the page ------------------------------------------------------------------------------

std::span<const platform::NamedOp> PageShopItems::NamedOps() const {
    static const platform::NamedOp ops[] = {
        ZT_OP(PageShopItems, CallStart),           ZT_OP(PageShopItems, ButtonBuyItemClick),
        ZT_OP(PageShopItems, ButtonUpgradesClick), ZT_OP(PageShopItems, ButtonStoreClick),
        ZT_OP(PageShopItems, ButtonGoHomeClick),   ZT_OP(PageShopItems, ButtonPlayClick),
        ZT_OP(PageShopItems, ButtonRankClick),     ZT_OP(PageShopItems, UpdateCoins),
        ZT_OP(PageShopItems, UpdateKeys),          ZT_OP(PageShopItems, UpdateItemSupport),
        ZT_OP(PageShopItems, UpdateBuyStarterPack)};
    return ops;
}

// Goes by the page root's state in the hierarchy, so a page hidden through a parent also counts as
// not shown.
PageShopItems* PageShopItems::FindShown() {
    GameObject* root = Modules::containShopItem.Get();
    if (!root || !root->activeInHierarchy()) return nullptr;
    GameObject* camera = root->FindPath("MainCamera");
    return camera ? camera->GetComponent<PageShopItems>() : nullptr;
}

// The root is switched on first and the labels are filled afterwards. The page opens on the
// consumables whichever tab was last shown, and without the click sound.
void PageShopItems::CallStart() {
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
    SetLabelText(textTabBuy, shop::ShopText("shopBuyItem"));
    SetLabelText(textTabUpgrades, shop::ShopText("shopUpgrades"));
    UpdateCoins();
    UpdateKeys();
    UpdateItemSupport();
    RefreshTotals();
    ShowTab(0, false);
    if (GameObject* music = &gameObject())
        ModulesSound::PlayAudioClipLoop(Modules::audioBGMenu, music, true, true);
}

// Each panel is set from the same number, so one of the three is shown for 0, 1 or 2 and the other
// two are hidden.
void PageShopItems::ShowTab(int32_t shown, bool sound) {
    if (sound) PlayClick();
    tab = shown;
    ShowObject(panelBuyItems, shown == 0);
    ShowObject(panelUpgrades, shown == 1);
    ShowObject(panelStore, shown == 2);
}

void PageShopItems::ButtonBuyItemClick() {
    ShowTab(0, true);
}
void PageShopItems::ButtonUpgradesClick() {
    ShowTab(1, true);
}
void PageShopItems::ButtonStoreClick() {
    ShowTab(2, true);
}

void PageShopItems::UpdateCoins() {
    SetLabelText(textCoin, std::to_string(Modules::totalCoin));
}
void PageShopItems::UpdateKeys() {
    SetLabelText(textKey, std::to_string(Modules::totalKey));
}

void PageShopItems::UpdateBuyStarterPack() {
    UpdateCoins();
    UpdateKeys();
    RefreshTotals();
}

// Walks the whole tree under the page root with its own stack, so rows are found at any depth and
// need no list of their own. A row showing a refusal is passed over; its delayed ReturnValueTotal
// will read the fresh count anyway.
void PageShopItems::RefreshTotals() {
    GameObject* root = pageRoot.Get();
    if (!root) return;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (auto* item = o->GetComponent<ButtonBuyItem>(); item && !item->showingError)
            item->ReturnValueTotal();
        for (GameObject* child : o->children()) stack.push_back(child);
    }
}

// The value 2 marks an offer as bought. With double coins bought and the starter pack not, the
// first offer goes, the second stays and so does the area around them.
void PageShopItems::UpdateItemSupport() {
    const bool doubleBought = Modules::buyDoubleCoins == 2;
    const bool starterBought = Modules::buyStarterPack == 2;
    ShowObject(offerDoubleCoin, !doubleBought);
    ShowObject(offerStarterPack, !starterBought);
    ShowObject(offerArea, !(doubleBought && starterBought));
}

// Ends the music loop that CallStart started on this object, then hides the page. The callers open
// the next page after this.
void PageShopItems::Leave() {
    ModulesSound::StopAudioClipLoop(&gameObject());
    if (GameObject* root = pageRoot.Get()) root->SetActive(false);
}

// Also called from Update for the Escape key. A page that is already hidden does nothing, so a
// late call cannot send the player back twice.
void PageShopItems::ButtonGoHomeClick() {
    GameObject* root = pageRoot.Get();
    if (root && !root->activeInHierarchy()) return;
    PlayClick();
    Leave();
    PageMainGame::ReturnFromPage(false);
}

void PageShopItems::ButtonPlayClick() {
    PlayClick();
    Leave();
    PageMainGame::ReturnFromPage(true);
}

void PageShopItems::ButtonRankClick() {
    PlayClick();
    Leave();
    if (GameObject* board = Modules::containAchievement.Get()) {
        board->SetActive(true);
        if (GameObject* controller = board->FindPath("MainCamera")) controller->SendMessage("CallStart");
    }
}

void PageShopItems::Update() {
    GameObject* root = pageRoot.Get();
    if (root && root->activeInHierarchy() && engine().input().KeyDown(platform::Key::Escape))
        ButtonGoHomeClick();
}

// Every ObjectRef field of the page has to be in this list; one left out would keep pointing at
// its old object.
void PageShopItems::RemapRefs(const platform::RemapTable& remap) {
    for (ObjectRef* r : {&pageRoot, &textCoin, &textKey, &panelBuyItems, &panelUpgrades, &panelStore,
                         &offerArea, &offerDoubleCoin, &offerStarterPack, &textTabBuy, &textTabUpgrades})
        *r = remap.Remap(*r);
}

}  // namespace zentharo
