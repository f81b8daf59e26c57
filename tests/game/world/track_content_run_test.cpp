// The track with the game's own content: the pool built from content/, a minute of play laying
// chunk after chunk in both normal scenes, every laid chunk touching its neighbour, and the
// position a run ended on coming back after a relaunch.
#include <gtest/gtest.h>

#include <cmath>

#include "game/state/SaveLoadData.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

class TrackContentRun : public TrackTest {
  protected:
    void SetUp() override {
        content = LoadTrackContent(scene(), ZENTHARO_CONTENT_DIR, holder);
        ASSERT_TRUE(content.ok());
        platform::GameObject* poolObject = CreatePoolObject(scene(), content);
        pool = poolObject->GetComponent<CreatePoolTerrains>();
        pool->StartLoading();
        pool->BuildNow();
        Modules::poolTerrains = poolObject;
        engine.SetExecutionOrder<TerrainController>(TerrainController::kExecutionOrder);
        track = AddTrack(*scene().CreateObject("MainCamera"), content);
        Tick(1);
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
    }
    void ExpectTouching() {
        for (size_t i = 1; i < track->listShowTerrain.size(); ++i) {
            const auto* a = track->Chunk(i - 1);
            const auto* b = track->Chunk(i);
            EXPECT_NEAR(b->gameObject().localPosition().z - a->gameObject().localPosition().z,
                        a->lengthTerrain / 2 + b->lengthTerrain / 2, 1e-3)
                << a->codeTerrain << " then " << b->codeTerrain;
        }
    }
    TrackContent content;
};

TEST_F(TrackContentRun, AMinuteOfPlayLaysChunkAfterChunk) {
    for (int scene : {0, 1}) {
        SCOPED_TRACE(scene);
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = 0;
        Modules::statusGame = StatusGame::menu;
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
        int laid = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const auto first = track->listShowTerrain.front();
            Tick(1);
            if (!(track->listShowTerrain.front() == first)) {
                ++laid;
                EXPECT_EQ(track->listShowTerrain.size(), 4u);
                ExpectTouching();
            }
        }
        EXPECT_GE(laid, 20);
        // The speed steps ran: 0.75 plus one step every 3 s of play.
        EXPECT_NEAR(Modules::speedGame, 0.75f + 20 * 0.004f, 0.0045f);
        Modules::speedGame = 0.75f;
    }
}

TEST_F(TrackContentRun, TheFirstChunkOfARunsEndComesBackAfterARelaunch) {
    Modules::statusGame = StatusGame::menu;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    // Run until a chunk that may stand behind the menu is first with another after it.
    Tick(60 * 20);
    while (!track->Chunk(0)->supportMenu || !track->Chunk(1)->supportMenu) Tick(1);
    const std::string first = track->Chunk(0)->codeTerrain;
    const float z = track->Chunk(0)->gameObject().localPosition().z;
    const auto codes = track->VisibleCodes();
    Modules::statusGame = StatusGame::over;
    TerrainController::UpdateIndexRunTerrain(engine);

    Modules::ResetToInitialValues();
    SaveLoadData::ResetToInitialValues();
    Modules::BindEngine(&engine);
    Modules::LoadDataSave();
    Modules::gameGuide = "NO";
    track->ResetTerrain();
    EXPECT_EQ(track->Chunk(0)->codeTerrain, first);
    EXPECT_NEAR(track->Chunk(0)->gameObject().localPosition().z, z, 1e-3);
    EXPECT_EQ(track->VisibleCodes(), codes);
}

}  // namespace
}  // namespace zentharo::test
