/*
 * Decides purchases and prices from plain numbers alone. The functions share no state and change
 * nothing outside their results, so a caller that gets a bought verdict still has to take the
 * money and raise the counter itself.
 */
#include "game/shop/ShopRules.h"

#include <algorithm>
#include <cmath>

namespace zentharo::shop {

RunWallet PayFromWalletThenRun(RunWallet wallet, int32_t price) {
    // Widening to 64 bits keeps the subtraction from overflowing. With 1200 in the wallet, 900
    // from the run and a price of 2000, left is -800 and the result is {0, 100}. A shortfall
    // beyond the run's coins is dropped, so affordability has to be checked beforehand.
    const int64_t left = static_cast<int64_t>(wallet.totalCoin) - price;
    if (left >= 0) return {static_cast<int32_t>(left), wallet.coinPlayer};
    const int64_t run = static_cast<int64_t>(wallet.coinPlayer) + left;
    return {0, static_cast<int32_t>(std::max<int64_t>(run, 0))};
}

BuyResult CheckBuyOne(int64_t money, int32_t price, int32_t counter, int32_t limit) {
    if (money < price) return BuyResult::notEnough;
    if (counter >= limit) return BuyResult::atLimit;
    return BuyResult::bought;
}

ItemResult CheckBuyItem(ItemCode code, int32_t price, int32_t totalCoin, int32_t counter, int32_t cap) {
    if (code == ItemCode::coins || code == ItemCode::keys) return ItemResult::nothing;
    if (price > totalCoin) return ItemResult::notEnough;
    const bool capped =
        code == ItemCode::hoverboard || code == ItemCode::headStart || code == ItemCode::scoreBooster;
    if (capped && counter >= cap) return ItemResult::maxNumber;
    return ItemResult::bought;
}

int32_t UpgradeFactor(int32_t code) {
    return code == 7 ? 500 : 250;
}

int32_t UpgradePrice(int32_t level, int32_t factor, int32_t maxCost) {
    // Level 0 with factor 250 gives shift 1 and a price of 500; level 10 gives 2^11 x 250 =
    // 512000, exactly the default cap. The clamp keeps the double finite for any level.
    const int32_t shift = std::clamp(level + 1, 0, 40);
    const double price = std::ldexp(static_cast<double>(factor), shift);
    return static_cast<int32_t>(std::min(price, static_cast<double>(maxCost)));
}

UpgradeResult CheckUpgrade(int32_t price, int32_t totalCoin, int32_t level, int32_t maxLevel) {
    if (level >= maxLevel) return UpgradeResult::maxLevel;
    if (price > totalCoin) return UpgradeResult::notEnough;
    return UpgradeResult::bought;
}

int32_t SpeedPercentWhole(float speedPercent) {
    if (!std::isfinite(speedPercent)) return 0;
    return static_cast<int32_t>(std::lround(static_cast<double>(speedPercent) * 100.0));
}

std::string SpeedLine(float speedPercent, const std::string& speedCaption) {
    // Written as a negated comparison so that NaN also yields no line.
    if (!(speedPercent > 0)) return {};
    return "\n" + speedCaption + " +" + std::to_string(SpeedPercentWhole(speedPercent)) + "%";
}

float ListScrollOffset(int32_t chosenIndex, int32_t count) {
    if (count < 4) return 0;
    // The last offset still shows three entries: with 5 entries, index 4 is clamped to 2 and gives
    // -280.
    return -140.0f * static_cast<float>(std::clamp(chosenIndex, 0, count - 3));
}

}  // namespace zentharo::shop
