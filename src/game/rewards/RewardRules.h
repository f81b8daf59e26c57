#pragma once
// The arithmetic of the reward pages, apart from the pages so that it can be checked by tables:
// how long a hold turns the wheel, where the wheel stops, the scratch card's rows and amounts, the
// mystery box's prize kinds and coin rounding, and the free rewards' draws and cooldown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zentharo::platform {
class Random;
}

namespace zentharo::rewards {

// ---- the wheel -------------------------------------------------------------------------------
// Whole turns for a hold of timeStay seconds (0..1): the hold times 5, rounded half to even, plus 1.
int32_t SpinTurns(float timeStay);
// Degrees per sector: 360 / sectors (whole division); 0 for no sectors.
int32_t AnglePerItem(int32_t sectors);
// The angle a spin ends at: the winning sector under the pointer after the whole turns.
float SpinTargetAngle(int32_t anglePerItem, int32_t itemNumber, int32_t turns);
// The sector under the pointer at a wheel angle (degrees, any sign).
int32_t SectorAtAngle(float angle, int32_t anglePerItem, int32_t sectors);
// A uniform draw over the sector indices.
int32_t DrawSector(platform::Random& random, int32_t sectors);

// An easing curve, value 0 → 1 over time 0 → 1: keys of (time, value), read linearly between
// them and held at the ends.
struct WheelCurve {
    std::vector<platform::Vec2> keys;
    float Evaluate(float t) const;
};

// ---- counters --------------------------------------------------------------------------------
// total + add, lowered to limit when above it (a limit below 0 means none).
int32_t AddCapped(int32_t total, int32_t add, int32_t limit = -1);

// ---- the scratch card ------------------------------------------------------------------------
inline constexpr int32_t kScratchRows = 7;
// The amount range of a prize row (both ends included); none for a row outside the table.
std::optional<std::pair<int32_t, int32_t>> ScratchAmountRange(int32_t row);
// The card is done once the erased share, in whole per cent (half to even), is above 80.
bool ScratchFinished(float erasedShare);

// ---- the mystery box -------------------------------------------------------------------------
enum class BoxKind : int32_t { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };
// The prize kind for a draw r of 0..99.
BoxKind BoxKindFor(int32_t r, bool allowHoverbike);
// A box's coins: at least 100, then to the nearest hundred (a half to the even hundred).
int32_t RoundBoxCoins(int32_t amount);
// The prize title: the amount, "x" for the counted items, a space and the prize name.
std::string BoxPrizeTitle(BoxKind kind, int32_t amount, const std::string& name);

// ---- the free rewards ------------------------------------------------------------------------
// A whole number from range.x rounded up to but not including range.y rounded (range.x when the
// range is empty).
int32_t DrawBonusCount(platform::Random& random, platform::Vec2 range);
// Seconds from the stamp to now and the share of the cooldown passed.
struct Cooldown {
    double elapsed = 0;
    bool ready = false;    // the cooldown has run out
    bool earlier = false;  // the clock reads earlier than the stamp
    float ratio = 0;       // 0..1
};
Cooldown CooldownAt(double stampSeconds, double nowSeconds, int32_t secondsCooldown);

}  // namespace zentharo::rewards
