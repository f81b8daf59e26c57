/*
 * Runs the purchase of store products from the button to the reward, against a store inside the
 * game whose answer can be set. A ProductButton passes its product id to Purchaser, which gets an
 * answer at once or waits for the confirmation screen; both ways end in Finish. A completed
 * purchase is first written to a stored list of ids and then granted. That list lets RestoreIAP
 * bring back double coins and the starter pack when their flags in Modules are not set. The
 * product rows are copies of a template, filled from Purchaser's product list, so
 * Purchaser::Instance has to exist before they are built.
 */
#include "game/shop/Purchaser.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/flow/PageMainGame.h"
#include "game/flow/PageRefs.h"
#include "game/shop/PageShopItems.h"
#include "game/shop/ShopTexts.h"
#include "game/shop/StarterPackOffer.h"
#include "game/sound/ModulesSound.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;
using platform::ObjectRef;

namespace {

// The stand-in's record of the products bought through it, one id per line.
constexpr const char* kBoughtKey = "FakeStorePurchases";

// Without an engine the line is dropped, so the callers need no check of their own.
void Log(const std::string& line) {
    if (platform::Engine* engine = Modules::engine()) engine->log().Info(line);
}

// The sum is made in 64 bits, so it cannot overflow before it is limited. 2147483600 plus 100
// would pass the 32-bit range and ends at 2147483647. A negative sum ends at 0. The cap must not
// be below 0, as std::clamp needs its bounds in order.
int32_t AddCapped(int32_t value, int64_t add, int32_t cap) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + add, 0, cap));
}

void Flush() {
    if (platform::Engine* engine = Modules::engine()) engine->store().Flush();
}

}  // namespace

// Names must match exactly, in lower case. An unknown name returns false and leaves the previous
// answer in force.
bool FakeStore::SetAnswer(std::string_view name) {
    if (name == "complete")
        answer = FakeStoreAnswer::complete;
    else if (name == "cancel")
        answer = FakeStoreAnswer::cancel;
    else if (name == "fail")
        answer = FakeStoreAnswer::fail;
    else if (name == "ask")
        answer = FakeStoreAnswer::ask;
    else
        return false;
    return true;
}

// One store for the whole program, built on the first call, so an answer set through SetFakeAnswer
// is the one the next purchase meets.
FakeStore& GameFakeStore() {
    static FakeStore store;
    return store;
}

// ---- the store component -----------------------------------------------------------------

std::span<const platform::NamedOp> Purchaser::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(Purchaser, RestorePurchases), ZT_OP(Purchaser, RestoreIAP),
                                            ZT_OP(Purchaser, AddDoubleCoin),
                                            ZT_OP(Purchaser, AddStarterPack)};
    return ops;
}

// The newest component takes over as the instance the buttons and containers use.
void Purchaser::Awake() {
    Instance = this;
}

void Purchaser::OnDestroy() {
    // The check matters when a second Purchaser has already taken over: the end of the older one
    // must not clear the newer one's entry.
    if (Instance == this) Instance = nullptr;
}

bool Purchaser::SetFakeAnswer(const std::string& answer) {
    return GameFakeStore().SetAnswer(answer);
}

// The result points into productIAP, so it must not be kept across a change of that list. With
// duplicate names the first entry wins; the two searches below work the same way.
const ProductIAP* Purchaser::FindByName(const std::string& name) const {
    for (const ProductIAP& p : productIAP)
        if (p.Name == name) return &p;
    return nullptr;
}

const ProductIAP* Purchaser::FindByID(const std::string& id) const {
    for (const ProductIAP& p : productIAP)
        if (p.ID == id) return &p;
    return nullptr;
}

const ProductIAP* Purchaser::FindByType(ModificationType type) const {
    for (const ProductIAP& p : productIAP)
        if (p.Type == type) return &p;
    return nullptr;
}

