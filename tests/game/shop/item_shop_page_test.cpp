// The item shop from the menu's shop control: consumables paid at their configured price
// whatever the label reads, refusals shown for 1 s, upgrades priced by level and capped, the
// box leaving for the box page, and the bought store offers hidden.
#include <gtest/gtest.h>

#include "game/shop/ButtonDownItem.h"
#include "game/shop/PageShopItems.h"
#include "game/shop/ShopCatalogue.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

class ItemShop : public ShopTest {
  protected:
    void Open() {
        ASSERT_TRUE(Click("Menu/Buttons/ButtonShop"));
        ASSERT_TRUE(Modules::containShopItem.Get()->activeSelf());
    }
    const platform::ObjectRef& Page() { return Modules::containShopItem; }
    std::string Item(int code) { return "PanelBuyItems/Item" + std::to_string(code); }
    // Consumable prices are read from the catalogue rather than written out, so changing a price
    // there does not break these tests.
    int32_t Price(int code) { return GameShopCatalogue().itemPrices.at(code); }
};

TEST_F(ItemShop, EntriesOpenOnTheirDetailOneAtATime) {
    Open();
    auto height = [&](int code) { return In(Page(), Item(code))->GetComponent<platform::UiRect>()->size.y; };
    auto top = [&](int code) { return In(Page(), Item(code))->GetComponent<platform::UiRect>()->position.y; };
    auto detail = [&](int code) { return In(Page(), Item(code) + "/Detail")->activeSelf(); };
    const float closed = height(3);
    const float below = top(4);
    struct Step {
        int tapped;
        int open;  // 0: none
    };
    // Tapping 3 opens it, tapping 5 opens 5 and closes 3, and tapping 5 again leaves none open,
    // written as 0.
    for (const Step step : {Step{3, 3}, Step{5, 5}, Step{5, 0}}) {
        ASSERT_TRUE(ClickIn(Page(), Item(step.tapped) + "/Icon")) << step.tapped;
        // Half a second lets the height reach its end value; a reading during the movement would
        // lie between closed and maxHeight.
        TickSeconds(0.5);
        for (int code = 2; code <= 6; ++code) {
            const bool open = code == step.open;
            auto* entry = In(Page(), Item(code))->GetComponent<ButtonDownItem>();
            EXPECT_EQ(entry->isOpen, open) << "tap " << step.tapped << ", entry " << code;
            EXPECT_FLOAT_EQ(height(code), open ? entry->maxHeight : closed) << code;
            EXPECT_EQ(detail(code), open) << code;
        }
    }
    // Open, an entry pushes the ones under it down by what it grew; closed, they come back.
    ASSERT_TRUE(ClickIn(Page(), Item(3) + "/Icon"));
    TickSeconds(0.5);
    auto* three = In(Page(), Item(3))->GetComponent<ButtonDownItem>();
    // The y position counts upward, so moving down makes it smaller: an entry that grew by 150
    // would lower the next one by 150.
    EXPECT_FLOAT_EQ(top(4), below - (three->maxHeight - closed));
    EXPECT_EQ(TextIn(Page(), Item(3) + "/Detail").substr(0, 23), "It is a mystery gift bo");
    ASSERT_TRUE(ClickIn(Page(), Item(3) + "/Icon"));
    TickSeconds(0.5);
    EXPECT_FLOAT_EQ(top(4), below);
    // The buy control inside an entry buys; it does not open the entry.
    Modules::totalCoin = 0;
    // With an empty wallet the purchase is refused and the page stays, leaving the entry's open
    // state as the thing to check.
    ASSERT_TRUE(ClickIn(Page(), Item(2) + "/ButtonBuy"));
    TickSeconds(0.5);
    EXPECT_FALSE(In(Page(), Item(2))->GetComponent<ButtonDownItem>()->isOpen);
}

