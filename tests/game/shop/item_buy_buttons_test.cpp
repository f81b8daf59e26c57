// The run's item buttons and their buy dialogs on the real main page: where the buttons stand,
// what they read, the head start's lock, the booster's limit in a run, and the dialogs paying
// from the wallet then from the run's coins, pausing the run until the resume count ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/flow/support/MainSceneFixture.h"
#include "game/run/items/ModulesItems.h"
#include "game/run/items/PanelShowUseItem.h"
#include "game/shop/ItemBuyButtons.h"
#include "platform/ui/Ui.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// Buttons are looked up anew by item code after a rebuild instead of being kept, because the
// rebuild replaces them.
class ItemButtons : public MainSceneTest {
  protected:
    GameObject* Column() { return Modules::containButtonBuy.Get(); }
    // Passes over destroyed children that are still listed under the column, and returns null when
    // the column or a live button with this code is absent, so a test can check that a button has
    // gone.
    ButtonItemBuy* Button(const std::string& code) {
        GameObject* column = Column();
        if (!column) return nullptr;
        for (GameObject* child : column->children())
            if (auto* b = child->GetComponent<ButtonItemBuy>();
                b && !child->destroyed() && b->codeItem == code)
                return b;
        return nullptr;
    }
    float Y(ButtonItemBuy* b) { return b->gameObject().GetComponent<platform::UiRect>()->position.y; }
    // A missing Number object gives a placeholder text, so a comparison fails with a readable
    // message instead of a crash.
    std::string Number(ButtonItemBuy* b) {
        GameObject* n = b->gameObject().FindPath("Number");
        return n ? n->GetComponent<platform::Label>()->text : "<none>";
    }
    GameObject* Dialog(const char* name) { return Ui(std::string("Dialogs/") + name); }
    std::string DialogText(const char* dialog, const char* path) {
        GameObject* o = Dialog(dialog) ? Dialog(dialog)->FindPath(path) : nullptr;
        return o ? o->GetComponent<platform::Label>()->text : "<none>";
    }
    // The counts in Modules have to be set before this call, as the buttons are made from them;
    // the tick after it gives the new buttons a frame before they are read.
    void Rebuild() {
        ItemBuyButtons::Instance().ReCreateButtonItemBuys();
        Tick(1);
    }
};

TEST_F(ItemButtons, TheColumnHoldsTheButtonsTheCountsAllow) {
    struct Case {
        int headStarts, boosters;
        bool headStartShown;
        float headStartY;
        const char* boosterText;
    };
    // With no head starts its button is absent and its height here is not read. A booster count of
    // 0 still leaves a button, reading BUY.
    const Case cases[] = {{0, 2, false, 0, "2"}, {1, 1, true, 120, "1"}, {3, 0, true, 0, "BUY"}};
    PlayUntilControl();
    for (const Case& c : cases) {
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        Rebuild();
        ButtonItemBuy* head = Button("headStart");
        ButtonItemBuy* booster = Button("scoreBooster");
        ASSERT_NE(booster, nullptr) << c.headStarts << " head starts";
        EXPECT_EQ(Y(booster), 0);
        EXPECT_EQ(Number(booster), c.boosterText);
        ASSERT_EQ(head != nullptr, c.headStartShown) << c.headStarts << " head starts";
        if (head) {
            EXPECT_EQ(Y(head), c.headStartY);
            EXPECT_TRUE(head->lockShown) << "a new head start is locked";
        }
    }
}

TEST_F(ItemButtons, ButtonsRestOnEachOtherAndFallIntoAFreedPlace) {
    PlayUntilControl();
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 1;
    Rebuild();
    ButtonItemBuy* head = Button("headStart");
    ButtonItemBuy* booster = Button("scoreBooster");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(booster, nullptr);
    TickSeconds(1);
    EXPECT_NEAR(Y(booster), 0, 1) << "on the column's floor";
    EXPECT_NEAR(Y(head), 120, 1) << "resting on the booster, a step up";
    // Called directly, so the test does not wait for the animation. No rebuild follows, which is
    // why head can still be used afterwards.
    booster->AddForeDown();  // the booster's closing animation ends
    TickSeconds(1);
    ASSERT_EQ(Button("scoreBooster"), nullptr);
    EXPECT_NEAR(Y(head), 0, 1) << "the head start fell into the freed place";
    TickSeconds(1);
    EXPECT_NEAR(Y(head), 0, 1) << "and stays there";
    // The floor is beside the column: the column holds the buttons alone.
    for (GameObject* child : Column()->children()) {
        if (!child->destroyed()) {
            EXPECT_NE(child->GetComponent<ButtonItemBuy>(), nullptr) << child->name();
        }
    }
}

