// Scene starts and the special runs: the bonus road laid backwards, rewound and turned around;
// the temple road and the return to the former scene's slot; the choice of another normal scene;
// the tutorial loop over slots 0..3; the crossroads turn; the speed steps.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/ScenePalette.h"
#include "platform/render/Atmosphere.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

// Scene 0 and 1: normal (ten slots each); scene 2: a bonus road of seven; scene 3: a temple of six.
class TrackScenes : public TrackTest {
  protected:
    void SetUp() override {
        std::vector<std::string> a, b, bonus, temple;
        for (int i = 0; i < 10; ++i) {
            a.push_back("A" + std::to_string(i));
            b.push_back("N" + std::to_string(i));
            MakeTemplate({a.back()});
            MakeTemplate({b.back()});
        }
        for (int i = 0; i < 7; ++i) {
            bonus.push_back("B" + std::to_string(i));
            MakeTemplate({bonus.back()});
        }
        for (int i = 0; i < 6; ++i) {
            temple.push_back("T" + std::to_string(i));
            MakeTemplate({temple.back()});
        }
        MakePool({a, b, bonus, temple});
        MakeTrack({0, 1}, {2}, {3});
        track->ResetTerrain();
    }

    // Moves the track on until `chunks` more chunks have been laid.
    void RunChunks(int chunks) {
        for (int i = 0; i < chunks; ++i) {
            const auto first = track->listShowTerrain.front();
            int guard = 0;
            while (track->listShowTerrain.front() == first && guard++ < 2000) Tick(1);
            ASSERT_LT(guard, 2000) << "the track stopped";
        }
    }
};

TEST_F(TrackScenes, EachSceneGivesTheCameraItsOwnSky) {
    const auto* atmosphere = track->gameObject().GetComponent<platform::Atmosphere>();
    ASSERT_NE(atmosphere, nullptr) << "the first scene set its sky";
    EXPECT_EQ(atmosphere->sky.horizon, PaletteOf('A').horizon) << "an unknown letter: the city's day";
    track->SetBonusScene();
    EXPECT_EQ(atmosphere->sky.horizon, PaletteOf('B').horizon);
    EXPECT_NE(PaletteOf('B').horizon, PaletteOf('C').horizon);
    EXPECT_NE(PaletteOf('T').horizon, PaletteOf('R').horizon);
    EXPECT_NE(PaletteOf('H').zenith, PaletteOf('C').zenith);
}

TEST_F(TrackScenes, BonusRoadIsLaidBackwardsFromItsLastSlotWhileTheTrackStands) {
    Modules::speedGame = 0.9f;
    track->SetBonusScene();
    EXPECT_EQ(track->indexScenesNow, 2);
    EXPECT_EQ(track->oldIndexScenesNow, 0);
    EXPECT_EQ(track->runFront, -1);
    EXPECT_EQ(track->maxShowTerrainFront, 5);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B6", "B5", "B4", "B3", "B2"}));
    const auto zs = Zs();
    for (size_t i = 0; i < zs.size(); ++i) EXPECT_FLOAT_EQ(zs[i], -60.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(Modules::speedGame, 0);
    EXPECT_FLOAT_EQ(track->oldSpeedGame, 0.9f);
    EXPECT_EQ(track->runCodeTerrain, 1);
}

TEST_F(TrackScenes, BonusRoadRewindsTowardsPositiveZAndSpeedsUpInSteps) {
    Modules::speedGame = 0.9f;
    track->SetBonusScene();
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::useBonus = true;
    Tick(60);  // 1 s: the first step comes after timeShowChest (1.5 s)
    EXPECT_FLOAT_EQ(Modules::speedGame, 0);
    Tick(36);  // 1.6 s
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.75f);
    Tick(15);  // 0.25 s later the next step
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    const float before = Zs()[0];
    Tick(1);
    EXPECT_GT(Zs()[0], before);
}

TEST_F(TrackScenes, BonusRoadRecyclesFromTheFarEndAndTurnsAroundAfterSlotZero) {
    Modules::speedGame = 0.9f;
    track->SetBonusScene();
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::useBonus = true;
    // The newest chunk (last) reaching the hero lays the next slot behind; the chunk hidden is
    // the one furthest ahead (first).
    RunChunks(2);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B4", "B3", "B2", "B1", "B0"}));
    EXPECT_EQ(track->runCodeTerrain, -1);
    EXPECT_FALSE(Modules::startBonusRoad);
    RunChunks(1);
    // Turned around: the list runs from slot 0 (lowest z) forward, the next slot laid in front.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B0", "B1", "B2", "B3", "B4"}));
    EXPECT_EQ(track->runFront, 1);
    EXPECT_EQ(track->runCodeTerrain, 5);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedBack"));
    const auto zs = Zs();
    for (size_t i = 1; i < zs.size(); ++i) EXPECT_FLOAT_EQ(zs[i] - zs[i - 1], 60);
    // Forward now: towards negative z, and at the road's end nothing more is laid.
    Modules::statusGame = StatusGame::play;
    const float z0 = Zs()[0];
    Tick(1);
    EXPECT_LT(Zs()[0], z0);
    RunChunks(2);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B2", "B3", "B4", "B5", "B6"}));
    Tick(400);
    EXPECT_EQ(Codes().back(), "B6");
    EXPECT_LT(Codes().size(), 5u);
}

