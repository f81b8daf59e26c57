#pragma once
// The server's replies, read strictly: text is trimmed of trailing "\r", "\n" and spaces before it
// is split (the score post's "Done" is compared exactly), numbers are digits only and in range, and
// text from rows is cleaned before anything shows it. Nothing here touches the game's state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::online {

// Longest display name kept from a row, in code points.
inline constexpr size_t kMaxNameCodePoints = 32;
// Longest address or id kept from a row, in bytes.
inline constexpr size_t kMaxFieldBytes = 256;

// One leaderboard row, fields by their place in the reply.
struct BoardRow {
    std::string name;    // cleaned: no control characters, bounded, tags escaped
    std::string avatar;  // as sent ("Null" when none)
    int64_t allTimeScore = 0;
    int64_t boardScore = 0;
    int64_t week = 0;
    int64_t secondsLeft = 0;
    std::string rowId;
    int64_t likes = 0;
    std::string country;  // cleaned like the name, at most 8 bytes
};

// A board reply: rows in order, an empty row kept as an empty slot (it still counts for the rank
// numbers after it). `complete` is false when a row had too few fields or a bad number; `rows` then
// holds the rows before it and `error` says which row and why.
struct BoardReply {
    std::vector<std::optional<BoardRow>> rows;
    bool complete = true;
    std::string error;
    bool Empty() const;  // no row at all ("null", or nothing)
};

// The weekly reward record of one row: last finished week, its top three ids and claim flags,
// and this device's row id.
struct WeekRewardRow {
    std::string lastWeek;
    std::string idGetReward;
    std::string statusGetReward;
    std::string myIDDB;
};
struct WeekRewardReply {
    std::vector<WeekRewardRow> rows;  // empty rows skipped
    bool complete = true;
    std::string error;
};

// Trailing "\r", "\n" and spaces off.
std::string_view TrimReply(std::string_view text);
// "null" or the empty text, after trimming.
bool IsNoData(std::string_view text);
// A whole number: optional "-" then 1 to 18 digits, nothing else.
std::optional<int64_t> ParseInteger(std::string_view text);

BoardReply ParseBoard(std::string_view text);
WeekRewardReply ParseWeekReward(std::string_view text);
// The claim's rank (1..3) for a record, or 0: the first place whose id is the device's row id and
// whose flag is "0". An id of "-1" or empty never matches, and the record needs as many flags as
// ids. `flags` gets the flags with that place set to "1" when one was found.
int ClaimRank(const WeekRewardRow& row, std::string* flags);
// The chunk bundle version: "version: N" gives N; anything else (bare digits, text, empty) 0.
int ParseVersion(std::string_view text);
// The missions (6 fields) and challenge (5 fields) records: the trimmed record when valid (UTF-8
// without control characters, at most 1024 bytes).
std::optional<std::string> ParseDailyRecord(std::string_view text, size_t fields);

// Outside text for a label: control characters dropped, at most maxCodePoints code points (bytes
// that are not UTF-8 dropped), rich-text tags escaped.
std::string CleanText(std::string_view text, size_t maxCodePoints);
// Outgoing profile text: ";", "\n" and "\r" removed (and "," when `isId`).
std::string CleanOutgoing(std::string_view text, bool isId = false);
// Whole number for the wire: nearest, halves to even ("1234.5" is "1234").
std::string WireNumber(double value);

// The top three ids of a board, field 6 of rows 0..2, "-1" for a missing or empty row.
std::string TopThreeIds(const BoardReply& board);

}  // namespace zentharo::online