TEST_F(ItemButtons, TheButtonsAndEveryTimerPanelNeverOverlap) {
    PlayUntilControl();
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 1;
    Rebuild();
    // Every power-up with a timer panel at once; the buttons rebuilt while they run.
    for (TypeItems item :
         {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack, TypeItems::xpoint,
          TypeItems::hoverbike, TypeItems::jetball, TypeItems::doubleCoin})
        ModulesItems::SetPanelShowItem(item, "");
    Rebuild();
    TickSeconds(0.5);
    for (auto [w, h] :
         {std::pair{480, 800}, std::pair{540, 960}, std::pair{600, 800}, std::pair{720, 1280}}) {
        engine().input().SetScreenSize(w, h);
        engine().ui().Layout();
        std::vector<std::pair<std::string, platform::UiBox>> boxes;
        for (const platform::UiNode& node : engine().ui().DrawList()) {
            GameObject* o = node.object;
            if (!o || !o->activeInHierarchy()) continue;
            // Panels and item buttons are recognised by component, the two controls by name, so
            // nothing here depends on where they sit in the tree.
            const bool panel = o->GetComponent<PanelShowUseItem>() != nullptr;
            const bool button = o->GetComponent<ButtonItemBuy>() != nullptr;
            const bool control = o->name() == "ButtonHoverboard" || o->name() == "ButtonPause";
            if (panel || button || control) boxes.emplace_back(o->name(), node.screen);
        }
        // The names go into the failure message of the count check. That check matters: with too
        // few boxes the pair loop would pass without having compared much. Ten is a minimum
        // because ButtonHoverboard is collected too when it is active.
        std::string names;
        for (const auto& [name, box] : boxes) names += name + " ";
        // Seven panels (the hoverbike rides without one), the two buttons, the pause control.
        ASSERT_GE(boxes.size(), 10u) << names;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const platform::UiBox& a = boxes[i].second;
            EXPECT_GE(a.min.x, 0) << boxes[i].first << " at " << w << "x" << h;
            EXPECT_LE(a.min.x + a.size.x, static_cast<float>(w)) << boxes[i].first;
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const platform::UiBox& b = boxes[j].second;
                const bool apart = a.min.x + a.size.x <= b.min.x || b.min.x + b.size.x <= a.min.x ||
                                   a.min.y + a.size.y <= b.min.y || b.min.y + b.size.y <= a.min.y;
                EXPECT_TRUE(apart) << boxes[i].first << " and " << boxes[j].first << " at " << w << "x" << h;
            }
        }
    }
}

TEST_F(ItemButtons, TheLockFollowsTheFlagAndComesBackAfterARebuild) {
    PlayUntilControl();
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 1;
    Rebuild();
    ButtonItemBuy* head = Button("headStart");
    ASSERT_NE(head, nullptr);
    GameObject* lock = head->gameObject().FindPath("IconLock");
    EXPECT_TRUE(lock->activeSelf());
    head->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2) << "a locked head start does nothing";
    Modules::allowUseHoverbike = true;
    Tick(1);
    EXPECT_FALSE(lock->activeSelf());
    // The flag is already false before the rebuild: the new button still shows its lock.
    Modules::allowUseHoverbike = false;
    // No tick runs between clearing the flag and rebuilding, so the old button has no frame in
    // which to react; the new one must set up its lock on its own. It is looked up again because
    // head and lock belong to the button that was replaced.
    Rebuild();
    ASSERT_NE(Button("headStart"), nullptr);
    EXPECT_TRUE(Button("headStart")->gameObject().FindPath("IconLock")->activeSelf());
}

TEST_F(ItemButtons, AtMostSevenBoostersARunAndTheLastTurnsIntoBuy) {
    PlayUntilControl();
    // Twenty is well above the limit, so it is the limit and not the stock that stops the eighth
    // tap.
    Modules::totalScoreBooster = 20;
    Rebuild();
    for (int tap = 1; tap <= 7; ++tap) {
        ASSERT_NE(Button("scoreBooster"), nullptr) << "tap " << tap;
        // Tap 1 leaves 19 and tap 7 leaves 13.
        Button("scoreBooster")->ClickButton();
        EXPECT_EQ(Modules::totalScoreBooster, 20 - tap) << "tap " << tap;
    }
    // After seven uses the counter reads 8, so it runs one ahead of the boosters spent.
    EXPECT_EQ(Modules::countScoreUse, 8);
    Button("scoreBooster")->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 13) << "the eighth tap spends nothing";
    TickSeconds(1);
    EXPECT_EQ(Button("scoreBooster"), nullptr) << "and closes the button";

    // A new run, so that the limit reached above does not stop the tap below.
    Page().ResetGame();
    Tick(1);
    PlayUntilControl();
    Modules::totalScoreBooster = 1;
    Rebuild();
    Button("scoreBooster")->ClickButton();
    ASSERT_NE(Button("scoreBooster"), nullptr);
    EXPECT_EQ(Number(Button("scoreBooster")), "BUY");
    // Eleven seconds leave a margin over the 10 s after which the button hides.
    TickSeconds(11);
    EXPECT_EQ(Button("scoreBooster"), nullptr) << "none left: it hides 10 s later";
}

