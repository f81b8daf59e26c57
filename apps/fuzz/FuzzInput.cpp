/*
 * Turns one stream of random numbers into bad input: lines for the driver and altered texts of
 * content files. A line is either junk or a well-formed command, which may get one change before
 * it is dumped to text. The names in commands come from lists taken out of the driver's
 * description, with fallbacks so that no pick meets an empty list. Each draw advances the
 * generator's state, so adding, removing or reordering one shifts what follows for the same seed.
 * Content mutation draws from the caller's generator and edits either the raw text or the parsed
 * document, depending on the kind.
 */
#include "FuzzInput.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace zentharo::fuzz {

using Json = nlohmann::json;

// The state moves by a fixed odd step and wraps at 2^64, so it passes through every 64-bit value
// before it repeats. The shifts and multiplications scramble only the returned copy.
uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

DriverNames DriverNames::FromDescribe(const Json& classes) {
    DriverNames out;
    // Returns before the fixed names below are added, so all three lists stay empty and
    // LineGenerator's constructor fills them.
    if (!classes.is_object()) return out;
    for (const auto& [cls, info] : classes.items()) {
        // A class without "fields" counts as having none, but info itself must be an object, since
        // value() throws on any other type.
        for (const Json& f : info.value("fields", Json::array()))
            if (f.contains("name") && f["name"].is_string())
                out.fields.push_back(cls + "." + f["name"].get<std::string>());
        for (const Json& op : info.value("ops", Json::array()))
            if (op.is_string()) {
                const std::string s = op.get<std::string>();
                // Keeps the part before the parenthesis: "Save(int)" becomes "Save". Without one,
                // find gives npos and the whole text stays.
                out.operations.push_back(cls + "." + s.substr(0, s.find('(')));
            }
    }
    out.fields.push_back("store.SaveCoin");
    out.fields.push_back("store.SaveCoinmh");
    out.buttons = {"ButtonPlay", "ButtonPause", "ButtonSetting", "ButtonShop", "ButtonBack", "ButtonClose"};
    return out;
}

// Pick takes a remainder by the list's size, so an empty list would divide by zero. Each list gets
// its own fallback.
LineGenerator::LineGenerator(uint64_t seed, DriverNames names) : rng_(seed), names_(std::move(names)) {
    if (names_.fields.empty()) names_.fields = {"Modules.statusGame", "Modules.totalCoin"};
    if (names_.operations.empty()) names_.operations = {"Modules.SaveCoin"};
    if (names_.buttons.empty()) names_.buttons = {"ButtonPlay"};
}

// Values at the edges of every type the driver reads: whole numbers at and past their bounds,
// decimals that no cast survives, texts and containers where a number belongs.
Json LineGenerator::ExtremeValue() {
    switch (rng_.Below(24)) {
        case 0:
            return 0;
        case 1:
            return -1;
        case 2:
            return 1;
        case 3:
            return std::numeric_limits<int32_t>::max();
        case 4:
            return std::numeric_limits<int32_t>::min();
        case 5:
            return std::numeric_limits<int64_t>::max();
        case 6:
            return std::numeric_limits<int64_t>::min();
        case 7:
            return std::numeric_limits<uint64_t>::max();
        case 8:
            // This is 2^64, one past the largest uint64_t; the next case is 2^63, one past the
            // largest int64_t. Both are exact as doubles.
            return 18446744073709551616.0;
        case 9:
            return 9223372036854775808.0;
        case 10:
            return 1e300;
        case 11:
            return -1e300;
        case 12:
            return 3.4e38;
        case 13:
            return 1e-300;
        case 14:
            return 0.5;
        case 15:
            return -2.5;
        case 16:
            return "";
        case 17:
            return std::string(rng_.Below(300), 'x');
        case 18:
            // Not valid UTF-8: a plain dump() throws on it, which is why the lines are dumped with
            // the replace handler.
            return "\xff\xfe";
        case 19:
            return true;
        case 20:
            return nullptr;
        case 21:
            return Json::array({1, "a", nullptr});
        case 22:
            return Json::object({{"a", 1}});
        default:
            // Gives -3 to 3. The cast comes before the subtraction because an unsigned 0 - 3 would
            // wrap to a huge number.
            return static_cast<int64_t>(rng_.Below(7)) - 3;
    }
}

