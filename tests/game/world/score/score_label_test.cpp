// The score counter: rounded to a whole number with halves to the even one, padded to eight digits.
#include <gtest/gtest.h>

#include "game/world/score/TerrainScore.h"

namespace zentharo::test {
namespace {

TEST(ScoreLabel, RoundsHalvesToEvenAndPadsToEightDigits) {
    struct Case {
        float score;
        const char* shown;
    };
    const Case cases[] = {
        {1234.6f, "00001235"}, {2.5f, "00000002"},    {3.5f, "00000004"},        {0.5f, "00000000"},
        {0, "00000000"},       {1234.4f, "00001234"}, {12345678.0f, "12345678"}, {123456792.0f, "123456792"},
        {7, "00000007"},       {100000, "00100000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatScoreLabel(c.score), c.shown) << c.score;
}

}  // namespace
}  // namespace zentharo::test
