// The gear shop from the menu's character control: the price and trial buttons over owned,
// selected, listed for trial and on trial; a purchase at exactly the wallet; "NOT ENOUGH" for a
// second with taps ignored; buying the entry on trial; the list built one entry per physics
// step and scrolled to the chosen one; and the purchase tasks of each kind.
#include <gtest/gtest.h>

#include "game/shop/PageConstructHero.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

class GearShop : public ShopTest {
  protected:
    void Open() {
        ASSERT_TRUE(Click("Menu/Buttons/ButtonHero"));
        ASSERT_TRUE(Modules::containHeroConstruct.Get()->activeSelf());
        // 30 ticks leave room for the longest list, the 20 boards.
        Tick(30);  // the list, one entry per physics step
    }
    PageConstructHero& Shop() {
        return *Modules::containHeroConstruct.Get()
                    ->FindPath("MainCamera")
                    ->GetComponent<PageConstructHero>();
    }
    const platform::ObjectRef& Root() { return Modules::containHeroConstruct; }
    // A tab brings its own list, which again needs time to fill; Choose can only click an entry
    // that has already been built.
    void Tab(const char* button) {
        ASSERT_TRUE(ClickIn(Root(), std::string("Tabs/") + button));
        Tick(30);
    }
    void Choose(const std::string& code) {
        ASSERT_TRUE(ClickIn(Root(), "List/Content/Entry" + code)) << code;
    }
    // The price button's text also tells its state: a number while locked, "UNLOCKED" or
    // "SELECTED" once owned, and "NOT ENOUGH" after a refused purchase.
    std::string Cost() { return TextIn(Root(), "ButtonCoin/TextCost"); }
    bool TrialShown() { return In(Root(), "ButtonTrial")->activeSelf(); }
};

// The trial button shows only for an entry that is locked, listed for trial and not already on
// trial. The first three rows change one of these at a time, and the last three show that owning
// the entry hides the button even when it is listed.
TEST_F(GearShop, ThePriceAndTrialButtonsFollowOwnedSelectedAndTrials) {
    struct Case {
        const char* name;
        std::vector<std::string> owned;
        std::string selected, trying;
        std::vector<std::string> trials;
        const char* cost;
        bool trial;
    };
    // Board "008" costs 8000 in the catalogue.
    const Case cases[] = {
        {"locked, listed for trial", {"003"}, "003", "", {"xxx", "008"}, "8000", true},
        {"locked, not listed", {"003"}, "003", "", {"xxx"}, "8000", false},
        {"locked and on trial", {"003"}, "003", "008", {"xxx", "008"}, "8000", false},
        {"owned", {"003", "008"}, "003", "", {"xxx", "008"}, "UNLOCKED", false},
        {"selected", {"003", "008"}, "008", "", {"xxx"}, "SELECTED", false},
        {"selected but another on trial", {"008"}, "008", "007", {"xxx"}, "SELECTED", false},
    };
    Open();
    for (const Case& c : cases) {
        // Every case sets all four values, so nothing carries over from the one before although
        // the shop is opened once. They are set before Tab so that the page is filled from them.
        Modules::listSkisUnlock = c.owned;
        Modules::codeSkisUse = c.selected;
        Modules::codeSkisTrying = c.trying;
        Modules::listSkisTrial = c.trials;
        Tab("ButtonSkis");
        Choose("008");
        EXPECT_EQ(Cost(), c.cost) << c.name;
        EXPECT_EQ(TrialShown(), c.trial) << c.name;
    }
}

TEST_F(GearShop, APriceEqualToTheWalletBuysSelectsAndSaves) {
    Open();
    Tab("ButtonSkis");
    // Exactly the price of board "008": 8000 - 8000 leaves 0, so a comparison that asked for more
    // than the price would fail here.
    Modules::totalCoin = 8000;
    Choose("008");
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Cost(), "SELECTED");
    EXPECT_EQ(Modules::codeSkisUse, "008");
    EXPECT_EQ(Store("SaveCoin"), "0");
    EXPECT_EQ(Store("SaveSkisHero"), "008");
    // The saved value holds the whole list of owned boards, so only the presence of the new id is
    // checked.
    EXPECT_NE(Store("SaveSkisUnlock").find("008"), std::string::npos) << Store("SaveSkisUnlock");
    EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the menu rebuilds the hero on return";
    EXPECT_FALSE(In(Root(), "List/Content/Entry008/Lock")->activeSelf());
    // These tasks add up coins spent, so one purchase moves each of them by 8000, while task 66
    // counts boards and moves by 1.
    for (int task : {53, 64, 94, 124, 135, 156}) EXPECT_EQ(tasks.Sum(task), 8000) << "task " << task;
    EXPECT_EQ(tasks.Sum(66), 1) << "a board bought";
}

