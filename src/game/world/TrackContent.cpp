/*
 * Loads the track's content from a folder and builds the objects that play it. LoadTrackContent
 * reads scenes.json and the chunk files into one TrackContent, collecting problems in its errors
 * list instead of stopping at the first. CreatePoolObject and AddTrack then copy from that result,
 * so both need the same TrackContent: the track's scene lists hold indices into the scenes given
 * to the pool. Content comes back even when errors were found, so errors has to be looked at
 * separately.
 */
#include "game/world/TrackContent.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/world/ChunkLoader.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "platform/reflect/JsonValue.h"
#include "platform/render/Shape.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using Json = nlohmann::json;
using platform::GameObject;

namespace {

// Reads scenes.json; problems go to `errors`, each naming the file as it was read.
class ScenesParser {
  public:
    ScenesParser(std::vector<std::string>& errors, std::string label)
        : errors_(errors), label_(std::move(label)) {}

    // An unknown top-level field ends the parse before anything is read, while a bad track section
    // is reported and the scenes are still read. The index lists come last because they are
    // checked against the number of scenes already stored.
    void Parse(const Json& doc, TrackContent& out) {
        if (!doc.is_object()) return Fail("/", "expected an object");
        for (const auto& item : doc.items()) {
            const std::string& k = item.key();
            if (k != "note" && k != "track" && k != "scenes" && k != "listIndexScenesNormal" &&
                k != "listIndexScenesBonus" && k != "listIndexScenesTemple")
                return Fail("/" + k, "unknown field");
        }
        // The track's values are the content's, never the class defaults (another game's speeds).
        if (const auto it = doc.find("track"); it != doc.end())
            Track(*it, out.track);
        else
            Fail("/track", "missing (the track's speeds and distances)");
        const auto scenes = doc.find("scenes");
        if (scenes == doc.end() || !scenes->is_array()) return Fail("/scenes", "expected a list of scenes");
        if (scenes->empty()) return Fail("/scenes", "no scene: the track needs at least one");
        // Scene appends exactly one entry per element, even for a malformed one, so a scene's
        // position here equals its index in the file and the index lists stay right.
        for (size_t i = 0; i < scenes->size(); ++i) Scene((*scenes)[i], fmt::format("/scenes/{}", i), out);
        Indices(doc, "listIndexScenesNormal", out.listIndexScenesNormal, out.scenes.size());
        // Reports only an absent key. When the key is present with bad entries, Indices has
        // already reported them and a second error would mislead.
        if (out.listIndexScenesNormal.empty() && doc.find("listIndexScenesNormal") == doc.end())
            Fail("/listIndexScenesNormal", "missing (the scenes a run plays)");
        Indices(doc, "listIndexScenesBonus", out.listIndexScenesBonus, out.scenes.size());
        Indices(doc, "listIndexScenesTemple", out.listIndexScenesTemple, out.scenes.size());
    }

  private:
    void Fail(const std::string& ptr, const std::string& what) {
        errors_.push_back(fmt::format("{}: {}: {}", label_, ptr, what));
    }

