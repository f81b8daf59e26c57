#pragma once
// The daily mission and challenge records as the game server sends them and the profile keeps
// them. A record is used only when every field passes the strict parse and lies in range;
// anything else is the empty state (no record in play).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo {

struct MissionRecord {
    int indexItem = 0;   // in Modules::listMissions
    int totalItem = 0;   // items to pick up, at least 1
    int indexBonus = 0;  // reward kind
    int totalBonus = 0;  // reward amount
};

struct ChallengeRecord {
    std::vector<std::string> letters;  // one code point each
    int indexBonus = 0;
    int minBonus = 0, maxBonus = 0;
};

inline constexpr int kMaxRecordAmount = 1000000;  // the largest item count or reward amount
inline constexpr size_t kMaxChallengeLetters = 20;

// The reply without trailing "\r", "\n" and spaces.
std::string TrimReply(std::string_view reply);
// Digits only, at most nine: the number, else none.
std::optional<int> StrictInt(std::string_view text);
// A UTF-8 text cut into code points; none for text that is not valid UTF-8.
std::optional<std::vector<std::string>> SplitCodePoints(std::string_view text);

// Parses against the catalogues now in Modules (listMissions, listChallenge, listIconBonus).
std::optional<MissionRecord> ParseMissionRecord(std::string_view record);
std::optional<ChallengeRecord> ParseChallengeRecord(std::string_view record);

// Whether a downloaded reply is offered: a valid record, and new (the day changed) or not the one
// completed last. Returns the trimmed record, or none.
std::optional<std::string> AcceptMissionReply(std::string_view reply, bool isNew, const std::string& old);
std::optional<std::string> AcceptChallengeReply(std::string_view reply, bool isNew, const std::string& old);

// The record in play read into the run's fields; a bad record is dropped (and its key cleared).
void ResetMissions();
void ResetChallenge();

// The run panels: the mission's item and count; the challenge word with its collected letters.
void UpdateValueMissions();
void UpdateValueChallenge();

// Loads content/missions/missions.json into the catalogues; one line per error.
std::vector<std::string> LoadMissionCatalogues(const std::string& contentDir);

// Answers MissionService.
void WireMissionRecordServices();

}  // namespace zentharo
