#pragma once
// Weeks of the boards: they start on Monday 00:00 UTC and are numbered from the first Monday after
// the Unix epoch (1970-01-05 is week 0).
#include <cstdint>

namespace zentharo::server {

inline constexpr std::int64_t kWeekSeconds = 7 * 24 * 3600;
inline constexpr std::int64_t kWeekOrigin = 4 * 24 * 3600;  // Monday 1970-01-05 00:00 UTC

// The week that holds the moment unixSeconds (floor division, so moments before the origin work too).
constexpr std::int64_t WeekOf(std::int64_t unixSeconds) {
    const std::int64_t t = unixSeconds - kWeekOrigin;
    return t >= 0 ? t / kWeekSeconds : -((-t + kWeekSeconds - 1) / kWeekSeconds);
}

// Seconds from unixSeconds to the end of its week (1 .. one week).
constexpr std::int64_t SecondsLeftInWeek(std::int64_t unixSeconds) {
    return kWeekOrigin + (WeekOf(unixSeconds) + 1) * kWeekSeconds - unixSeconds;
}

// The first second of a week.
constexpr std::int64_t WeekStart(std::int64_t week) {
    return kWeekOrigin + week * kWeekSeconds;
}

}  // namespace zentharo::server
