/*
 * Turns the weekday records into one pending device notification, and gives the social SDK its
 * start values. Data runs one way: ScheduleReminder reads the clock, PlanReminder picks a day and
 * a delay with the help of ParseTimeOfDay, and the result goes to the device under id 1. The
 * parsing and planning functions use their arguments alone, so they need no engine.
 */
#include "game/ads/CallNotifications.h"

#include <cctype>

#include <fmt/format.h>

#include "game/ads/AdsSettings.h"
#include "game/ads/SocialDialogs.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

// Digits only, at most two, below limit; pos moves past them.
bool ReadPart(const std::string& text, size_t& pos, int32_t limit, int32_t& out) {
    size_t digits = 0;
    int32_t value = 0;
    // The cap of two digits keeps value at 99 or less. A third digit stays unread for the caller
    // to trip over: "123:00" reads 12, then finds '3' where ':' must stand, and is rejected.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && digits < 2) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || value >= limit) return false;
    out = value;
    return true;
}

}  // namespace

int32_t ParseTimeOfDay(const std::string& text) {
    size_t pos = 0;
    int32_t h = 0, m = 0, s = 0;
    if (!ReadPart(text, pos, 24, h) || pos >= text.size() || text[pos++] != ':' ||
        !ReadPart(text, pos, 60, m))
        return 0;
    if (pos < text.size()) {
        // After the minutes only a colon and seconds that end the text are accepted, so "19:30x"
        // and "19:30:00 " both give 0.
        if (text[pos++] != ':' || !ReadPart(text, pos, 60, s) || pos != text.size()) return 0;
    }
    return h * 3600 + m * 60 + s;
}

std::optional<ReminderPlan> PlanReminder(int weekdayToday, int32_t secondsNow,
                                         std::span<const DayOfWeek> dayOfWeek, int32_t minDate) {
    if (dayOfWeek.empty() || weekdayToday < 0 || weekdayToday > 6) return std::nullopt;
    const int32_t first = minDate < 0 ? 0 : minDate;
    // One week from minDate meets every weekday once.
    for (int32_t days = first; days < first + 7; ++days) {
        const int weekday = static_cast<int>((weekdayToday + days) % 7);
        if (static_cast<size_t>(weekday) >= dayOfWeek.size() || !dayOfWeek[weekday].alowRemind) continue;
        // At 20:00:00 (72000) with a 19:30:00 record four days ahead: 70200 - 72000 + 345600 =
        // 343800 seconds.
        const int64_t delay = static_cast<int64_t>(ParseTimeOfDay(dayOfWeek[weekday].time)) - secondsNow +
                              static_cast<int64_t>(days) * 86400;
        return ReminderPlan{days, weekday, static_cast<int32_t>(delay)};
    }
    return std::nullopt;
}

void CallNotifications::ScheduleReminder() {
    platform::Device& device = engine().device();
    // The old reminder goes first, so with no weekday allowed below nothing stays pending under
    // this id.
    device.CancelNotification(1);
    const platform::LocalDateTime now = engine().clock().Now();
    const std::optional<ReminderPlan> plan =
        PlanReminder(now.dayOfWeek, now.hour * 3600 + now.minute * 60 + now.second, dayOfWeek, minDate);
    if (!plan) {
        engine().log().Info("Reminder: no weekday allows a reminder; none is scheduled");
        return;
    }
    // The field is changed only when a plan exists; otherwise it keeps its former value.
    timeDelay = plan->timeDelay;
    engine().log().Info("=====\nRimind after: " + std::to_string(plan->days) +
                        " days count down: " + std::to_string(timeDelay) + " secs\n======");
    platform::LocalNotification n;
    n.id = 1;
    n.delaySeconds = static_cast<double>(timeDelay);
    n.repeatSeconds = loopRemind ? 86400 : 0;
    n.title = SocialText("notifiTitle");
    n.body = SocialText("notifiContent");
    n.colour = {255, 68, 68, 255};
    n.sound = n.vibration = n.lights = true;
    n.largeIcon = "app_icon";
    device.ScheduleNotification(n);
}

std::vector<std::string> CallNotifications::Listed() const {
    std::vector<std::string> lines;
    for (const platform::LocalNotification& n : engine().device().Notifications())
        lines.push_back(fmt::format("{}: after {} s, every {} s: {} | {}", n.id, n.delaySeconds,
                                    n.repeatSeconds, n.title, n.body));
    return lines;
}

void FacebookManager::Start() {
    const AdsSettings& s = GameAdsSettings();
    appId = s.socialAppId;
    clientToken = s.socialClientToken;
    locale = "en_US";
    initialized = true;
    engine().log().Info("social SDK: started with locale " + locale);
}

}  // namespace zentharo
