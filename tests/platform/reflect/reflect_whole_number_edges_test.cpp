// Whole numbers that are decimals at the very edge of their type: 2^64 as a double is no uint64,
// and is refused before any cast.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/reflect/JsonValue.h"

namespace zentharo::platform::reflect {
namespace {

// Feeds doubles at the limits of the integer types to FromJson and checks, for three target types,
// whether the value is accepted. Each case carries its expected answers, and one test body runs
// them all.
struct EdgeCase {
    const char* name;
    double value;
    bool fitsUint64, fitsInt64, fitsInt32;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeNumberEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(WholeNumberEdges, ADecimalAtTheEdgeOfItsTypeIsCheckedBeforeTheCast) {
    const EdgeCase& c = GetParam();
    // Built from a double, so the Json holds a decimal number even for 5.0.
    const Json j = c.value;
    std::string error;
    uint64_t u = 0;
    int64_t i = 0;
    int32_t n = 0;
    EXPECT_EQ(FromJson(j, u, {}, error), c.fitsUint64) << error;
    EXPECT_EQ(FromJson(j, i, {}, error), c.fitsInt64) << error;
    EXPECT_EQ(FromJson(j, n, {}, error), c.fitsInt32) << error;
}

// The upper limits are one below a power of two: 2147483648 is just too large for int32 but fits
// int64. The lower limits are powers of two themselves, so -2147483648 fits int32.
INSTANTIATE_TEST_SUITE_P(
    Codec, WholeNumberEdges,
    ::testing::Values(EdgeCase{"TwoToThe64", 18446744073709551616.0, false, false, false},
                      EdgeCase{"TwoToThe63", 9223372036854775808.0, true, false, false},
                      EdgeCase{"MinusTwoToThe63", -9223372036854775808.0, false, true, false},
                      EdgeCase{"TwoToThe31", 2147483648.0, true, true, false},
                      EdgeCase{"MinusTwoToThe31", -2147483648.0, false, true, true},
                      EdgeCase{"Five", 5.0, true, true, true}),
    [](const ::testing::TestParamInfo<EdgeCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zentharo::platform::reflect