// "set" and "call" own two of the sixteen cases each, so they come up twice as often as "click" or
// "get".
Json LineGenerator::Command() {
    auto smallFrames = [&] { return static_cast<int64_t>(rng_.Below(4)); };
    // The bounds given to Below for these three arrays are plain numbers (4, 7 and 3) and must
    // change together with the lengths.
    const char* dirs[] = {"left", "right", "up", "down"};
    const char* keys[] = {"left", "right", "up", "down", "space", "escape", "back"};
    const char* phases[] = {"down", "move", "up"};
    switch (rng_.Below(16)) {
        case 0:
            return {{"cmd", "step"}, {"frames", smallFrames()}};
        case 1:
            return {{"cmd", "step"}, {"seconds", static_cast<double>(rng_.Below(5)) / 60.0}};
        case 2: {
            Json c = {{"cmd", "until"}, {"name", rng_.Pick(names_.fields)}, {"max_seconds", 0.05}};
            // Each operator gets a third: 1/3 for eq, then half of the remaining 2/3 for gt and
            // for lt. Only eq starts with 'e', so only equality is compared with a value of any
            // type.
            const char* op = rng_.OneIn(3) ? "eq" : rng_.OneIn(2) ? "gt" : "lt";
            c[op] = op[0] == 'e' ? ExtremeValue() : Json(static_cast<int64_t>(rng_.Below(10)));
            return c;
        }
        case 3:
            return {{"cmd", "key"}, {"key", keys[rng_.Below(7)]}, {"hold_frames", 1 + rng_.Below(3)}};
        case 4:
            return {{"cmd", "swipe"}, {"dir", dirs[rng_.Below(4)]}};
        case 5:
            return {{"cmd", "pointer"},
                    {"phase", phases[rng_.Below(3)]},
                    {"x", rng_.Below(2000)},
                    {"y", rng_.Below(2000)},
                    {"frames", smallFrames()}};
        case 6:
            return {{"cmd", "click"}, {"name", rng_.Pick(names_.buttons)}};
        case 7:
            return {{"cmd", "get"}, {"names", {rng_.Pick(names_.fields), rng_.Pick(names_.fields)}}};
        case 8:
        case 9:
            return {{"cmd", "set"}, {"name", rng_.Pick(names_.fields)}, {"value", ExtremeValue()}};
        case 10:
        case 11: {
            Json args = Json::array();
            // Zero to three arguments, drawn without regard to what the operation takes. The count
            // is drawn once, before the values.
            for (uint64_t i = rng_.Below(4); i > 0; --i) args.push_back(ExtremeValue());
            return {{"cmd", "call"}, {"op", rng_.Pick(names_.operations)}, {"args", args}};
        }
        case 12:
            return {{"cmd", "objects"}};
        case 13:
            return {{"cmd", "describe"}};
        case 14:
            return {{"cmd", "log"}};
        default:
            return {{"cmd", "autopilot"}, {"on", rng_.OneIn(2)}};
    }
}

// One change to a command: a field dropped, replaced by an extreme value, renamed, added, the
// command renamed, or an id of any shape.
void LineGenerator::Mutate(Json& command) {
    // The keys are copied first, so the command can be changed freely afterwards. "cmd" is among
    // them and can itself be dropped or replaced. The command must have at least one field for
    // Pick to work.
    std::vector<std::string> keys;
    for (const auto& [k, v] : command.items()) keys.push_back(k);
    const std::string key = rng_.Pick(keys);
    // The protocol's own time bounds stay: a mutation may break them, not stretch them into hours.
    const bool timeBound =
        key == "max_seconds" || key == "frames" || key == "seconds" || key == "hold_frames";
    switch (rng_.Below(7)) {
        case 0:
            // Without max_seconds an "until" would lose the short bound that Command gave it, so
            // this case leaves the command as it is.
            if (key != "max_seconds") command.erase(key);
            break;
        case 1: {
            Json v = ExtremeValue();
            if (timeBound && v.is_number() && v.get<double>() > 4 && v.get<double>() <= 1e7) v = 1e300;
            command[key] = v;
            break;
        }
        case 2:
            command["cmd"] = ExtremeValue();
            break;
        case 3:
            command["id"] = ExtremeValue();
            break;
        case 4:
            command["unknown"] = 1;
            break;
        case 5:
            // Either the real "step" or the near miss "steps", with the other fields kept: a click
            // may become a step that has a name and no frames.
            command["cmd"] = std::string("st") + "ep" + (rng_.OneIn(2) ? "s" : "");
            break;
        default:
            command["id"] = Json::array({Json::array({Json::array({ExtremeValue()})})});
            break;
    }
}

std::string LineGenerator::Garbage() {
    switch (rng_.Below(8)) {
        case 0: {
            std::string s(rng_.Below(200), ' ');
            for (char& c : s) c = static_cast<char>(rng_.Below(256));
            return s;
        }
        case 1: {  // a valid command cut short
            const std::string s = Command().dump(-1, ' ', false, Json::error_handler_t::replace);
            // Below stays under the size, so at least the closing brace is lost: the 13 characters
            // of {"cmd":"log"} leave 0 to 12.
            return s.substr(0, rng_.Below(s.size()));
        }
        case 2: {  // nesting far past any limit
            // The brackets balance at any depth, so nesting is the only thing unusual about the
            // text. Depth 2 gives an id of [[]].
            const size_t depth = 1 + rng_.Below(100000);
            return "{\"cmd\":\"log\",\"id\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
        }
        case 3:
            // Written as raw text because no double reaches 1e400; the largest is about 1.8e308.
            // The 1e-400 below is likewise too small for one.
            return R"({"cmd":"step","frames":1e400})";
        case 4:
            return R"({"cmd":"step","frames":-0.0,"id":1e-400})";
        case 5:
            return "[" + std::to_string(rng_.Next()) + "]";
        case 6:
            return "{\"cmd\":\"" + std::string(rng_.Below(5000), 'a') + "\"}";
        default:
            return "NaN";
    }
}

