/*
 * Reads the sound file in one pass and spreads it over two places: clip lengths go into the
 * SoundSystem, clip names into the static fields of Modules. The sound fields are found by walking
 * the Modules field list, so a new field whose name starts with "audio" can be set from the file
 * without a change here. Clips must be loaded before fields, because a field's name is checked
 * against the clips known by then. Errors are collected as text and loading goes on where it can;
 * the caller gets them with the two counts.
 */
#include "game/sound/SoundClips.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/state/Modules.h"
#include "platform/reflect/JsonValue.h"
#include "platform/sound/Sound.h"

namespace zentharo {

namespace {

using Json = nlohmann::json;

// Longer than any tune the game loops, shorter than a typing error of minutes for seconds.
constexpr double kMinLength = 0.05;
constexpr double kMaxLength = 120;

// A sound field of Modules: a single clip or a list of variants.
struct SoundField {
    // Views the string literal made by the macro below, so it stays valid for the whole run.
    std::string_view name;
    // Exactly one of clip and list is set; Field tells the two kinds apart by testing clip.
    std::string* clip = nullptr;
    Modules::StrList* list = nullptr;
};

template <class T>
void AddIfSound(std::vector<SoundField>& out, std::string_view name, T& field) {
    // Every clip field's name starts with "audio"; audioSource (the voice pool) is not a clip.
    if (!name.starts_with("audio")) return;
    // A field of any other type matches neither branch and is left out, which also keeps the
    // assignments below well typed.
    if constexpr (std::is_same_v<T, std::string>)
        out.push_back({name, &field, nullptr});
    else if constexpr (std::is_same_v<T, Modules::StrList>)
        out.push_back({name, nullptr, &field});
}

const std::vector<SoundField>& SoundFields() {
    static const std::vector<SoundField> fields = [] {
        // The field list takes two macros; the same one is given for both, so every entry passes
        // through AddIfSound. The list is built on first use and holds pointers to static members,
        // so resetting their values does not make it stale.
        std::vector<SoundField> out;
#define ZT_SOUND_FIELD(type, name, ...) AddIfSound(out, #name, Modules::name);
        ZT_MODULES_FIELDS(ZT_SOUND_FIELD, ZT_SOUND_FIELD)
#undef ZT_SOUND_FIELD
        return out;
    }();
    return fields;
}

// The pointer returned goes into the static list, which never changes after it is built, so it may
// be kept.
const SoundField* FindField(std::string_view name) {
    for (const SoundField& f : SoundFields())
        if (f.name == name) return &f;
    return nullptr;
}

struct Loader {
    platform::SoundSystem& sound;
    const std::string& path;
    SoundClipsLoad out;
    // Clips already reported as bad: a field naming one stays silent without a second line.
    std::set<std::string, std::less<>> rejected;

    void Fail(std::string_view where, std::string_view what) {
        out.errors.push_back(fmt::format("{}: /{}: {}", path, where, what));
    }

    bool Open(Json& doc) {
        std::ifstream in(path);
        if (!in) {
            out.errors.push_back(path + ": cannot be read; the game has no sound");
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        // The limits are checked on the raw text before parsing, so a document beyond them never
        // reaches the parser.
        if (std::string over =
                platform::reflect::CheckJsonLimits(body, platform::reflect::kContentJsonLimits);
            !over.empty()) {
            out.errors.push_back(path + ": refused: " + over + "; the game has no sound");
            return false;
        }
        // With exceptions turned off, a syntax error comes back as a discarded value, which is
        // tested next.
        doc = Json::parse(body, nullptr, false);
        if (doc.is_discarded()) {
            out.errors.push_back(path + ": not valid JSON; the game has no sound");
            return false;
        }
        if (!doc.is_object()) {
            out.errors.push_back(path + ": expected an object; the game has no sound");
            return false;
        }
        // An unknown key here costs only an error line and loading continues, while one inside a
        // clip entry rejects that clip.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "note" && it.key() != "clips" && it.key() != "fields")
                Fail(it.key(), "unknown field");
        return true;
    }

    void Clip(const std::string& name, const Json& entry) {
        // Marked as rejected up front and cleared only at the end, so every early return below
        // leaves the name marked without doing so itself.
        rejected.insert(name);
        const std::string where = "clips/" + name;
        if (name.empty()) return Fail(where, "expected a clip name");
        if (!entry.is_object()) return Fail(where, "expected {\"length\": seconds}");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "length" && it.key() != "loop" && it.key() != "note")
                return Fail(where + "/" + it.key(), "unknown field");
        if (!entry.contains("length")) return Fail(where + "/length", "missing (seconds)");
        const Json& length = entry["length"];
        // A length that is not a number becomes -1 and fails the range test below, so both faults
        // share one message.
        const double seconds = length.is_number() ? length.get<double>() : -1;
        if (!(seconds >= kMinLength && seconds <= kMaxLength))
            return Fail(where + "/length",
                        fmt::format("expected a number from {} to {}", kMinLength, kMaxLength));
        bool loop = false;
        if (entry.contains("loop")) {
            if (!entry["loop"].is_boolean()) return Fail(where + "/loop", "expected true or false");
            loop = entry["loop"].get<bool>();
        }
        // Reached only when the whole entry has passed, so a faulty entry never puts a
        // half-checked clip in the table.
        sound.SetClip(name, seconds, loop);
        rejected.erase(name);
        ++out.clips;
    }

