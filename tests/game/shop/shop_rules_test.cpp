// The shops' arithmetic: paying in a run from the wallet then the run's coins, the refusals and
// their order, the upgrade prices and their cap, the speed line and the list's scroll offset.
#include <gtest/gtest.h>

#include "game/shop/ShopRules.h"

namespace zentharo::shop {
namespace {

// The wallet pays down to 0 first, and only the shortfall reaches the run's coins. Neither balance
// may end below 0, even when both together don't cover the price, so callers have to check the
// money before paying.
TEST(RunPurchase, TheWalletPaysFirstThenTheRunsCoinsNeverBelowZero) {
    struct Case {
        RunWallet before;
        int32_t price;
        RunWallet after;
    };
    // In the last row the wallet starts in debt: 300 - (-10) leaves a shortfall of 310, so the run
    // pays 400 - 310 = 90 and the wallet is raised to 0.
    const Case cases[] = {
        {{1500, 600}, 2000, {0, 100}},  // the shortfall of 500 comes from the run
        {{2000, 50}, 2000, {0, 50}},    // the wallet alone, to 0
        {{5000, 0}, 300, {4700, 0}},
        {{0, 299}, 300, {0, 0}},  // a shortfall beyond the run's coins stops at 0
        {{-10, 400}, 300, {0, 90}},
    };
    for (const Case& c : cases) {
        const RunWallet got = PayFromWalletThenRun(c.before, c.price);
        EXPECT_EQ(got.totalCoin, c.after.totalCoin) << c.before.totalCoin << " + " << c.before.coinPlayer;
        EXPECT_EQ(got.coinPlayer, c.after.coinPlayer) << c.before.totalCoin << " + " << c.before.coinPlayer;
    }
}

// The order shows only when both checks fail: 10 coins against 2000 with the counter at 9999 of
// 9999 must report notEnough, not atLimit.
TEST(RunPurchase, MoneyIsCheckedBeforeTheLimit) {
    struct Case {
        int64_t money;
        int32_t price, counter, limit;
        BuyResult result;
    };
    // Money equal to the price is enough, while a counter equal to the limit is already full: 9998
    // of 9999 still buys, 9999 doesn't.
    const Case cases[] = {
        {299, 300, 0, 9999, BuyResult::notEnough},    {300, 300, 0, 9999, BuyResult::bought},
        {2100, 2000, 9999, 9999, BuyResult::atLimit}, {10, 2000, 9999, 9999, BuyResult::notEnough},
        {2000, 2000, 9998, 9999, BuyResult::bought},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBuyOne(c.money, c.price, c.counter, c.limit), c.result)
            << c.money << " coins, " << c.counter << " of " << c.limit;
}

TEST(ItemShopPrices, ConsumablesAreRefusedForCoinsThenForTheirCaps) {
    struct Case {
        ItemCode code;
        int32_t price, wallet, counter, cap;
        ItemResult result;
    };
    // A cap of 0 switches the cap check off, which is why 100000 boxes owned don't refuse another.
    // Coins and keys answer nothing although the wallet covers their price of 0, so the code has
    // to be ruled out before the money test can say bought.
    const Case cases[] = {
        {ItemCode::headStart, 1000, 1000, 9, 10, ItemResult::bought},  // a price equal to the wallet
        {ItemCode::headStart, 1000, 999999, 10, 10, ItemResult::maxNumber},
        {ItemCode::headStart, 1000, 999, 10, 10, ItemResult::notEnough},
        {ItemCode::hoverboard, 500, 500, 9999, 9999, ItemResult::maxNumber},
        {ItemCode::scoreBooster, 800, 700, 0, 9999, ItemResult::notEnough},
        {ItemCode::mysteryBox, 2500, 2500, 100000, 0, ItemResult::bought},  // no cap
        {ItemCode::wheelSpin, 1500, 1500, 5000, 0, ItemResult::bought},
        {ItemCode::coins, 0, 100, 0, 0, ItemResult::nothing},
        {ItemCode::keys, 0, 100, 0, 0, ItemResult::nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBuyItem(c.code, c.price, c.wallet, c.counter, c.cap), c.result)
            << "code " << static_cast<int>(c.code) << ", " << c.wallet << " coins, " << c.counter << " owned";
}

TEST(ItemShopPrices, UpgradePricesDoubleFromTheirFactorAndStopAtTheCap) {
    const int32_t common[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000};
    const int32_t doubleCoins[] = {1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 512000};
    // The price is the factor times two to the power of the level: at level 9 a factor of 500
    // gives 500 * 512 = 256000. Index 7 has the factor 1000, so its table runs one doubling ahead
    // of the common one.
    for (int32_t level = 0; level < 10; ++level) {
        EXPECT_EQ(UpgradePrice(level, UpgradeFactor(0)), common[level]) << "level " << level;
        EXPECT_EQ(UpgradePrice(level, UpgradeFactor(6)), common[level]) << "level " << level;
        EXPECT_EQ(UpgradePrice(level, UpgradeFactor(7)), doubleCoins[level]) << "level " << level;
    }
    // Level 10 gives 500 * 1024 = 512000, which is exactly the default cap. Level 1000 shows that
    // the doubling stops there instead of running out of the 32-bit range.
    EXPECT_EQ(UpgradePrice(10, 500), 512000) << "past the cap";
    EXPECT_EQ(UpgradePrice(1000, 500), 512000) << "no overflow";
    // Without the third argument this would be 250 * 8 = 2000; the lower cap holds it at 1500.
    EXPECT_EQ(UpgradePrice(3, 250, 1500), 1500) << "a configured cap";
}

TEST(ItemShopPrices, AFullUpgradeReadsMaximumLevelWhateverTheWallet) {
    struct Case {
        int32_t price, wallet, level;
        UpgradeResult result;
    };
    // The level is tested before the wallet, so level 10 of 10 reads maxLevel with 0 coins as well
    // as with 600000. Below the cap, a wallet equal to the price buys and one coin less is
    // refused.
    const Case cases[] = {
        {512000, 0, 10, UpgradeResult::maxLevel},      {512000, 600000, 10, UpgradeResult::maxLevel},
        {256000, 255999, 9, UpgradeResult::notEnough}, {256000, 256000, 9, UpgradeResult::bought},
        {500, 500, 0, UpgradeResult::bought},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckUpgrade(c.price, c.wallet, c.level, 10), c.result)
            << "level " << c.level << ", " << c.wallet;
}

TEST(GearShopRules, TheSpeedLineRoundsToTheNearestPercent) {
    struct Case {
        float speed;
        const char* line;
    };
    // 0.29f and 0.57f are stored slightly below their decimal values, so cutting off the fraction
    // could print 28 or 56. A speed of zero or less gives an empty string, without even the
    // leading line break.
    const Case cases[] = {
        {0, ""}, {0.15f, "\nSpeed: +15%"}, {0.29f, "\nSpeed: +29%"}, {0.57f, "\nSpeed: +57%"}, {-0.1f, ""}};
    for (const Case& c : cases) EXPECT_EQ(SpeedLine(c.speed, "Speed:"), c.line) << c.speed;
}

TEST(GearShopRules, TheListScrollsToKeepTheChosenEntryInView) {
    struct Case {
        int32_t index, count;
        float offset;
    };
    // Each entry moves the list by 140, but the scroll stops three entries before the end: 9 of 10
    // uses 10 - 3 = 7, while 5 of 10 uses its own index. An index of -1, or a list of three, stays
    // at 0.
    const Case cases[] = {{2, 3, 0},         {0, 10, 0},          {9, 10, -140 * 7},
                          {5, 10, -140 * 5}, {19, 20, -140 * 17}, {-1, 8, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ListScrollOffset(c.index, c.count), c.offset) << c.index << " of " << c.count;
}

}  // namespace
}  // namespace zentharo::shop
