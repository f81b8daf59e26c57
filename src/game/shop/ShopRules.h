#pragma once
// The arithmetic of the shops, apart from any page: what a price is, whether a purchase goes
// through and what is left. The pages and dialogs (ItemBuyButtons, PageShopItems,
// PageConstructHero, Purchaser) apply these to the shared record and save.
#include <cstdint>
#include <string>

namespace zentharo::shop {

// ---- in the run ----------------------------------------------------------------------------

// The run's buy dialogs: a score booster for 2000 coins, a hoverboard for 300.
inline constexpr int32_t kScoreBoosterRunPrice = 2000;
inline constexpr int32_t kHoverboardRunPrice = 300;

struct RunWallet {
    int32_t totalCoin = 0;   // the wallet
    int32_t coinPlayer = 0;  // collected in the running run
};
// Pays price from the wallet and the shortfall from the run's coins; neither goes below 0.
RunWallet PayFromWalletThenRun(RunWallet wallet, int32_t price);

enum class BuyResult { bought, notEnough, atLimit };
// A purchase of one more of a counter for price out of money: money first, then the limit.
BuyResult CheckBuyOne(int64_t money, int32_t price, int32_t counter, int32_t limit);

// ---- the item shop ---------------------------------------------------------------------------

// Consumable codes of the item shop.
enum class ItemCode : int32_t {
    coins = 0,
    keys = 1,
    hoverboard = 2,
    mysteryBox = 3,
    headStart = 4,
    scoreBooster = 5,
    wheelSpin = 6,
};
// A consumable: display-only codes (coins, keys) do nothing; the others pay price from the
// wallet; hoverboards, head starts and score boosters stop at their caps.
enum class ItemResult { nothing, bought, notEnough, maxNumber };
ItemResult CheckBuyItem(ItemCode code, int32_t price, int32_t totalCoin, int32_t counter, int32_t cap);

inline constexpr int32_t kUpgradeMaxCost = 512000;
// The price factor of an upgrade code: 250, and 500 for the double coins (code 7).
int32_t UpgradeFactor(int32_t code);
// The price at level (0-based): 2^(level+1) x factor, at most maxCost; never overflows.
int32_t UpgradePrice(int32_t level, int32_t factor, int32_t maxCost = kUpgradeMaxCost);
enum class UpgradeResult { bought, notEnough, maxLevel };
// The level is checked before the wallet: a full upgrade reads "Maximum level" with any coins.
UpgradeResult CheckUpgrade(int32_t price, int32_t totalCoin, int32_t level, int32_t maxLevel);

// ---- the gear shop ---------------------------------------------------------------------------

// The speed bonus in whole percent, rounded to nearest (0.29 reads 29, not 28).
int32_t SpeedPercentWhole(float speedPercent);
// The description's speed line: "" for no bonus, else "\n" + speedCaption + " +" + n + "%".
std::string SpeedLine(float speedPercent, const std::string& speedCaption);
// The list's horizontal offset that keeps the chosen entry in view: 0 under 4 entries.
float ListScrollOffset(int32_t chosenIndex, int32_t count);

}  // namespace zentharo::shop
