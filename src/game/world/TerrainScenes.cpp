// TerrainController: the four scene starts (reset to the saved position, a normal scene, the bonus
// road, the temple road) and the choice of scenes.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/state/Modules.h"
#include "game/world/BarrierInformation.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/RunningHero.h"
#include "game/world/ScenePalette.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/score/TerrainScore.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace zentharo {

using platform::GameObject;

namespace {

// A saved track offset beyond this is not one the track ever saves: the profile was edited.
constexpr float kMaxSavedOffset = 1000;

}  // namespace

void TerrainController::HideVisible() {
    for (const platform::ObjectRef& ref : listShowTerrain)
        if (GameObject* o = ref.Get()) o->SetActive(false);
    listShowTerrain.clear();
}

void TerrainController::LayUntil(int count) {
    // Each call lays one chunk or gives up after a pass over the scene, so this ends even when
    // too many slots have nothing to lay.
    for (int i = 0; static_cast<int>(listShowTerrain.size()) < count && i < count; ++i) AddNewTerrain(false);
    if (static_cast<int>(listShowTerrain.size()) < count)
        engine().log().Warning(fmt::format("Track: scene {} laid {} of {} chunks", indexScenesNow,
                                           listShowTerrain.size(), count));
}

void TerrainController::ShowPanels(bool city, bool temple) {
    if (GameObject* p = Modules::panelFakeCity.Get()) p->SetActive(city);
    if (GameObject* p = Modules::panelFakeTemple.Get()) p->SetActive(temple);
}

void TerrainController::SetSkyBox(const std::string& material) {
    skyBoxNow = material;
}

bool TerrainController::IsNormalScene(int scene) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), scene) !=
           listIndexScenesNormal.end();
}

int TerrainController::DrawScene(const std::vector<int>& list) {
    if (list.empty()) return -1;
    return list[static_cast<size_t>(engine().random().Range(0, static_cast<int>(list.size())))];
}

int TerrainController::DrawOtherNormalScene(int current) {
    const auto differs = [&](int s) { return s != current && SlotCount(s) > 0; };
    if (std::none_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), differs)) {
        // One normal scene only (or none usable besides the current one): stay with what exists.
        for (int s : listIndexScenesNormal)
            if (SlotCount(s) > 0) return s;
        return current;
    }
    int scene = current;
    while (!differs(scene)) scene = DrawScene(listIndexScenesNormal);
    return scene;
}

void TerrainController::ResetTerrain() {
    HideVisible();
    Modules::distanceFogTempleX = 0;
    Modules::distanceFogTempleY = 0;
    CancelInvoke("UpdateSpeedMap");
    CancelInvoke("UpdateSpeedBack");
    oldIndexScenesNow = -1;
    ShowPanels(true, false);
    SetSkyBox(Modules::skyNormal);
    colorFogNow = Modules::colorFogNormal;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    // A turn left half-done by the last run must not reach into this one.
    Modules::runCrossroads = false;
    Modules::moveCrossroads = false;
    Modules::terrainCrossroads = {};
    Modules::rotateCrossroads = {};
    Modules::detalTerrain = 0;

    int scene = Modules::indexTypeTerrain;
    int slot = Modules::indexRunTerrain;
    float z = Modules::pointRunTerrain;
    std::string codes = Modules::listCodeTerrain;
    // The saved position is outside input: a scene or slot that is not there starts from the start.
    if (!IsNormalScene(scene) || SlotCount(scene) <= 0) {
        const int first = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
        engine().log().Warning(fmt::format(
            "Track: saved scene {} is not a normal scene; starting scene {} from its start", scene, first));
        scene = first;
        slot = 0;
        z = 0;
        codes.clear();
    } else if (slot < 0 || slot >= SlotCount(scene) || !std::isfinite(z) || std::abs(z) > kMaxSavedOffset) {
        engine().log().Warning(fmt::format(
            "Track: saved slot {} (offset {}) is out of range for scene {}; starting from its start", slot, z,
            scene));
        slot = 0;
        z = 0;
        codes.clear();
    }
    indexScenesNow = scene;
    ApplyScenePalette(gameObject(), scene);
    runCodeTerrain = slot;
    pointCodeTerrain = z;
    listCodeTerrain = codes;
    runFront = 1;
    LayUntil(maxShowTerrainFront);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
    // The score's run state (marks passed, the world's best) starts again with the track.
    if (auto* score = gameObject().GetComponent<TerrainScore>()) score->ResetScoreRun();
}

