/*
 * Writes a recorded game as a text file of tagged lines, reads it back, and computes hashes over
 * text and content folders. SaveReplay writes what WriteReplay builds, and LoadReplay hands the
 * file's bytes to ParseReplay, which gives either the whole replay or a reason for refusing it.
 * The two directions must change together: the word count of each line, the Escape and Unescape
 * pair and the key names form the file format. The closing sum line holds an Fnv1a hash of the
 * bytes before it, so damage is noticed before the contents are read.
 */
#include "game/replay/ReplayFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/input/Input.h"

namespace zentharo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "zentharo-replay";
constexpr size_t kTimesPerLine = 32;

// The position in this list is the key code: WriteReplay indexes it with e.code, and ParseReplay
// turns the place found back into the code. The order must therefore follow platform::Key, while
// the assertion below checks only the length. The names are part of the file format.
constexpr std::string_view kKeyNames[] = {"left", "right", "up",     "down",  "w",   "a",  "s",
                                          "d",    "space", "escape", "enter", "f11", "f12"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(platform::Key::Count));

// Texts travel as one word: bytes outside printable ASCII, '%' and a lone "-" as %XX; "-" is empty.
std::string Escape(std::string_view s) {
    // Keeps a text to exactly one word, since Words splits at spaces: "a b%" becomes "a%20b%25". A
    // lone "-" needs its own escape or it would read back as empty.
    if (s.empty()) return "-";
    if (s == "-") return "%2D";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7f && c != '%')
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    if (s == "-") return true;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out.push_back(s[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, so i + 2 is out of range. On
        // failure out holds the part decoded so far.
        if (i + 2 >= s.size()) return false;
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}

// to_chars writes the shortest text that reads back as the same value, so a frame time survives
// the round trip exactly. It ignores the locale, and 64 bytes hold any 64-bit integer or double.
template <class T>
std::string Number(T value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// The whole word must be the number.
template <class T>
bool ParseNumber(std::string_view word, T& out) {
    if (word.empty()) return false;
    // from_chars refuses a leading space or "+" and reports values out of T's range, but it stops
    // quietly at the x of "12x", hence the test against the word's end. It also reads "inf" and
    // "nan", which isfinite shuts out.
    if constexpr (std::is_floating_point_v<T>) {
        const auto r =
            std::from_chars(word.data(), word.data() + word.size(), out, std::chars_format::general);
        return r.ec == std::errc() && r.ptr == word.data() + word.size() && std::isfinite(out);
    } else {
        const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
        return r.ec == std::errc() && r.ptr == word.data() + word.size();
    }
}

// The fixed length makes leading zeros compulsory, as Hex16 writes them, and keeps the value
// within 64 bits. Digits in either case are accepted, but no "0x".
bool ParseHex16(std::string_view word, uint64_t& out) {
    if (word.size() != 16) return false;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), out, 16);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

// Splits at every single space, so a doubled or trailing space gives an empty word and upsets the
// word counts that ParseReplay checks. Even an empty line yields one word, which is why w[0] can
// be read there without a test.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at <= line.size()) {
        const size_t space = line.find(' ', at);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(at, end - at));
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    return out;
}

}  // namespace

// Xors in a byte and then multiplies, modulo 2^64. Passing an earlier result as hash carries on
// from it, so hashing "ab" and then "c" equals hashing "abc".
uint64_t Fnv1a(std::string_view bytes, uint64_t hash) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Zero-padded to the 16 digits ParseHex16 insists on: 255 gives "00000000000000ff".
std::string Hex16(uint64_t value) {
    return fmt::format("{:016x}", value);
}

// The first match wins when a key is repeated, and a missing key looks the same as one with an
// empty value.
std::string Replay::Option(std::string_view name) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return {};
}

// Zero when there are no runs or none scored above zero.
double Replay::BestScore() const {
    double best = 0;
    for (const ReplayRun& r : runs) best = std::max(best, r.score);
    return best;
}

