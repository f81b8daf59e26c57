/*
 * Turns JSON content into clip tables and state-machine tables, or into one error text that starts
 * with the path of the faulty field. The text entry points check the size limits, parse the JSON
 * and hand it on with an empty path; the JSON entry points can be called directly with the path at
 * which the value sits. A Reader travels through the nested read functions, which return false as
 * soon as it has recorded a fault. State machines are read field by field first, then their names
 * are resolved, and last the table validates itself. A failed read returns no table at all, never
 * a partial one.
 */
#include "platform/anim/AnimationTables.h"

#include "platform/reflect/JsonValue.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace zentharo::platform {

namespace {

using nlohmann::json;

// One bad field ends the read: the first fault found is the one reported.
struct Reader {
    // Empty until a check fails; the parse functions copy it into their result.
    std::string error;
    bool Fail(const std::string& path, std::string_view what) {
        // An empty path is the root and is shown as "/". The result is false in every case, so a
        // check can record its fault and leave in one return statement.
        if (error.empty()) error = (path.empty() ? std::string("/") : path) + ": " + std::string(what);
        return false;
    }
    // Every key of the object must be one of the known ones.
    bool OnlyKnown(const json& object, const std::string& path,
                   std::initializer_list<std::string_view> known) {
        // A misspelt optional field would otherwise be passed over and its default used without a
        // word, so a new field must also be added to the caller's list of known names.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (std::string_view k : known) found = found || it.key() == k;
            if (!found) return Fail(path + "/" + it.key(), "unknown field");
        }
        return true;
    }
    bool Seconds(const json& v, const std::string& path, float& out) {
        // The type is tested first because get throws on a value that is not a number. The upper
        // bound is tested as a double, before narrowing: 1e39 is a valid double but too large for
        // a float, so it is refused.
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > std::numeric_limits<float>::max())
            return Fail(path, "expected a number of seconds, at least 0");
        out = v.get<float>();
        return true;
    }
    // out is already overwritten when an empty text is refused, so callers must drop it on false.
    bool Text(const json& v, const std::string& path, std::string& out, bool allowEmpty = false) {
        if (!v.is_string()) return Fail(path, "expected a text");
        out = v.get<std::string>();
        if (out.empty() && !allowEmpty) return Fail(path, "expected a non-empty text");
        return true;
    }
    bool Flag(const json& v, const std::string& path, bool& out) {
        if (!v.is_boolean()) return Fail(path, "expected true or false");
        out = v.get<bool>();
        return true;
    }
};

std::string Key(std::string_view path, std::string_view key) {
    // Paths grow by one step per level: an empty base with "states", then index 2, then "name"
    // gives "/states/2/name".
    return std::string(path) + "/" + std::string(key);
}
std::string Index(std::string_view path, size_t i) {
    return std::string(path) + "/" + std::to_string(i);
}

// An event takes one of two forms: the bare text "deactivate", or an object that names an
// operation and may carry a whole-number argument. Without "argument", out keeps the value it came
// with.
bool ReadEvent(Reader& r, const json& j, const std::string& path, AnimatorEvent& out) {
    if (j.is_string()) {
        if (j.get<std::string>() != "deactivate")
            return r.Fail(path, "expected \"deactivate\" or {\"call\": operation}");
        out.kind = AnimatorEvent::Kind::Deactivate;
        return true;
    }
    if (!j.is_object()) return r.Fail(path, "expected \"deactivate\" or {\"call\": operation}");
    if (!r.OnlyKnown(j, path, {"call", "argument"})) return false;
    // The key must be known to exist before j["call"] below, since indexing a const json object
    // with a missing key is undefined behaviour. The other readers keep the same order.
    if (!j.contains("call")) return r.Fail(Key(path, "call"), "missing");
    out.kind = AnimatorEvent::Kind::Call;
    if (!r.Text(j["call"], Key(path, "call"), out.operation)) return false;
    if (j.contains("argument")) {
        const json& a = j["argument"];
        // Compared in 64 bits before the cast to int, so 3000000000 is refused instead of
        // wrapping. A value written as 1.0 is refused too, since the parser stores it as a
        // floating-point number.
        if (!a.is_number_integer() || a.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            a.get<int64_t>() > std::numeric_limits<int32_t>::max())
            return r.Fail(Key(path, "argument"), "expected a whole number");
        out.argument = static_cast<int>(a.get<int64_t>());
    }
    return true;
}

