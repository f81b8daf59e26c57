/*
 * Works out reward results purely from the arguments, with the drawing functions also advancing
 * the random source they are given. AnglePerItem supplies the sector size that SpinTargetAngle
 * uses to place a stop and SectorAtAngle uses to read it back. Input such as no sectors or an
 * empty curve gives a plain fallback value.
 */
#include "game/rewards/RewardRules.h"

#include <algorithm>
#include <cmath>

#include "platform/random/Random.h"

namespace zentharo::rewards {

int32_t SpinTurns(float timeStay) {
    // A hold of 0.5 s gives 2.5, rounded to 2, so 3 turns; the result runs from 1 to 6.
    return platform::RoundHalfEven(std::clamp(timeStay, 0.0f, 1.0f) * 5.0) + 1;
}

int32_t AnglePerItem(int32_t sectors) {
    return sectors > 0 ? 360 / sectors : 0;
}

float SpinTargetAngle(int32_t anglePerItem, int32_t itemNumber, int32_t turns) {
    // Sector 3 of 8 after 2 turns is 45 * 3 + 720 = 855 degrees, which SectorAtAngle reads back as
    // 135 / 45 = 3.
    return static_cast<float>(anglePerItem * itemNumber + turns * 360);
}

int32_t SectorAtAngle(float angle, int32_t anglePerItem, int32_t sectors) {
    if (anglePerItem <= 0 || sectors <= 0) return 0;
    double a = std::fmod(static_cast<double>(angle), 360.0);
    // fmod keeps the sign, so -10 becomes 350. With 8 sectors that rounds to 8, which the last
    // step wraps to sector 0.
    if (a < 0) a += 360.0;
    // The pointer sits on a sector's centre line; half a sector either side still reads it.
    const int32_t n = static_cast<int32_t>(std::floor(a / anglePerItem + 0.5));
    return ((n % sectors) + sectors) % sectors;
}

int32_t DrawSector(platform::Random& random, int32_t sectors) {
    return sectors > 0 ? random.Range(0, sectors) : 0;
}

float WheelCurve::Evaluate(float t) const {
    // Without keys the curve is a straight line. Otherwise the keys must be in ascending time.
    if (keys.empty()) return std::clamp(t, 0.0f, 1.0f);
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const platform::Vec2 a = keys[i - 1], b = keys[i];
        // Keys (0.5, 0.8) and (1, 1) at t = 0.75 give 0.8 + 0.2 * 0.25 / 0.5 = 0.9.
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

int32_t AddCapped(int32_t total, int32_t add, int32_t limit) {
    // Summed in 64 bits so that a large total cannot wrap before it is limited.
    const int64_t sum = static_cast<int64_t>(total) + add;
    const int64_t capped = limit >= 0 ? std::min<int64_t>(sum, limit) : sum;
    return static_cast<int32_t>(std::clamp<int64_t>(capped, INT32_MIN, INT32_MAX));
}

std::optional<std::pair<int32_t, int32_t>> ScratchAmountRange(int32_t row) {
    switch (row) {
        case 0:
            return std::pair{15, 18};
        case 1:
            return std::pair{5, 10};
        case 2:
            return std::pair{1, 3};
        case 3:
            return std::pair{3, 7};
        case 4:
            // Equal ends make the amount of this row and the next two fixed.
            return std::pair{5000, 5000};
        case 5:
            return std::pair{10000, 10000};
        case 6:
            return std::pair{15000, 15000};
        default:
            return std::nullopt;
    }
}

bool ScratchFinished(float erasedShare) {
    return platform::RoundHalfEven(erasedShare * 100.0f) > 80;
}

BoxKind BoxKindFor(int32_t r, bool allowHoverbike) {
    // Out of 100 draws the shares are 35, 20, 15, 15 and 15; without the hoverbike they are 45,
    // 20, 20 and 15, with no head starts.
    if (allowHoverbike) {
        if (r < 35) return BoxKind::coins;
        if (r < 55) return BoxKind::keys;
        if (r < 70) return BoxKind::hoverboards;
        if (r < 85) return BoxKind::headStarts;
        return BoxKind::scoreBoosters;
    }
    if (r < 45) return BoxKind::coins;
    if (r < 65) return BoxKind::keys;
    if (r < 85) return BoxKind::hoverboards;
    return BoxKind::scoreBoosters;
}

int32_t RoundBoxCoins(int32_t amount) {
    const int32_t atLeast = std::max(amount, 100);
    // 250 gives 200 and 350 gives 400, as halves go to the even hundred.
    return platform::RoundHalfEven(atLeast / 100.0) * 100;
}

std::string BoxPrizeTitle(BoxKind kind, int32_t amount, const std::string& name) {
    const bool counted =
        kind == BoxKind::hoverboards || kind == BoxKind::headStarts || kind == BoxKind::scoreBoosters;
    return std::to_string(amount) + (counted ? "x" : "") + " " + name;
}

int32_t DrawBonusCount(platform::Random& random, platform::Vec2 range) {
    const int32_t lo = platform::RoundHalfEven(range.x), hi = platform::RoundHalfEven(range.y);
    // A range of (2, 5) draws 2, 3 or 4.
    return hi > lo ? random.Range(lo, hi) : lo;
}

Cooldown CooldownAt(double stampSeconds, double nowSeconds, int32_t secondsCooldown) {
    Cooldown c;
    c.elapsed = nowSeconds - stampSeconds;
    // Returned with ready false and ratio 0, so a clock set back never completes the cooldown.
    if (c.elapsed < 0) {
        c.earlier = true;
        return c;
    }
    // A cooldown of zero or less is ready at once; 90 of 120 seconds gives 0.75.
    const double ratio = secondsCooldown > 0 ? c.elapsed / secondsCooldown : 1.0;
    c.ready = ratio >= 1;
    c.ratio = static_cast<float>(std::min(ratio, 1.0));
    return c;
}

}  // namespace zentharo::rewards
