// The store's products on the local stand-in store: completed, cancelled and failed requests
// per kind, the starter pack granted once and never at start, restoring by kind, a container
// filled with its kind in list order, and the product texts and sale badge.
#include <gtest/gtest.h>

#include "game/shop/Purchaser.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Every test starts with a store that completes requests and has no purchases on record; tests
// that need another answer set it themselves.
class StoreProducts : public ShopTest {
  protected:
    StoreProducts() {
        GameFakeStore().answer = FakeStoreAnswer::complete;
        engine().store().DeleteKey("FakeStorePurchases");
    }
    ~StoreProducts() override { GameFakeStore().answer = FakeStoreAnswer::complete; }
    // Hides the base fixture's Store(key), which reads a saved string; inside this class the name
    // means the purchaser.
    Purchaser& Store() { return *Purchaser::Instance; }
    // The product list must hold a product of the asked kind, since the result is dereferenced
    // directly.
    const ProductIAP& Product(ModificationType type) { return *Store().FindByType(type); }
    // The defaulted comparison covers all six fields, so one check catches a grant that touches a
    // balance it shouldn't. Values given in braces follow this field order.
    struct Wallet {
        int32_t coins, keys, boards, boosters, doubleCoins, starter;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet Now() {
        return {Modules::totalCoin,         Modules::totalKey,       Modules::totalSkis,
                Modules::totalScoreBooster, Modules::buyDoubleCoins, Modules::buyStarterPack};
    }
};

TEST_F(StoreProducts, NothingIsGrantedWhenTheStoreStarts) {
    ASSERT_NE(Purchaser::Instance, nullptr);
    EXPECT_TRUE(Store().IsInitialized());
    // The purchase flags hold 1 while the product isn't bought and 2 once it is.
    EXPECT_EQ(Modules::buyStarterPack, 1);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalKey, 0);
}

TEST_F(StoreProducts, ARequestGrantsOnlyWhenItCompletes) {
    struct Case {
        ModificationType type;
        FakeStoreAnswer answer;
    };
    for (ModificationType type : {ModificationType::Coin, ModificationType::Key, ModificationType::DoubleCoin,
                                  ModificationType::StarterPack})
        for (FakeStoreAnswer answer :
             {FakeStoreAnswer::cancel, FakeStoreAnswer::fail, FakeStoreAnswer::complete}) {
            // Each round starts from the same small balances, so a grant from the round before
            // can't hide in the sums. Balances other than 0 also tell adding from overwriting.
            Modules::totalCoin = 10;
            Modules::totalKey = 1;
            Modules::totalSkis = Modules::totalScoreBooster = 0;
            Modules::buyDoubleCoins = Modules::buyStarterPack = 1;
            Modules::listHeroUnlock = {"001"};
            const Wallet before = Now();
            GameFakeStore().answer = answer;
            const ProductIAP& p = Product(type);
            Store().BuyProductID(p.ID);
            const std::string what = p.Name + " " + std::to_string(static_cast<int>(answer));
            // A cancelled or failed request must leave no trace in the balances or in the store's
            // own record.
            if (answer != FakeStoreAnswer::complete) {
                EXPECT_EQ(Now(), before) << what;
                EXPECT_FALSE(Store().Purchased(p.ID)) << what;
                continue;
            }
            EXPECT_TRUE(Store().Purchased(p.ID)) << what;
            switch (type) {
                case ModificationType::Coin:
                    EXPECT_EQ(Modules::totalCoin, 10 + p.Count) << what;
                    break;
                case ModificationType::Key:
                    EXPECT_EQ(Modules::totalKey, 1 + p.Count) << what;
                    break;
                case ModificationType::DoubleCoin:
                    EXPECT_EQ(Modules::buyDoubleCoins, 2) << what;
                    break;
                case ModificationType::StarterPack:
                    // From the balances set above: 10 + 100000 coins, 1 + 25 keys, 25 boards and 7
                    // boosters. The double coins flag stays at 1, because the pack doesn't include
                    // that product, and the starter flag turns to 2.
                    EXPECT_EQ(Now(), (Wallet{100010, 26, 25, 7, 1, 2})) << what;
                    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
                    break;
            }
            // Removes the completed purchase, so the next kind's cancelled request begins with an
            // empty record.
            engine().store().DeleteKey("FakeStorePurchases");
        }
}

