/*
 * Turns a JSON description of the hero into a checked CharacterTemplate, and that template into
 * objects of a scene. LoadCharacterTemplate tests the text against limits, parses it and hands it
 * to ParseCharacterTemplate, which fills a template section by section, starting from its
 * defaults. One Reader carries the error through the sections: once it is set, the later ones are
 * skipped and no template is returned. BuildCharacter makes no checks of its own, so it expects
 * values that would pass these.
 */
#include "game/run/CharacterTemplate.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

#include <fmt/format.h>

#include "game/run/HeroController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/JsonValue.h"
#include "platform/scene/Scene.h"

namespace zentharo {

using Json = nlohmann::json;

namespace {

// Each reading method returns false on failure with the error already recorded, so callers only
// need to stop. The file name is a view, so its text must outlive the reader.
struct Reader {
    std::string_view file;
    std::string error;

    // Keeps the first message and ignores later ones, so a follow-on failure can't hide the cause.
    // A bad box size in hero.json gives "hero.json: /box/size: expected 3 numbers".
    bool Fail(std::string_view path, std::string_view what) {
        if (error.empty()) error = fmt::format("{}: {}: {}", file, path, what);
        return false;
    }

    bool Number(const Json& j, std::string_view path, float& out) {
        if (!j.is_number()) return Fail(path, "expected a number");
        const double v = j.get<double>();
        if (!std::isfinite(v)) return Fail(path, "expected a finite number");
        out = static_cast<float>(v);
        return true;
    }

    // The size is tested before the elements, because indexing a const JSON array past its end is
    // undefined. The target is written only when all three are numbers.
    bool Vector(const Json& j, std::string_view path, platform::Vec3& out) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            return Fail(path, "expected 3 numbers");
        out = platform::Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    }

    // The type of the member behind the field decides which JSON type is accepted; the last branch
    // takes whatever is neither float, int nor bool as text. Nothing is converted, so the text "5"
    // is refused for a number.
    bool Setting(const Json& j, const std::string& path, const HeroSettingField& field, HeroSettings& s) {
        return std::visit(
            [&](auto member) -> bool {
                using T = std::remove_reference_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<T, float>) {
                    return Number(j, path, s.*member);
                } else if constexpr (std::is_same_v<T, int>) {
                    // A value written as 3.0 is parsed as floating point and refused here; a float
                    // setting takes both 3 and 3.0.
                    if (!j.is_number_integer()) return Fail(path, "expected a whole number");
                    s.*member = j.get<int>();
                    return true;
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (!j.is_boolean()) return Fail(path, "expected true or false");
                    s.*member = j.get<bool>();
                    return true;
                } else {
                    if (!j.is_string()) return Fail(path, "expected a text");
                    s.*member = j.get<std::string>();
                    return true;
                }
            },
            field.member);
    }
};

const HeroSettingField* FindSetting(std::string_view name) {
    for (const auto& f : HeroSettingFields())
        if (f.name == name) return &f;
    return nullptr;
}

const HeroClipField* FindClipField(std::string_view name) {
    for (const auto& f : HeroClipFields())
        if (f.name == name) return &f;
    return nullptr;
}

// Values that would make the hero stand still or move backwards.
constexpr std::string_view kPositive[] = {
    "moveLeftRight",   "speedMoveLeftRight", "speedMoveBack",  "speedJumpNormal",  "speedJumpPower",
    "speedJumpRocket", "speedJumpJumper",    "speedJumpCable", "speedJumpJetBall", "speedJumpBonus",
    "speedBalloonFly", "speedFly",           "numSpeedAni",    "numSpeedAct"};

// Durations in seconds: never negative, and a typing error of minutes for seconds is refused.
constexpr std::string_view kDurations[] = {"timeFlying", "timeFallJumper", "timeFallPower", "timeFallNormal"};
constexpr float kMaxDurationSeconds = 600;
constexpr float kMaxClipSeconds = 600;

}  // namespace

