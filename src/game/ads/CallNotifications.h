#pragma once
// The daily reminder and the social SDK's start-up, both when the main scene starts.
//
// CallNotifications cancels the pending reminder (id 1) and schedules it again: on the first
// day at least minDate days ahead whose weekday allows a reminder (searching one week on from
// minDate), at that weekday's time of day. So it never fires while the game is played daily.
// With no weekday allowed, or no records, nothing is scheduled. The device keeps the reminder
// (on desktop it is stored and listed, not shown).
//
// FacebookManager starts the social SDK with the build's identifiers and the locale "en_US"; it
// is a stand-in that records what it was given. Nothing else in the game calls it.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

struct DayOfWeek {
    std::string dayName;
    bool alowRemind = true;
    std::string time;  // "hours:minutes:seconds" (seconds optional)
};

// Seconds of the day of a "h:mm:ss" or "h:mm" text; 0 for a text that does not read so.
int32_t ParseTimeOfDay(const std::string& text);

struct ReminderPlan {
    int32_t days = 0;
    int32_t weekday = 0;  // the record used, Sunday 0 .. Saturday 6
    int32_t timeDelay = 0;
};
// The reminder's day and first delay: weekdayToday (0..6), secondsNow of the day.
std::optional<ReminderPlan> PlanReminder(int weekdayToday, int32_t secondsNow,
                                         std::span<const DayOfWeek> dayOfWeek, int32_t minDate);

class CallNotifications : public platform::BehaviourT<CallNotifications> {
  public:
    ZT_REFLECT(CallNotifications, ZT_FIELD(minDate), ZT_FIELD(timeDelay), ZT_FIELD(loopRemind),
               ZT_GETTER(listed, Listed), ZT_CALL(ScheduleReminder))

    std::vector<DayOfWeek> dayOfWeek = {{"Sunday", true, "19:30:00"},   {"Monday", true, "19:30:00"},
                                        {"Tuesday", true, "19:30:00"},  {"Wednesday", true, "19:30:00"},
                                        {"Thursday", true, "19:30:00"}, {"Friday", true, "19:30:00"},
                                        {"Saturday", true, "19:30:00"}};
    int32_t minDate = 4;
    int32_t timeDelay = 10;
    bool loopRemind = true;

    void ScheduleReminder();
    // The device's pending notifications, one line each: "id: after s, every s: title | body".
    std::vector<std::string> Listed() const;
    void Start() override { ScheduleReminder(); }
};

class FacebookManager : public platform::BehaviourT<FacebookManager> {
  public:
    ZT_REFLECT(FacebookManager, ZT_READ(initialized), ZT_READ(locale))
    bool initialized = false;
    std::string appId, clientToken, locale;
    bool cookie = true, logging = true, status = true, xfbml = false, frictionlessRequests = true;
    void Start() override;
};

}  // namespace zentharo