TEST_F(StoreProducts, TheConfirmationScreenEndsARequestByThePlayersChoice) {
    struct Case {
        const char* button;
        bool granted;
    };
    const Case cases[] = {{"ButtonComplete", true}, {"ButtonCancel", false}, {"ButtonFail", false}};
    GameObject* screen = engine().scene().FindPath("StoreConfirm");
    ASSERT_NE(screen, nullptr);
    const ProductIAP& pack = Product(ModificationType::Coin);
    for (const Case& c : cases) {
        // The record is emptied for each button; otherwise the purchase completed in the first
        // round would still count as purchased when cancel and fail are checked.
        engine().store().DeleteKey("FakeStorePurchases");
        GameFakeStore().answer = FakeStoreAnswer::ask;
        Modules::totalCoin = 10;
        Store().BuyProductID(pack.ID);
        Tick(1);
        EXPECT_EQ(Modules::totalCoin, 10) << c.button << ": nothing before the choice";
        // pendingID holds the product from the request until the player's choice, and is empty
        // again afterwards.
        EXPECT_EQ(Store().pendingID, pack.ID);
        ASSERT_TRUE(screen->activeSelf()) << c.button;
        platform::GameObject* box = screen->FindPath("StoreConfirm/Box");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->FindPath("TextProduct")->GetComponent<platform::Label>()->text, "SMALL PACKAGE");
        EXPECT_EQ(box->FindPath("TextDescription")->GetComponent<platform::Label>()->text,
                  "You will have " + std::to_string(pack.Count) + " diamonds right after the purchase.");
        // A second request while one waits is refused.
        Store().BuyProductID(pack.ID);
        // Two requests were made but one click has to settle everything: the screen closes and
        // nothing stays pending.
        ASSERT_TRUE(box->FindPath(c.button)->GetComponent<platform::Button>()->Click()) << c.button;
        Tick(1);
        EXPECT_FALSE(screen->activeSelf()) << c.button;
        EXPECT_TRUE(Store().pendingID.empty());
        // Exactly one pack's count is added after ButtonComplete, which also proves that the
        // second request was not queued behind the first.
        EXPECT_EQ(Modules::totalCoin, c.granted ? 10 + pack.Count : 10) << c.button;
        EXPECT_EQ(Store().Purchased(pack.ID), c.granted) << c.button;
    }
}

TEST_F(StoreProducts, TheStarterPackIsGrantedOnceAndStopsAtTheCaps) {
    // Both balances start so near the cap that the pack would overrun it: 9990 + 25 = 10015 boards
    // and 9995 + 7 = 10002 boosters, each held at 9999.
    Modules::totalSkis = 9990;
    Modules::totalScoreBooster = 9995;
    Modules::listHeroUnlock = {"001", "003"};
    Store().BuyProductID(Product(ModificationType::StarterPack).ID);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(Modules::totalScoreBooster, 9999);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"})) << "\"003\" once";
    EXPECT_EQ(Modules::buyStarterPack, 2);
    // Taken after the first grant, so any coins added by the second request would show.
    const int32_t coins = Modules::totalCoin;
    Store().BuyProductID(Product(ModificationType::StarterPack).ID);
    EXPECT_EQ(Modules::totalCoin, coins) << "bought already: nothing more";
}

