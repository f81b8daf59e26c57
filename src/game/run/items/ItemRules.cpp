/*
 * Answers the items' fixed questions of task targets, bonuses and box rewards from constants,
 * without keeping state; only the task reports reach outside, through RunHooks.
 */
#include "game/run/items/ItemRules.h"

#include <climits>

#include "game/run/RunHooks.h"

namespace zentharo::items {

// Needs a case for each id in kCoinTasks; an id without one gets target 0.
float CoinTaskTarget(int task) {
    switch (task) {
        case 0:
            return 100;
        case 12:
            return 200;
        case 18:
            return 1000;
        case 28:
            return 50;
        case 41:
            return 200;
        case 45:
            return 400;
        case 62:
            return 250;
        case 70:
            return 15000;
        case 106:
            return 4000;
        default:
            return 0;
    }
}

void ReportTasks(std::span<const TaskReport> tasks) {
    for (const TaskReport& t : tasks) RunHooks::ReportTask(t.task, 1, t.target);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Summed in 64 bits, since a 32-bit overflow would be undefined: 2147483647 + 1 is held at
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

int32_t SecretBoxBonus(int k, int32_t multiplierNow) {
    if (k < 0 || k >= static_cast<int>(kSecretBoxBonus.size())) return 0;
    const int32_t bonus = kSecretBoxBonus[static_cast<size_t>(k)];
    // Draw 2 at multiplier 1 gives 79, and 1 + 79 = 80.
    return multiplierNow == 1 ? bonus - 1 : bonus;
}

BonusReward BonusBoxReward(int n, bool allowHoverbike) {
    switch (n) {
        case 1:
            return {1, 15};
        case 2:
            return {2, 15};
        case 3:
            // Without the head start, 3 gives the same reward as 4.
            return allowHoverbike ? BonusReward{3, 10} : BonusReward{4, 7};
        default:
            return {4, 7};
    }
}

}  // namespace zentharo::items