// Absent sections keep the template's defaults. nlohmann::json sorts object keys, so of two faults
// in one object the first by key is reported: with bad values for speedFly and moveLeftRight it is
// moveLeftRight.
CharacterLoad ParseCharacterTemplate(const Json& json, std::string_view file) {
    Reader r{file, {}};
    CharacterTemplate t;
    if (!json.is_object()) {
        r.Fail("/", "expected an object");
        return {std::nullopt, r.error};
    }
    for (const auto& [key, value] : json.items()) {
        // A misspelt section is an error instead of silently leaving the defaults. "about" is
        // allowed, but its value is never read.
        if (key != "settings" && key != "box" && key != "shape" && key != "pointCheckRay" && key != "clips" &&
            key != "clipLengths" && key != "about") {
            r.Fail("/" + key, "unknown field");
            return {std::nullopt, r.error};
        }
    }

    if (json.contains("settings")) {
        const Json& s = json["settings"];
        if (!s.is_object())
            r.Fail("/settings", "expected an object");
        else
            for (const auto& [key, value] : s.items()) {
                const std::string path = "/settings/" + key;
                const HeroSettingField* field = FindSetting(key);
                if (!field) {
                    r.Fail(path, "unknown setting");
                    break;
                }
                if (!r.Setting(value, path, *field, t.settings)) break;
            }
        // The ranges are tested on the finished settings, so defaults that the file leaves alone
        // are covered too. Without a settings section neither range loop runs.
        if (r.error.empty())
            for (std::string_view name : kPositive) {
                // Names in kPositive and kDurations must be float members in the settings table:
                // the pointer is used without a null test, and std::get throws for another type.
                const auto* field = FindSetting(name);
                const float v = t.settings.*std::get<float HeroSettings::*>(field->member);
                if (!(v > 0)) {
                    r.Fail(fmt::format("/settings/{}", name), "must be above 0");
                    break;
                }
            }
        if (r.error.empty())
            for (std::string_view name : kDurations) {
                const auto* field = FindSetting(name);
                const float v = t.settings.*std::get<float HeroSettings::*>(field->member);
                // Both ends are allowed: 0 and 600 pass, -1 and 600.5 are refused.
                if (!(v >= 0 && v <= kMaxDurationSeconds)) {
                    r.Fail(fmt::format("/settings/{}", name),
                           fmt::format("a duration from 0 to {} seconds", kMaxDurationSeconds));
                    break;
                }
            }
    }

    if (r.error.empty() && json.contains("box")) {
        const Json& box = json["box"];
        if (!box.is_object()) {
            r.Fail("/box", "expected an object");
        } else {
            // The sides are compared only once the vector has been read; if that failed, the error
            // is already set. [1.6, 0, 1] reads well and is then refused for its 0.
            if (box.contains("size") && r.Vector(box["size"], "/box/size", t.boxSize) &&
                !(t.boxSize.x > 0 && t.boxSize.y > 0 && t.boxSize.z > 0))
                r.Fail("/box/size", "every side must be above 0");
            if (r.error.empty() && box.contains("centreY"))
                r.Number(box["centreY"], "/box/centreY", t.boxCentreY);
        }
    }
    if (r.error.empty() && json.contains("shape")) {
        const Json& shape = json["shape"];
        if (!shape.is_object())
            r.Fail("/shape", "expected an object");
        else if (auto bad = ReadLook(shape, "/shape", false, t.look))
            r.Fail(bad->path, bad->what);
    }
    if (r.error.empty() && json.contains("pointCheckRay"))
        r.Vector(json["pointCheckRay"], "/pointCheckRay", t.pointCheckRay);

    // The lengths must be read before the clip fields below, which look up their names in the
    // table filled here. The order of the two sections in the file makes no difference.
    if (r.error.empty() && json.contains("clipLengths")) {
        const Json& lengths = json["clipLengths"];
        if (!lengths.is_object())
            r.Fail("/clipLengths", "expected an object");
        else
            for (const auto& [name, value] : lengths.items()) {
                const std::string path = "/clipLengths/" + name;
                // An entry is either a bare length, which keeps the clip's default loop flag, or
                // an object with a required length and an optional loop.
                platform::AnimationClip clip;
                if (value.is_object()) {
                    if (!value.contains("length")) {
                        r.Fail(path + "/length", "missing");
                        break;
                    }
                    if (!r.Number(value["length"], path + "/length", clip.length)) break;
                    if (value.contains("loop")) {
                        if (!value["loop"].is_boolean()) {
                            r.Fail(path + "/loop", "expected true or false");
                            break;
                        }
                        clip.loop = value["loop"].get<bool>();
                    }
                } else if (!r.Number(value, path, clip.length)) {
                    break;
                }
                // A clip that never ends would hold the hero in it (a run that never leaves its start).
                if (!(clip.length > 0 && clip.length <= kMaxClipSeconds)) {
                    r.Fail(path,
                           fmt::format("the length must be above 0 and at most {} seconds", kMaxClipSeconds));
                    break;
                }
                t.clipTable[name] = clip;
            }
    }

    if (r.error.empty() && json.contains("clips")) {
        const Json& clips = json["clips"];
        if (!clips.is_object())
            r.Fail("/clips", "expected an object");
        else
            for (const auto& [key, value] : clips.items()) {
                const std::string path = "/clips/" + key;
                const HeroClipField* field = FindClipField(key);
                if (!field) {
                    r.Fail(path, "unknown clip field");
                    break;
                }
                // The local list replaces the field's default only after each name is found in the
                // clip table. An empty array is accepted and clears the field; CallAniNew then
                // stops the player when asked for that clip.
                ClipList list;
                if (value.is_string()) {
                    list.push_back(value.get<std::string>());
                } else if (value.is_array()) {
                    for (size_t i = 0; i < value.size(); ++i) {
                        if (!value[i].is_string()) {
                            r.Fail(fmt::format("{}/{}", path, i), "expected a clip name");
                            break;
                        }
                        list.push_back(value[i].get<std::string>());
                    }
                } else {
                    r.Fail(path, "expected a clip name or a list of clip names");
                }
                if (!r.error.empty()) break;
                // For a list the path includes the index, so an unknown second name is reported at
                // "/clips/aniStumble/1".
                for (size_t i = 0; i < list.size() && r.error.empty(); ++i)
                    if (!t.clipTable.count(list[i]))
                        r.Fail(value.is_array() ? fmt::format("{}/{}", path, i) : path,
                               fmt::format("clip \"{}\" has no length in /clipLengths", list[i]));
                if (!r.error.empty()) break;
                t.clips.*(field->member) = std::move(list);
            }
    }

    if (!r.error.empty()) return {std::nullopt, r.error};
    return {std::move(t), {}};
}

