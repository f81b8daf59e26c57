/*
 * Attaches the shop's behaviours to UI trees that are already built: each function adds the
 * components, binds their object references by path and wires the controls to operations given by
 * name. Page and confirmation behaviours sit on the camera object and keep the holder as their
 * page root, while the buy dialogs and the starter pack offer sit on their own UI object. Prices
 * and products are read from GameShopCatalogue at the time of attaching, so the catalogue has to
 * be filled first. The dialogs also link themselves to the main game page if it can be found then.
 */
#include "game/shop/ShopPages.h"

#include "game/flow/PageMainGame.h"
#include "game/shop/ButtonDownItem.h"
#include "game/shop/ItemBuyButtons.h"
#include "game/shop/PageConstructHero.h"
#include "game/shop/PageShopItems.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/StarterPackOffer.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace zentharo {

using platform::GameObject;

namespace {

// The main page's resume count and its count effect, shared with the pause dialog.
void BindResume(BuyMoreParts& parts) {
    // These two objects belong to the main page's tree, so they are looked up from its root and
    // not through the dialog's binder. Without a main page both references keep their starting
    // value.
    PageMainGame* page = PageMainGame::Find();
    GameObject* root = page ? page->uiRoot.Get() : nullptr;
    if (!root) return;
    parts.countTimeResume = root->FindPath("Dialogs/CountTime");
    parts.effectCount = root->FindPath("Templates/EffectCount");
}

// The score and hover dialogs share this layout and differ in the path of the owned count, which
// is why it is passed in.
void BindParts(platform::UiBinder& bind, BuyMoreParts& parts, const char* countPath) {
    bind.Bind("Box/ButtonBuy", parts.buttonBuy);
    bind.Bind("Box/ButtonBuy/TextBuy", parts.textBuy);
    bind.Bind("Box/ButtonCancel/TextCancel", parts.textCancel);
    bind.Bind(countPath, parts.totalCount);
    bind.Bind("Box/TotalCoins", parts.totalCoins);
    bind.Bind("Box/PlayCoins", parts.playCoins);
    BindResume(parts);
}

}  // namespace

void AttachItemBuyButton(GameObject& ui) {
    ItemBuyButtons::Instance().buttonTemplate = &ui;
}

// The dialog is registered twice: with ItemBuyButtons and with the main page. The second link is
// made only if the page exists by now, so attach the main page before this dialog.
void AttachBuyScoreDialog(GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageBuyScoreMore>();
    BindParts(bind, dialog->parts, "Box/TotalScore");
    bind.Wire("Box/ButtonBuy", "ButtonBuy", &ui);
    bind.Wire("Box/ButtonCancel", "ButtonCancel", &ui);
    ItemBuyButtons::Instance().dialogScore = &ui;
    if (PageMainGame* page = PageMainGame::Find()) page->mesBuyScoreMore = &ui;
}

void AttachBuyHoverDialog(GameObject& ui, platform::UiBinder& bind) {
    auto* dialog = ui.AddComponent<MessageBuyHoverMore>();
    BindParts(bind, dialog->parts, "Box/TotalSkis");
    // Only the hover dialog has this icon, so it is bound here and not in BindParts.
    bind.Bind("Box/IconHover", dialog->parts.iconHover);
    bind.Wire("Box/ButtonBuy", "ButtonBuy", &ui);
    bind.Wire("Box/ButtonCancel", "ButtonCancel", &ui);
    ItemBuyButtons::Instance().dialogHover = &ui;
    if (PageMainGame* page = PageMainGame::Find()) page->mesBuyHoverMore = &ui;
}