TEST_F(StoreProducts, RestoreFindsTheProductsByKind) {
    Store().BuyProductID(Product(ModificationType::DoubleCoin).ID);
    Store().BuyProductID(Product(ModificationType::StarterPack).ID);
    Store().BuyProductID(Product(ModificationType::Coin).ID);
    // A new device: the flags lost, the store's record kept. The list's order is not what finds them.
    Modules::buyDoubleCoins = Modules::buyStarterPack = 1;
    // Reversing changes every product's position except a middle one, so a restore that relied on
    // fixed indexes would pick the wrong products. The same call at the end puts the order back.
    std::reverse(Store().productIAP.begin(), Store().productIAP.end());
    const int32_t coins = Modules::totalCoin;
    Store().RestorePurchases();
    EXPECT_EQ(Modules::buyDoubleCoins, 2);
    EXPECT_EQ(Modules::buyStarterPack, 2);
    // Restoring the pack grants its contents again, 100000 coins included. The coin pack is on the
    // store's record too, but its count must not be paid a second time.
    EXPECT_EQ(Modules::totalCoin, coins + 100000) << "the pack again, the coin pack not";
    std::reverse(Store().productIAP.begin(), Store().productIAP.end());
}

TEST_F(StoreProducts, AContainerShowsItsKindInListOrderWithItsTexts) {
    // A full copy, since the test overwrites the purchaser's own list and has to put it back at
    // the end.
    const std::vector<ProductIAP> saved = Store().productIAP;
    // Keys and coins alternate, so the key container has to pick the first, third and fifth
    // entries and still keep their order.
    Store().productIAP = {
        {"K1", "k1", "", "", "", "", 0, ModificationType::Key, 10, "", "sale"},
        {"C1", "c1", "", "", "", "", 0, ModificationType::Coin, 5000, "", ""},
        {"K2", "k2", "", "", "", "", 1, ModificationType::Key, 60, "", ""},
        {"C2", "c2", "", "", "", "", 1, ModificationType::Coin, 9000, "", ""},
        {"K3", "k3", "", "", "", "", 2, ModificationType::Key, 200, "", ""},
    };
    ASSERT_TRUE(Click("Menu/Buttons/ButtonShop"));
    ASSERT_TRUE(ClickIn(Modules::containShopItem, "Tabs/ButtonStore"));
    Tick(2);
    platform::GameObject* keys = In(Modules::containShopItem, "PanelStore/KeyPacks");
    std::vector<std::string> shown;
    // Only active children count as shown; a row that is present but switched off is passed over.
    for (platform::GameObject* row : keys->children())
        if (row->activeSelf()) shown.push_back(row->name());
    EXPECT_EQ(shown, (std::vector<std::string>{"K1", "K2", "K3"}));
    auto* k1 = keys->FindPath("K1")->GetComponent<ProductButton>();
    auto* k2 = keys->FindPath("K2")->GetComponent<ProductButton>();
    EXPECT_EQ(TextIn(Modules::containShopItem, "PanelStore/KeyPacks/K1/Title"), "SMALL PACKAGE");
    EXPECT_EQ(TextIn(Modules::containShopItem, "PanelStore/KeyPacks/K2/Description"),
              "You will have 60 keys right after the purchase.");
    // The sale badge is switched through its picture's alpha: 1 for the product marked "sale", 0
    // for the one without the mark.
    EXPECT_EQ(k1->iconSale.Get()->GetComponent<platform::Picture>()->color.w, 1);
    EXPECT_EQ(k2->iconSale.Get()->GetComponent<platform::Picture>()->color.w, 0) << "no sale: transparent";
    platform::GameObject* coins = In(Modules::containShopItem, "PanelStore/CoinPacks");
    EXPECT_EQ(TextIn(Modules::containShopItem, "PanelStore/CoinPacks/C1/Description"),
              "You will have 5000 diamonds right after the purchase.");
    EXPECT_NE(coins->FindPath("C2"), nullptr);
    const int32_t before = Modules::totalKey;
    // The row itself is the buy button. With the answer set to complete, one click grants 60 keys,
    // and the wallet's label has to follow without the page being reopened.
    ASSERT_TRUE(ClickIn(Modules::containShopItem, "PanelStore/KeyPacks/K2"));
    EXPECT_EQ(Modules::totalKey, before + 60);
    EXPECT_EQ(TextIn(Modules::containShopItem, "Wallet/TextKey"), std::to_string(before + 60));
    Store().productIAP = saved;
}

}  // namespace
}  // namespace zentharo::test