// Expects events, replies and hashes in frame order and finite numbers; none of this is checked
// while writing, and ParseReplay refuses a file that breaks it.
std::string WriteReplay(const Replay& r) {
    std::string out;
    auto line = [&out](const std::string& text) {
        out += text;
        out += '\n';
    };
    line(fmt::format("{} {}", kMagic, Replay::kFormatVersion));
    line("game " + Escape(r.gameVersion));
    line("content " + Escape(r.contentHash));
    line("seed " + Number(r.seed));
    for (const auto& [key, value] : r.options) line("option " + Escape(key) + " " + Escape(value));
    const std::string where =
        r.location ? Number(r.location->latitude) + "," + Number(r.location->longitude) : std::string("-");
    line("device " + Escape(r.deviceId) + " " + Escape(r.language) + " " + where);
    line(fmt::format("screen {} {}", r.screenWidth, r.screenHeight));
    for (const ReplayProfileValue& v : r.profile) {
        switch (v.kind) {
            case ReplayProfileValue::Kind::Absent:
                line("profile - " + Escape(v.key));
                break;
            case ReplayProfileValue::Kind::Text:
                line("profile t " + Escape(v.key) + " " + Escape(v.text));
                break;
            case ReplayProfileValue::Kind::Number:
                line("profile n " + Escape(v.key) + " " + Number(v.number));
                break;
        }
    }
    // Frame times: runs of one value as VALUE*COUNT, a few dozen words a line.
    std::string times;
    size_t words = 0;
    // Only exactly equal times are joined, so none is altered: 0.016, 0.016, 0.02 becomes "t
    // 0.016*2 0.02".
    for (size_t i = 0; i < r.frameTimes.size();) {
        size_t n = 1;
        while (i + n < r.frameTimes.size() && r.frameTimes[i + n] == r.frameTimes[i]) ++n;
        times += ' ' + Number(r.frameTimes[i]);
        if (n > 1) times += '*' + Number(n);
        i += n;
        // i has already moved past the run, so reaching the size means this was the last word and
        // a part-filled line is written out. Without frame times there is no t line.
        if (++words == kTimesPerLine || i == r.frameTimes.size()) {
            line("t" + times);
            times.clear();
            words = 0;
        }
    }
    for (const ReplayEvent& e : r.events) {
        const std::string f = Number(e.frame);
        switch (e.kind) {
            case ReplayEvent::Kind::Key:
                line(fmt::format("k {} {} {}", f, kKeyNames[e.code], e.pressed ? 1 : 0));
                break;
            case ReplayEvent::Kind::Pointer:
                line(fmt::format("p {} {} {} {}", f, e.code, Number(e.position.x), Number(e.position.y)));
                break;
            case ReplayEvent::Kind::Click:
                line(fmt::format("c {} {}", f, Escape(e.text)));
                break;
            case ReplayEvent::Kind::Pause:
                line("pause " + f);
                break;
            case ReplayEvent::Kind::Screen:
                line(fmt::format("s {} {} {}", f, e.width, e.height));
                break;
            case ReplayEvent::Kind::Clock:
                line(fmt::format("w {} {}", f, e.seconds));
                break;
        }
    }
    for (const ReplayReply& a : r.replies)
        line(fmt::format("r {} {} {} {} {} {}", a.frame, a.request, a.atStart ? "s" : "p", a.status,
                         Escape(a.error), Escape(a.body)));
    for (const auto& [frame, hash] : r.hashes) line(fmt::format("h {} {}", frame, Hex16(hash)));
    for (const ReplayRun& run : r.runs)
        line(fmt::format("run {} {} {}", run.startFrame, run.endFrame, Number(run.score)));
    line(fmt::format("end {}", r.frames()));
    // The hash is taken before this line is added, so it covers everything up to and including the
    // end line's line break.
    line("sum " + Hex16(Fnv1a(out)));
    return out;
}