// An unknown id is logged and refused. Any answer but ask settles the purchase within this call;
// ask leaves the id in pendingID until the confirmation screen calls AnswerPending.
void Purchaser::BuyProductID(const std::string& productId) {
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    const ProductIAP* product = FindByID(productId);
    if (!product) {
        Log("BuyProductID FAIL. Not a product: " + productId);
        return;
    }
    const FakeStoreAnswer answer = GameFakeStore().Request();
    if (answer != FakeStoreAnswer::ask) {
        Finish(*product, answer);
        return;
    }
    MessageStoreConfirm* confirm = MessageStoreConfirm::Find();
    // One purchase can wait at a time. A second request is refused, not queued, so the product on
    // the screen stays the one that will be granted.
    if (!pendingID.empty() || !confirm) {
        Log("BuyProductID FAIL. " +
            std::string(pendingID.empty() ? "No confirmation screen for "
                                          : "Another purchase waits; refused ") +
            productId);
        return;
    }
    // Stored before the screen opens, so an answer finds the id it belongs to. The id is kept and
    // not the pointer, and AnswerPending looks the product up again.
    pendingID = productId;
    confirm->StartShowMessage(*product);
}

// The id is taken out before anything is granted, so a second answer finds it empty and does
// nothing. This also frees the slot for the next purchase.
void Purchaser::AnswerPending(FakeStoreAnswer answer) {
    const std::string id = std::exchange(pendingID, std::string());
    // A waiting purchase cannot be answered by asking again, so ask counts as cancel.
    if (const ProductIAP* product = id.empty() ? nullptr : FindByID(id))
        Finish(*product, answer == FakeStoreAnswer::ask ? FakeStoreAnswer::cancel : answer);
}

// Cancelled and failed purchases are logged and change nothing else.
void Purchaser::Finish(const ProductIAP& product, FakeStoreAnswer answer) {
    const std::string& productId = product.ID;
    switch (answer) {
        case FakeStoreAnswer::cancel:
        case FakeStoreAnswer::ask:
            Log("BuyProductID: " + productId + " cancelled");
            return;
        case FakeStoreAnswer::fail:
            Log("BuyProductID FAIL. The store refused " + productId);
            return;
        case FakeStoreAnswer::complete:
            break;
    }
    Log("BuyProductID: " + productId + " completed");
    // Recorded and flushed before the grant. If the game stops between the two, the id is on the
    // list and RestoreIAP can still grant double coins or the starter pack.
    Record(productId);
    Grant(product);
}

void Purchaser::Grant(const ProductIAP& product) {
    switch (product.Type) {
        case ModificationType::Coin:
            AddCoin(product.Count);
            break;
        case ModificationType::Key:
            AddKey(product.Count);
            break;
        case ModificationType::DoubleCoin:
            AddDoubleCoin();
            break;
        case ModificationType::StarterPack:
            // The pack adds coins, keys and items, so a second grant would pay out again; the flag
            // stops that. Double coins need no such check, because granting them sets the flag to
            // the same value.
            if (Modules::buyStarterPack != 2) AddStarterPack();
            break;
    }
}