    // A clip name a field may hold: "" (no sound) or a clip of the table.
    bool ClipName(const std::string& where, const Json& j, std::string& name) {
        if (!j.is_string()) {
            Fail(where, "expected a clip name");
            return false;
        }
        name = j.get<std::string>();
        // Tested before HasClip: the clip's own error line already tells the cause, so the field
        // fails without adding "no clip named".
        if (!name.empty() && rejected.count(name)) return false;
        if (!name.empty() && !sound.HasClip(name)) {
            Fail(where, fmt::format("no clip named \"{}\" in /clips", name));
            return false;
        }
        return true;
    }

    void Field(const std::string& key, const Json& value) {
        const std::string where = "fields/" + key;
        const SoundField* field = FindField(key);
        if (!field) return Fail(where, "not a sound field of Modules");
        if (field->clip) {
            std::string name;
            if (!ClipName(where, value, name)) return;
            *field->clip = name;
        } else {
            if (!value.is_array()) return Fail(where, "expected a list of clip names");
            // Filled aside and moved into Modules only when every name has passed. In a list of
            // three with a bad second name, the field keeps its old value instead of a list of
            // one.
            Modules::StrList names;
            for (size_t i = 0; i < value.size(); ++i) {
                std::string name;
                // One bad variant keeps the whole list silent: the lists are indexed (by language).
                if (!ClipName(fmt::format("{}/{}", where, i), value[i], name)) return;
                names.push_back(std::move(name));
            }
            *field->list = std::move(names);
        }
        // An empty name or an empty list is valid and counts too, so this is the number of fields
        // set, not of fields with a sound.
        ++out.fields;
    }

    void Run() {
        Json doc;
        if (!Open(doc)) return;
        if (!doc.contains("clips") || !doc["clips"].is_object()) {
            Fail("clips", "expected an object of clips by name; the game has no sound");
            return;
        }
        for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) Clip(it.key(), it.value());
        // The clips stay in the sound system when this returns early; only the Modules fields keep
        // their defaults.
        if (!doc.contains("fields")) return Fail("fields", "missing: no sound field has a clip");
        if (!doc["fields"].is_object()) return Fail("fields", "expected an object of clip names by field");
        for (auto it = doc["fields"].begin(); it != doc["fields"].end(); ++it) Field(it.key(), it.value());
    }
};

}  // namespace

SoundClipsLoad LoadSoundClips(platform::SoundSystem& sound, const std::string& path) {
    // The loader keeps references to sound and path, so both must outlive Run; the temporary
    // string passed by LoadSoundClipsFrom does, as it lasts until the call returns.
    Loader loader{sound, path, {}, {}};
    loader.Run();
    return std::move(loader.out);
}

SoundClipsLoad LoadSoundClipsFrom(platform::SoundSystem& sound, const std::string& contentDir) {
    return LoadSoundClips(sound, (std::filesystem::path(contentDir) / "sound" / "clips.json").string());
}

}  // namespace zentharo
