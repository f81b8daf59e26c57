#pragma once
// The value of one coin and what taking it reports, shared by the hero's touch and the magnet's
// pull. A coin is worth the bought double-coin product (1, or 2 once bought) times 2 while the
// double-coin power-up is on, times the secret box's coin multiplier.
#include <cstdint>

namespace zentharo {

int32_t CoinValueNow();

// How a coin was taken: the task lists differ between a touch and a magnet's pull.
enum class CoinTaken { touched, pulled };

// Adds one coin's value to the run's coins, shows it, reports the coin tasks and clears the
// score-without-coins counter; returns the value added.
int32_t AddCoinToRun(CoinTaken how);

// A key: straight into the profile total, saved at once; the key tasks and the
// score-without-items counter.
void AddKeyToProfile();

}  // namespace zentharo