// Reads the list from the store at each call and keeps no copy. The text "a\nb\n" gives the ids a
// and b; empty lines are skipped, and without an engine the list is empty.
std::vector<std::string> Purchaser::Bought() const {
    std::vector<std::string> out;
    platform::Engine* engine = Modules::engine();
    if (!engine) return out;
    std::istringstream lines(engine->store().GetString(kBoughtKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Rewrites the full list with the new id at the end. An id already there is not added again, so a
// coin pack bought three times takes one line. An id must not contain a line break, as that
// separates the entries.
void Purchaser::Record(const std::string& id) {
    platform::Engine* engine = Modules::engine();
    if (!engine) return;
    std::vector<std::string> bought = Bought();
    if (std::find(bought.begin(), bought.end(), id) != bought.end()) return;
    bought.push_back(id);
    std::string text;
    for (const std::string& b : bought) text += b + "\n";
    engine->store().SetString(kBoughtKey, text);
    engine->store().Flush();
}

bool Purchaser::Purchased(const std::string& id) const {
    const std::vector<std::string> bought = Bought();
    return std::find(bought.begin(), bought.end(), id) != bought.end();
}

void Purchaser::RestorePurchases() {
    Log("RestorePurchases: " + std::to_string(Bought().size()) + " products bought");
    RestoreIAP();
}

// Can be called repeatedly: once a flag is 2, its check returns before granting anything.
void Purchaser::RestoreIAP() {
    CheckRestoreDoubleCoins();
    CheckRestoreStarterPack();
}

void Purchaser::CheckRestoreDoubleCoins() {
    if (Modules::buyDoubleCoins == 2) return;
    // Needs both a product of this type in the list and its id among the bought ones.
    if (const ProductIAP* p = FindByType(ModificationType::DoubleCoin); p && Purchased(p->ID))
        AddDoubleCoin();
}

void Purchaser::CheckRestoreStarterPack() {
    if (Modules::buyStarterPack == 2) return;
    if (const ProductIAP* p = FindByType(ModificationType::StarterPack); p && Purchased(p->ID))
        AddStarterPack();
}

// The balance is changed, saved and flushed before the sound and the label, so the display follows
// the stored state.
void Purchaser::AddCoin(int32_t quantity) {
    Log("Granted " + std::to_string(quantity) + " coins");
    Modules::totalCoin = AddCapped(Modules::totalCoin, quantity, INT32_MAX);
    Modules::SaveCoin();
    Flush();
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
    if (PageShopItems* shop = PageShopItems::FindShown()) shop->UpdateCoins();
}

void Purchaser::AddKey(int32_t quantity) {
    Log("Granted " + std::to_string(quantity) + " keys");
    Modules::totalKey = AddCapped(Modules::totalKey, quantity, INT32_MAX);
    Modules::SaveKey();
    Flush();
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
    if (PageShopItems* shop = PageShopItems::FindShown()) shop->UpdateKeys();
    // Keys are also shown on the main page, which is redrawn if it is active.
    if (PageMainGame* page = PageMainGame::Find(); page && page->gameObject().activeInHierarchy())
        page->UpdateKeys();
}

void Purchaser::AddDoubleCoin() {
    Log("Granted double coins");
    Modules::buyDoubleCoins = 2;
    Modules::SaveBuyDoubleCoin();
    Flush();
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
    // Hides the offer that was just bought, and the offer area as well if the starter pack is
    // bought too.
    if (PageShopItems* shop = PageShopItems::FindShown()) shop->UpdateItemSupport();
}

// Does not check the flag itself, so callers have to do it, as Grant and CheckRestoreStarterPack
// do. The parts are saved one by one and flushed together at the end.
void Purchaser::AddStarterPack() {
    Log("Granted the starter pack");
    Modules::buyStarterPack = 2;
    Modules::SaveBuyStarterPack();
    Modules::totalCoin = AddCapped(Modules::totalCoin, 100000, INT32_MAX);
    Modules::SaveCoin();
    Modules::totalKey = AddCapped(Modules::totalKey, 25, INT32_MAX);
    Modules::SaveKey();
    // Items stop at their own caps, while coins and keys may grow to the largest 32-bit number.
    // With 5 hoverboards and a cap of 20, the 25 added give 20 and not 30.
    Modules::totalSkis = AddCapped(Modules::totalSkis, 25, Modules::maxHoverboard);
    Modules::SaveSkis();
    Modules::totalScoreBooster = AddCapped(Modules::totalScoreBooster, 7, Modules::maxScorebooster);
    Modules::SaveScoreBooster();
    // The character may already be owned, and the search keeps its code from entering the list
    // twice.
    if (std::find(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "003") ==
        Modules::listHeroUnlock.end()) {
        Modules::listHeroUnlock.push_back("003");
        Modules::SaveListHeroUnlock();
    }
    Flush();
    ModulesSound::PlayAudioClipFree(Modules::audioBuyCoin, false);
    if (PageShopItems* shop = PageShopItems::FindShown()) {
        shop->UpdateItemSupport();
        shop->UpdateBuyStarterPack();
    } else {
        // With the shop not shown there are no shop labels to redraw, so the offer is closed
        // instead.
        CloseStarterPackOffer();
    }
}

// ---- product buttons ---------------------------------------------------------------------

std::span<const platform::NamedOp> ProductButton::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(ProductButton, OnClick), ZT_OP(ProductButton, ReloadCost)};
    return ops;
}

// Paths are relative to the button's own object, so a copied row gets its own labels and not the
// template's. The names have to match the children in the layout.
void BindProductButton(ProductButton& button) {
    GameObject& o = button.gameObject();
    button.title = o.FindPath("Title");
    button.total = o.FindPath("Total");
    button.description = o.FindPath("Description");
    button.price = o.FindPath("PanelBuy/Price");
    button.textButton = o.FindPath("PanelBuy/TextButton");
    button.image = o.FindPath("Image");
    button.iconSale = o.FindPath("IconSale");
}

// For coins and keys the count stands between a leading and a closing text. The button and the
// confirmation screen both use this, so they describe a product alike.
std::string ProductDescription(const ProductIAP& product) {
    switch (product.Type) {
        case ModificationType::Coin:
            return shop::ShopText("shopStartPurchase") + " " + std::to_string(product.Count) + " " +
                   shop::ShopText("shopEndCoinPurchase");
        case ModificationType::Key:
            return shop::ShopText("shopStartPurchase") + " " + std::to_string(product.Count) + " " +
                   shop::ShopText("shopEndKeysPurchase");
        case ModificationType::DoubleCoin:
            return shop::ShopText("shopDoubleCoin");
        case ModificationType::StarterPack:
            return shop::ShopText("shopStarterPack");
    }
    return {};
}

// Returns false without changing anything when there is no Purchaser or no product of that name.
// Otherwise it reads every text again, which is how the repeated ReloadCost picks up another
// language.
bool ProductButton::UpdateData(const std::string& productName) {
    Purchaser* store = Purchaser::Instance;
    if (!store) return false;
    const ProductIAP* product = store->FindByName(productName);
    if (!product) return false;
    Name = productName;
    SetLabelText(textButton, shop::ShopText("shopButtonBuy"));
    SetLabelText(title, shop::ShopCatalogueText("shopPackage", product->indexTitle));
    SetLabelText(total, shop::ShopText("shopUseRight"));
    const std::string text = ProductDescription(*product);
    SetLabelText(description, text);
    if (GameObject* o = image.Get())
        if (auto* picture = o->GetComponent<platform::Picture>(); picture && !product->Image.empty())
            picture->sprite = product->Image;
    if (GameObject* o = iconSale.Get())
        if (auto* picture = o->GetComponent<platform::Picture>()) {
            picture->sprite = product->iconSale;
            // A product without a sale icon makes the picture fully transparent instead of
            // switching its object off, so a later update can show an icon again.
            picture->color.w = product->iconSale.empty() ? 0.0f : 1.0f;
        }
    productID = product->ID;
    return true;
}

// Passes the button's own Name, so UpdateData assigns the string to itself, which std::string
// allows.
void ProductButton::ReloadCost() {
    UpdateData(Name);
}

void ProductButton::OnEnable() {
    ReloadCost();
    // Language changes reach the button within a second.
    InvokeRepeating("ReloadCost", 1, 1);
}

void ProductButton::OnDisable() {
    // Ends the repetition started in OnEnable, so a hidden button does no work and showing it
    // again does not start a second one beside the first.
    CancelInvoke("ReloadCost");
}

void ProductButton::OnClick() {
    // productID stays empty until UpdateData has found the product, so a tap before that is
    // ignored.
    if (productID.empty() || !Purchaser::Instance) return;
    Purchaser::Instance->BuyProductID(productID);
}

void ProductButton::RemapRefs(const platform::RemapTable& remap) {
    for (ObjectRef* r : {&title, &total, &description, &price, &textButton, &image, &iconSale})
        *r = remap.Remap(*r);
}

// ---- containers --------------------------------------------------------------------------

void InitializePurchaserButton::Start() {
    CreateButton();
}

// Builds a row for each product of this container's Type. Each call adds a new set and removes
// none, so Start is the one place here that calls it. Without a template or a Purchaser it returns
// and leaves the template as it is.
void InitializePurchaserButton::CreateButton() {
    GameObject* original = itemButton.Get();
    Purchaser* store = Purchaser::Instance;
    if (!original || !store) return;
    int row = 0;
    for (const ProductIAP& product : store->productIAP) {
        if (product.Type != Type) continue;
        GameObject* copy = engine().scene().Instantiate(*original, &gameObject(), false);
        copy->SetName(product.Name);
        copy->SetActive(true);
        // row counts the products that match, not the position in the list, so skipped types leave
        // no gaps. With a rowStep of 100 the third row sits 200 below the template.
        if (auto* rect = copy->GetComponent<platform::UiRect>())
            rect->position.y -= rowStep * static_cast<float>(row);
        auto* button = copy->GetComponent<ProductButton>();
        if (!button) button = copy->AddComponent<ProductButton>();
        // The refs must be bound before UpdateData, which writes through them.
        BindProductButton(*button);
        button->UpdateData(product.Name);
        if (auto* tap = copy->GetComponent<platform::Button>()) {
            ObjectRef self(copy);
            // Clears what the copy may have brought along, so one tap starts one purchase. The
            // handler holds an ObjectRef and not a pointer, and looks the row up again at each
            // tap.
            tap->onClick.clear();
            tap->onClick.push_back([self] {
                if (GameObject* o = self.Get())
                    if (auto* b = o->GetComponent<ProductButton>()) b->OnClick();
            });
        }
        ++row;
    }
    // Hidden last, once the copies are made, so that the template does not show as an extra row.
    original->SetActive(false);
}

void InitializePurchaserButton::RemapRefs(const platform::RemapTable& remap) {
    itemButton = remap.Remap(itemButton);
}

// ---- the stand-in's confirmation screen ----------------------------------------------------

std::span<const platform::NamedOp> MessageStoreConfirm::NamedOps() const {
    static const platform::NamedOp ops[] = {ZT_OP(MessageStoreConfirm, ButtonComplete),
                                            ZT_OP(MessageStoreConfirm, ButtonCancel),
                                            ZT_OP(MessageStoreConfirm, ButtonFail)};
    return ops;
}

// Fills the labels before the page is switched on, so the previous product is not seen.
void MessageStoreConfirm::StartShowMessage(const ProductIAP& product) {
    SetLabelText(textProduct, shop::ShopCatalogueText("shopPackage", product.indexTitle));
    SetLabelText(textDescription, ProductDescription(product));
    if (GameObject* root = pageRoot.Get()) root->SetActive(true);
}

// A screen that is already closed ignores further answers, so a double tap counts once. It is
// hidden before the answer goes to Purchaser, where the grant may redraw other pages.
void MessageStoreConfirm::End(FakeStoreAnswer answer) {
    GameObject* root = pageRoot.Get();
    if (!root || !root->activeSelf()) return;
    root->SetActive(false);
    ModulesSound::PlayAudioClipFree(Modules::audioButton, false);
    if (Purchaser* store = Purchaser::Instance) store->AnswerPending(answer);
}

// Returns null if the engine, the object or the component is missing; BuyProductID then refuses
// the purchase and logs it.
MessageStoreConfirm* MessageStoreConfirm::Find() {
    platform::Engine* engine = Modules::engine();
    GameObject* camera = engine ? engine->scene().FindPath("StoreConfirm/MainCamera") : nullptr;
    return camera ? camera->GetComponent<MessageStoreConfirm>() : nullptr;
}

void MessageStoreConfirm::RemapRefs(const platform::RemapTable& remap) {
    pageRoot = remap.Remap(pageRoot);
    textProduct = remap.Remap(textProduct);
    textDescription = remap.Remap(textDescription);
}

}  // namespace zentharo