// One line in eight is garbage. A third of the others are mutated, so 7/24 of all lines are
// mutated and 7/12 go out as built.
std::string LineGenerator::Next() {
    if (rng_.OneIn(8)) return Garbage();
    Json c = Command();
    if (rng_.OneIn(3)) Mutate(c);
    // An indent of -1 keeps the JSON on one line, and newlines inside strings are escaped.
    return c.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A new kind needs a case here and a higher kContentMutationKinds, because main.cpp casts the
// numbers below that count to the enum.
const char* MutationName(ContentMutation m) {
    switch (m) {
        case ContentMutation::truncate:
            return "truncated";
        case ContentMutation::wrongType:
            return "wrong type";
        case ContentMutation::missingKey:
            return "missing key";
        case ContentMutation::hugeValue:
            return "huge value";
        case ContentMutation::notANumber:
            return "NaN";
        case ContentMutation::garbage:
            return "garbage";
        case ContentMutation::deepNesting:
            return "deep nesting";
    }
    return "?";
}

namespace {

// Every value of a document, as JSON pointers.
void Pointers(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    // A parent goes in before its children: {"a":[1,2]} gives the root, /a, /a/0 and /a/1. The
    // root makes the list non-empty for any document.
    out.push_back(at);
    if (j.is_object())
        for (const auto& [k, v] : j.items()) Pointers(v, at / k, out);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) Pointers(j[i], at / i, out);
}

}  // namespace

std::string MutateContent(const std::string& text, ContentMutation kind, Rng& rng) {
    // A non-empty text loses at least its last character. The empty case is split off because
    // Below(0) would divide by zero.
    if (kind == ContentMutation::truncate) return text.substr(0, text.empty() ? 0 : rng.Below(text.size()));
    if (kind == ContentMutation::garbage) {
        std::string s = text;
        // Overwrites one to eight bytes and keeps the length. A new byte may equal the old one, so
        // the text can come back unchanged.
        for (uint64_t i = 1 + rng.Below(8); i > 0 && !s.empty(); --i)
            s[rng.Below(s.size())] = static_cast<char>(rng.Below(256));
        return s;
    }
    if (kind == ContentMutation::deepNesting) {
        const size_t depth = 100 + rng.Below(100000);
        return std::string(depth, '[') + std::string(depth, ']');
    }
    Json doc = Json::parse(text, nullptr, false);
    // The structural kinds need a parsed document. Text that does not parse comes back as it was,
    // and main.cpp skips a mutation equal to the original.
    if (doc.is_discarded()) return text;
    std::vector<Json::json_pointer> all;
    Pointers(doc, Json::json_pointer(), all);
    const Json::json_pointer at = all[rng.Below(all.size())];
    switch (kind) {
        case ContentMutation::wrongType: {
            Json& v = doc[at];
            // Objects, booleans and null fall through to the empty array, so the new value differs
            // in type from the old one in each branch.
            v = v.is_string()   ? Json(7)
                : v.is_number() ? Json("7")
                : v.is_array()  ? Json::object()
                                : Json::array();
            break;
        }
        case ContentMutation::missingKey: {
            // The root has no parent to be erased from, so the whole document becomes an empty
            // object.
            if (at.empty()) {
                doc = Json::object();
                break;
            }
            Json& parent = doc[at.parent_pointer()];
            if (parent.is_object())
                parent.erase(at.back());
            else
                doc[at] = nullptr;  // an item of a list: it goes missing as null
            break;
        }
        case ContentMutation::hugeValue: {
            // The 3.4e38 pair still fits a float, the 1e308 pair only a double, and the next two
            // lie one step outside the int32_t range.
            const double values[] = {3.4e38, -3.4e38, 1e308, -1e308, 2147483648.0, -2147483649.0, 1e-300};
            doc[at] = values[rng.Below(7)];
            break;
        }
        case ContentMutation::notANumber: {
            // JSON has no NaN: the text a hand edit or another tool would leave.
            const std::string marker = "\"__nan__\"";
            // The library cannot write a bare NaN, so a marker string is dumped and then replaced
            // in the text together with its quotes.
            doc[at] = "__nan__";
            std::string out = doc.dump(1);
            const size_t p = out.find(marker);
            if (p != std::string::npos) out.replace(p, marker.size(), rng.OneIn(2) ? "NaN" : "Infinity");
            return out;
        }
        default:
            break;
    }
    // The output is indented anew, so its layout can differ from the input beyond the mutated
    // value.
    return doc.dump(1);
}

}  // namespace zentharo::fuzz