TEST_F(ItemShop, AConsumableCostsItsConfiguredPriceWhateverItsLabelReads) {
    Open();
    const int32_t price = Price(4);
    struct Case {
        const char* label;
    };
    // An empty label, one with a separator and one with a different number all lead to the same
    // charge. The wallet holds exactly the configured price, so charging a smaller amount read
    // from the label would leave coins behind and fail the check for 0.
    for (const Case c : {Case{""}, Case{"1,000"}, Case{"7"}}) {
        Modules::totalHeadStart = 0;
        Modules::totalCoin = price;  // a price equal to the wallet is accepted
        In(Page(), Item(4) + "/ButtonBuy/TextCost")->GetComponent<platform::Label>()->text = c.label;
        ASSERT_TRUE(ClickIn(Page(), Item(4) + "/ButtonBuy")) << c.label;
        EXPECT_EQ(Modules::totalCoin, 0) << "label \"" << c.label << "\"";
        EXPECT_EQ(Modules::totalHeadStart, 1);
        EXPECT_EQ(Store("SaveCoin"), "0");
        EXPECT_EQ(Store("SaveHeadStart"), "1");
        EXPECT_EQ(TextIn(Page(), Item(4) + "/TextNote"), "Total: 1");
        EXPECT_EQ(TextIn(Page(), "Wallet/TextCoin"), "0");
    }
    // Each of the three purchases adds the coins spent to these tasks, hence three times the
    // price.
    for (int task : {53, 64, 94, 124, 135, 156}) EXPECT_EQ(tasks.Sum(task), 3.0f * price) << "task " << task;
}

TEST_F(ItemShop, RefusalsShowForASecondAndChangeNothing) {
    Open();
    struct Case {
        int code;
        int32_t wallet, owned;
        const char* note;
    };
    // The head start row has coins to spare, so its refusal comes from the ten already owned. The
    // other two rows are refused for want of coins.
    const Case cases[] = {
        {4, 999999, 10, "Maximum number"},  // ten head starts, enough coins
        {2, 0, 0, "Not enough DIAMOND"},
        {5, 100, 3, "Not enough DIAMOND"},
    };
    for (const Case& c : cases) {
        Modules::totalCoin = c.wallet;
        // ItemCounter gives a pointer to the counter behind the code, which lets one loop set and
        // check a different item per row.
        int32_t* counter = ItemCounter(static_cast<shop::ItemCode>(c.code));
        *counter = c.owned;
        ASSERT_TRUE(ClickIn(Page(), Item(c.code) + "/ButtonBuy"));
        EXPECT_EQ(*counter, c.owned) << "code " << c.code;
        EXPECT_EQ(Modules::totalCoin, c.wallet) << "code " << c.code;
        EXPECT_EQ(TextIn(Page(), Item(c.code) + "/TextNote"), c.note) << "code " << c.code;
        EXPECT_GT(ColourIn(Page(), Item(c.code) + "/TextNote").x, 0.9f);
        EXPECT_LT(ColourIn(Page(), Item(c.code) + "/TextNote").y, 0.5f) << "in red";
        // Just past the second for which the refusal is shown; the note then goes back to the
        // total, such as Total: 3 for code 5.
        TickSeconds(1.1);
        EXPECT_EQ(TextIn(Page(), Item(c.code) + "/TextNote"), "Total: " + std::to_string(c.owned));
    }
}

