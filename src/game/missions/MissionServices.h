#pragma once
// What the daily mission and challenge dialogs ask of the game server's client: the day's records.
// The online part answers; these bodies are the "nobody answers" case (no record).
#include <functional>
#include <optional>
#include <string>

#include "game/services/Service.h"

namespace zentharo {

class DailyRecordService {
  public:
    // The day's record as the server sent it, trimmed and with its field count checked, or none.
    using RecordHandler = std::function<void(std::optional<std::string>)>;
    virtual ~DailyRecordService() = default;
    virtual void GetValueMissions(RecordHandler done);
    virtual void GetValueChallenge(RecordHandler done);
};

}  // namespace zentharo
