#pragma once
// A small real engine for the hero's tests: the shared state reset and bound, gravity as the game
// plays it, a ground box on the track layer, and a hero built from the first character template
// (or with the class's own defaults). Frames tick at 60 Hz unless a test says otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/run/CharacterTemplate.h"
#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "game/world/TerrainInformation.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace zentharo::test {

inline const std::string kHeroTemplate = std::string(ZENTHARO_CONTENT_DIR) + "/characters/hero_001.json";

inline CharacterTemplate LoadHeroTemplate() {
    CharacterLoad load = LoadCharacterTemplate(kHeroTemplate);
    EXPECT_TRUE(load.value) << load.error;
    return load.value ? *load.value : CharacterTemplate{};
}

class HeroTest : public EngineTest {
  public:
    HeroTest() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        engine.physics().SetGravity(platform::Vec3(0, -20, 0));
        Modules::gameGuide = "NO";
    }
    ~HeroTest() override { Modules::BindEngine(nullptr); }

    // A ground box with its top at topY, on the track layer, in a chunk of `lanes` lanes.
    platform::GameObject* MakeGround(int lanes = 3, float topY = 0, float width = 60, float x = 0) {
        platform::GameObject* chunk = scene().CreateObject("Chunk");
        chunk->AddComponent<TerrainInformation>()->laneCount = lanes;
        platform::GameObject* ground = scene().CreateObject("Ground", chunk);
        ground->SetLayer("ZQT-Terrain", false);
        ground->SetLocalPosition(platform::Vec3(x, topY - 0.5f, 0));
        ground->SetLocalScale(platform::Vec3(width, 1, 400));
        ground->AddComponent<platform::BoxCollider>();
        return chunk;
    }

    // A solid box given by its centre and size (a roof, a wall).
    platform::GameObject* MakeBox(const std::string& name, platform::Vec3 centre, platform::Vec3 size,
                                  const std::string& layer = "ZQT-Barrier") {
        platform::GameObject* box = scene().CreateObject(name);
        box->SetLayer(layer, false);
        box->SetPosition(centre);
        box->SetLocalScale(size);
        box->AddComponent<platform::BoxCollider>();
        return box;
    }

    // The playable hero (the first character's template), or one with the class's defaults.
    HeroController& MakeHero(bool playable = true) {
        CharacterTemplate tmpl = playable ? LoadHeroTemplate() : CharacterTemplate{};
        if (!playable) tmpl.clipTable = LoadHeroTemplate().clipTable, tmpl.clips = LoadHeroTemplate().clips;
        platform::GameObject* root = BuildCharacter(scene(), tmpl);
        hero = root->GetComponent<HeroController>();
        Modules::mainCharacter = root;
        return *hero;
    }

    // Ground, hero, and a run in progress with the hero standing on lane 0.
    HeroController& StartRun(int lanes = 3, bool playable = true) {
        MakeGround(lanes);
        MakeHero(playable);
        Tick(1);
        Modules::statusGame = StatusGame::play;
        hero->ReStart(0);
        Tick(2);
        return *hero;
    }

    // Ticks until the condition holds; false when it did not within maxFrames.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 600, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Tick(1, dt);
        }
        return done();
    }

    platform::Vec3 HeroPosition() const { return hero->gameObject().position(); }
    bool Standing() const { return !hero->checkFalling && !hero->mesStartJump && hero->doneJumpHero; }

    HeroController* hero = nullptr;
};

}  // namespace zentharo::test