CharacterLoad LoadCharacterTemplate(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, fmt::format("{}: cannot be read", path)};
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // The raw text is tested before parsing, so a file over the limits is refused without building
    // its JSON tree.
    if (std::string over = platform::reflect::CheckJsonLimits(body, platform::reflect::kContentJsonLimits);
        !over.empty())
        return {std::nullopt, fmt::format("{}: /: refused: {}", path, over)};
    // The false switches exceptions off, so malformed text gives a discarded value that has to be
    // caught here.
    Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded()) return {std::nullopt, fmt::format("{}: /: not valid JSON", path)};
    return ParseCharacterTemplate(json, path);
}

// Overwrites every setting and clip field of the controller and leaves its other state. Box, ray
// point and clip lengths are not applied here, so an existing hero keeps those it was built with.
void ApplyCharacterTemplate(const CharacterTemplate& tmpl, HeroController& hero) {
    static_cast<HeroSettings&>(hero) = tmpl.settings;
    static_cast<HeroClips&>(hero) = tmpl.clips;
}

platform::GameObject* BuildCharacter(platform::Scene& scene, const CharacterTemplate& tmpl,
                                     platform::GameObject* parent, std::string name) {
    platform::GameObject* root = scene.CreateObject(std::move(name), parent);
    root->SetLayer("ZQT-Hero", false);
    root->AddComponent<platform::RigidBody>();
    auto* player = root->AddComponent<platform::Animation>();
    player->SetClips(tmpl.clipTable);

    platform::GameObject* box = scene.CreateObject("Collider", root);
    box->SetLayer("ZQT-Hero", false);
    // The size goes in as the child's scale, since the collider is added without dimensions. A
    // separate object keeps that scale off the root, and so off the ray point beside it.
    box->SetLocalScale(tmpl.boxSize);
    box->SetLocalPosition(platform::Vec3(0, tmpl.boxCentreY, 0));
    box->AddComponent<platform::BoxCollider>();

    platform::GameObject* ray = scene.CreateObject("PointCheckRay", root);
    ray->SetLocalPosition(tmpl.pointCheckRay);

    // The controller comes last, when the body, the clip player and both children exist.
    auto* hero = root->AddComponent<HeroController>();
    ApplyCharacterTemplate(tmpl, *hero);
    hero->myCollider = box;
    hero->pointCheckRay = ray;
    return root;
}

}  // namespace zentharo
