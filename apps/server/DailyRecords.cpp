/*
 * Turns two text files of daily records into checked lists and picks one entry per day from each.
 * LoadDailyRecords calls LoadList once per file, handing it the built-in text and the check for
 * that kind of record. A missing file is first written from the built-in text and then read back,
 * so both cases go through the same checks. The first failure ends the load with the reason in
 * error. After that, lookups only read the lists, so the same day gives the same record for as
 * long as the lists stay unchanged.
 */
#include "DailyRecords.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "Validation.h"

namespace zentharo::server {
namespace {

// The characters a stored record may hold (the profile's check-copy table).
constexpr std::string_view kTableChars =
    "GIlotf3.bd8RWZVXA1QF9hvMEkqJ;N7jeCKL6r/SuTc,a5s0pwOU4B-YDgyHmi2zxPn";

// Nine digits at most keeps the value at or below 999999999, so the later std::stol calls fit even
// a 32-bit long. Signs and spaces are refused.
bool IsDigits(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Returns the reason for a refusal, so nullopt means the record passed. A space is not in the
// table, so a line with a space inside it is refused.
std::optional<std::string> CheckCommon(const std::string& record) {
    if (record.empty() || record == "null") return "empty or \"null\"";
    for (char c : record) {
        if (kTableChars.find(c) == std::string_view::npos)
            return std::string("character '") + c + "' cannot be saved";
    }
    return std::nullopt;
}

const char* const kDefaultMissions =
    "# Daily missions: name;note;item index;amount;reward kind;reward amount\n"
    "M1;Daily;0;20;0;500\n"
    "M2;Daily;1;10;1;2\n"
    "M3;Daily;2;15;2;1\n"
    "M4;Daily;3;25;0;1000\n"
    "M5;Daily;0;40;3;1\n"
    "M6;Daily;1;30;4;1\n"
    "M7;Daily;2;50;5;1\n";

const char* const kDefaultChallenges =
    "# Daily challenges: name;note;word;reward kind;min,max\n"
    "C1;Daily;RUN;0;200,600\n"
    "C2;Daily;JUMP;0;300,800\n"
    "C3;Daily;TRACK;1;1,3\n"
    "C4;Daily;TRAIN;0;400,900\n"
    "C5;Daily;COIN;2;1,2\n"
    "C6;Daily;SPEED;0;500,1000\n"
    "C7;Daily;LANE;1;2,4\n";

std::optional<std::vector<std::string>> LoadList(const std::filesystem::path& file, const char* defaults,
                                                 std::optional<std::string> (*check)(const std::string&),
                                                 std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::ofstream out(file);
        out << defaults;
        // A failed open leaves the stream in a failed state too, so a file that cannot be created
        // is caught here.
        if (!out) {
            error = file.string() + ": cannot write the built-in list";
            return std::nullopt;
        }
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot read";
        return std::nullopt;
    }
    std::vector<std::string> list;
    std::string line;
    // n counts blank and comment lines as well, so the number in an error matches the line in the
    // file.
    for (int n = 1; std::getline(in, line); ++n) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (auto why = check(line)) {
            error = file.string() + ":" + std::to_string(n) + ": " + *why;
            return std::nullopt;
        }
        list.push_back(line);
    }
    // A file with nothing but comments stops the load here, so a loaded list has at least one
    // entry for Pick.
    if (list.empty()) {
        error = file.string() + ": no records";
        return std::nullopt;
    }
    return list;
}

// The reference points into list, so it lasts only as long as that list is left alone. Days change
// at midnight UTC: 172800 seconds is day 2, which in a list of 7 picks index 2, as day 9 does
// again.
const std::string& Pick(const std::vector<std::string>& list, std::int64_t unixSeconds) {
    static const std::string kNull = "null";
    if (list.empty()) return kNull;
    // Times before 1970 count as day 0; a negative remainder would become a huge index in the cast
    // below.
    const std::int64_t day = unixSeconds >= 0 ? unixSeconds / 86400 : 0;
    return list[static_cast<std::size_t>(day % static_cast<std::int64_t>(list.size()))];
}

}  // namespace

std::optional<std::string> CheckMissionRecord(const std::string& record) {
    if (auto why = CheckCommon(record)) return why;
    const auto f = SplitFields(record, ';');
    if (f.size() != 6) return "a mission has 6 fields, this has " + std::to_string(f.size());
    // Fields count from 0, in the messages too. Fields 0 and 1 are free text within the allowed
    // characters.
    for (int i = 2; i < 6; ++i) {
        if (!IsDigits(f[static_cast<std::size_t>(i)]))
            return "field " + std::to_string(i) + " is not a whole number";
    }
    return std::nullopt;
}

// "C1;Daily;RUN;0;200,600" splits into five fields, and field 4 splits again into 200 and 600.
// Equal bounds pass.
std::optional<std::string> CheckChallengeRecord(const std::string& record) {
    if (auto why = CheckCommon(record)) return why;
    const auto f = SplitFields(record, ';');
    if (f.size() != 5) return "a challenge has 5 fields, this has " + std::to_string(f.size());
    if (f[2].empty()) return "field 2 (the word) is empty";
    for (char c : f[2]) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return "field 2 (the word) holds a non-letter";
    }
    if (!IsDigits(f[3])) return "field 3 is not a whole number";
    const auto range = SplitFields(f[4], ',');
    if (range.size() != 2 || !IsDigits(range[0]) || !IsDigits(range[1])) return "field 4 is not \"min,max\"";
    if (std::stol(range[0]) > std::stol(range[1])) return "field 4 has its minimum above its maximum";
    return std::nullopt;
}

std::optional<DailyRecords> LoadDailyRecords(const std::filesystem::path& folder, std::string& error) {
    DailyRecords records;
    auto missions = LoadList(folder / "missions.txt", kDefaultMissions, CheckMissionRecord, error);
    if (!missions) return std::nullopt;
    auto challenges = LoadList(folder / "challenges.txt", kDefaultChallenges, CheckChallengeRecord, error);
    if (!challenges) return std::nullopt;
    records.missions = std::move(*missions);
    records.challenges = std::move(*challenges);
    return records;
}

const std::string& DailyRecords::MissionOf(std::int64_t unixSeconds) const {
    return Pick(missions, unixSeconds);
}
const std::string& DailyRecords::ChallengeOf(std::int64_t unixSeconds) const {
    return Pick(challenges, unixSeconds);
}

}  // namespace zentharo::server
