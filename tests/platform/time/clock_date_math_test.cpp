// Local date-time arithmetic: day numbers, days of the week, the seconds round trip and
// differences, and the fake clock built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/time/Clock.h"

namespace zentharo::platform {
namespace {

// Renders every field, weekday included, so that one string comparison covers a whole reading and
// a failure prints both sides in full.
std::string Show(const LocalDateTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d dow %d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond, t.dayOfWeek);
    return buffer;
}

// The weekday takes part in the comparison, so callers must fill in dayOfWeek on the expected
// value first.
void ExpectSame(const LocalDateTime& a, const LocalDateTime& b) {
    EXPECT_EQ(Show(a), Show(b));
}

// Leaves dayOfWeek at its default. Tests that compare through Show set it themselves.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    LocalDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.millisecond = ms;
    return t;
}

struct DateCase {
    int year, month, day;
    int64_t daysSinceEpoch;
    int dayOfWeek;  // Sunday 0
};

TEST(ClockDateMathTest, DayNumbersAndDaysOfTheWeek) {
    // Fixed points for the day count: both sides of day 0, the leap day of 2000 and the day after
    // it (11016, 11017), 1 March in the non-leap centuries 1900 and 2100, and the far ends, years
    // 1 and 9999.
    const DateCase cases[] = {
        {1970, 1, 1, 0, 4},     {1969, 12, 31, -1, 3},     {2000, 1, 1, 10957, 6}, {2000, 2, 29, 11016, 2},
        {2000, 3, 1, 11017, 3}, {2024, 2, 29, 19782, 4},   {2026, 1, 5, 20458, 1}, {1900, 3, 1, -25508, 4},
        {2100, 3, 1, 47541, 1}, {1600, 2, 29, -135081, 2}, {1, 1, 1, -719162, 1},  {9999, 12, 31, 2932896, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(LocalDateTime::DaysFromCivil(c.year, c.month, c.day), c.daysSinceEpoch);
        const LocalDateTime t =
            LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(c.daysSinceEpoch) * 86400.0);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.dayOfWeek, c.dayOfWeek);
    }
}

