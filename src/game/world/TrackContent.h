#pragma once
// The track's content: content/scenes.json (the track's configured values, every scene's chunk
// codes in slot order, the normal, bonus and temple scene lists) and every chunk template in
// content/chunks/. Loading checks each file and reports each bad one in one line; what loads is
// used, so a bad chunk file costs only the slots that name it. The helpers below put the content
// into the pool and the track the way the game's scene setup does.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

class CreatePoolTerrains;
class TerrainController;

// The track's configured values (the class defaults are the controller's own).
struct TrackSettings {
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    float destanShowMore = 15;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    float distanEffect = 3;
    float speedEffect = 0.25f;
};

struct SceneContent {
    std::string name;
    std::vector<std::string> chunks;  // codes in slot order
    // The game speeds (speedGame) the scene is played at, slowest and fastest: the content
    // checks are made at both.
    platform::Vec2 speedRange{0.75f, 2.0074f};
};

struct TrackContent {
    TrackSettings track;
    std::vector<SceneContent> scenes;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    std::vector<int> listIndexScenesTemple;
    // The chunk templates, in file-name order, with their file names (without ".json").
    std::vector<platform::ObjectRef> templates;
    std::vector<std::string> templateNames;
    // One line per problem: "content/chunks/city_07.json: /objects/3/collider/size: expected 3 numbers".
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Loads scenes.json and every chunk file of `contentDir`; templates are built under `holder`
// (keep it inactive: templates take no part in the game).
TrackContent LoadTrackContent(platform::Scene& scene, const std::string& contentDir,
                              platform::GameObject* holder);

// The hidden holder of the templates.
platform::GameObject* CreateTemplateHolder(platform::Scene& scene);
// The pool object "PoolTerrains" at the origin with its CreatePoolTerrains filled from the content
// (templates, template names, the scenes' codes); the build starts with StartLoading.
platform::GameObject* CreatePoolObject(platform::Scene& scene, const TrackContent& content);
// The track's configured values and scene lists onto a controller (before its Start).
void ApplyTrackSettings(TerrainController& track, const TrackContent& content);
// The track on an object of the main scene (the game puts it on the main camera): a configured
// controller, and the flat water fog plane it moves over water chunks (hidden until one comes).
TerrainController* AddTrack(platform::GameObject& holder, const TrackContent& content);

}  // namespace zentharo
