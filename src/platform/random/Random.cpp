/*
 * Expands a 64-bit seed into four state words and draws whole numbers and decimals from them.
 * Draws go through NextU64, which advances that state, so results depend on the order of calls
 * since Seed. Rounding uses no state.
 */
#include "platform/random/Random.h"

#include <cmath>
#include <limits>

namespace zentharo::platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed itself and mixes one-to-one, so at most one word is zero: xoshiro
    // could never leave an all-zero state.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting: the full int32_t range spans 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection sampling: no modulo bias.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t r;
    // With span 100, only the top 16 of the 64-bit values are redrawn.
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int32_t>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over [0, 2^24], both ends reachable, as a float exactly.
    const uint64_t r = NextU64() % ((1ull << 24) + 1);
    return static_cast<float>(static_cast<double>(r) / static_cast<double>(1ull << 24));
}

float Random::Range(float min, float max) {
    // Returns before drawing, so the sequence does not advance.
    if (max <= min) return min;
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * Value();
    return static_cast<float>(std::fmin(std::fmax(v, min), max));
}

int32_t RoundHalfEven(double value) {
    // Infinities give 0 too; only finite values saturate below.
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(value));  // default rounding mode: to nearest, ties to even
}

}  // namespace zentharo::platform
