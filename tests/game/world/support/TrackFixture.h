#pragma once
// A small real engine for the track's tests: the shared state reset and bound, chunk templates
// made in code (a code, a length, a few header fields) or loaded from content/, a pool built from
// per-scene code lists, and a track configured as the game plays it. Frames tick at 60 Hz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TrackContent.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace zentharo::test {

struct ChunkSpec {
    ChunkSpec(const char* c, float len = 60, bool menu = true, std::vector<std::string> alts = {},
              int percent = 0, bool isWater = false)
        : code(c),
          length(len),
          supportMenu(menu),
          alternatives(std::move(alts)),
          percentRan(percent),
          water(isWater) {}
    ChunkSpec(std::string c, float len = 60) : ChunkSpec(c.c_str(), len) {}
    std::string code;
    float length = 60;
    bool supportMenu = true;
    std::vector<std::string> alternatives;
    int percentRan = 0;
    bool water = false;
};

class TrackTest : public EngineTest {
  public:
    TrackTest() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
        holder = CreateTemplateHolder(scene());
    }
    ~TrackTest() override { Modules::BindEngine(nullptr); }

    // A template: root with the header, a ground box on the track layer.
    platform::GameObject* MakeTemplate(const ChunkSpec& chunk) {
        platform::GameObject* root = scene().CreateObject(chunk.code, holder);
        auto* info = root->AddComponent<TerrainInformation>();
        info->codeTerrain = chunk.code;
        info->lengthTerrain = chunk.length;
        info->supportMenu = chunk.supportMenu;
        info->listTerrainRan = chunk.alternatives;
        info->percentRan = chunk.percentRan;
        info->isWaterTerrain = chunk.water;
        platform::GameObject* ground = scene().CreateObject("Ground", root);
        ground->SetLayer("ZQT-Terrain", false);
        ground->SetLocalPosition(platform::Vec3(0, -0.5f, 0));
        ground->SetLocalScale(platform::Vec3(15, 1, chunk.length));
        ground->AddComponent<platform::BoxCollider>();
        templates.emplace_back(root);
        return root;
    }
    void MakeTemplates(const std::vector<ChunkSpec>& specs) {
        for (const auto& s : specs) MakeTemplate(s);
    }

    // The pool object with one list of codes per scene, built at once.
    CreatePoolTerrains& MakePool(const std::vector<std::vector<std::string>>& scenes) {
        platform::GameObject* o = scene().CreateObject("PoolTerrains");
        pool = o->AddComponent<CreatePoolTerrains>();
        pool->listTypeTerrain = templates;
        for (const auto& codes : scenes) pool->listSceneTerrain.push_back({codes});
        pool->BuildNow();
        Modules::poolTerrains = o;
        return *pool;
    }

    // The track as the game configures it, started (one frame in the menu).
    TerrainController& MakeTrack(std::vector<int> normal = {0}, std::vector<int> bonus = {},
                                 std::vector<int> temple = {}) {
        engine.SetExecutionOrder<TerrainController>(TerrainController::kExecutionOrder);
        platform::GameObject* camera = scene().CreateObject("MainCamera");
        track = camera->AddComponent<TerrainController>();
        track->numEditSpeed = 35;
        track->stepSpeedMove = 0.004f;
        track->listIndexScenesNormal = std::move(normal);
        track->listIndexScenesBonus = std::move(bonus);
        track->listIndexScenesTemple = std::move(temple);
        Tick(1);
        return *track;
    }

    std::vector<std::string> Codes() const { return track->VisibleCodes(); }
    std::vector<int> Slots() const { return track->VisibleSlots(); }
    std::vector<float> Zs() const {
        std::vector<float> out;
        for (const auto& ref : track->listShowTerrain) out.push_back(ref->localPosition().z);
        return out;
    }

    platform::GameObject* holder = nullptr;
    std::vector<platform::ObjectRef> templates;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
};

}  // namespace zentharo::test
