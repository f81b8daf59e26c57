// The pages after a run as one table: the prizes waiting at the end of a run, the prizes the
// wheel gives, and the exact pages the player goes through until the leaderboard (or the menu or
// the shop), with every counter spent. The wheel's box and card prizes come back to the wheel
// while spins are left.
#include "game/flow/ModulesFlow.h"
#include "support/RewardPagesFixture.h"

namespace zentharo::test {
namespace {

using RewardChain = RewardPagesTest;

struct ChainCase {
    const char* name;
    int cards, spins, boxes;
    std::vector<int32_t> wheelPrizes;  // one per spin, in order
    std::vector<std::string> pages;    // the pages shown, in order
    // Opened from the shop instead of a run's end: the box page or the wheel, leaving by "ShopItems".
    const char* fromShop = nullptr;
};

std::string PageShown() {
    const std::pair<const char*, platform::ObjectRef*> pages[] = {
        {"ScratchCard", &Modules::containScratchCard}, {"WheelSpin", &Modules::containWheelSpin},
        {"OpenBox", &Modules::containOpenBox},         {"Achievement", &Modules::containAchievement},
        {"ShopItem", &Modules::containShopItem},       {"Menu", &Modules::containMainGame}};
    std::string shown;
    for (const auto& [name, ref] : pages)
        if (*ref && (*ref)->activeInHierarchy()) shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown.empty() ? "none" : shown;
}

TEST_F(RewardChain, EachEndOfRunGoesThroughItsPagesInOrder) {
    const ChainCase cases[] = {
        {"nothing waiting", 0, 0, 0, {}, {"Achievement"}},
        {"one of each", 1, 1, 1, {8}, {"ScratchCard", "WheelSpin", "OpenBox", "Achievement"}},
        {"two cards", 2, 0, 0, {}, {"ScratchCard", "ScratchCard", "Achievement"}},
        {"card then box", 1, 0, 1, {}, {"ScratchCard", "OpenBox", "Achievement"}},
        {"wheel box prize, no spin left", 0, 1, 0, {9}, {"WheelSpin", "OpenBox", "Achievement"}},
        {"wheel box prize, a spin left",
         0,
         2,
         0,
         {9, 8},
         {"WheelSpin", "OpenBox", "WheelSpin", "Achievement"}},
        {"wheel three boxes", 0, 1, 1, {6}, {"WheelSpin", "OpenBox", "Achievement"}},
        {"wheel card prize, no spin left", 0, 1, 0, {7}, {"WheelSpin", "ScratchCard", "Achievement"}},
        {"wheel card prize, a spin left",
         0,
         2,
         0,
         {7, 11},
         {"WheelSpin", "ScratchCard", "WheelSpin", "Achievement"}},
        // The wheel's card keeps the first card's next page (the wheel) as its old one: with no
        // spin left that is none of its own exits, so the player goes to the menu.
        {"card, wheel, its card", 1, 1, 0, {7}, {"ScratchCard", "WheelSpin", "ScratchCard", "Menu"}},
        {"a box bought in the shop", 0, 0, 1, {}, {"OpenBox", "ShopItem"}, "OpenBox"},
        {"a spin bought in the shop", 0, 1, 0, {8}, {"WheelSpin", "ShopItem"}, "WheelSpin"},
    };
    for (const ChainCase& c : cases) {
        Page().ResetGame();
        Tick(1);
        for (platform::ObjectRef* r : {&Modules::containAchievement, &Modules::containShopItem})
            (*r)->SetActive(false);
        Modules::totalScratchCard = c.cards, Modules::totalWheelSpin = c.spins,
        Modules::totalMysteryBox = c.boxes;
        Modules::nextPageOpenBox = Modules::nextPageOpenBoxOld = "ShowAchievement";
        Modules::nextPageScratchCard = Modules::nextPageScratchCardOld = "ShowAchievement";
        if (c.fromShop) {
            const bool box = std::string(c.fromShop) == "OpenBox";
            (box ? Modules::nextPageOpenBox : Modules::nextPageWheelSpin) = "ShopItems";
            Modules::containMainGame->SetActive(false);
            Open(box ? Modules::containOpenBox : Modules::containWheelSpin);
        } else {
            Modules::statusGame = StatusGame::over;
            ModulesFlow::CheckNextPageGameOver(Modules::containMainGame.Get());
            Tick(1);
        }
        std::vector<std::string> seen;
        size_t spin = 0;
        for (int step = 0; step < 20; ++step) {
            const std::string now = PageShown();
            seen.push_back(now);
            if (now == "ScratchCard") {
                CardIs(4, 5000);  // coins: the chain does not change
                Card().ButtonQuickScratch();
                Tick(1);
                Card().TapScene();
                Tick(1);
            } else if (now == "WheelSpin") {
                ASSERT_LT(spin, c.wheelPrizes.size()) << c.name;
                WheelGives(c.wheelPrizes[spin++]);
                SpinOnce();
                if (Shown(Modules::containWheelSpin)) {
                    Wheel().TapScene();
                    Tick(1);
                }
            } else if (now == "OpenBox") {
                while (Shown(Modules::containOpenBox) && Modules::totalMysteryBox > 0) {
                    OpenBoxOnce();
                    Box().TapScene();
                    Tick(1);
                }
                if (Shown(Modules::containOpenBox)) break;  // an empty box page would be a fault
            } else {
                break;
            }
        }
        EXPECT_EQ(seen, c.pages) << c.name;
        EXPECT_EQ(Modules::totalScratchCard, 0) << c.name;
        EXPECT_EQ(Modules::totalWheelSpin, 0) << c.name;
        EXPECT_EQ(Modules::totalMysteryBox, 0) << c.name;
    }
}

TEST_F(RewardChain, TheLeaderboardAtTheEndGoesBackToTheMenu) {
    PlayUntilControl();
    Crash();
    Modules::totalScratchCard = 1, Modules::totalWheelSpin = 0, Modules::totalMysteryBox = 0;
    ModulesFlow::CheckNextPageGameOver(Modules::containMainGame.Get());
    Tick(1);
    ASSERT_TRUE(Shown(Modules::containScratchCard));
    Card().ButtonQuickScratch();
    Tick(1);
    Card().TapScene();
    Tick(1);
    ASSERT_TRUE(Shown(Modules::containAchievement));
    ASSERT_TRUE(Modules::containAchievement->FindPath("PageAchievement/ButtonHome")
                    ->GetComponent<platform::Button>()
                    ->Click());
    Tick(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_TRUE(Ui("Menu")->activeSelf());
}

TEST_F(RewardChain, TheMenuWheelGoesBackToTheMenuAndIsUsableOnlyWithSpins) {
    auto* button = Ui("Menu/Buttons/ButtonSpinWheel")->GetComponent<platform::Button>();
    Modules::totalWheelSpin = 0;
    Tick(1);
    EXPECT_FALSE(button->interactable);
    Modules::totalWheelSpin = 1;
    Tick(1);
    EXPECT_TRUE(button->interactable);
    ASSERT_TRUE(Click("Menu/Buttons/ButtonSpinWheel"));
    ASSERT_TRUE(Shown(Modules::containWheelSpin));
    EXPECT_EQ(Modules::nextPageWheelSpin, "MenuGame");
    WheelGives(8);
    SpinOnce();
    Wheel().TapScene();  // no spin left: the page is left
    Tick(1);
    EXPECT_FALSE(Shown(Modules::containWheelSpin));
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(button->interactable);
}

TEST_F(RewardChain, TheRewardPanelOpensTheCardPageFromTheMenu) {
    Modules::totalScratchCard = 1;
    Modules::effectBonusCard = true;
    ModulesRewards::ShowScratchCardPage();
    Tick(1);
    ASSERT_TRUE(Shown(Modules::containScratchCard));
    EXPECT_EQ(Modules::nextPageScratchCard, "MenuGame");
    EXPECT_FALSE(Modules::effectBonusCard);
    Card().ButtonQuickScratch();
    Tick(1);
    Card().TapScene();
    Tick(1);
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

}  // namespace
}  // namespace zentharo::test