TEST_F(ItemShop, UpgradesArePricedByLevelAndStopAtTheMaximum) {
    Open();
    ASSERT_TRUE(ClickIn(Page(), "Tabs/ButtonUpgrades"));
    const std::string row = "PanelUpgrades/Upgrade2";
    Modules::levelUpgradeMagnet = 0;
    Modules::totalCoin = 1500;
    auto* upgrade = In(Page(), row + "/ButtonUpgrade")->GetComponent<ButtonUpgradesItem>();
    // Level and wallet were changed behind the page, so the row has to reload them before its
    // price is read.
    upgrade->LoadDataNow();
    EXPECT_EQ(TextIn(Page(), row + "/ButtonUpgrade/TextCost"), "500");
    ASSERT_TRUE(ClickIn(Page(), row + "/ButtonUpgrade"));
    EXPECT_EQ(Modules::levelUpgradeMagnet, 1);
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Store("SaveLevelMagnet"), "1");
    EXPECT_EQ(TextIn(Page(), row + "/ButtonUpgrade/TextCost"), "1000") << "the next price";
    // Level 1 out of a maximum of 10 fills a tenth of the bar.
    EXPECT_FLOAT_EQ(In(Page(), row + "/ProgressBox")->GetComponent<platform::Slider>()->value(), 0.1f);

    // Both wallets must give the same note: at level 10 an empty wallet is not reported as a
    // shortage, and 600000 coins do not buy an eleventh level.
    for (const int32_t wallet : {0, 600000}) {
        Modules::levelUpgradeMagnet = 10;
        Modules::totalCoin = wallet;
        upgrade->LoadDataNow();
        ASSERT_TRUE(ClickIn(Page(), row + "/ButtonUpgrade"));
        EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
        EXPECT_EQ(Modules::totalCoin, wallet);
        EXPECT_EQ(TextIn(Page(), row + "/TextNote"), "Maximum level") << wallet << " coins";
        EXPECT_FALSE(In(Page(), row + "/ProgressBox")->activeSelf()) << "the note stands in for the bar";
        TickSeconds(1.1);
        EXPECT_TRUE(In(Page(), row + "/ProgressBox")->activeSelf());
    }
}

TEST_F(ItemShop, ABoxBoughtOpensTheBoxPageThatComesBackToTheShop) {
    Open();
    Modules::totalCoin = Price(3);
    Modules::totalMysteryBox = 0;
    ASSERT_TRUE(ClickIn(Page(), Item(3) + "/ButtonBuy"));
    EXPECT_EQ(Modules::totalMysteryBox, 1);
    // The shop names itself as the page to come back to once the box is opened.
    EXPECT_EQ(Modules::nextPageOpenBox, "ShopItems");
    EXPECT_FALSE(Modules::containShopItem.Get()->activeSelf());
    EXPECT_TRUE(Modules::containOpenBox.Get()->activeSelf());
    // These tasks count the box itself: the sum is 1, whatever it cost.
    for (int task : {20, 61, 73, 131, 145}) EXPECT_EQ(tasks.Sum(task), 1) << "task " << task;
}

TEST_F(ItemShop, BoughtOffersAreHidden) {
    struct Case {
        int32_t doubleCoins, starter;
        bool doubleShown, starterShown, areaShown;
    };
    // In these counters 1 means not bought and 2 means bought. The area is hidden when both offers
    // are bought; with one left it has to stay.
    const Case cases[] = {{1, 1, true, true, true},
                          {2, 1, false, true, true},
                          {1, 2, true, false, true},
                          {2, 2, false, false, false}};
    Open();
    auto* page = Modules::containShopItem.Get()->FindPath("MainCamera")->GetComponent<PageShopItems>();
    for (const Case& c : cases) {
        Modules::buyDoubleCoins = c.doubleCoins;
        Modules::buyStarterPack = c.starter;
        // The counters were changed directly, so the page is told to refresh by hand.
        page->UpdateItemSupport();
        EXPECT_EQ(page->offerDoubleCoin.Get()->activeSelf(), c.doubleShown) << c.doubleCoins << c.starter;
        EXPECT_EQ(page->offerStarterPack.Get()->activeSelf(), c.starterShown) << c.doubleCoins << c.starter;
        EXPECT_EQ(page->offerArea.Get()->activeSelf(), c.areaShown) << c.doubleCoins << c.starter;
    }
}

TEST_F(ItemShop, HomeGoesBackToTheMenu) {
    Open();
    ASSERT_TRUE(ClickIn(Page(), "ButtonHome"));
    EXPECT_FALSE(Modules::containShopItem.Get()->activeSelf());
    EXPECT_TRUE(Modules::containMainGame.Get()->activeSelf());
    // Showing the menu is not enough; the game's state has to be back at menu as well.
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
}  // namespace zentharo::test
