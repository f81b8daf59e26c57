#pragma once
// PageShopItems: the item shop. "BUY ITEMS" sells the consumables for coins (hoverboards, mystery
// boxes opened at once on the box page, head starts, score boosters, wheel spins); the upgrades
// tab raises the level of the eight power-ups, each level making it last longer in a run; the
// store area offers the store's products (double coins, the starter pack, coin and key packs),
// and hides the bought ones. A refusal ("Not enough DIAMOND", "Maximum number", "Maximum level")
// shows for 1 s in red and changes nothing. Prices are numbers held by the controls (configured,
// or from the level); the labels only show them.
//
// Its layout is content/ui/page_shop_items.json; it sits on its page's "MainCamera" and is opened
// by the menu's shop control (CallStart).
#include <span>
#include <string>

#include "game/shop/ShopRules.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

// The count a consumable code keeps (coins, keys, hoverboards, ...) and its cap (0: none).
int32_t* ItemCounter(shop::ItemCode code);
int32_t ItemCap(shop::ItemCode code);

// A consumable's row: its buy control, the note under it and its configured price.
class ButtonBuyItem : public platform::BehaviourT<ButtonBuyItem> {
  public:
    ZT_REFLECT(ButtonBuyItem, ZT_FIELD(codeItem), ZT_FIELD(price), ZT_READ(showingError),
               ZT_CALL(ButtonClick), ZT_CALL(ReturnValueTotal))
    int32_t codeItem = 2;
    int32_t price = 0;
    platform::ObjectRef textNote, textCost;
    bool showingError = false;

    void ButtonClick();
    // The note back to "Total: n" (or "Use right after purchase" for the box) in its colour.
    void ReturnValueTotal();
    void Start() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void ShowError(const std::string& text);
};

// An upgrade's row: its level bar, price and note; the price comes from the level.
class ButtonUpgradesItem : public platform::BehaviourT<ButtonUpgradesItem> {
  public:
    ZT_REFLECT(ButtonUpgradesItem, ZT_FIELD(codeItem), ZT_READ(price), ZT_FIELD(maxCost),
               ZT_READ(showingError), ZT_CALL(ButtonClick), ZT_CALL(LoadDataNow), ZT_CALL(ReturnValueTotal))
    int32_t codeItem = 0;
    int32_t price = 0;
    int32_t maxCost = shop::kUpgradeMaxCost;
    platform::ObjectRef progressBox, textCost, textNote;
    bool showingError = false;

    // The price and the bar of the current level.
    void LoadDataNow();
    void ButtonClick();
    void ShowError(const std::string& text);
    void ReturnValueTotal();
    void Start() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

// The upgrade level field of a code (0..7), or null.
int32_t* UpgradeLevel(int32_t code);
void SaveUpgradeLevel(int32_t code);

class PageShopItems : public platform::BehaviourT<PageShopItems> {
  public:
    ZT_REFLECT(PageShopItems, ZT_READ(tab), ZT_CALL(CallStart), ZT_CALL(ButtonBuyItemClick),
               ZT_CALL(ButtonUpgradesClick), ZT_CALL(ButtonStoreClick), ZT_CALL(ButtonGoHomeClick),
               ZT_CALL(ButtonPlayClick), ZT_CALL(ButtonRankClick), ZT_CALL(UpdateCoins), ZT_CALL(UpdateKeys),
               ZT_CALL(UpdateItemSupport), ZT_CALL(UpdateBuyStarterPack))

    platform::ObjectRef pageRoot, textCoin, textKey, panelBuyItems, panelUpgrades, panelStore, offerArea,
        offerDoubleCoin, offerStarterPack, textTabBuy, textTabUpgrades;
    int32_t tab = 0;  // 0 the consumables, 1 the upgrades, 2 the store's products

    void CallStart();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonStoreClick();
    void ButtonGoHomeClick();
    void ButtonPlayClick();
    void ButtonRankClick();
    void UpdateCoins();
    void UpdateKeys();
    // Coins, keys and the score boosters' total label.
    void UpdateBuyStarterPack();
    // Hides the bought offers, and the whole area when both are bought.
    void UpdateItemSupport();
    // Every "Total:" label of the consumables.
    void RefreshTotals();

    // The shown shop page, or null.
    static PageShopItems* FindShown();

    void Update() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void ShowTab(int32_t shown, bool sound);
    void Leave();
};

}  // namespace zentharo