TEST_F(GearShop, NotEnoughShowsForASecondAndIgnoresTaps) {
    Open();
    Tab("ButtonJetpack");
    Modules::totalCoin = 100;
    Choose("002");
    // Kept now, because the message replaces the price on the same button and the price must come
    // back unchanged.
    const std::string price = Cost();
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(Cost(), "NOT ENOUGH");
    // The wallet is filled while the message still shows. The next tap could pay, so only the
    // message can be what stops it.
    Modules::totalCoin = 1000000;
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(Modules::totalCoin, 1000000) << "a tap during the message does nothing";
    EXPECT_EQ(Cost(), "NOT ENOUGH");
    // Just past the one second of the message; the same tap then buys.
    TickSeconds(1.1);
    EXPECT_EQ(Cost(), price);
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(Modules::codeJetpackUse, "002");
    EXPECT_EQ(tasks.Sum(59), 1) << "a jetpack bought";
}

TEST_F(GearShop, BuyingTheEntryOnTrialEndsTheTrial) {
    Open();
    // Set before the tab is opened, with "003" listed so that the trial button is offered for it.
    Modules::listHeroTrial = {"xxx", "002", "003"};
    Modules::totalCoin = 1000000;
    Tab("ButtonHero");
    Choose("003");
    ASSERT_TRUE(TrialShown());
    ASSERT_TRUE(ClickIn(Root(), "ButtonTrial"));
    EXPECT_EQ(Modules::codeHeroTrying, "003");
    EXPECT_FALSE(TrialShown());
    EXPECT_FALSE(In(Root(), "List/Content/Entry003/Lock")->activeSelf()) << "on trial: no lock";
    ASSERT_TRUE(ClickIn(Root(), "ButtonCoin"));
    EXPECT_EQ(Modules::codeHeroTrying, "");
    // Buying takes only the bought id off the trial list; "002" stays available for trial.
    EXPECT_EQ(Modules::listHeroTrial, (std::vector<std::string>{"xxx", "002"}));
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_NE(Store("SaveHeroTrial"), std::string("<none>"));
}

// An entry is 140 wide and the list scrolls until the chosen one is at the left, but no further
// than three entries before the end. Of 20 boards "020" is at index 19, yet the offset stops at
// -140 * 17 = -2380; "001" stays at 0.
TEST_F(GearShop, TheListHoldsTheCatalogueAndScrollsToTheChosenEntry) {
    struct Case {
        const char* tab;
        std::string* selected;
        const char* code;
        size_t entries;
        float offset;
    };
    const Case cases[] = {
        {"ButtonSkis", &Modules::codeSkisUse, "020", 20, -140 * 17},
        {"ButtonSkis", &Modules::codeSkisUse, "001", 20, 0},
        {"ButtonJetpack", &Modules::codeJetpackUse, "008", 8, -140 * 5},
        {"ButtonBoat", &Modules::codeBoatUse, "016", 16, -140 * 13},
        {"ButtonHero", &Modules::codeHeroUse, "007", 7, -140 * 4},
    };
    for (const Case& c : cases) {
        *c.selected = c.code;
        // Each round starts from the menu and leaves through ButtonHome, as Open clicks a control
        // of the menu.
        Open();
        Tab(c.tab);
        platform::GameObject* content = In(Root(), "List/Content");
        size_t shown = 0;
        // Only active rows count, so a hidden child of the list does not change the result.
        for (platform::GameObject* row : content->children()) shown += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.entries) << c.tab;
        EXPECT_FLOAT_EQ(In(Root(), "List")->GetComponent<platform::ScrollList>()->contentOffset().x, c.offset)
            << c.tab << " " << c.code;
        ASSERT_TRUE(ClickIn(Root(), "ButtonHome"));
    }
}

TEST_F(GearShop, TheNameStandsAboveTheDescriptionAndItsSpeedLine) {
    Open();
    Tab("ButtonSkis");
    Choose("001");
    // The board's name, then its length, width and weight; no bonus, no speed line.
    EXPECT_EQ(TextIn(Root(), "TextName"), "Tourister 2000");
    // The catalogue text begins with the name. The page must move that line to TextName, so the
    // description starts with the next one.
    EXPECT_EQ(TextIn(Root(), "TextDescription").substr(0, 7), "Length:") << "the name is not said twice";
    EXPECT_EQ(TextIn(Root(), "TextDescription").find("Speed:"), std::string::npos) << "no bonus, no line";
    Choose("006");
    EXPECT_EQ(TextIn(Root(), "TextName"), "Hunny Bunny");
    // The line break in the search text makes sure that the bonus stands on a line of its own.
    EXPECT_NE(TextIn(Root(), "TextDescription").find("\nSpeed: +"), std::string::npos);
    Tab("ButtonHero");
    // No entry is chosen after this tab, so the page must describe a hero by itself. Here the
    // label "Name: " is part of the title, and the check below looks for the bare name anywhere in
    // the description.
    EXPECT_EQ(TextIn(Root(), "TextName"), "Name: Blaze");
    EXPECT_EQ(TextIn(Root(), "TextDescription").find("Blaze"), std::string::npos);
}

}  // namespace
}  // namespace zentharo::test