    // Returns true and leaves out untouched when the key is absent, so a caller that requires the
    // field must check for it separately. Both bounds are inclusive, and out is written only after
    // every check has passed.
    bool Number(const Json& obj, const char* key, const std::string& ptr, float& out, float lo, float hi) {
        const auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            Fail(ptr + "/" + key, "expected a number, got " + platform::reflect::DescribeJson(*it));
            return false;
        }
        const double v = it->get<double>();
        if (v < lo || v > hi) {
            Fail(ptr + "/" + key, fmt::format("expected {} to {}, got {}", lo, hi, v));
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    // Starts from the current value so that an absent key writes the same number back. Since the
    // test is on the value and not on the JSON type, 4.0 is accepted as 4 while 4.5 is refused.
    // The detour through float is exact for small bounds such as the 1 to 20 used below.
    bool Whole(const Json& obj, const char* key, const std::string& ptr, int& out, int lo, int hi) {
        float v = static_cast<float>(out);
        if (!Number(obj, key, ptr, v, static_cast<float>(lo), static_cast<float>(hi))) return false;
        if (std::trunc(v) != v) {
            Fail(ptr + "/" + key, "expected a whole number");
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }

    void Track(const Json& j, TrackSettings& t) {
        if (!j.is_object()) return Fail("/track", "expected an object");
        for (const auto& item : j.items()) {
            static const char* kKnown[] = {"numEditSpeed",       "pointBySpeed",   "timeChangeSpeed",
                                           "stepSpeedMove",      "destanShowMore", "maxShowTerrainFront",
                                           "maxShowTerrainBack", "distanEffect",   "speedEffect"};
            // Returning at the first unknown field leaves all the settings at their previous
            // values, and fields missing from the section are not reported in that case.
            if (std::none_of(std::begin(kKnown), std::end(kKnown),
                             [&](const char* k) { return item.key() == k; }))
                return Fail("/track/" + item.key(), "unknown field");
        }
        // Number and Whole accept an absent key silently, so missing fields are reported here. A
        // new setting has to be added to this list, to kKnown and to the reads below.
        for (const char* key :
             {"numEditSpeed", "pointBySpeed", "timeChangeSpeed", "stepSpeedMove", "destanShowMore",
              "maxShowTerrainFront", "maxShowTerrainBack", "distanEffect", "speedEffect"})
            if (!j.contains(key)) Fail(std::string("/track/") + key, "missing");
        Number(j, "numEditSpeed", "/track", t.numEditSpeed, 0, 1000);
        Number(j, "pointBySpeed", "/track", t.pointBySpeed, 0, 1000);
        // Unlike the other lower bounds this one is above zero: the value is the delay
        // ResetTerrain passes to Invoke for the first speed step.
        Number(j, "timeChangeSpeed", "/track", t.timeChangeSpeed, 0.01f, 3600);
        Number(j, "stepSpeedMove", "/track", t.stepSpeedMove, 0, 10);
        Number(j, "destanShowMore", "/track", t.destanShowMore, 0, 1000);
        // With a front count of 0, LayUntil would lay no chunk at all when a scene starts.
        Whole(j, "maxShowTerrainFront", "/track", t.maxShowTerrainFront, 1, 20);
        Whole(j, "maxShowTerrainBack", "/track", t.maxShowTerrainBack, 1, 20);
        Number(j, "distanEffect", "/track", t.distanEffect, 0, 1000);
        Number(j, "speedEffect", "/track", t.speedEffect, 0, 1000);
    }

    // Unknown fields are reported but do not stop the read, unlike in Track, so one pass shows
    // every problem in the scene.
    void Scene(const Json& j, const std::string& ptr, TrackContent& out) {
        SceneContent s;
        if (!j.is_object()) {
            Fail(ptr, "expected an object");
            // The empty placeholder keeps the indices of the scenes after it in step with the
            // file.
            out.scenes.push_back(std::move(s));
            return;
        }
        for (const auto& item : j.items())
            if (item.key() != "name" && item.key() != "chunks" && item.key() != "speedRange" &&
                item.key() != "note")
                Fail(ptr + "/" + item.key(), "unknown field");
        if (const auto it = j.find("name"); it != j.end()) {
            if (it->is_string())
                s.name = it->get<std::string>();
            else
                Fail(ptr + "/name", "expected text");
        }
        const auto chunks = j.find("chunks");
        if (chunks == j.end() || !chunks->is_array()) {
            Fail(ptr + "/chunks", "expected a list of chunk codes");
        } else {
            for (size_t i = 0; i < chunks->size(); ++i) {
                if ((*chunks)[i].is_string())
                    s.chunks.push_back((*chunks)[i].get<std::string>());
                else
                    Fail(fmt::format("{}/chunks/{}", ptr, i),
                         "expected text, got " + platform::reflect::DescribeJson((*chunks)[i]));
            }
        }
        if (const auto it = j.find("speedRange"); it != j.end()) {
            // The size is tested before the elements are touched, and each type before its value.
            // The pair 1.5, 1.5 passes; 0, 2 fails because the slowest must be above zero, and 3,
            // 2 fails because the order is reversed.
            const bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                            (*it)[1].is_number() && (*it)[0].get<double>() > 0 &&
                            (*it)[0].get<double>() <= (*it)[1].get<double>();
            if (ok)
                s.speedRange = platform::Vec2((*it)[0].get<float>(), (*it)[1].get<float>());
            else
                Fail(ptr + "/speedRange", "expected 2 numbers, slowest then fastest");
        }
        out.scenes.push_back(std::move(s));
    }

    // An absent key leaves the list empty without an error. Repeated indices are kept, which gives
    // that scene more places in the list DrawScene picks from.
    void Indices(const Json& doc, const char* key, std::vector<int>& out, size_t sceneCount) {
        const auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_array()) return Fail(std::string("/") + key, "expected a list of scene indices");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& v = (*it)[i];
            // Only JSON integers pass, so 2.0 is refused here although Whole would take it. With 3
            // scenes, 0 to 2 are accepted. The range is checked as 64-bit, before the value is
            // narrowed to int.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 ||
                v.get<int64_t>() >= static_cast<int64_t>(sceneCount)) {
                // The count is unsigned, so sceneCount - 1 would wrap around at zero; that case
                // gets its own message.
                Fail(fmt::format("/{}/{}", key, i),
                     sceneCount == 0 ? std::string("there are no scenes")
                                     : fmt::format("expected a scene index from 0 to {}", sceneCount - 1));
                continue;
            }
            out.push_back(v.get<int>());
        }
    }

