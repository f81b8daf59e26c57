// Local date-time arithmetic and the desktop clock.
//
// Dates are proleptic Gregorian and carry no time zone: a LocalDateTime read "as if UTC" turns
// into seconds so that the difference of two readings is the local-time difference, fractions
// included. The civil-date conversions are the classic era-based ones (400-year cycles), exact
// for every year we allow.
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace zentharo::platform {

namespace {

// Year 1 .. 9999 is the range a date builder accepts; conversions clamp to it.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeap(year)) return 29;
    return kDays[month - 1];
}

// Inverse of DaysFromCivil.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                       // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11], March first
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

int64_t LocalDateTime::DaysFromCivil(int year, int month, int day) {
    // A month outside 1..12 carries into the year, and a day past the month's end runs on into
    // the next ones, so a malformed date lands somewhere definite instead of failing.
    int64_t y = year;
    int64_t m = month - 1;
    y += FloorDiv(m, 12);
    m -= FloorDiv(m, 12) * 12;
    m += 1;  // 1..12
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;                            // [0, 399]
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;  // [0, 365], March first
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;    // [0, 146096]
    return era * 146097 + doe - 719468 + (static_cast<int64_t>(day) - 1);
}

double LocalDateTime::SecondsSinceEpoch() const {
    const int64_t whole = DaysFromCivil(year, month, day) * kSecondsPerDay +
                          static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    return static_cast<double>(whole) + millisecond / 1000.0;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(double seconds) {
    static const double kMin = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) * kSecondsPerDay);
    static const double kMax =
        static_cast<double>(DaysFromCivil(kMaxYear + 1, 1, 1) * kSecondsPerDay) - 0.001;
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, kMin, kMax);

    // Round to the millisecond first, so 12.9996 s reads 13.000 and not 12 s and 1000 ms.
    const auto totalMs = static_cast<int64_t>(std::llround(seconds * 1000.0));
    const int64_t totalSeconds = FloorDiv(totalMs, 1000);
    const int64_t days = FloorDiv(totalSeconds, kSecondsPerDay);
    const int64_t secondOfDay = totalSeconds - days * kSecondsPerDay;

    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    t.millisecond = static_cast<int>(totalMs - totalSeconds * 1000);
    // 1970-01-01 was a Thursday.
    t.dayOfWeek = static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);
    return t;
}

bool LocalDateTime::Valid() const {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    return millisecond >= 0 && millisecond <= 999 && dayOfWeek >= 0 && dayOfWeek <= 6;
}

LocalDateTime SystemClock::Now() const {
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0) {
        ts.tv_sec = std::time(nullptr);
        ts.tv_nsec = 0;
    }
    std::tm tm{};
    if (localtime_r(&ts.tv_sec, &tm) == nullptr) {
        // No zone data: fall back to UTC rather than a made-up date.
        return LocalDateTime::FromSecondsSinceEpoch(static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9);
    }
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = std::min(tm.tm_sec, 59);  // a leap second reads as :59
    t.millisecond = static_cast<int>(std::clamp<long>(ts.tv_nsec / 1000000, 0, 999));
    t.dayOfWeek = tm.tm_wday;
    return t;
}

}  // namespace zentharo::platform
