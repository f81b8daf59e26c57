// The starter pack's offer: every fifth start of the leaderboard page shows it until the pack is
// bought; buying it from the offer grants the pack and closes the offer.
#include <gtest/gtest.h>

#include "game/shop/Purchaser.h"
#include "game/shop/StarterPackOffer.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

using StarterPackOffer = ShopTest;

TEST_F(StarterPackOffer, EveryFifthStartShowsItUntilThePackIsBought) {
    platform::GameObject* offer =
        Modules::containAchievement.Get()->FindPath("PageAchievement/BuyStarterPack");
    ASSERT_NE(offer, nullptr);
    Modules::containAchievement.Get()->SetActive(true);
    std::vector<bool> shown;
    // The return value tells whether this very start brings up the offer, not whether it is open.
    // Ten starts are needed to see the count begin again after the fifth.
    for (int start = 1; start <= 10; ++start) shown.push_back(StepStarterPackOffer());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(Modules::countShowBuyStarter, 0);

    GameFakeStore().answer = FakeStoreAnswer::complete;
    engine().store().DeleteKey("FakeStorePurchases");
    ASSERT_TRUE(offer->FindPath("Box/ButtonStarterPack")->GetComponent<platform::Button>()->Click());
    Tick(30);
    EXPECT_EQ(Modules::buyStarterPack, 2);
    EXPECT_FALSE(offer->activeSelf()) << "the purchase closes the offer";
    // Five starts would be enough to bring the offer back if they still counted. The counter
    // staying at 0 shows that they don't.
    for (int start = 1; start <= 5; ++start) EXPECT_FALSE(StepStarterPackOffer()) << "bought: never again";
    EXPECT_EQ(Modules::countShowBuyStarter, 0);
}

TEST_F(StarterPackOffer, TheLeaderboardPagesOwnStartsCountTowardsIt) {
    platform::GameObject* board = Modules::containAchievement.Get();
    platform::GameObject* offer = board->FindPath("PageAchievement/BuyStarterPack");
    ASSERT_NE(offer, nullptr);
    // The page isn't deactivated between rounds and gets one CallStart in each, so the offer has
    // to stay hidden through the fourth round and open in the fifth.
    for (int start = 1; start <= 5; ++start) {
        board->SetActive(true);
        board->FindPath("MainCamera")->SendMessage("CallStart");
        Tick(1);
        EXPECT_EQ(offer->activeSelf(), start == 5) << "start " << start;
    }
}

}  // namespace
}  // namespace zentharo::test
