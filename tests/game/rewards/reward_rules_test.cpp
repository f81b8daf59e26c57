// The arithmetic of the reward pages by tables: hold times to turns, the stop angle of every
// sector after any number of turns, an even draw of the sectors, the scratch card's finishing
// share and rows, the mystery box's kinds at their edges and its coin rounding, the free rewards'
// draws and cooldown, and the content file's errors.
#include <gtest/gtest.h>

#include <array>

#include "game/rewards/RewardContent.h"
#include "game/rewards/RewardRules.h"
#include "platform/random/Random.h"

namespace zentharo::test {
namespace {

using namespace rewards;

// The table fits round(hold × 5) + 1, held at 6. For example, 0.3 s gives 1.5, which rounds to 2
// and makes 3 turns; 0.9 s gives 4.5, which rounds to 4 and makes 5.
TEST(RewardRules, HoldTimeGivesTurns) {
    struct Case {
        float hold;
        int32_t turns;
    };
    // hold × 5 rounds half to even: half a second is 2.5, which rounds to 2.
    const Case cases[] = {{0, 1}, {0.05f, 1}, {0.3f, 3}, {0.5f, 3}, {0.8f, 5}, {0.9f, 5}, {1, 6}, {3, 6}};
    for (const Case& c : cases) EXPECT_EQ(SpinTurns(c.hold), c.turns) << c.hold;
}

TEST(RewardRules, EverySectorStopsUnderThePointerAfterAnyTurns) {
    for (int32_t sectors : {8, 12}) {
        const int32_t per = AnglePerItem(sectors);
        for (int32_t item = 0; item < sectors; ++item)
            for (int32_t turns = 1; turns <= 6; ++turns) {
                // The stop angle and the sector lookup must undo each other. With 12 sectors, item
                // 3 and 2 turns, the angle is 720 + 90 = 810, which is 90 within a turn and so
                // sector 3 again.
                const float angle = SpinTargetAngle(per, item, turns);
                EXPECT_EQ(SectorAtAngle(angle, per, sectors), item) << sectors << " sectors, item " << item;
                EXPECT_GE(angle, 360.0f * turns);
            }
    }
    // 360 / 7 is cut to a whole 51, so seven such sectors cover 357 degrees.
    EXPECT_EQ(AnglePerItem(7), 51);
    // No sectors gives 0 instead of a division by zero; the wheel page has this angle when its
    // prize list is empty.
    EXPECT_EQ(AnglePerItem(0), 0);
    // A negative angle wraps first: -30 becomes 330, and 330 / 30 is sector 11.
    EXPECT_EQ(SectorAtAngle(-30, 30, 12), 11);
}

TEST(RewardRules, SeededSpinsComeUpEvenly) {
    platform::Random random(2024);
    std::array<int, 12> counts{};
    // 12000 draws over 12 sectors average 1000 each with a standard deviation near 30, so the
    // limits below lie a little over three deviations away. The fixed seed keeps the counts the
    // same from run to run.
    for (int i = 0; i < 12000; ++i) ++counts[static_cast<size_t>(DrawSector(random, 12))];
    for (size_t s = 0; s < counts.size(); ++s) {
        EXPECT_GE(counts[s], 900) << "sector " << s;
        EXPECT_LE(counts[s], 1100) << "sector " << s;
    }
}

TEST(RewardRules, CurvesRunFromZeroToOne) {
    // Values between keys are linear: 0.25 is midway to the key at 0.5, giving 0.4, and 0.75 is
    // midway from 0.8 to 1, giving 0.9. Times outside the keys take the value of the nearer end.
    WheelCurve curve{{{0, 0}, {0.5f, 0.8f}, {1, 1}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    // A curve with no keys returns the time itself.
    EXPECT_FLOAT_EQ(WheelCurve{}.Evaluate(0.3f), 0.3f);
}

TEST(RewardRules, ScratchCardFinishesAboveEightyPerCent) {
    struct Case {
        float share;
        bool done;
    };
    // The share is rounded to a whole per cent, half to even, before it is compared with 80. So
    // 0.805 becomes 80 and is not done, while 0.81 becomes 81 and is.
    const Case cases[] = {{0, false},      {0.5f, false}, {0.80f, false}, {0.804f, false},
                          {0.805f, false}, {0.81f, true}, {1, true}};
    for (const Case& c : cases) EXPECT_EQ(ScratchFinished(c.share), c.done) << c.share;
}

TEST(RewardRules, ScratchRowsAndTheirAmounts) {
    struct Case {
        int32_t row, lo, hi;
    };
    const Case cases[] = {{0, 15, 18},     {1, 5, 10},        {2, 1, 3},        {3, 3, 7},
                          {4, 5000, 5000}, {5, 10000, 10000}, {6, 15000, 15000}};
    for (const Case& c : cases) {
        const auto range = ScratchAmountRange(c.row);
        // This has to be an ASSERT, because the next lines read through the optional and must not
        // run when it is empty.
        ASSERT_TRUE(range) << c.row;
        EXPECT_EQ(range->first, c.lo) << c.row;
        EXPECT_EQ(range->second, c.hi) << c.row;
    }
    EXPECT_FALSE(ScratchAmountRange(7));
    EXPECT_FALSE(ScratchAmountRange(-1));
}

TEST(RewardRules, BoxKindsAtTheirEdges) {
    struct Case {
        int32_t r;
        BoxKind withBike, withoutBike;
    };
    // The rows sit at both ends of each band of r. With a bike the bands are 35, 20, 15, 15 and 15
    // wide; without one they are 45, 20, 20 and 15, the 15 of the head starts going 10 to coins
    // and 5 to hoverboards.
    const Case cases[] = {
        {0, BoxKind::coins, BoxKind::coins},
        {34, BoxKind::coins, BoxKind::coins},
        {35, BoxKind::keys, BoxKind::coins},
        {44, BoxKind::keys, BoxKind::coins},
        {45, BoxKind::keys, BoxKind::keys},
        {54, BoxKind::keys, BoxKind::keys},
        {55, BoxKind::hoverboards, BoxKind::keys},
        {64, BoxKind::hoverboards, BoxKind::keys},
        {65, BoxKind::hoverboards, BoxKind::hoverboards},
        {69, BoxKind::hoverboards, BoxKind::hoverboards},
        {70, BoxKind::headStarts, BoxKind::hoverboards},
        {84, BoxKind::headStarts, BoxKind::hoverboards},
        {85, BoxKind::scoreBoosters, BoxKind::scoreBoosters},
        {99, BoxKind::scoreBoosters, BoxKind::scoreBoosters},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxKindFor(c.r, true), c.withBike) << c.r;
        EXPECT_EQ(BoxKindFor(c.r, false), c.withoutBike) << c.r;
    }
    for (int32_t r = 0; r < 100; ++r) EXPECT_NE(BoxKindFor(r, false), BoxKind::headStarts) << r;
}

TEST(RewardRules, BoxCoinsAndTitles) {
    struct Case {
        int32_t amount, coins;
    };
    // Amounts round to the nearest hundred, half to even, and at least 100 is paid: 250 is 2.5
    // hundreds and gives 200, 350 is 3.5 and gives 400, and 30 would round to 0 but gives 100.
    const Case cases[] = {{30, 100}, {250, 200}, {350, 400}, {150, 200}, {1234, 1200}, {0, 100}};
    for (const Case& c : cases) EXPECT_EQ(RoundBoxCoins(c.amount), c.coins) << c.amount;
    EXPECT_EQ(BoxPrizeTitle(BoxKind::coins, 300, "DIAMONDS"), "300 DIAMONDS");
    EXPECT_EQ(BoxPrizeTitle(BoxKind::keys, 2, "KEY"), "2 KEY");
    EXPECT_EQ(BoxPrizeTitle(BoxKind::hoverboards, 3, "HOVERBOARD"), "3x HOVERBOARD");
}

TEST(RewardRules, FreeRewardDrawsStayInTheirRange) {
    platform::Random random(7);
    bool sawOne = false, sawTwo = false;
    for (int i = 0; i < 400; ++i) {
        // The upper bound is left out of the draw, so {1, 3} yields 1 or 2 and {1, 2} can yield
        // just 1.
        const int32_t boards = DrawBonusCount(random, {1, 3});
        EXPECT_TRUE(boards == 1 || boards == 2) << boards;
        sawOne |= boards == 1, sawTwo |= boards == 2;
        EXPECT_EQ(DrawBonusCount(random, {1, 2}), 1);
    }
    EXPECT_TRUE(sawOne && sawTwo);
    // An empty range returns its lower bound.
    EXPECT_EQ(DrawBonusCount(random, {4, 4}), 4);
    EXPECT_EQ(AddCapped(9998, 2, 9999), 9999);
    // Without a third argument there is no limit, so a total already above 9999 still grows.
    EXPECT_EQ(AddCapped(20000, 5), 20005);
}

TEST(RewardRules, CooldownFromTheStamp) {
    struct Case {
        double elapsed;
        bool earlier, ready;
        float ratio;
    };
    // A clock set back before the stamp counts as earlier, with ratio 0 and not ready. Otherwise
    // the ratio is elapsed / 15, held at 1, and the reward is ready from exactly 15 s on.
    const Case cases[] = {{-1, true, false, 0},      {0, false, false, 0},
                          {7.5, false, false, 0.5f}, {14.99, false, false, 14.99f / 15},
                          {15, false, true, 1},      {4000, false, true, 1}};
    for (const Case& c : cases) {
        const Cooldown cd = CooldownAt(1000, 1000 + c.elapsed, 15);
        EXPECT_EQ(cd.earlier, c.earlier) << c.elapsed;
        EXPECT_EQ(cd.ready, c.ready) << c.elapsed;
        EXPECT_FLOAT_EQ(cd.ratio, c.ratio) << c.elapsed;
    }
}

TEST(RewardContent, BadEntriesAreOneLineEachAndTheRestLoads) {
    const RewardContentLoad load = ParseRewardContent(
        R"({"prize": [1, "two", 3], "animationCurves": [[[0, 0], [1, 1]], [[0, 0]], [[0.5, 0], [0.2, 1]]],
            "listIconBonus": ["a", 2], "listItemBonus": [{"template": "T", "valueItem": [1, 5]}, 7, {"colour": 1}],
            "extra": 1})",
        "rewards.json");
    // The order matters to the comparison: the unknown top-level field is reported first although
    // it stands last in the text.
    const std::vector<std::string> expected = {
        "rewards.json: /extra: unknown field",
        "rewards.json: /prize/1: expected a whole number, got text \"two\"",
        "rewards.json: /animationCurves/1: expected a list of at least two [time, value] keys",
        "rewards.json: /animationCurves/2/1: expected [time, value] with times rising",
        "rewards.json: /listIconBonus/1: expected text, got the number 2",
        "rewards.json: /listItemBonus/1: expected an object",
        "rewards.json: /listItemBonus/2/colour: unknown field",
    };
    EXPECT_EQ(load.errors, expected);
    // A bad prize is dropped and the later ones move up, so 3 is now at index 1.
    EXPECT_EQ(load.content.prize, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(load.content.animationCurves.size(), 1u);
    // Bad bonus items keep their place in the list, unlike prizes and curves, so the items after
    // them keep their index.
    ASSERT_EQ(load.content.listItemBonus.size(), 3u);
    EXPECT_EQ(load.content.listItemBonus[0].name, "T");
    EXPECT_EQ(load.content.listItemBonus[0].valueItem, platform::Vec2(1, 5));
    EXPECT_EQ(ParseRewardContent("{", "r.json").errors, std::vector<std::string>{"r.json: not valid JSON"});
}

TEST(RewardContent, TheGameFileLoadsWhole) {
    const RewardContentLoad load =
        LoadRewardContent(std::string(ZENTHARO_CONTENT_DIR) + "/rewards/rewards.json");
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(load.errors.empty()) << load.errors.front();
    EXPECT_EQ(load.content.prize.size(), 12u);
    EXPECT_GE(load.content.animationCurves.size(), 3u);
    EXPECT_EQ(load.content.listIconBonus.size(), 7u);
    EXPECT_EQ(load.content.listItemBonus.size(), 5u);
    // Each item's code must equal its position, so reordering the file's list means renumbering
    // the codes too.
    for (size_t i = 0; i < load.content.listItemBonus.size(); ++i)
        EXPECT_EQ(load.content.listItemBonus[i].codeItem, static_cast<int32_t>(i));
}

}  // namespace
}  // namespace zentharo::test