// Checks run from the outside in: format and version, then the checksum, then each line, then how
// the lines agree. The version comes before the checksum so that a file in another format is
// reported as that and not as damaged.
ReplayParse ParseReplay(std::string_view text) {
    auto fail = [](std::string why) { return ReplayParse{std::nullopt, std::move(why)}; };
    // The first line says what the file is and which format it is in; the last holds the
    // checksum of everything before it.
    const size_t firstEnd = text.find('\n');
    const std::string_view first =
        text.substr(0, firstEnd == std::string_view::npos ? text.size() : firstEnd);
    const std::vector<std::string_view> head = Words(first);
    if (head.size() != 2 || head[0] != kMagic)
        return fail("not a replay (it does not begin with \"zentharo-replay VERSION\")");
    int version = 0;
    if (!ParseNumber(head[1], version)) return fail("not a replay: its format version is not a number");
    if (version != Replay::kFormatVersion)
        return fail(fmt::format("replay format version {}; this game plays version {}", version,
                                Replay::kFormatVersion));
    if (text.empty() || text.back() != '\n')
        return fail("truncated: the replay does not end with its checksum line");
    // The search starts before the final line break and so finds the one that ends the previous
    // line. If there is none, npos + 1 wraps to 0 and last is the whole text.
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    const std::string_view last = text.substr(lastStart + 1, text.size() - lastStart - 2);
    uint64_t sum = 0;
    if (last.size() != 20 || last.substr(0, 4) != "sum " || !ParseHex16(last.substr(4), sum))
        return fail("truncated: the replay does not end with its checksum line");
    // Keeps the line break before the sum line, as the written hash covered it too.
    const std::string_view body = text.substr(0, lastStart + 1);
    if (Fnv1a(body) != sum) return fail("damaged: the replay's checksum does not match its contents");

    Replay r;
    r.options.clear();
    bool sawGame = false, sawContent = false, sawSeed = false, sawDevice = false, sawScreen = false,
         sawEnd = false;
    uint64_t endFrames = 0;
    // The first line is already dealt with, so the loop's first step makes lineNo 2, the number an
    // editor shows.
    size_t lineNo = 1, at = firstEnd + 1;
    std::string word;
    while (at < body.size()) {
        ++lineNo;
        // A line break is found each time, because body ends with one.
        const size_t end = body.find('\n', at);
        const std::string_view ln = body.substr(at, end - at);
        at = end + 1;
        const std::vector<std::string_view> w = Words(ln);
        auto bad = [&](std::string_view why) {
            return fail(fmt::format("line {}: {}: \"{}\"", lineNo, why, ln.substr(0, 80)));
        };
        if (sawEnd) return bad("nothing may follow the end line but the checksum");
        const std::string_view tag = w[0];
        auto count = [&](size_t n) { return w.size() == n; };
        uint64_t frame = 0;
        // A game line with the wrong number of words matches no branch and is refused at the
        // bottom. Lines of different kinds may come in any order before the end line; order
        // matters only within events, replies and hashes.
        if (tag == "game" && count(2)) {
            if (!Unescape(w[1], r.gameVersion)) return bad("bad text");
            sawGame = true;
        } else if (tag == "content" && count(2)) {
            // Parsed only to prove that it is hex; the text itself is kept.
            uint64_t h = 0;
            if (!ParseHex16(w[1], h)) return bad("the content hash must be 16 hex digits");
            r.contentHash = std::string(w[1]);
            sawContent = true;
        } else if (tag == "seed" && count(2)) {
            if (!ParseNumber(w[1], r.seed)) return bad("the seed must be a whole number");
            sawSeed = true;
        } else if (tag == "option" && count(3)) {
            std::string key, value;
            if (!Unescape(w[1], key) || !Unescape(w[2], value)) return bad("bad text");
            r.options.emplace_back(std::move(key), std::move(value));
        } else if (tag == "device" && count(4)) {
            if (!Unescape(w[1], r.deviceId) || !Unescape(w[2], r.language)) return bad("bad text");
            if (w[3] != "-") {
                const size_t comma = w[3].find(',');
                platform::GeoLocation g;
                if (comma == std::string_view::npos || !ParseNumber(w[3].substr(0, comma), g.latitude) ||
                    !ParseNumber(w[3].substr(comma + 1), g.longitude))
                    return bad("the location must be - or LAT,LNG");
                r.location = g;
            }
            sawDevice = true;
        } else if (tag == "screen" && count(3)) {
            if (!ParseNumber(w[1], r.screenWidth) || !ParseNumber(w[2], r.screenHeight) ||
                r.screenWidth <= 0 || r.screenHeight <= 0)
                return bad("the screen size must be two whole numbers above 0");
            sawScreen = true;
        } else if (tag == "profile" && w.size() >= 3) {
            ReplayProfileValue v;
            if (!Unescape(w[2], v.key)) return bad("bad text");
            if (w[1] == "-" && count(3)) {
                v.kind = ReplayProfileValue::Kind::Absent;
            } else if (w[1] == "t" && count(4)) {
                v.kind = ReplayProfileValue::Kind::Text;
                if (!Unescape(w[3], v.text)) return bad("bad text");
            } else if (w[1] == "n" && count(4)) {
                v.kind = ReplayProfileValue::Kind::Number;
                if (!ParseNumber(w[3], v.number)) return bad("the value must be a 32-bit whole number");
            } else {
                return bad(
                    "a profile line is \"profile - KEY\", \"profile t KEY TEXT\" or \"profile n KEY "
                    "NUMBER\"");
            }
            r.profile.push_back(std::move(v));
        } else if (tag == "t" && w.size() >= 2) {
            for (size_t i = 1; i < w.size(); ++i) {
                // Without a star, npos makes substr take the whole word and n stays 1. "0.016*2"
                // splits at 5 into 0.016 and 2; a count below 2 is refused, as WriteReplay writes
                // a single time bare.
                const size_t star = w[i].find('*');
                double dt = 0;
                uint64_t n = 1;
                if (!ParseNumber(w[i].substr(0, star), dt) || !(dt >= 0) ||
                    (star != std::string_view::npos && (!ParseNumber(w[i].substr(star + 1), n) || n < 2)))
                    return bad("a frame time is a number of seconds, or NUMBER*COUNT");
                if (r.frameTimes.size() + n > 100'000'000) return bad("too many frames");
                r.frameTimes.insert(r.frameTimes.end(), n, dt);
            }
        } else if ((tag == "k" || tag == "p" || tag == "c" || tag == "pause" || tag == "s" || tag == "w") &&
                   w.size() >= 2) {
            // All event kinds carry the frame as their second word, so it is read once here. Equal
            // frames are allowed, and such events keep their order in the file.
            if (!ParseNumber(w[1], frame)) return bad("the frame must be a whole number");
            if (!r.events.empty() && frame < r.events.back().frame)
                return bad("events must come in frame order");
            ReplayEvent e;
            e.frame = frame;
            if (tag == "k" && count(4)) {
                e.kind = ReplayEvent::Kind::Key;
                const auto* k = std::find(std::begin(kKeyNames), std::end(kKeyNames), w[2]);
                if (k == std::end(kKeyNames)) return bad("unknown key");
                e.code = static_cast<uint8_t>(k - std::begin(kKeyNames));
                if (w[3] != "0" && w[3] != "1") return bad("a key is pressed (1) or released (0)");
                e.pressed = w[3] == "1";
            } else if (tag == "p" && count(5)) {
                e.kind = ReplayEvent::Kind::Pointer;
                int phase = 0;
                if (!ParseNumber(w[2], phase) || phase < 0 || phase > 2 || !ParseNumber(w[3], e.position.x) ||
                    !ParseNumber(w[4], e.position.y))
                    return bad("a pointer event is PHASE (0, 1, 2) X Y");
                e.code = static_cast<uint8_t>(phase);
            } else if (tag == "c" && count(3)) {
                e.kind = ReplayEvent::Kind::Click;
                if (!Unescape(w[2], e.text) || e.text.empty()) return bad("a click names a button's path");
            } else if (tag == "pause" && count(2)) {
                e.kind = ReplayEvent::Kind::Pause;
            } else if (tag == "s" && count(4)) {
                e.kind = ReplayEvent::Kind::Screen;
                if (!ParseNumber(w[2], e.width) || !ParseNumber(w[3], e.height) || e.width <= 0 ||
                    e.height <= 0)
                    return bad("the screen size must be two whole numbers above 0");
            } else if (tag == "w" && count(3)) {
                e.kind = ReplayEvent::Kind::Clock;
                if (!ParseNumber(w[2], e.seconds)) return bad("the clock must be whole seconds");
            } else {
                return bad("malformed event");
            }
            r.events.push_back(std::move(e));
        } else if (tag == "r" && count(7)) {
            ReplayReply a;
            if (!ParseNumber(w[1], a.frame) || !ParseNumber(w[2], a.request) ||
                (w[3] != "s" && w[3] != "p") || !ParseNumber(w[4], a.status) || !Unescape(w[5], a.error) ||
                !Unescape(w[6], a.body))
                return bad("a reply is FRAME REQUEST s|p STATUS ERROR BODY");
            a.atStart = w[3] == "s";
            if (!r.replies.empty() && a.frame < r.replies.back().frame)
                return bad("replies must come in frame order");
            r.replies.push_back(std::move(a));
        } else if (tag == "h" && count(3)) {
            uint64_t h = 0;
            if (!ParseNumber(w[1], frame) || !ParseHex16(w[2], h))
                return bad("a hash is FRAME and 16 hex digits");
            // Strictly rising, so a frame has at most one hash, while events and replies may share
            // a frame.
            if (!r.hashes.empty() && frame <= r.hashes.back().first)
                return bad("hashes must come in frame order");
            r.hashes.emplace_back(frame, h);
        } else if (tag == "run" && count(4)) {
            ReplayRun run;
            if (!ParseNumber(w[1], run.startFrame) || !ParseNumber(w[2], run.endFrame) ||
                !ParseNumber(w[3], run.score) || run.endFrame < run.startFrame)
                return bad("a run is START END SCORE");
            r.runs.push_back(run);
        } else if (tag == "end" && count(2)) {
            if (!ParseNumber(w[1], endFrames)) return bad("the end line gives the frame count");
            sawEnd = true;
        } else {
            return bad("not a line of a replay");
        }
    }
    // Option, profile, event, reply, hash, run and frame time lines may be absent.
    if (!sawGame || !sawContent || !sawSeed || !sawDevice || !sawScreen || !sawEnd)
        return fail("incomplete: a replay needs its game, content, seed, device, screen and end lines");
    if (endFrames != r.frames())
        return fail(fmt::format("inconsistent: the end line says {} frames, the frame times give {}",
                                endFrames, r.frames()));
    const uint64_t n = r.frames();
    // Frame order was enforced while reading, so the last entry is the highest and testing it
    // covers the rest. A frame equal to n passes: with 3 frames, 0 to 3 are accepted.
    if (!r.events.empty() && r.events.back().frame > n)
        return fail("inconsistent: an event lies past the last frame");
    if (!r.replies.empty() && r.replies.back().frame > n)
        return fail("inconsistent: a reply lies past the last frame");
    if (!r.hashes.empty() && r.hashes.back().first > n)
        return fail("inconsistent: a hash lies past the last frame");
    // Runs have no required order, so each one is tested; a start past the last frame is caught
    // too, as endFrame is not below startFrame.
    for (const ReplayRun& run : r.runs)
        if (run.endFrame > n) return fail("inconsistent: a run ends past the last frame");
    return {std::move(r), {}};
}