// Only "name" is required; fields left out keep the defaults of AnimatorState. Names in "next" are
// not looked up yet, because the state they point to may come later in the list.
bool ReadState(Reader& r, const json& j, const std::string& path, AnimatorState& out) {
    if (!j.is_object()) return r.Fail(path, "expected a state object");
    if (!r.OnlyKnown(j, path, {"name", "duration", "next", "events"})) return false;
    if (!j.contains("name")) return r.Fail(Key(path, "name"), "missing");
    if (!r.Text(j["name"], Key(path, "name"), out.name)) return false;
    if (j.contains("duration") && !r.Seconds(j["duration"], Key(path, "duration"), out.duration))
        return false;
    // An empty "next" is accepted and means the same as leaving it out; CheckNames skips it.
    if (j.contains("next") && !r.Text(j["next"], Key(path, "next"), out.next, true)) return false;
    if (j.contains("events")) {
        const json& ev = j["events"];
        if (!ev.is_array()) return r.Fail(Key(path, "events"), "expected a list of events");
        for (size_t i = 0; i < ev.size(); ++i) {
            AnimatorEvent e;
            if (!ReadEvent(r, ev[i], Index(Key(path, "events"), i), e)) return false;
            out.events.push_back(std::move(e));
        }
    }
    return true;
}

// "trigger" and "to" are required. A missing "from" and an empty list both leave out.from empty,
// so the two cannot be told apart afterwards.
bool ReadTransition(Reader& r, const json& j, const std::string& path, AnimatorTransition& out) {
    if (!j.is_object()) return r.Fail(path, "expected a transition object");
    if (!r.OnlyKnown(j, path, {"trigger", "from", "to"})) return false;
    if (!j.contains("trigger")) return r.Fail(Key(path, "trigger"), "missing");
    if (!r.Text(j["trigger"], Key(path, "trigger"), out.trigger)) return false;
    if (!j.contains("to")) return r.Fail(Key(path, "to"), "missing");
    if (!r.Text(j["to"], Key(path, "to"), out.to)) return false;
    if (j.contains("from")) {
        const json& f = j["from"];
        if (!f.is_array()) return r.Fail(Key(path, "from"), "expected a list of state names");
        for (size_t i = 0; i < f.size(); ++i) {
            std::string name;
            if (!r.Text(f[i], Index(Key(path, "from"), i), name)) return false;
            out.from.push_back(std::move(name));
        }
    }
    return true;
}

// References by name, checked with the path of the field that names them.
bool CheckNames(Reader& r, const AnimatorTable& t, std::string_view path) {
    // Holds views into the names in t.states, which stay valid because the table is const here.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < t.states.size(); ++i) {
        const AnimatorState& s = t.states[i];
        const std::string at = Index(Key(path, "states"), i);
        // The later entry is the one reported: for "idle", "run", "idle" the error points at
        // /states/2/name.
        if (!seen.insert(s.name).second)
            return r.Fail(Key(at, "name"), "state \"" + s.name + "\" is listed twice");
        if (!s.next.empty() && !t.Find(s.next))
            return r.Fail(Key(at, "next"), "unknown state \"" + s.next + "\"");
    }
    for (size_t i = 0; i < t.transitions.size(); ++i) {
        const AnimatorTransition& tr = t.transitions[i];
        const std::string at = Index(Key(path, "transitions"), i);
        if (!t.Find(tr.to)) return r.Fail(Key(at, "to"), "unknown state \"" + tr.to + "\"");
        for (size_t k = 0; k < tr.from.size(); ++k)
            if (!t.Find(tr.from[k]))
                return r.Fail(Index(Key(at, "from"), k), "unknown state \"" + tr.from[k] + "\"");
    }
    // Text refuses an empty "initial", so an empty value here means that the field was left out.
    if (!t.initial.empty() && !t.Find(t.initial))
        return r.Fail(Key(path, "initial"), "unknown state \"" + t.initial + "\"");
    return true;
}

// Shared path from raw text to a table: T is named by the caller, and parse receives the JSON
// value and its path.
template <class T, class F>
Loaded<T> FromText(std::string_view text, F&& parse) {
    json j;
    // Runs on the raw text, before the parser spends time and memory on building a tree from it.
    if (std::string over = reflect::CheckJsonLimits(text, reflect::kContentJsonLimits); !over.empty())
        return {std::nullopt, "refused: " + over};
    try {
        j = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        return {std::nullopt, std::string("not valid JSON: ") + e.what()};  // names line and column
    }
    // Outside the try block, so an exception thrown by parse would reach the caller. The readers
    // therefore test a value's type before they get it.
    return parse(j, "");
}

}  // namespace

