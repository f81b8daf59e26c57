#pragma once
// The game's one seeded generator. Our own draws over a 64-bit generator (not the standard
// distributions, whose output differs between library versions), so a seed replays a run
// bit for bit on any machine.
#include <cstdint>

namespace zentharo::platform {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // Whole numbers: min included, max excluded (a percentage draw Range(0, 100) gives 0..99).
    // max <= min gives min.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // Decimals: uniform over the closed range [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();
    // The generator's whole state (four words), for state hashes.
    const uint64_t* state() const { return state_; }

  private:
    uint64_t state_[4] = {};
};

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int32_t RoundHalfEven(double value);

}  // namespace zentharo::platform
