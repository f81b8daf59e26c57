/*
 * Shows the gear shop, where heroes, hoverboards, jetpacks and boats are looked at, tried, bought
 * and selected under four tabs. CallStart opens the page and ShowTab switches the kind; LoadList
 * then takes its catalogue and LoadChoose shows the chosen entry, while FixedUpdate adds the rows
 * one at a time until listBuilt is set. Buying and trying are decided by the gear functions, after
 * which LoadChoose redraws price, buttons and rows. tab says which kind catalogue_ holds, so it is
 * set before either load. The play, home and rank buttons go through Leave before another page
 * takes over.
 */
#include "game/shop/PageConstructHero.h"

#include <algorithm>

#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/shop/GearPreview.h"
#include "game/shop/ItemBuyButtons.h"
#include "game/shop/ShopRules.h"
#include "game/shop/ShopTexts.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiLayout.h"

namespace zentharo {

using gear::Kind;
using platform::GameObject;
using platform::ObjectRef;

namespace {

constexpr float kErrorSeconds = 1;
// Row i stands at 10 + 140 * i, so the fourth is at 430; FollowFocus scrolls by the same step.
constexpr float kFirstRowX = 10, kRowStep = 140;  // the list's rows, as the layout's repeat places them
const platform::Vec4 kHighlight{1, 0.84f, 0.25f, 1};
// Shared by the closed tabs and the rows that are not chosen.
const platform::Vec4 kPlain{0.14f, 0.18f, 0.34f, 1};
const platform::Vec4 kChosenRow{0.3f, 0.44f, 0.86f, 1};  // light enough behind any model's colour

void PlayClick() {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
}

void Tint(GameObject* o, const platform::Vec4& colour) {
    if (auto* picture = o ? o->GetComponent<platform::Picture>() : nullptr) picture->color = colour;
}

// Rows are children of the scroll list's content object; a list without a ScrollList holds them
// itself. The result is null when the list is gone.
GameObject* ListContent(const ObjectRef& list) {
    GameObject* l = list.Get();
    auto* scroll = l ? l->GetComponent<platform::ScrollList>() : nullptr;
    return scroll ? scroll->contentObject() : l;
}

}  // namespace

std::span<const platform::NamedOp> PageConstructHero::NamedOps() const {
    // ResetValueOrigin is in the table because ShowMessageError starts it by name through Invoke.
    static const platform::NamedOp ops[] = {
        ZT_OP(PageConstructHero, CallStart),          ZT_OP(PageConstructHero, ButtonBuyHeroClick),
        ZT_OP(PageConstructHero, ButtonBuySkisClick), ZT_OP(PageConstructHero, ButtonBuyJetpackClick),
        ZT_OP(PageConstructHero, ButtonBuyBoatClick), ZT_OP(PageConstructHero, ButtonCoinClick),
        ZT_OP(PageConstructHero, ButtonTrialClick),   ZT_OP(PageConstructHero, ButtonPlayClick),
        ZT_OP(PageConstructHero, ButtonGoHomeClick),  ZT_OP(PageConstructHero, ButtonRankClick),
        ZT_OP(PageConstructHero, ResetValueOrigin)};
    return ops;
}

// Returns the field itself, so callers can also assign through it, as CallStart and
// ButtonChooseClick do.
std::string& PageConstructHero::Chosen(Kind kind) {
    switch (kind) {
        case Kind::hero:
            return codeHeroChoose;
        case Kind::skis:
            return codeSkisChoose;
        case Kind::jetpack:
            return codeJetpackChoose;
        case Kind::boat:
            return codeBoatChoose;
    }
    // Reached only by a value outside the four kinds, which a cast from tab could carry.
    return codeHeroChoose;
}

void PageConstructHero::ApllyTaskSpend(int32_t cost) {
    ReportCoinsSpent(cost);
}

void PageConstructHero::CallStart() {
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
    // Must follow the order of Kind's values, because ShowTab compares a label's index with the
    // cast kind.
    const char* tabs[] = {"heroCharacters", "heroHoverboard", "heroJetpack", "heroBoat"};
    for (size_t i = 0; i < textTabs.size(); ++i) SetLabelText(textTabs[i], shop::ShopText(tabs[i]));
    SetLabelText(textTrial, shop::ShopText("heroTrial"));
    SetLabelText(textPlay, shop::ShopText("menuPlay"));
    // Skipped while an error is shown, or the error colour would be kept as the normal one.
    if (GameObject* o = textCost.Get())
        if (auto* label = o->GetComponent<platform::Label>(); label && !showError)
            colorOriginCost = label->color;
    SetLabelText(textKey, std::to_string(Modules::totalKey));
    SetLabelText(textCoin, std::to_string(Modules::totalCoin));
    SetLabelText(textHighScore, std::to_string(static_cast<int64_t>(Modules::totalScore)));
    // Each kind opens on the item its lists mark as selected, which drops anything that was only
    // looked at before.
    for (Kind k : {Kind::hero, Kind::skis, Kind::jetpack, Kind::boat}) Chosen(k) = *gear::ListsOf(k).selected;
    ShowTab(Kind::hero, false);
    ModulesSound::PlayAudioClipLoop(Modules::audioBGMenu, &gameObject(), true, true);
}

// CallStart passes false for sound, so opening the page makes no click.
void PageConstructHero::ShowTab(Kind kind, bool sound) {
    if (sound) PlayClick();
    tab = static_cast<int32_t>(kind);
    // At most one of the two flags is up at a time, and Leave lowers both.
    Modules::useRocket = kind == Kind::jetpack;
    Modules::useBoat = kind == Kind::boat;
    for (size_t i = 0; i < textTabs.size(); ++i)
        if (GameObject* label = textTabs[i].Get())
            Tint(label->parent(), static_cast<int32_t>(i) == tab ? kHighlight : kPlain);
    // LoadChoose searches catalogue_, so the list has to be loaded first.
    LoadList();
    LoadChoose();
}

// Only resets the list; the rows follow later, when FixedUpdate sees listBuilt false and calls
// AddListEntry.
void PageConstructHero::LoadList() {
    catalogue_ = gear::Catalogue(static_cast<Kind>(tab));
    nextEntry_ = 0;
    listBuilt = false;
    // Loops over a copy of the children, so removing rows cannot upset the loop.
    if (GameObject* content = ListContent(list)) {
        // Every built row goes; the hidden template stays.
        for (GameObject* child : std::vector<GameObject*>(content->children()))
            if (child->name() != "Entry") engine().scene().Destroy(child);
    }
    // With nothing to add, AddListEntry would return early each time and never set this.
    if (catalogue_.empty()) listBuilt = true;
}

void PageConstructHero::AddListEntry() {
    GameObject* l = list.Get();
    if (!l || nextEntry_ >= catalogue_.size()) return;
    const gear::Entry& entry = catalogue_[nextEntry_];
    std::vector<GameObject*> rows = platform::AddRows(*l, 1);
    // Moved on before the row is filled, so this entry's index is nextEntry_ - 1 below: the third
    // entry is placed at 10 + 140 * 2 = 290.
    ++nextEntry_;
    if (rows.empty()) return;
    GameObject* row = rows.front();
    // RefreshList, FollowFocus and ButtonCoinClick find rows by this name, and LoadList spares
    // only the child called plain Entry.
    row->SetName("Entry" + entry.id);
    // Rows are numbered by their names, which now carry the ids: each one is placed by its index.
    if (auto* rect = row->GetComponent<platform::UiRect>())
        rect->position.x = kFirstRowX + kRowStep * static_cast<float>(nextEntry_ - 1);
    if (GameObject* thumb = row->FindPath("Thumb"))
        gear::BuildThumbnail(*thumb, static_cast<Kind>(tab), entry);
    if (GameObject* sale = row->FindPath("Sale"))
        if (auto* picture = sale->GetComponent<platform::Picture>()) {
            picture->sprite = entry.iconSale;
            // Without a sale sprite the picture is made fully transparent, so no blank square
            // shows.
            picture->color.w = entry.iconSale.empty() ? 0.0f : 1.0f;
        }
    if (auto* button = row->GetComponent<platform::Button>()) {
        ObjectRef self(&gameObject());
        // The handler needs its own copy, since entry refers into catalogue_, which the next
        // LoadList replaces.
        const std::string code = entry.id;
        button->onClick.clear();
        button->onClick.push_back([self, code] {
            if (GameObject* o = self.Get())
                if (auto* page = o->GetComponent<PageConstructHero>()) page->ButtonChooseClick(code);
        });
    }
    // Gives the new row its lock, price and tint, and updates indexChoose for the scroll below.
    RefreshList();
    if (nextEntry_ < catalogue_.size()) return;
    // The scroll to the chosen entry waits for the last row, when the list has its full length.
    listBuilt = true;
    if (auto* scroll = l->GetComponent<platform::ScrollList>()) {
        const auto count = static_cast<int32_t>(catalogue_.size());
        scroll->SetContentOffset(
            platform::Vec2(shop::ListScrollOffset(indexChoose[static_cast<size_t>(tab)], count), 0));
    }
}

// Can run while the list is still being built: entries that have no row yet are passed over.
void PageConstructHero::RefreshList() {
    GameObject* content = ListContent(list);
    if (!content) return;
    const auto kind = static_cast<Kind>(tab);
    const gear::Lists lists = gear::ListsOf(kind);
    for (size_t i = 0; i < catalogue_.size(); ++i) {
        GameObject* row = content->FindPath("Entry" + catalogue_[i].id);
        if (!row) continue;
        const std::string& id = catalogue_[i].id;
        const bool chosen = id == Chosen(kind);
        if (chosen) indexChoose[static_cast<size_t>(tab)] = static_cast<int32_t>(i);
        // An item on trial counts as unlocked though it is not owned, so it shows neither lock nor
        // price.
        const bool locked = !gear::Owned(kind, id) && *lists.trying != id;
        if (GameObject* lock = row->FindPath("Lock")) lock->SetActive(locked);
        SetLabelText(row->FindPath("Caption"), locked ? std::to_string(catalogue_[i].cost) : "");
        if (GameObject* model = row->FindPath("Thumb/Model"))
            if (auto* check = model->GetComponent<CheckMatUnlock>()) check->Check();
        Tint(row, chosen ? kChosenRow : kPlain);
    }
}

void PageConstructHero::LoadChoose() {
    const auto kind = static_cast<Kind>(tab);
    const gear::Entry* entry = gear::FindEntry(catalogue_, Chosen(kind));
    // RefreshList sets this index only for rows that exist; taking it from the catalogue makes it
    // right before the rows are built.
    for (size_t i = 0; i < catalogue_.size(); ++i)
        if (entry && catalogue_[i].id == entry->id)
            indexChoose[static_cast<size_t>(tab)] = static_cast<int32_t>(i);
    if (GameObject* view = preview.Get()) gear::BuildPreviewStage(*view, kind, entry);
    // An id missing from the catalogue blanks the texts and takes the trial button away.
    if (!entry) {
        SetLabelText(textDescription, "");
        SetLabelText(textName, "");
        ShowObject(buttonTrial, false);
        return;
    }
    ShowObject(previewSale, !entry->iconSale.empty());
    // The description's first line is the entry's name, shown as the title above the rest.
    const std::string description = gear::Description(kind, *entry);
    // For a text of "Glider", a line break and "Fast and light", the title is Glider and the rest
    // goes below it. With no break the whole text is the title, as substr accepts npos as a
    // length.
    const size_t lineEnd = description.find('\n');
    SetLabelText(textName, description.substr(0, lineEnd));
    SetLabelText(textDescription, lineEnd == std::string::npos ? "" : description.substr(lineEnd + 1));
    const gear::Status status = gear::StatusOf(kind, *entry);
    // During an error the label keeps the message, but valueOriginCost still takes the new price,
    // so ResetValueOrigin brings back the one for the entry now shown.
    if (!showError) SetLabelText(textCost, status.priceText);
    valueOriginCost = status.priceText;
    ShowObject(buttonTrial, status.showTrial);
    // Alone, the price button stands in the middle; beside the trial button, to its left.
    if (GameObject* coin = buttonCoin.Get())
        if (auto* rect = coin->GetComponent<platform::UiRect>())
            rect->position.x = status.showTrial ? -110 : 0;
    RefreshList();
}

// Changes only what the page is showing; buying or selecting the item is left to ButtonCoinClick.
void PageConstructHero::ButtonChooseClick(const std::string& code) {
    PlayClick();
    Chosen(static_cast<Kind>(tab)) = code;
    LoadChoose();
}

void PageConstructHero::ShowMessageError(const std::string& text) {
    showError = true;
    if (GameObject* o = textCost.Get())
        if (auto* label = o->GetComponent<platform::Label>()) {
            label->text = text;
            label->color = colorError;
        }
    // An earlier reset is dropped, so a new message gets its full second.
    CancelInvoke("ResetValueOrigin");
    Invoke("ResetValueOrigin", kErrorSeconds);
}

void PageConstructHero::ResetValueOrigin() {
    showError = false;
    if (GameObject* o = textCost.Get())
        if (auto* label = o->GetComponent<platform::Label>()) {
            label->text = valueOriginCost;
            label->color = colorOriginCost;
        }
}

void PageConstructHero::ButtonCoinClick() {
    // Presses are ignored while the message covers the price.
    if (showError) return;
    const auto kind = static_cast<Kind>(tab);
    const gear::Entry* entry = gear::FindEntry(catalogue_, Chosen(kind));
    if (!entry) return;
    switch (gear::BuyOrSelect(kind, *entry)) {
        case gear::Purchase::notEnough:
            ShowMessageError(shop::ShopText("heroNotEnough"));
            PlayClick();
            return;
        case gear::Purchase::selected:
            LoadChoose();
            PlayClick();
            return;
        case gear::Purchase::bought:
            SetLabelText(textCoin, std::to_string(Modules::totalCoin));
            // Redraws first, so the row has its new state before the particles are added to it.
            // LoadChoose leaves catalogue_ alone, so entry can still be used afterwards.
            LoadChoose();
            if (GameObject* content = ListContent(list))
                if (GameObject* row = content->FindPath("Entry" + entry->id))
                    if (GameObject* particles = Modules::parUnlockB.Get())
                        engine().scene().Instantiate(*particles, row);
            ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
            return;
    }
}

void PageConstructHero::ButtonTrialClick() {
    const auto kind = static_cast<Kind>(tab);
    const gear::Entry* entry = gear::FindEntry(catalogue_, Chosen(kind));
    // A refused trial leaves the page as it is and makes no sound.
    if (!entry || !gear::Try(kind, *entry)) return;
    PlayClick();
    LoadChoose();
}

// Undoes what CallStart and ShowTab set up: the music loop, the two vehicle flags and the visible
// root. Callers run it before the next page starts, so the flags of the last tab do not carry
// over.
void PageConstructHero::Leave() {
    ModulesSound::StopAudioClipLoop(&gameObject());
    Modules::useRocket = false;
    Modules::useBoat = false;
    if (GameObject* root = pageRoot.Get()) root->SetActive(false);
}

void PageConstructHero::ButtonPlayClick() {
    PlayClick();
    Leave();
    // Same return as in ButtonGoHomeClick, told apart only by the argument.
    PageMainGame::ReturnFromPage(true);
}

void PageConstructHero::ButtonGoHomeClick() {
    GameObject* root = pageRoot.Get();
    // A hidden root means the page has already been left, so a second call must not return to the
    // main page again.
    if (root && !root->activeInHierarchy()) return;
    PlayClick();
    Leave();
    PageMainGame::ReturnFromPage(false);
}

void PageConstructHero::ButtonRankClick() {
    PlayClick();
    Leave();
    if (GameObject* board = Modules::containAchievement.Get()) {
        // The board is activated before its controller is sent CallStart.
        board->SetActive(true);
        if (GameObject* controller = board->FindPath("MainCamera")) controller->SendMessage("CallStart");
    }
}

void PageConstructHero::FixedUpdate() {
    // One row per fixed step: a catalogue of 8 takes 8 steps, which spreads out the work of
    // building thumbnails.
    if (!listBuilt) AddListEntry();
}

void PageConstructHero::Update() {
    GameObject* root = pageRoot.Get();
    if (!root || !root->activeInHierarchy()) return;
    if (engine().input().KeyDown(platform::Key::Escape)) {
        ButtonGoHomeClick();
        return;
    }
    FollowFocus();
}

void PageConstructHero::FollowFocus() {
    // Keys and gamepads: the list keeps the focused entry in its middle slot, so a move along the
    // list always finds the next entry in view.
    GameObject* content = ListContent(list);
    GameObject* l = list.Get();
    auto* scroll = l ? l->GetComponent<platform::ScrollList>() : nullptr;
    // Before listBuilt some rows are still missing, so a focus search could not cover the whole
    // catalogue.
    if (!content || !scroll || !listBuilt) return;
    int32_t focused = -1;
    for (size_t i = 0; i < catalogue_.size() && focused < 0; ++i)
        if (GameObject* row = content->FindPath("Entry" + catalogue_[i].id))
            if (auto* button = row->GetComponent<platform::Button>(); button && button->focused())
                focused = static_cast<int32_t>(i);
    // Scrolls only when the focus moves, so the offset is not forced back every frame while the
    // same entry keeps it.
    if (focused >= 0 && focused != focusedEntry_) {
        const auto count = static_cast<int32_t>(catalogue_.size());
        // first is the index of the leftmost of three entries in view. With 8 entries, focus on
        // index 4 gives 3 and an offset of -420, index 0 stays at 0, and index 7 is held at 5, or
        // -700. The inner max keeps the upper bound at 0 for lists shorter than three.
        const int32_t first = std::clamp(focused - 1, 0, std::max(count - 3, 0));
        scroll->SetContentOffset(platform::Vec2(-kRowStep * static_cast<float>(first), 0));
    }
    // Becomes -1 when no row has the focus, so coming back to the same entry scrolls to it again.
    focusedEntry_ = focused;
}

void PageConstructHero::RemapRefs(const platform::RemapTable& remap) {
    // A new reference field has to be added to this list, or a remap passes it by; textTabs is a
    // container and gets its own loop.
    for (ObjectRef* r :
         {&pageRoot, &textCoin, &textKey, &textHighScore, &list, &preview, &previewSale, &textName,
          &textDescription, &buttonCoin, &textCost, &buttonTrial, &textTrial, &textPlay})
        *r = remap.Remap(*r);
    for (ObjectRef& r : textTabs) r = remap.Remap(r);
}

}  // namespace zentharo
