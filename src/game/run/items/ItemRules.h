#pragma once
// The small fixed rules of the items: the task reports of each kind (task and target), the
// secret box's multiplier bonuses, the TNT coin loss range, the bonus-road box rewards, and
// additions that stop at the largest whole number instead of wrapping. Kept apart from the hero
// so they can be read and tested on their own.
#include <array>
#include <cstdint>
#include <span>

namespace zentharo {
class HeroController;
}

namespace zentharo::items {

struct TaskReport {
    int task;
    float target;
};

inline constexpr TaskReport kCommonItemTasks[] = {{2, 2}, {34, 12}, {86, 50}, {110, 120}, {128, 25}};
inline constexpr TaskReport kSneakerTasks[] = {{5, 2},     {38, 5},   {50, 3},   {65, 4},  {92, 100},
                                               {116, 500}, {122, 30}, {136, 30}, {152, 15}};
inline constexpr TaskReport kMagnetTasks[] = {{21, 3}, {42, 5}, {130, 20}};
inline constexpr TaskReport kJetpackTasks[] = {{25, 2}, {48, 5}, {67, 15}, {137, 300}};
inline constexpr TaskReport kMysteryBoxTasks[] = {{31, 2}, {43, 5}, {68, 8}, {118, 4}, {138, 80}};
inline constexpr TaskReport kBoomTasks[] = {{7, 5}, {49, 10}, {76, 15}, {87, 200}, {101, 500}};
inline constexpr TaskReport kHoverboardEndTasks[] = {{30, 1}, {32, 3},   {56, 3},
                                                     {75, 5}, {126, 10}, {146, 24}};
inline constexpr TaskReport kHoverboardUseTasks[] = {{4, 1}, {74, 15}, {127, 5000}};
inline constexpr TaskReport kBoatTasks[] = {{84, 1}, {90, 10}};
// The coin tasks a TNT loss takes back from.
inline constexpr int kCoinTasks[] = {0, 12, 18, 28, 41, 45, 62, 70, 106};
float CoinTaskTarget(int task);

// Progress 1 for each task of the list.
void ReportTasks(std::span<const TaskReport> tasks);

// a + b, held at the largest (or smallest) whole number instead of wrapping.
int32_t SaturatingAdd(int32_t a, int32_t b);

// The secret box: draw k in 0..4 gives this bonus, one less when the multiplier is 1, so the
// multiplier becomes exactly x30, x50, x80, x100 or x150.
inline constexpr std::array<int32_t, 5> kSecretBoxBonus = {30, 50, 80, 100, 150};
int32_t SecretBoxBonus(int k, int32_t multiplierNow);

// TNT takes 15 to 37 coins (both ends included).
inline constexpr int32_t kBoomLossMin = 15, kBoomLossMax = 37;

// The bonus-road box: a draw n in 1..3 (1..4 while the head start may be used) gives a reward
// kind of the reward panel and its amount.
struct BonusReward {
    int kind;  // 1 keys, 2 hoverboards, 3 head starts, 4 score boosters
    int amount;
};
BonusReward BonusBoxReward(int n, bool allowHoverbike);

// A mission token taken: counted, and the mission's reward when it completes.
void TakeMissionItem();
// A challenge letter taken: only the next letter of the word counts; the reward when it is whole.
void TakeChallengeLetter(HeroController& hero);

}  // namespace zentharo::items