    // Held by reference: the caller's list must outlive the parser.
    std::vector<std::string>& errors_;
    std::string label_;
};

}  // namespace

TrackContent LoadTrackContent(platform::Scene& scene, const std::string& contentDir, GameObject* holder) {
    namespace fs = std::filesystem;
    TrackContent out;
    const fs::path dir(contentDir);
    const std::string scenesFile = (dir / "scenes.json").string();
    std::string text;
    bool scenesRead = false;
    if (!ReadTextFile(scenesFile, text)) {
        out.errors.push_back(fmt::format("{}: cannot be read", scenesFile));
    } else {
        std::string error;
        const Json doc = ParseJsonText(text, error);
        if (!error.empty()) {
            out.errors.push_back(fmt::format("{}: {}", scenesFile, error));
        } else {
            ScenesParser(out.errors, scenesFile).Parse(doc, out);
            // Set even when the parser reported problems, so the chunk check at the end still
            // covers the scenes that were read. It stays false when the file could not be read or
            // parsed, as there is nothing to compare then.
            scenesRead = true;
        }
    }

    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms put a missing or unreadable folder into ec instead of throwing, and a
    // set ec also ends the loop.
    for (fs::directory_iterator it(dir / "chunks", ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec)
        out.errors.push_back(
            fmt::format("{}: cannot be listed ({})", (dir / "chunks").string(), ec.message()));
    // Directory order is unspecified. Sorting makes the template order, the error order and the
    // winner between two files with the same code repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string label = file.string();
        ChunkLoad load = LoadChunkFile(scene, file.string(), label, holder);
        if (!load.ok()) {
            out.errors.push_back(load.error);
            continue;
        }
        // Relies on a successful load giving a root that carries a TerrainInformation; the
        // searches below rely on it too.
        const std::string code = load.root->GetComponent<TerrainInformation>()->codeTerrain;
        // The first file in path order keeps its code. If a.json and b.json both say A01, a.json
        // becomes the template and b.json is reported and dropped.
        const bool taken =
            std::any_of(out.templates.begin(), out.templates.end(), [&](const platform::ObjectRef& t) {
                return t && t->GetComponent<TerrainInformation>()->codeTerrain == code;
            });
        if (taken) {
            out.errors.push_back(
                fmt::format("{}: /codeTerrain: the code \"{}\" is used by another chunk", label, code));
            // The rejected chunk already exists in the scene, so it has to be destroyed or it
            // would stay there with no entry in templates.
            scene.Destroy(load.root);
            continue;
        }
        // Both lists grow together, so templateNames[i] is the file stem of templates[i]; a
        // rejected file must add to neither.
        out.templates.emplace_back(load.root);
        out.templateNames.push_back(file.stem().string());
    }

    // Every slot of every scene needs its chunk: a code without one is a hole in the track.
    if (scenesRead)
        for (size_t i = 0; i < out.scenes.size(); ++i)
            for (size_t k = 0; k < out.scenes[i].chunks.size(); ++k) {
                const std::string& code = out.scenes[i].chunks[k];
                const bool found = std::any_of(
                    out.templates.begin(), out.templates.end(), [&](const platform::ObjectRef& t) {
                        return t && t->GetComponent<TerrainInformation>()->codeTerrain == code;
                    });
                if (!found)
                    out.errors.push_back(
                        fmt::format("{}: /scenes/{}/chunks/{}: no chunk file in {} has the code \"{}\"",
                                    scenesFile, i, k, (dir / "chunks").string(), code));
            }
    return out;
}