TEST_F(ItemButtons, TheDialogsPayFromTheWalletThenTheRunAndRefuseWhenShort) {
    struct Case {
        const char* dialog;
        int32_t wallet, run, owned;
        int32_t walletAfter, runAfter, ownedAfter;
        const char* caption;
    };
    // The first row shows the split: the wallet gives its 1500 and the run 500 of its 600, leaving
    // 0 and 100, which puts the price at 2000. A wallet of 1999 is one coin short. For the
    // hoverboard 200 + 99 is refused and 200 + 100 empties both. The 9999 row has enough coins and
    // is refused for the number owned.
    const Case cases[] = {
        {"BuyScoreMore", 1500, 600, 0, 0, 100, 1, "BUY"},
        {"BuyScoreMore", 1999, 0, 0, 1999, 0, 0, "NOT ENOUGH"},
        {"BuyScoreMore", 5000, 0, 9999, 5000, 0, 9999, "Maximum number"},
        {"BuyHoverMore", 200, 99, 0, 200, 99, 0, "NOT ENOUGH"},
        {"BuyHoverMore", 200, 100, 4, 0, 0, 5, "BUY"},
    };
    PlayUntilControl();
    for (const Case& c : cases) {
        const bool score = std::string(c.dialog) == "BuyScoreMore";
        Modules::totalCoin = c.wallet;
        Modules::coinPlayer = c.run;
        (score ? Modules::totalScoreBooster : Modules::totalSkis) = c.owned;
        if (score)
            ItemBuyButtons::Instance().OpenBuyScoreBooster();
        else
            ItemBuyButtons::Instance().OpenBuyHoverboard();
        EXPECT_EQ(engine().time().timeScale(), 0) << c.dialog;
        ASSERT_TRUE(Click(std::string("Dialogs/") + c.dialog + "/Box/ButtonBuy")) << c.dialog;
        EXPECT_EQ(Modules::totalCoin, c.walletAfter) << c.dialog << " " << c.wallet << "+" << c.run;
        EXPECT_EQ(Modules::coinPlayer, c.runAfter) << c.dialog << " " << c.wallet << "+" << c.run;
        EXPECT_EQ(score ? Modules::totalScoreBooster : Modules::totalSkis, c.ownedAfter) << c.dialog;
        EXPECT_EQ(DialogText(c.dialog, "Box/ButtonBuy/TextBuy"), c.caption) << c.dialog << " " << c.wallet;
        // A changed count marks the rows that went through; for the refused rows the store is not
        // checked.
        if (c.ownedAfter != c.owned) {
            EXPECT_EQ(engine().store().GetString("SaveCoin", ""), std::to_string(c.walletAfter))
                << "saved at once";
        }
        // The dialog is closed by hand instead of through its cancel button, so the test need not
        // wait for a resume count; the time scale that opening it set to 0 is then put back before
        // the next row opens a dialog.
        Dialog(c.dialog)->SetActive(false);
        engine().time().SetTimeScale(1);
    }
}

TEST_F(ItemButtons, ABoosterBoughtInTheRunIsUsableAfterTheCount) {
    // The 2000 coins set next are exactly the price, so the wallet ends at 0 below.
    Modules::totalScoreBooster = 0;
    Modules::totalCoin = 2000;
    PlayUntilControl();
    Rebuild();
    TickSeconds(0.5);
    ASSERT_NE(Button("scoreBooster"), nullptr);
    // With no boosters owned the button offers to buy, and tapping it opens the dialog instead of
    // spending one.
    Button("scoreBooster")->ClickButton();
    GameObject* dialog = Dialog("BuyScoreMore");
    ASSERT_TRUE(dialog->activeSelf());
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_FALSE(Page().RunAcceptsControls()) << "the dialog holds the run";
    ASSERT_TRUE(Click("Dialogs/BuyScoreMore/Box/ButtonBuy"));
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Modules::totalCoin, 0);
    // Buying leaves the dialog open. The cancel button closes it and leads to the resume count,
    // which four seconds are enough to finish.
    ASSERT_TRUE(Click("Dialogs/BuyScoreMore/Box/ButtonCancel"));
    TickSeconds(4);
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    ASSERT_NE(Button("scoreBooster"), nullptr) << "rebuilt after the count";
    // The button shows the count of 1 where it would read BUY with none owned, so it reflects the
    // purchase.
    EXPECT_EQ(Number(Button("scoreBooster")), "1");
}

}  // namespace
}  // namespace zentharo::test
