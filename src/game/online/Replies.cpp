/*
 * Turns the server's text replies into rows, numbers and records, and builds the few texts that go
 * back. A board or reward reply is checked with IsNoData, split into lines and then into fields,
 * and the fields pass through ParseInteger, CleanText or CleanField before they are stored. Split
 * parts are views into the caller's text, while rows own their strings. A bad row ends the parse
 * but keeps the rows before it.
 */
#include "game/online/Replies.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/ui/RichText.h"

namespace zentharo::online {

namespace {

constexpr size_t kBoardFields = 9;
constexpr size_t kRewardFields = 4;
constexpr size_t kMaxCountryBytes = 8;

// Gives one part more than there are separators: "a;;b" gives "a", "" and "b", and empty text
// gives one empty part. The parts point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Bytes of printable ASCII only: ids and addresses are never shown as rich text but stay bounded.
std::string CleanField(std::string_view text, size_t maxBytes) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F) continue;
        if (out.size() >= maxBytes) break;
        out.push_back(c);
    }
    return out;
}

// The next UTF-8 code point at i (advancing i), or -1 for a byte that does not start one.
int32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead. For C3 A9, 0xC3 >> 5 is 6, so two bytes: 3 << 6 | 0x29 is 0xE9.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return -1;
    }
    int32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(len);
    // Refuses overlong forms, surrogates and values past U+10FFFF; C0 80 would otherwise decode as
    // 0. Here i is already past the whole sequence.
    const int32_t minimum = len == 1 ? 0 : len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

}  // namespace

// Also true when the first row was bad, so check complete to tell that from no data. A blank slot
// counts as a row.
bool BoardReply::Empty() const {
    return rows.empty();
}

std::string_view TrimReply(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

bool IsNoData(std::string_view text) {
    const std::string_view t = TrimReply(text);
    return t.empty() || t == "null";
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Eighteen digits stay below the int64_t limit of about 9.22e18, so the loop cannot overflow.
    // A lone "-" is empty by now and is refused.
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

BoardReply ParseBoard(std::string_view text) {
    BoardReply out;
    if (IsNoData(text)) return out;
    const std::vector<std::string_view> lines = Split(TrimReply(text), '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            out.rows.emplace_back();
            continue;
        }
        const std::vector<std::string_view> f = Split(line, ';');
        if (f.size() < kBoardFields) {
            out.complete = false;
            out.error = fmt::format("row {}: {} fields, {} wanted", i + 1, f.size(), kBoardFields);
            return out;
        }
        const auto all = ParseInteger(f[2]), board = ParseInteger(f[3]), week = ParseInteger(f[4]),
                   left = ParseInteger(f[5]), likes = ParseInteger(f[7]);
        if (!all || !board || !week || !left || !likes) {
            out.complete = false;
            out.error = fmt::format("row {}: a field that is not a whole number", i + 1);
            return out;
        }
        BoardRow row;
        row.name = CleanText(f[0], kMaxNameCodePoints);
        row.avatar = CleanField(f[1], kMaxFieldBytes);
        row.allTimeScore = *all;
        row.boardScore = *board;
        row.week = *week;
        row.secondsLeft = *left;
        row.rowId = CleanField(f[6], kMaxFieldBytes);
        row.likes = *likes;
        row.country = CleanField(f[8], kMaxCountryBytes);
        out.rows.emplace_back(std::move(row));
    }
    return out;
}

WeekRewardReply ParseWeekReward(std::string_view text) {
    WeekRewardReply out;
    if (IsNoData(text)) return out;
    const std::vector<std::string_view> lines = Split(TrimReply(text), '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are dropped, yet i still counts them, so an error names the line's place in
        // the reply.
        if (line.empty()) continue;
        const std::vector<std::string_view> f = Split(line, ';');
        if (f.size() < kRewardFields) {
            out.complete = false;
            out.error = fmt::format("row {}: {} fields, {} wanted", i + 1, f.size(), kRewardFields);
            return out;
        }
        out.rows.push_back({CleanField(f[0], kMaxFieldBytes), CleanField(f[1], kMaxFieldBytes),
                            CleanField(f[2], kMaxFieldBytes), CleanField(f[3], kMaxFieldBytes)});
    }
    return out;
}

int ClaimRank(const WeekRewardRow& row, std::string* flags) {
    const std::vector<std::string_view> ids = Split(row.idGetReward, ',');
    std::vector<std::string_view> marks = Split(row.statusGetReward, ',');
    if (ids.size() != marks.size() || row.myIDDB.empty() || row.myIDDB == "-1") return 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != row.myIDDB || marks[i] != "0") continue;
        // Rebuilds the flag list with one place changed: ids "7,9,4", flags "1,0,0" and myIDDB "9"
        // give rank 2 and "1,1,0". flags must not be row.statusGetReward itself, as marks points
        // into that text. It is left untouched when the result is 0.
        if (flags) {
            flags->clear();
            for (size_t k = 0; k < marks.size(); ++k) {
                if (k) flags->push_back(',');
                flags->append(k == i ? std::string_view("1") : marks[k]);
            }
        }
        return static_cast<int>(i) + 1;
    }
    return 0;
}