GameObject* CreateTemplateHolder(platform::Scene& scene) {
    GameObject* holder = scene.CreateObject("ChunkTemplates");
    holder->SetActive(false);
    return holder;
}

GameObject* CreatePoolObject(platform::Scene& scene, const TrackContent& content) {
    GameObject* o = scene.CreateObject(std::string(CreatePoolTerrains::kObjectName));
    auto* pool = o->AddComponent<CreatePoolTerrains>();
    pool->listTypeTerrain = content.templates;
    pool->listNameTerrain = content.templateNames;
    pool->listSceneTerrain.clear();
    // Keeps the order of content.scenes, because the track addresses the pool's scenes by index.
    for (const SceneContent& s : content.scenes) pool->listSceneTerrain.push_back({s.chunks});
    return o;
}

void ApplyTrackSettings(TerrainController& track, const TrackContent& content) {
    const TrackSettings& t = content.track;
    track.numEditSpeed = t.numEditSpeed;
    track.pointBySpeed = t.pointBySpeed;
    track.timeChangeSpeed = t.timeChangeSpeed;
    track.stepSpeedMove = t.stepSpeedMove;
    track.destanShowMore = t.destanShowMore;
    track.maxShowTerrainFront = t.maxShowTerrainFront;
    track.maxShowTerrainBack = t.maxShowTerrainBack;
    // The origin values are what each scene start restores from, so setting only the working pair
    // would be undone by the first ResetTerrain. With a front count of 4, the bonus road raises
    // the working value to 5 and the next normal scene returns it to 4.
    track.originMaxShowFront = t.maxShowTerrainFront;
    track.originMaxShowBack = t.maxShowTerrainBack;
    track.distanEffect = t.distanEffect;
    track.speedEffect = t.speedEffect;
    track.listIndexScenesNormal = content.listIndexScenesNormal;
    track.listIndexScenesBonus = content.listIndexScenesBonus;
    track.listIndexScenesTemple = content.listIndexScenesTemple;
}

// The returned track is owned by the holder object. Its water sheet is a separate scene object,
// which the track knows only through fakeFogWater.
TerrainController* AddTrack(GameObject& holder, const TrackContent& content) {
    auto* track = holder.AddComponent<TerrainController>();
    ApplyTrackSettings(*track, content);
    GameObject* fog = holder.scene().CreateObject("FakeFogWater");
    // Flat in y and long in z, the axis the track moves along, so one sheet can span many chunks.
    fog->SetLocalScale(platform::Vec3(40, 0.05f, 400));
    auto* shape = fog->AddComponent<platform::Shape>();
    shape->look = "water";
    shape->colour = platform::Vec4(0.55f, 0.7f, 0.85f, 0.6f);
    // Starts hidden, so no water shows until something activates it.
    fog->SetActive(false);
    track->fakeFogWater = fog;
    return track;
}

}  // namespace zentharo
