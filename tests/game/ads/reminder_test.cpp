// The daily reminder: the first allowed weekday at least minDate days ahead (searched one week on),
// its delay counted from now to that day's time, a time already passed today, a time that does
// not read (0:00:00), no weekday allowed; and at each start of the main scene reminder 1 is
// replaced, with the log line and the notification's looks.
#include <gtest/gtest.h>

#include "game/ads/CallNotifications.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "support/AdsFixture.h"

namespace zentharo::test {
namespace {

// Builds the seven records in the order PlanReminder counts weekdays, Sunday as 0, all with the
// same time. "......x" thus allows index 6, Saturday.
std::vector<DayOfWeek> Week(const char* allowed, const char* time) {
    // allowed: seven characters from Sunday, 'x' allowed.
    const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::vector<DayOfWeek> week;
    for (int i = 0; i < 7; ++i) week.push_back({names[i], allowed[i] == 'x', time});
    return week;
}

// The expected delay is the reminder's time of day minus now, plus whole days. From 8:00 to 20:00
// four days on that is 43200 + 345600 = 388800 seconds.
TEST(Reminder, TheDayAndTheDelayFollowTheAllowedWeekdays) {
    struct Case {
        const char* name;
        int today;
        const char* allowed;
        int32_t minDate;
        const char* time;
        int32_t now;  // seconds of the day
        int32_t days;
        int64_t delay;
    };
    const int32_t eight = 8 * 3600;
    // With minDate 4 a search on Monday starts at Friday, so Saturday is 5 days off and Monday
    // itself 7. A time already passed makes the first part negative: 07:30 seen from 08:00 gives
    // -1800, and the days are added all the same. "10:75:00" counts as midnight, not as 11:15.
    const Case cases[] = {
        {"every day, minDate 4", 1, "xxxxxxx", 4, "20:00:00", eight, 4, 12 * 3600 + 4 * 86400},
        {"only Saturday from Monday", 1, "......x", 4, "20:00:00", eight, 5, 12 * 3600 + 5 * 86400},
        {"only Monday from Monday wraps a week", 1, ".x.....", 4, "20:00:00", eight, 7,
         12 * 3600 + 7 * 86400},
        {"the time passed today", 3, "xxxxxxx", 2, "07:30:00", eight, 2, -1800 + 2 * 86400},
        {"an unreadable time is midnight", 0, "xxxxxxx", 4, "soon", eight, 4, -eight + 4 * 86400},
        {"hours and minutes", 6, "xxxxxxx", 0, "9:05", eight, 0, 3900},
        {"minutes out of range", 6, "xxxxxxx", 1, "10:75:00", eight, 1, -eight + 86400},
    };
    for (const Case& c : cases) {
        const auto week = Week(c.allowed, c.time);
        const auto plan = PlanReminder(c.today, c.now, week, c.minDate);
        ASSERT_TRUE(plan) << c.name;
        EXPECT_EQ(plan->days, c.days) << c.name;
        EXPECT_EQ(plan->timeDelay, c.delay) << c.name;
        // The remainder brings the day back into 0 to 6: Monday plus 7 days is 8 % 7 = 1, Monday
        // again.
        EXPECT_EQ(plan->weekday, (c.today + c.days) % 7) << c.name;
        // Adding now measures from today's midnight. The midnight rows meet the bound exactly,
        // 316800 + 28800 = 4 * 86400, so it has to be "at least".
        EXPECT_GE(plan->timeDelay + c.now, static_cast<int64_t>(c.minDate) * 86400)
            << c.name << ": never before minDate days from the start of today";
    }
    EXPECT_FALSE(PlanReminder(2, 0, Week(".......", "20:00:00"), 4)) << "no weekday allowed";
    // An empty list must give no plan either, not be indexed as if it held seven days.
    EXPECT_FALSE(PlanReminder(2, 0, {}, 4)) << "no records";
}

using ReminderAtStart = AdsTest;

TEST_F(ReminderAtStart, ReminderOneIsReplacedAtEachStartWithItsLogLine) {
    // Both casts are unchecked: they rely on the fixture's engine running on the local device and
    // the fake clock.
    auto& device = static_cast<platform::LocalDevice&>(engine().device());
    auto& clock = static_cast<platform::FakeClock&>(engine().clock());
    clock.Set({2026, 12, 28, 18, 0, 0});  // a Monday
    auto* reminder = Ads().gameObject().GetComponent<CallNotifications>();
    ASSERT_NE(reminder, nullptr);
    // The start of the main scene may already have logged a reminder. Cleared, the log holds the
    // two calls below, which the count of 2 further down depends on.
    engine().log().Clear();
    for (int start = 0; start < 2; ++start) reminder->ScheduleReminder();
    ASSERT_EQ(device.Notifications().size(), 1u) << "id 1 replaced, not added";
    const platform::LocalNotification& n = device.Notifications()[0];
    EXPECT_EQ(n.id, 1);
    // Set at 18:00, this puts the reminder at 19:30 four days later: 5400 + 345600 = 351000, the
    // number in the log line and in the listing.
    EXPECT_EQ(n.delaySeconds, 1.5 * 3600 + 4 * 86400);
    EXPECT_EQ(n.repeatSeconds, 86400);
    EXPECT_EQ(n.title, "Zentharo");
    EXPECT_EQ(n.body, "You are the best! Hurry back and set a new record!");
    EXPECT_EQ(n.colour, (std::array<uint8_t, 4>{255, 68, 68, 255}));
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_TRUE(n.sound && n.vibration && n.lights);
    EXPECT_EQ(LogCount("=====\nRimind after: 4 days count down: 351000 secs\n======"), 2);
    EXPECT_EQ(reminder->Listed(), std::vector<std::string>{"1: after 351000 s, every 86400 s: Zentharo | You "
                                                           "are the best! Hurry back and set a new record!"});

    // Without weekdays there is no plan, yet the earlier reminder must go: cancelling may not
    // depend on finding a new day.
    reminder->dayOfWeek.clear();
    reminder->ScheduleReminder();
    EXPECT_TRUE(device.Notifications().empty()) << "the old one cancelled, none made";
    reminder->dayOfWeek = Week("xxxxxxx", "19:30:00");
    // The repeat interval comes from this flag: 86400 seconds while it is on, 0 when off.
    reminder->loopRemind = false;
    reminder->ScheduleReminder();
    ASSERT_EQ(device.Notifications().size(), 1u);
    EXPECT_EQ(device.Notifications()[0].repeatSeconds, 0) << "a single reminder";
}

}  // namespace
}  // namespace zentharo::test
