#pragma once
// The daily missions and challenge records: one list each in the data folder (missions.txt,
// challenges.txt; a record per line, "#" starts a comment line). Every record is checked at start
// as the game checks a reply, and in the characters the game's profile can keep; the record of a
// day is the list's entry (day number mod list length).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zentharo::server {

struct DailyRecords {
    std::vector<std::string> missions;
    std::vector<std::string> challenges;

    const std::string& MissionOf(std::int64_t unixSeconds) const;
    const std::string& ChallengeOf(std::int64_t unixSeconds) const;
};

// A one-line reason when the record would be refused by the game, else nothing.
std::optional<std::string> CheckMissionRecord(const std::string& record);
std::optional<std::string> CheckChallengeRecord(const std::string& record);

// Reads both lists from folder, writing the built-in lists first where a file is missing.
// On a refused record or an unreadable file: nothing, with error = "file:line: reason".
std::optional<DailyRecords> LoadDailyRecords(const std::filesystem::path& folder, std::string& error);

}  // namespace zentharo::server
