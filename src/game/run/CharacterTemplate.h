#pragma once
// A character template from content/characters/: every configured value of the hero, its box and
// ray origin, its look (drawn as big as the box; default the "hero" figure), the clip of each clip
// field and the length of every clip. The loader validates the file and reports the first problem
// in one line naming the file, the JSON path and the field;
// BuildCharacter makes the playable hero object from a loaded template.
//
//   { "settings": { "moveLeftRight": 5, ... },
//     "box": { "size": [1.6, 3.0, 1.0], "centreY": 1.5 },
//     "shape": { "look": "hero", "colour": [0.85, 0.3, 0.2] },
//     "pointCheckRay": [0, 0.5, 0],
//     "clips": { "aniRunNormal": "RunNormal", "aniStumble": ["StumbleA", "StumbleB"], ... },
//     "clipLengths": { "RunNormal": { "length": 1.0, "loop": true }, "RollNormal": 2.1, ... } }
//
// A clip length is the clip's own length at speed 1; the time it lasts in play is that length
// divided by the speed the hero plays it at (numSpeedAni times the action's factor).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/run/HeroClips.h"
#include "game/run/HeroSettings.h"
#include "game/world/Looks.h"
#include "platform/Math.h"
#include "platform/anim/Animation.h"

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

class HeroController;

struct CharacterTemplate {
    HeroSettings settings;
    HeroClips clips;
    platform::Vec3 boxSize{1.6f, 3.0f, 1.0f};
    float boxCentreY = 1.5f;
    Look look = MakeLook(kLookHero, platform::Vec4(0.85f, 0.3f, 0.2f, 1));
    platform::Vec3 pointCheckRay{0, 0.5f, 0};
    platform::AnimationClipTable clipTable;
};

struct CharacterLoad {
    std::optional<CharacterTemplate> value;
    std::string error;  // one line when value is empty
};

// `file` names the source in errors.
CharacterLoad ParseCharacterTemplate(const nlohmann::json& json, std::string_view file);
CharacterLoad LoadCharacterTemplate(const std::string& path);

// The template's values and clips onto a hero.
void ApplyCharacterTemplate(const CharacterTemplate& tmpl, HeroController& hero);
// A playable hero: root on "ZQT-Hero" with a body, a clip player and the HeroController; children
// "Collider" (the box) and "PointCheckRay".
platform::GameObject* BuildCharacter(platform::Scene& scene, const CharacterTemplate& tmpl,
                                     platform::GameObject* parent = nullptr, std::string name = "Hero");

}  // namespace zentharo