TEST_F(TrackScenes, AfterTheBonusRoadTheFormerSceneResumes) {
    Modules::indexRunTerrain = 3;
    track->ResetTerrain();
    track->SetBonusScene();
    track->runCodeTerrain = 5;  // where the bonus road ended
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(track->oldIndexScenesNow, -1);
    EXPECT_EQ(Slots(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(track->maxShowTerrainFront, 4);
    EXPECT_EQ(track->runFront, 1);
}

TEST_F(TrackScenes, TempleRunReturnsToTheFormerScenesSlot) {
    Modules::speedGame = 1.2f;
    Modules::indexRunTerrain = 7;
    track->ResetTerrain();
    track->SetTempleScene();
    EXPECT_EQ(track->indexScenesNow, 3);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"T0", "T1", "T2", "T3"}));
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::speedTempleRun);
    EXPECT_FLOAT_EQ(Modules::speedTempleRunBefore, 1.2f);
    EXPECT_FLOAT_EQ(Modules::distanceFogTempleX, Modules::distanceFoxMaxX);
    Modules::statusGame = StatusGame::play;
    Modules::useTemple = true;
    RunChunks(2);  // the temple road has laid all six slots: it ends at slot index 6
    EXPECT_EQ(track->runCodeTerrain, 6);
    Modules::useTemple = false;
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(Slots(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_FLOAT_EQ(Modules::distanceFogTempleX, 0);
}

TEST_F(TrackScenes, ANewSceneStartsFromSlotZeroWhenTheIndexIsPastItsEnd) {
    track->runCodeTerrain = 12;
    track->SetNewScene(1);
    EXPECT_EQ(track->indexScenesNow, 1);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TrackScenes, ABalloonLandingDrawsTheOtherNormalScene) {
    for (int round = 0; round < 6; ++round) {
        const int before = track->indexScenesNow;
        track->SetNewScene(-1);
        EXPECT_NE(track->indexScenesNow, before);
        EXPECT_EQ(track->listShowTerrain.size(), 4u);
    }
}

TEST_F(TrackScenes, WithOneNormalSceneTheDrawEndsOnIt) {
    track->listIndexScenesNormal = {0};
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
}

TEST_F(TrackScenes, TheTutorialLoopsOverTheFirstFourSlots) {
    Modules::gameGuide = "YES";
    Modules::indexRunTerrain = 6;  // a saved slot past the loop comes back to 0
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.5f;
    std::vector<int> laid = Slots();
    for (int i = 0; i < 12; ++i) {
        RunChunks(1);
        laid.push_back(Slots().back());
        EXPECT_LE(track->runCodeTerrain, 4);
    }
    EXPECT_EQ(laid, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST_F(TrackScenes, MapSpeedGrowsInStepsDuringPlayUntilTheCap) {
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0.75f;
    Tick(3 * 60 + 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.754f);
    Modules::statusGame = StatusGame::menu;  // outside play nothing changes, the steps go on
    Tick(3 * 60);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.754f);
    EXPECT_TRUE(track->IsInvoking("UpdateSpeedMap"));
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.6f;  // above the cap: clamped, and the steps stop
    Tick(3 * 60);
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);
    EXPECT_FALSE(track->IsInvoking("UpdateSpeedMap"));
    Modules::speedGame = 1.0f;  // a slow-down after the clamp is not grown back
    Tick(6 * 60);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.0f);
    track->ResetTerrain();  // the next track reset schedules the growth again
    Tick(3 * 60 + 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.004f);
}

class TrackCrossroads : public TrackScenes {
  protected:
    platform::GameObject* StartTurn(bool left) {
        Modules::statusGame = StatusGame::play;
        platform::GameObject* chunk = track->listShowTerrain[1].Get();
        platform::GameObject* pivot = scene().CreateObject("Pivot", chunk);
        Modules::terrainCrossroads = chunk;
        Modules::rotateCrossroads = pivot;
        Modules::detalTerrain = chunk->localPosition().z;
        Modules::leftCrossroads = left;
        Modules::moveCrossroads = true;
        Modules::runCrossroads = true;
        return pivot;
    }
};

TEST_F(TrackCrossroads, TheChunkSlidesToTheHeroThenItsPivotTurnsAQuarter) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        track->ResetTerrain();
        const auto before = Zs();
        platform::GameObject* pivot = StartTurn(left);
        Tick(1);
        // 400 / 5 units per second: still on its way, nothing else moved.
        EXPECT_NEAR(Zs()[1], before[1] - 80.0f / 60.0f, 1e-3);
        EXPECT_EQ(Zs()[0], before[0]);
        int frames = 0;
        while (Modules::moveCrossroads && frames++ < 200) Tick(1);
        EXPECT_EQ(Zs()[1], 0);
        for (size_t i : {0u, 2u, 3u}) EXPECT_NEAR(Zs()[i], before[i] - before[1], 1e-3);
        while (Modules::runCrossroads && frames++ < 400) Tick(1);
        EXPECT_NEAR(pivot->localEulerAngles().y, left ? 270.0f : 90.0f, 1e-3);
        // The track runs on afterwards.
        platform::GameObject* turned = Modules::terrainCrossroads.Get();
        const float z = turned->localPosition().z;
        Tick(1);
        EXPECT_LT(turned->localPosition().z, z);
    }
}

TEST_F(TrackCrossroads, AResetClearsATurnLeftHalfDone) {
    StartTurn(true);
    Tick(2);
    track->ResetTerrain();
    EXPECT_FALSE(Modules::runCrossroads);
    EXPECT_FALSE(Modules::moveCrossroads);
    EXPECT_FALSE(Modules::terrainCrossroads);
    EXPECT_EQ(Modules::detalTerrain, 0);
    const auto before = Zs();
    Tick(1);
    EXPECT_LT(Zs()[0], before[0]);
}

}  // namespace
}  // namespace zentharo::test