int ParseVersion(std::string_view text) {
    const std::string_view t = TrimReply(text);
    constexpr std::string_view kPrefix = "version: ";
    if (t.substr(0, kPrefix.size()) != kPrefix) return 0;
    const auto n = ParseInteger(t.substr(kPrefix.size()));
    if (!n || *n < 0 || *n > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int>(*n);
}

std::optional<std::string> ParseDailyRecord(std::string_view text, size_t fields) {
    const std::string_view t = TrimReply(text);
    // The field count must match exactly, unlike the minimum used for board rows.
    if (IsNoData(t) || t.size() > 1024 || Split(t, ';').size() != fields) return std::nullopt;
    // Refused whole, never mended: a control character or broken UTF-8 dropped from a challenge
    // word would leave another word that still passes.
    for (size_t i = 0; i < t.size();) {
        const int32_t cp = NextCodePoint(t, i);
        // Broken UTF-8 comes back as -1 and so fails the same test as control characters, which
        // include a line break inside the record.
        if (cp < 0x20 || cp == 0x7F) return std::nullopt;
    }
    return std::string(t);
}

std::string CleanText(std::string_view text, size_t maxCodePoints) {
    std::string kept;
    size_t count = 0;
    for (size_t i = 0; i < text.size() && count < maxCodePoints;) {
        const size_t start = i;
        const int32_t cp = NextCodePoint(text, i);
        // -1 is below 0x20, so broken bytes are dropped with the control characters and do not
        // count towards the limit.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) continue;
        kept.append(text.substr(start, i - start));
        ++count;
    }
    return platform::EscapeRichText(kept);
}

// Takes out the characters that separate fields, rows and ids, so a value cannot add one of its
// own. Multi-byte UTF-8 passes whole, as none of its bytes equals an ASCII separator.
std::string CleanOutgoing(std::string_view text, bool isId) {
    std::string out;
    for (char c : text)
        if (c != ';' && c != '\n' && c != '\r' && !(isId && c == ',')) out.push_back(c);
    return out;
}

std::string WireNumber(double value) {
    if (!std::isfinite(value)) return "0";
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    // The bound lies below the int64_t limit, as casting a double out of range is undefined.
    // 1235.5 gives "1236", while NaN, infinities and larger values give "0".
    if (r >= 9.0e18 || r <= -9.0e18) return "0";
    return std::to_string(static_cast<int64_t>(r));
}

std::string TopThreeIds(const BoardReply& board) {
    std::string ids;
    for (size_t k = 0; k < 3; ++k) {
        if (k) ids.push_back(',');
        // The result has three entries whatever the board holds: rows with ids "a" and "b" give
        // "a,b,-1".
        const bool have = k < board.rows.size() && board.rows[k] && !board.rows[k]->rowId.empty();
        ids += have ? board.rows[k]->rowId : "-1";
    }
    return ids;
}

}  // namespace zentharo::online