// Each clip is either a bare length or an object with a length and an optional loop flag. {"roll":
// 0.5, "idle": {"length": 2, "loop": true}} gives roll 0.5 s played once and idle 2 s looping. An
// empty object is accepted and gives an empty table.
Loaded<AnimationClipTable> ParseClipTable(const json& j, std::string_view path) {
    Reader r;
    const std::string base(path);
    if (!j.is_object()) {
        r.Fail(base, "expected an object of clip name -> length");
        return {std::nullopt, r.error};
    }
    AnimationClipTable table;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = Key(base, it.key());
        AnimationClip clip;
        bool ok = true;
        if (it.key().empty()) {
            ok = r.Fail(at, "a clip needs a name");
        } else if (it->is_number()) {
            ok = r.Seconds(*it, at, clip.length);
        } else if (it->is_object()) {
            ok = r.OnlyKnown(*it, at, {"length", "loop"});
            // Each step runs only while ok holds, which keeps the lookup of "length" below from
            // running when the key is missing.
            if (ok && !it->contains("length")) ok = r.Fail(Key(at, "length"), "missing");
            if (ok) ok = r.Seconds((*it)["length"], Key(at, "length"), clip.length);
            if (ok && it->contains("loop")) ok = r.Flag((*it)["loop"], Key(at, "loop"), clip.loop);
        } else {
            ok = r.Fail(at, "expected a length in seconds or {\"length\": s, \"loop\": bool}");
        }
        if (!ok) return {std::nullopt, r.error};
        table[it.key()] = clip;
    }
    return {std::move(table), {}};
}

Loaded<AnimatorTable> ParseAnimatorTable(const json& j, std::string_view path) {
    Reader r;
    const std::string base(path);
    // Reads r.error at the moment of the call, so the fault must be recorded before fail() is
    // used.
    auto fail = [&]() { return Loaded<AnimatorTable>{std::nullopt, r.error}; };
    if (!j.is_object()) {
        r.Fail(base, "expected a state-machine object");
        return fail();
    }
    if (!r.OnlyKnown(j, base, {"initial", "updateMode", "states", "transitions"})) return fail();
    AnimatorTable t;
    if (j.contains("initial") && !r.Text(j["initial"], Key(base, "initial"), t.initial)) return fail();
    if (j.contains("updateMode")) {
        const json& m = j["updateMode"];
        // Comparing a json value of another type with a text is simply false, so a number or null
        // ends in the error branch without a type check of its own.
        if (m == "scaled")
            t.updateMode = AnimatorUpdateMode::Scaled;
        else if (m == "unscaled")
            t.updateMode = AnimatorUpdateMode::Unscaled;
        else {
            r.Fail(Key(base, "updateMode"), "expected \"scaled\" or \"unscaled\"");
            return fail();
        }
    }
    if (!j.contains("states")) {
        r.Fail(Key(base, "states"), "missing");
        return fail();
    }
    const json& states = j["states"];
    // At least one state is required here, while "transitions" may be empty or absent.
    if (!states.is_array() || states.empty()) {
        r.Fail(Key(base, "states"), "expected a list of at least one state");
        return fail();
    }
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState s;
        if (!ReadState(r, states[i], Index(Key(base, "states"), i), s)) return fail();
        t.states.push_back(std::move(s));
    }
    if (j.contains("transitions")) {
        const json& tr = j["transitions"];
        if (!tr.is_array()) {
            r.Fail(Key(base, "transitions"), "expected a list of transitions");
            return fail();
        }
        for (size_t i = 0; i < tr.size(); ++i) {
            AnimatorTransition x;
            if (!ReadTransition(r, tr[i], Index(Key(base, "transitions"), i), x)) return fail();
            t.transitions.push_back(std::move(x));
        }
    }
    // Has to wait until both lists are complete, since a state or transition may name a state
    // listed after it.
    if (!CheckNames(r, t, base)) return fail();
    // What is left for the table's own check is the shape of the whole (zero-length loops).
    if (std::string fault = t.Validate(); !fault.empty()) {
        // This fault concerns the states as a whole, so it is reported under the list and not
        // under one entry.
        r.Fail(Key(base, "states"), fault);
        return fail();
    }
    return {std::move(t), {}};
}

Loaded<AnimationClipTable> ParseClipTableText(std::string_view text) {
    // The path arrives empty, so reported paths start at the root of the text, such as
    // "/roll/length".
    return FromText<AnimationClipTable>(
        text, [](const json& j, std::string_view p) { return ParseClipTable(j, p); });
}

Loaded<AnimatorTable> ParseAnimatorTableText(std::string_view text) {
    return FromText<AnimatorTable>(
        text, [](const json& j, std::string_view p) { return ParseAnimatorTable(j, p); });
}

}  // namespace zentharo::platform