// Walks every day of three centuries with a plain calendar and checks the conversions agree,
// which catches leap-year and month-boundary slips anywhere in the range.
TEST(ClockDateMathTest, EveryDayFrom1890To2110FollowsTheCalendar) {
    // Works from a month table and the leap rule alone, independent of the code under test: 1900
    // divides by 100 but not by 400, so February has 28 days, while 2000 gets 29.
    auto daysIn = [](int y, int m) {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    int y = 1890, m = 1, d = 1;
    // The starting day number and weekday come from the code under test, so this walk proves only
    // that each day follows from the one before. The table in the previous test pins the absolute
    // values.
    int64_t expectedDay = LocalDateTime::DaysFromCivil(y, m, d);
    int dow = LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(expectedDay) * 86400).dayOfWeek;
    while (y < 2111) {
        const int64_t n = LocalDateTime::DaysFromCivil(y, m, d);
        // Fatal on purpose: the loop covers about 80,700 days, and one slip would otherwise fail
        // on every day after it.
        ASSERT_EQ(n, expectedDay) << y << "-" << m << "-" << d;
        const LocalDateTime t =
            LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(n) * 86400 + 43200.5);
        LocalDateTime expected = At(y, m, d, 12, 0, 0, 500);
        expected.dayOfWeek = dow;
        ASSERT_EQ(Show(t), Show(expected));
        ++expectedDay;
        dow = (dow + 1) % 7;
        // Carries day into month and month into year: after 2110-12-31, d becomes 32 and resets to
        // 1, m becomes 13 and resets to 1, and y becomes 2111, which ends the loop.
        if (++d > daysIn(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

TEST(ClockDateMathTest, SecondsRoundTripKeepsEveryField) {
    // Late in year 9999 a double holds seconds in steps of about 0.00003, still fine enough for
    // milliseconds, though .999 itself is not exact. The 2038 case is 2^31 seconds after the
    // epoch, one more than a signed 32-bit count can hold.
    const LocalDateTime cases[] = {
        At(2026, 1, 5, 12, 0, 0, 0),       At(2024, 2, 29, 23, 59, 59, 999), At(1970, 1, 1, 0, 0, 0, 1),
        At(1969, 12, 31, 23, 59, 59, 999), At(2038, 1, 19, 3, 14, 8, 250),   At(1, 1, 1, 0, 0, 0, 0),
        At(9999, 12, 31, 23, 59, 59, 999), At(2000, 12, 31, 0, 0, 0, 123),
    };
    for (const auto& c : cases) {
        // The weekday is left out of the checks below because At never sets it on the original.
        const LocalDateTime back = LocalDateTime::FromSecondsSinceEpoch(c.SecondsSinceEpoch());
        EXPECT_EQ(back.year, c.year) << Show(c);
        EXPECT_EQ(back.month, c.month) << Show(c);
        EXPECT_EQ(back.day, c.day) << Show(c);
        EXPECT_EQ(back.hour, c.hour) << Show(c);
        EXPECT_EQ(back.minute, c.minute) << Show(c);
        EXPECT_EQ(back.second, c.second) << Show(c);
        EXPECT_EQ(back.millisecond, c.millisecond) << Show(c);
        EXPECT_TRUE(back.Valid()) << Show(back);
    }
}

TEST(ClockDateMathTest, SecondsOfTheDayAndMillisecondsFromFractions) {
    struct Case {
        double seconds;
        LocalDateTime expected;
    } const cases[] = {
        {0.0, At(1970, 1, 1)},
        {-0.001, At(1969, 12, 31, 23, 59, 59, 999)},
        {-86400.0, At(1969, 12, 31)},
        {86399.5, At(1970, 1, 1, 23, 59, 59, 500)},
        {0.9996, At(1970, 1, 1, 0, 0, 1, 0)},  // rounds to the next second, never 1000 ms
        {3661.25, At(1970, 1, 1, 1, 1, 1, 250)},
    };
    for (const auto& c : cases) {
        LocalDateTime expected = c.expected;
        // Day 0 was a Thursday, hence + 4 with Sunday as 0. In C++ % keeps the sign of the left
        // side, so the + 7 and second % 7 bring days before the epoch into 0 to 6: day -5 gives
        // -1, then 6, a Saturday.
        expected.dayOfWeek = static_cast<int>(
            ((LocalDateTime::DaysFromCivil(expected.year, expected.month, expected.day) + 4) % 7 + 7) % 7);
        ExpectSame(LocalDateTime::FromSecondsSinceEpoch(c.seconds), expected);
    }
}

TEST(ClockDateMathTest, DifferencesAreExactLocalTimeWithFractions) {
    struct Case {
        LocalDateTime from, to;
        double seconds;
    } const cases[] = {
        {At(2026, 1, 5, 12, 0, 0, 250), At(2026, 1, 5, 12, 0, 1, 0), 0.75},
        {At(2025, 12, 31, 23, 59, 59, 500), At(2026, 1, 1, 0, 0, 0, 250), 0.75},
        {At(2024, 2, 28, 12), At(2024, 3, 1, 12), 2 * 86400.0},
        {At(2023, 2, 28, 12), At(2023, 3, 1, 12), 86400.0},
        {At(2026, 1, 5, 10), At(2026, 1, 5, 8, 30), -5400.0},  // the later reading may come first
        {At(2026, 1, 1, 0, 0, 1, 0), At(2026, 1, 1, 0, 0, 0, 999), -0.001},
    };
    for (const auto& c : cases) {
        // Seconds in the 2020s are stored in steps of about 0.00000024, so fractions such as .999
        // are slightly off and the difference needs a tolerance. 1e-6 is still far below a
        // millisecond.
        EXPECT_NEAR(c.to.SecondsSinceEpoch() - c.from.SecondsSinceEpoch(), c.seconds, 1e-6)
            << Show(c.from) << " -> " << Show(c.to);
    }
}

// Each rejected row breaks a single field, so a failure points at the missing check. The valid
// rows share one default dayOfWeek although their dates fall on different weekdays, so Valid must
// not demand a matching weekday.
TEST(ClockDateMathTest, ValidRejectsImpossibleDates) {
    struct Case {
        LocalDateTime t;
        bool valid;
    } const cases[] = {
        {At(2024, 2, 29), true},
        {At(2023, 2, 29), false},
        {At(1900, 2, 29), false},
        {At(2000, 2, 29), true},
        {At(2026, 4, 31), false},
        {At(2026, 13, 1), false},
        {At(2026, 0, 1), false},
        {At(2026, 1, 0), false},
        {At(2026, 1, 1, 24), false},
        {At(2026, 1, 1, 23, 60), false},
        {At(2026, 1, 1, 0, 0, 60), false},
        {At(2026, 1, 1, 0, 0, 0, 1000), false},
        {At(0, 1, 1), false},
        {At(2026, 12, 31, 23, 59, 59, 999), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.t.Valid(), c.valid) << Show(c.t);
}

TEST(ClockDateMathTest, OutOfRangeInputStillGivesAValidDate) {
    // None of these values fits an int64_t day count, and converting such a double to an integer
    // is undefined behaviour, so the range has to be dealt with before the conversion. Only
    // validity is required here, not a particular date.
    for (const double s : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        EXPECT_TRUE(LocalDateTime::FromSecondsSinceEpoch(s).Valid()) << s;
    }
}

TEST(ClockDateMathTest, FakeClockAdvancesAcrossBoundariesAndFixesTheWeekday) {
    FakeClock clock;
    // A new fake clock starts at noon on Monday 5 January 2026. Other tests that use it without
    // calling Set may depend on that instant.
    ExpectSame(clock.Now(), [] {
        LocalDateTime t = At(2026, 1, 5, 12);
        t.dayOfWeek = 1;
        return t;
    }());

    LocalDateTime newYearsEve = At(2025, 12, 31, 23, 59, 59, 0);
    newYearsEve.dayOfWeek = 0;  // wrong on purpose: Set works it out
    clock.Set(newYearsEve);
    EXPECT_EQ(clock.Now().dayOfWeek, 3);

    // 23:59:59 plus 1.5 seconds crosses second, minute, hour, day, month and year at once, and the
    // weekday must move from 3 to 4 with the date.
    clock.Advance(1.5);
    LocalDateTime expected = At(2026, 1, 1, 0, 0, 0, 500);
    expected.dayOfWeek = 4;
    ExpectSame(clock.Now(), expected);

    clock.Advance(-1.5);  // going back is allowed
    EXPECT_EQ(clock.Now().year, 2025);
    EXPECT_EQ(clock.Now().second, 59);
    EXPECT_EQ(clock.Now().millisecond, 0);
}

TEST(ClockDateMathTest, SystemClockGivesAValidReadingWithAConsistentWeekday) {
    const LocalDateTime now = SystemClock().Now();
    EXPECT_TRUE(now.Valid()) << Show(now);
    // A floor rather than an exact value, since the real time is unknown. It catches a reading
    // stuck at the 1970 epoch.
    EXPECT_GE(now.year, 2024);
    // Recomputes the weekday from the date fields, so the clock's own dayOfWeek must agree with
    // the day-number arithmetic tested above.
    EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(now.SecondsSinceEpoch()).dayOfWeek, now.dayOfWeek)
        << Show(now);
}

}  // namespace
}  // namespace zentharo::platform