void AttachShopItemsPage(platform::Engine& engine, platform::UiBinder& bind, GameObject* holder,
                         GameObject* camera) {
    if (!camera) return;
    // One store serves the whole game, so an existing Purchaser is kept together with its list.
    // The products are copied into a new one; a later change to the catalogue does not reach that
    // copy.
    if (!Purchaser::Instance) {
        auto* store = engine.scene().CreateObject("Purchaser")->AddComponent<Purchaser>();
        store->productIAP = GameShopCatalogue().products;
    }
    auto* page = camera->AddComponent<PageShopItems>();
    page->pageRoot = holder;
    Modules::containShopItem = holder;
    bind.Bind("Wallet/TextCoin", page->textCoin);
    bind.Bind("Wallet/TextKey", page->textKey);
    bind.Bind("Tabs/ButtonBuyItems/Text", page->textTabBuy);
    bind.Bind("Tabs/ButtonUpgrades/Text", page->textTabUpgrades);
    bind.Bind("PanelBuyItems", page->panelBuyItems);
    bind.Bind("PanelUpgrades", page->panelUpgrades);
    bind.Bind("PanelStore", page->panelStore);
    bind.Bind("PanelStore/OfferArea", page->offerArea);
    bind.Bind("PanelStore/OfferArea/OfferDoubleCoin", page->offerDoubleCoin);
    bind.Bind("PanelStore/OfferArea/OfferStarterPack", page->offerStarterPack);
    // The second argument names an operation of the component on the target object. It is plain
    // text, so renaming a handler means changing it here as well.
    bind.Wire("Tabs/ButtonBuyItems", "ButtonBuyItemClick", camera);
    bind.Wire("Tabs/ButtonUpgrades", "ButtonUpgradesClick", camera);
    bind.Wire("Tabs/ButtonStore", "ButtonStoreClick", camera);
    bind.Wire("ButtonHome", "ButtonGoHomeClick", camera);
    bind.Wire("ButtonRun", "ButtonPlayClick", camera);
    bind.Wire("ButtonRank", "ButtonRankClick", camera);
    // The consumables: the price each control holds comes from the catalogue.
    for (int32_t code = 2; code <= 6; ++code) {
        const std::string row = "PanelBuyItems/Item" + std::to_string(code);
        GameObject* control = bind.Find(row + "/ButtonBuy");
        if (!control) continue;
        auto* item = control->AddComponent<ButtonBuyItem>();
        item->codeItem = code;
        const auto& prices = GameShopCatalogue().itemPrices;
        // A code the catalogue does not price keeps the price the component starts with.
        if (const auto it = prices.find(code); it != prices.end()) item->price = it->second;
        bind.Bind(row + "/TextNote", item->textNote);
        bind.Bind(row + "/ButtonBuy/TextCost", item->textCost);
        bind.Wire(row + "/ButtonBuy", "ButtonClick", control);
        // A tap on the entry's icon opens it on its detail, like an accordion.
        if (GameObject* entry = bind.Find(row)) {
            auto* accordion = entry->AddComponent<ButtonDownItem>();
            // The height the entry has at this moment becomes the accordion's minimum, so the row
            // must already have its closed size.
            if (const auto* rect = entry->GetComponent<platform::UiRect>())
                accordion->minHeight = rect->size.y;
            bind.Bind(row + "/Detail", accordion->detail);
            bind.Wire(row + "/Icon", "ButtonClick", entry);
        }
    }
    // Upgrade codes run from 0 to 7 and are counted apart from the consumables: code 2 here is
    // Upgrade2, not Item2. No price is set from the catalogue for them.
    for (int32_t code = 0; code < 8; ++code) {
        const std::string row = "PanelUpgrades/Upgrade" + std::to_string(code);
        GameObject* control = bind.Find(row + "/ButtonUpgrade");
        if (!control) continue;
        auto* upgrade = control->AddComponent<ButtonUpgradesItem>();
        upgrade->codeItem = code;
        bind.Bind(row + "/ProgressBox", upgrade->progressBox);
        bind.Bind(row + "/TextNote", upgrade->textNote);
        bind.Bind(row + "/ButtonUpgrade/TextCost", upgrade->textCost);
        bind.Wire(row + "/ButtonUpgrade", "ButtonClick", control);
    }
    // The store's offers and its two product lists.
    const std::pair<const char*, ModificationType> offers[] = {
        {"PanelStore/OfferArea/OfferDoubleCoin", ModificationType::DoubleCoin},
        {"PanelStore/OfferArea/OfferStarterPack", ModificationType::StarterPack}};
    // Each offer shows the first product of its type in list order, so a second StarterPack entry
    // would not appear here. With no such product the button's Name stays empty.
    for (const auto& [path, type] : offers) {
        GameObject* offer = bind.Find(path);
        if (!offer) continue;
        auto* button = offer->AddComponent<ProductButton>();
        BindProductButton(*button);
        for (const ProductIAP& p : GameShopCatalogue().products)
            if (p.Type == type) {
                button->Name = p.Name;
                break;
            }
        bind.Wire(path, "OnClick", offer);
    }
    const std::pair<const char*, ModificationType> lists[] = {
        {"PanelStore/CoinPacks", ModificationType::Coin}, {"PanelStore/KeyPacks", ModificationType::Key}};
    // Only the type and the template are set here; the container makes its own product buttons
    // from them. A list that is missing from the layout is left out without affecting the other.
    for (const auto& [path, type] : lists) {
        GameObject* list = bind.Find(path);
        if (!list) continue;
        auto* container = list->AddComponent<InitializePurchaserButton>();
        container->Type = type;
        bind.Bind(std::string(path) + "/ItemButton", container->itemButton);
    }
}