ReplayParse LoadReplay(const std::string& path) {
    // Binary mode keeps the bytes unchanged; translated line breaks would alter the checksum.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("replay {}: cannot be read", path)};
    std::ostringstream text;
    text << in.rdbuf();
    ReplayParse parsed = ParseReplay(text.str());
    if (!parsed.replay) parsed.error = fmt::format("replay {}: {}", path, parsed.error);
    return parsed;
}

// Writes beside the target and renames at the end, so a failed write leaves an earlier replay at
// path as it was. error is set only when the result is false.
bool SaveReplay(const Replay& replay, const std::string& path, std::string& error) {
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temporary = target.string() + ".part";
    {
        // The inner block closes the file before the rename, which Windows refuses for a file
        // still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = fmt::format("replay {}: cannot be written", path);
            return false;
        }
        out << WriteReplay(replay);
        // Flushing brings out errors on buffered bytes, such as a full disk, while the rename can
        // still be called off.
        if (!out.flush()) {
            error = fmt::format("replay {}: writing failed", path);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        error = fmt::format("replay {}: cannot be written ({})", path, ec.message());
        // This call overwrites ec, so the message above must be built first.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Hashes the relative name, size and bytes of the regular files under folder, so a renamed, added
// or edited file shows in the result. Returns empty text and fills why when the folder cannot be
// walked.
std::string ContentHash(const std::string& folder, std::string& why) {
    std::error_code ec;
    std::vector<std::pair<std::string, fs::path>> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.emplace_back(fs::relative(it->path(), folder, ec).generic_string(), it->path());
    if (ec) {
        why = fmt::format("content folder {} cannot be read: {}", folder, ec.message());
        return {};
    }
    // Directory order is unspecified, so sorting by name makes the result repeatable. The names
    // are relative and use forward slashes, so it does not matter where the folder lies.
    std::sort(files.begin(), files.end());
    uint64_t h = Fnv1a("");
    for (const auto& [name, file] : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        h = Fnv1a(name, h);
        // The zero byte ends the name, and the size with its colon goes before the data, so bytes
        // cannot shift between the two unseen: "a" holding "bc" gives a, 0, "2:bc", while "ab"
        // holding "c" gives ab, 0, "1:c". The explicit length is needed, as a plain literal would
        // end at the zero.
        h = Fnv1a(std::string_view("\0", 1), h);
        const std::string data = bytes.str();
        h = Fnv1a(fmt::format("{}:", data.size()), h);
        h = Fnv1a(data, h);
    }
    return Hex16(h);
}

}  // namespace zentharo