void TerrainController::SetNewScene(int indexScene) {
    HideVisible();
    Modules::distanceFogTempleX = 0;
    Modules::distanceFogTempleY = 0;
    ShowPanels(true, false);
    SetSkyBox(Modules::skyNormal);
    colorFogNow = Modules::colorFogNormal;
    runFront = 1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    int scene = indexScene;
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (scene < 0) scene = DrawOtherNormalScene(indexScenesNow);
    indexScenesNow = scene;
    ApplyScenePalette(gameObject(), scene);
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    // The new scene goes on from the same slot index, or from its start when that is past its end.
    if (runCodeTerrain < 0 || runCodeTerrain >= SlotCount(scene)) runCodeTerrain = 0;
    LayUntil(maxShowTerrainFront);
}

void TerrainController::SetBonusScene() {
    const int scene = DrawScene(listIndexScenesBonus);
    if (SlotCount(scene) <= 0) {
        engine().log().Error("Track: no bonus road to start");
        return;
    }
    Modules::scoreBonusRoadRun = 0;
    Modules::mesBonusTextAwesome = false;
    Modules::mesBonusTextPerfect = false;
    HideVisible();
    Modules::distanceFogTempleX = 0;
    Modules::distanceFogTempleY = 0;
    ShowPanels(false, false);
    SetSkyBox(Modules::skyBonus);
    colorFogNow = Modules::colorFogNormal;
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = scene;
    ApplyScenePalette(gameObject(), scene);
    runCodeTerrain = SlotCount(scene) - 1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayUntil(maxShowTerrainBack);
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

void TerrainController::SetTempleScene() {
    const int scene = DrawScene(listIndexScenesTemple);
    if (SlotCount(scene) <= 0) {
        engine().log().Error("Track: no temple road to start");
        return;
    }
    HideVisible();
    ShowPanels(false, true);
    SetSkyBox(Modules::skyTemple);
    colorFogNow = Modules::colorFogTemple;
    Modules::distanceFogTempleX = Modules::distanceFoxMaxX;
    Modules::distanceFogTempleY = Modules::distanceFoxMaxY;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    Modules::speedTempleRunBefore = Modules::speedGame;
    Modules::speedGame = Modules::speedTempleRun;
    runFront = 1;
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = scene;
    ApplyScenePalette(gameObject(), scene);
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    LayUntil(maxShowTerrainFront);
}

float TerrainController::HeroGroundHeight() const {
    // The hero's ground query: straight down from the height of its ray point over the lane
    // centre line, past barriers and pick-ups (at most six rays, each 0.1 below the last hit),
    // to the first track ground or never-removed part; water reads as the level it floats at.
    GameObject* hero = Modules::mainCharacter.Get();
    if (!hero) return 0;
    float y = hero->position().y + 0.5f;
    if (auto* view = hero->GetComponent<RunningHero>())
        if (GameObject* point = view->RayPoint()) y = point->position().y;
    platform::Vec3 origin(0, y, 0);
    const int terrain = engine().scene().LayerId("ZQT-Terrain");
    for (int ray = 0; ray < 6; ++ray) {
        const auto hit = engine().physics().Raycast(origin, platform::Vec3(0, -1, 0));
        if (!hit || !hit->gameObject) return 0;
        const GameObject& o = *hit->gameObject;
        const auto* info = o.GetComponent<BarrierInformation>();
        if ((o.layer() == terrain && !info) || (info && info->neverDestroy))
            return o.CompareTag("WaterSurface") ? hit->point.y + 2.5f : hit->point.y;
        origin = hit->point - platform::Vec3(0, 0.1f, 0);
    }
    return 0;
}

}  // namespace zentharo
