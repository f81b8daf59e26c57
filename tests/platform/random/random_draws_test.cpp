// The game's seeded generator: replayable sequences, the ranges of whole and decimal draws, and
// rounding with halves to even.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace zentharo::platform {
namespace {

// A seed must replay the same run on any machine and library: pin the first outputs of seed 1
// (SplitMix64 seeding, xoshiro256** stepping, worked out independently).
TEST(RandomDrawsTest, SeedOneGivesTheReferenceSequence) {
    Random r(1);
    // These are raw 64-bit outputs compared in order, so one extra draw while seeding, or a
    // changed step, would shift or alter the values. Changing them means that saved seeds replay
    // differently.
    EXPECT_EQ(r.NextU64(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(r.NextU64(), 0x853b559647364ceaull);
    EXPECT_EQ(r.NextU64(), 0x92f89756082a4514ull);
}

TEST(RandomDrawsTest, SameSeedGivesTheSameSequenceOfEveryKind) {
    Random a(12345), b(12345), other(12346);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // Both generators make the same kinds of call in the same order. A draw made on only one
        // of them would put the two out of step for the rest of the loop.
        const int32_t ia = a.Range(0, 100), ib = b.Range(0, 100);
        ASSERT_EQ(ia, ib) << i;
        ASSERT_EQ(a.Range(-2.5f, 7.0f), b.Range(-2.5f, 7.0f)) << i;
        ASSERT_EQ(a.NextU64(), b.NextU64()) << i;
        // Two different seeds can still agree on a single draw out of 100 values, so one
        // difference anywhere in the 1000 rounds is enough.
        differs = differs || ia != other.Range(0, 100);
        // The results are dropped: these two draws only keep the third generator at the same place
        // in its sequence as the first.
        other.Range(-2.5f, 7.0f);
        other.NextU64();
    }
    EXPECT_TRUE(differs) << "a neighbouring seed gives another run";

    // Seeding again restarts the sequence.
    Random c(99);
    std::vector<uint64_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(c.NextU64());
    // Five draws have already moved the state on, so the match below shows that seeding replaces
    // the old state instead of mixing with it.
    c.Seed(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.NextU64(), first[i]);
}

TEST(RandomDrawsTest, WholeNumbersExcludeTheUpperBoundAndCoverTheRest) {
    struct Case {
        int32_t min, max;
    } const cases[] = {{0, 100}, {0, 2}, {15, 38}, {-3, 2}, {200, 500}, {7, 8}};
    Random r(7);
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        // Forty draws per possible value make a miss very unlikely: [15, 38) has 23 values and
        // gets 920 draws. The seed is fixed, so the outcome is the same on each run.
        const int draws = 40 * (c.max - c.min);
        for (int i = 0; i < draws; ++i) {
            const int32_t v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The draws were already checked to lie inside the bounds, so a set of max - min distinct
        // values means that none was skipped.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << "[" << c.min << ", " << c.max << ")";
    }
}

TEST(RandomDrawsTest, WholeNumberSpanWiderThanInt32StaysInRange) {
    Random r(3);
    // The span is 4294967295, which does not fit in an int32, so a plain signed max - min would
    // overflow. The lower bound needs no check, since no int32 lies below it.
    const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = r.Range(lo, hi);
        ASSERT_LT(v, hi);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomDrawsTest, EmptyOrReversedRangeGivesTheMinimum) {
    Random r(5);
    EXPECT_EQ(r.Range(5, 5), 5);
    // The first argument wins even when it is the larger one: (5, 3) gives 5, not 3.
    EXPECT_EQ(r.Range(5, 3), 5);
    EXPECT_EQ(r.Range(-1, -9), -1);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(r.Range(2.5f, -1.0f), 2.5f);
}

TEST(RandomDrawsTest, DecimalsStayWithinTheClosedRangeAndSpreadOverIt) {
    struct Case {
        float min, max;
    } const cases[] = {{0.0f, 1.0f}, {-2.5f, 7.0f}, {1.5f, 1.5001f}, {-1000.0f, -999.0f}, {0.0f, 3e6f}};
    Random r(11);
    for (const auto& c : cases) {
        // Each extreme starts at the opposite end, so the first draw replaces it.
        float lowest = c.max, highest = c.min;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            // Unlike whole numbers, decimals may equal the upper bound, hence LE here and LT in
            // the whole-number test.
            ASSERT_LE(v, c.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        const float span = c.max - c.min;
        // With 20000 even draws about 200 fall in the lowest hundredth of the span. For 0..3e6
        // that means one below 30000.
        EXPECT_LT(lowest - c.min, span * 0.01f) << c.min << ".." << c.max;
        EXPECT_LT(c.max - highest, span * 0.01f) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomDrawsTest, RoundHalfEvenTable) {
    struct Case {
        // The input has to stay a double: as a float, 0.50000001 would become exactly 0.5 and
        // round to 0 instead of 1.
        double in;
        // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Finite values beyond
        // int32 stop at its limits, while infinity and NaN give 0.
        int32_t out;
    } const cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49999999, 0},
        {0.50000001, 1},
        {92.5000012, 93},
        {80.0, 80},
        {81.0, 81},
        {-0.0, 0},
        {2.4, 2},
        {-2.6, -3},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {2147483647.6, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zentharo::platform