void AttachConstructHeroPage(platform::UiBinder& bind, GameObject* holder, GameObject* camera) {
    if (!camera) return;
    auto* page = camera->AddComponent<PageConstructHero>();
    page->pageRoot = holder;
    Modules::containHeroConstruct = holder;
    // Each path is paired with the address of the page's reference, so one loop can fill them all.
    // The textTabs indexes follow the tab order: 0 hero, 1 skis, 2 jetpack, 3 boat.
    const std::pair<const char*, platform::ObjectRef*> refs[] = {
        {"Wallet/TextCoin", &page->textCoin},
        {"Wallet/TextKey", &page->textKey},
        {"Wallet/TextHighScore", &page->textHighScore},
        {"List", &page->list},
        {"Preview", &page->preview},
        {"Preview/PreviewSale", &page->previewSale},
        {"TextName", &page->textName},
        {"TextDescription", &page->textDescription},
        {"ButtonCoin", &page->buttonCoin},
        {"ButtonCoin/TextCost", &page->textCost},
        {"ButtonTrial", &page->buttonTrial},
        {"ButtonTrial/Text", &page->textTrial},
        {"ButtonRun/Text", &page->textPlay},
        {"Tabs/ButtonHero/Text", &page->textTabs[0]},
        {"Tabs/ButtonSkis/Text", &page->textTabs[1]},
        {"Tabs/ButtonJetpack/Text", &page->textTabs[2]},
        {"Tabs/ButtonBoat/Text", &page->textTabs[3]},
    };
    for (const auto& [path, ref] : refs) bind.Bind(path, *ref);
    const std::pair<const char*, const char*> controls[] = {{"Tabs/ButtonHero", "ButtonBuyHeroClick"},
                                                            {"Tabs/ButtonSkis", "ButtonBuySkisClick"},
                                                            {"Tabs/ButtonJetpack", "ButtonBuyJetpackClick"},
                                                            {"Tabs/ButtonBoat", "ButtonBuyBoatClick"},
                                                            {"ButtonCoin", "ButtonCoinClick"},
                                                            {"ButtonTrial", "ButtonTrialClick"},
                                                            {"ButtonHome", "ButtonGoHomeClick"},
                                                            {"ButtonRank", "ButtonRankClick"},
                                                            {"ButtonRun", "ButtonPlayClick"}};
    // The page component is on the camera, so that is the target for all of these controls, not
    // the holder that contains them.
    for (const auto& [path, op] : controls) bind.Wire(path, op, camera);
}

void AttachStarterPackOffer(GameObject& ui, platform::UiBinder& bind) {
    auto* offer = ui.AddComponent<MessageBuyStarterPack>();
    bind.Bind("Box/ButtonCancel/TextCancel", offer->textCancel);
    bind.Bind("Box/IconSkis", offer->iconSkis);
    bind.Wire("Box/ButtonCancel", "ButtonCancel", &ui);
    // The purchase button is its own ProductButton, so its tap goes to `pack`, while cancel goes
    // to the dialog on `ui`. It takes the first StarterPack product, the same choice as the store
    // page's offer. The dialog is registered below even when the layout has no such button.
    if (GameObject* pack = bind.Find("Box/ButtonStarterPack")) {
        auto* button = pack->AddComponent<ProductButton>();
        BindProductButton(*button);
        for (const ProductIAP& p : GameShopCatalogue().products)
            if (p.Type == ModificationType::StarterPack) {
                button->Name = p.Name;
                break;
            }
        bind.Wire("Box/ButtonStarterPack", "OnClick", pack);
    }
    RegisterStarterPackOffer(&ui);
}

// MessageStoreConfirm::Find looks for the screen on "StoreConfirm/MainCamera", so `camera` has to
// be that object. Without a camera nothing is attached. The three buttons lead to the three ways a
// waiting request can end.
void AttachStoreConfirm(platform::UiBinder& bind, GameObject* holder, GameObject* camera) {
    if (!camera) return;
    auto* dialog = camera->AddComponent<MessageStoreConfirm>();
    dialog->pageRoot = holder;
    bind.Bind("Box/TextProduct", dialog->textProduct);
    bind.Bind("Box/TextDescription", dialog->textDescription);
    bind.Wire("Box/ButtonComplete", "ButtonComplete", camera);
    bind.Wire("Box/ButtonCancel", "ButtonCancel", camera);
    bind.Wire("Box/ButtonFail", "ButtonFail", camera);
}

}  // namespace zentharo
