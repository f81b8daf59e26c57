#pragma once
// Local date and time of the player's device. Desktop reads the system clock (localtime_r);
// tests and the headless driver use a settable fake.
#include <cstdint>
#include <memory>

namespace zentharo::platform {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;   // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;  // 24-hour clock
    int millisecond = 0;
    int dayOfWeek = 6;  // Sunday 0 .. Saturday 6 (2000-01-01 was a Saturday)

    // Seconds since 1970-01-01 00:00:00 of this local time read as if it were UTC: differences
    // between two readings are exact local-time differences with fractions.
    double SecondsSinceEpoch() const;
    static LocalDateTime FromSecondsSinceEpoch(double seconds);
    // Days since 1970-01-01 for a civil date (proleptic Gregorian).
    static int64_t DaysFromCivil(int year, int month, int day);
    bool Valid() const;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    LocalDateTime Now() const override;
};

// A clock that stands still until told: Set, or Advance by seconds.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(LocalDateTime start = {2026, 1, 5, 12, 0, 0, 0, 1}) : now_(start) {}
    LocalDateTime Now() const override { return now_; }
    void Set(const LocalDateTime& t) { now_ = LocalDateTime::FromSecondsSinceEpoch(t.SecondsSinceEpoch()); }
    void Advance(double seconds) {
        now_ = LocalDateTime::FromSecondsSinceEpoch(now_.SecondsSinceEpoch() + seconds);
    }

  private:
    LocalDateTime now_;
};

}  // namespace zentharo::platform
