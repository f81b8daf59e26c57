// Where the track stood when a run ended: the position reported for saving (scene, first visible
// slot, its z, the hero's ground height, and the visible codes when they can stand behind the
// menu), its round trip through the profile store to the next launch, and a saved position out
// of range (the profile is outside input) falling back to the start.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/state/SaveLoadData.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;
using platform::Vec4;

class TrackPosition : public TrackTest {
  protected:
    // Scene 0 (normal, eight slots; slots 2 and 5 cannot stand behind the menu, slot 3 is always
    // replaced by Y of slot 7 when laid from the queue's or the random rule), scene 1 (normal),
    // scene 2 (a bonus road).
    void SetUp() override {
        MakeTemplates({{"P0"},
                       {"P1"},
                       {"P2", 60, false},
                       {"P3", 60, true, {"Y"}, 100},
                       {"P4"},
                       {"P5", 60, false},
                       {"X"},
                       {"Y"},
                       {"Q"},
                       {"B"}});
        MakePool({{"P0", "P1", "P2", "P3", "P4", "P5", "X", "Y"},
                  {"Q", "Q", "Q", "Q", "Q", "Q"},
                  {"B", "B", "B", "B", "B", "B"}});
        MakeTrack({0, 1}, {2});
    }
    void ResetAt(int slot, float z = 0) {
        Modules::indexTypeTerrain = 0;
        Modules::indexRunTerrain = slot;
        Modules::pointRunTerrain = z;
        Modules::listCodeTerrain = "";
        track->ResetTerrain();
    }
};

TEST_F(TrackPosition, ReportsTheFirstVisibleChunkWhenItCanStandBehindTheMenu) {
    ResetAt(0, -20);
    const Vec4 p = track->GetPointRunTerrain();
    EXPECT_EQ(p, Vec4(0, 0, -20, 0));
    EXPECT_EQ(track->listCodeTerrain, "P0;P1;P2;Y");
}

TEST_F(TrackPosition, ASecondChunkThatCannotStandThereButIsFarEnoughStillCounts) {
    // First P1 (menu), second P2 (not): P2 at z >= 30 + 15 does not show behind the menu.
    ResetAt(1, -15);
    EXPECT_EQ(track->GetPointRunTerrain(), Vec4(0, 1, -15, 0));
    EXPECT_EQ(track->listCodeTerrain, "P1;P2;Y;P4");
    // Nearer: P2 at z 44 would show; the first slot is kept, at z 0, with no hero height.
    track->listShowTerrain[0]->SetLocalPosition(Vec3(0, 0, -17));
    track->listShowTerrain[1]->SetLocalPosition(Vec3(0, 0, 43));
    EXPECT_EQ(track->GetPointRunTerrain(), Vec4(0, 1, 0, 0));
    EXPECT_EQ(track->listCodeTerrain, "P1;P2;Y;P4");
}

TEST_F(TrackPosition, AFirstChunkThatCannotStandThereFallsBackToTheNearestSlotBelow) {
    ResetAt(5);  // P5 (not for the menu), X, Y, P0
    EXPECT_EQ(track->GetPointRunTerrain(), Vec4(0, 4, 0, 0));
    EXPECT_EQ(track->listCodeTerrain, "");
    ResetAt(2);  // P2: slots 1 and 0 below; 1 can
    EXPECT_EQ(track->GetPointRunTerrain().y, 1);
}

TEST_F(TrackPosition, NoSlotBelowMeansNothingIsKept) {
    MakeTemplates({{"N0", 60, false}});
    TrackTest::TearDown();
    templates.clear();
    holder = CreateTemplateHolder(scene());
    MakeTemplates({{"N0", 60, false}, {"N1"}});
    MakePool({{"N0", "N1", "N1", "N1", "N1"}});
    MakeTrack();
    Modules::indexRunTerrain = 0;
    track->ResetTerrain();
    EXPECT_EQ(track->GetPointRunTerrain().y, -1);
    Modules::indexRunTerrain = 3;
    TerrainController::UpdateIndexRunTerrain(engine);
    EXPECT_EQ(Modules::indexRunTerrain, 3);  // the previous position stays
}

TEST_F(TrackPosition, OffTheNormalScenesThePositionIsTheStart) {
    ResetAt(3);
    track->SetBonusScene();
    EXPECT_EQ(track->GetPointRunTerrain(), Vec4(0, 0, 0, 0));
}

TEST_F(TrackPosition, DuringTheTutorialANegativeSlotWrapsOverTheLoop) {
    Modules::gameGuide = "YES";
    ResetAt(0);  // slots 0..3, then the loop is back at 0
    EXPECT_EQ(track->runCodeTerrain, 4);
    track->runCodeTerrain = 1;  // two more laid: 2, 3, 0, 1 on the track
    EXPECT_EQ(track->GetPointRunTerrain().y, 1 - 4 + 4);
    Modules::gameGuide = "NO";
    EXPECT_EQ(track->GetPointRunTerrain().y, 1 - 4 + 8);
}

TEST_F(TrackPosition, TheSavedPositionComesBackAfterARelaunch) {
    // Boot: the profile is read (the store's key is the device's from here on).
    Modules::LoadDataSave();
    Modules::gameGuide = "NO";
    // A run ends with slot 3 replaced by Y and the first chunk part-way behind the hero.
    ResetAt(2);
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.0f;
    for (int guard = 0; Codes().front() != "Y" && guard < 600; ++guard) Tick(1);
    ASSERT_EQ(Codes(), (std::vector<std::string>{"Y", "P4", "P5", "X"}));
    Tick(10);
    const float z = Zs()[0];
    const std::vector<std::string> codes = Codes();
    Modules::statusGame = StatusGame::over;
    TerrainController::UpdateIndexRunTerrain(engine);
    EXPECT_EQ(Modules::indexRunTerrain, 3);

    // The next launch: the record back to its initial values, then the profile read again.
    Modules::ResetToInitialValues();
    SaveLoadData::ResetToInitialValues();
    Modules::BindEngine(&engine);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 3);
    EXPECT_NEAR(Modules::pointRunTerrain, z, 1e-3);  // the profile keeps the offset to three decimals
    EXPECT_EQ(Modules::listCodeTerrain, "Y;P4;P5;X");
    Modules::gameGuide = "NO";
    track->ResetTerrain();
    EXPECT_EQ(Codes(), codes);
    EXPECT_NEAR(Zs()[0], z, 1e-3);
}

struct BadSave {
    const char* name;
    int scene, slot;
    float z;
};

TEST_F(TrackPosition, ASavedPositionOutOfRangeStartsFromTheStart) {
    const BadSave cases[] = {
        {"scene past the list", 9, 2, 10},
        {"negative scene", -1, 2, 10},
        {"the bonus road is no place to resume", 2, 2, 10},
        {"slot past the scene", 0, 8, 10},
        {"negative slot", 0, -3, 10},
        {"offset not a number", 0, 2, std::numeric_limits<float>::quiet_NaN()},
        {"offset far off", 0, 2, 1e9f},
    };
    for (const auto& c : cases) {
        Modules::indexTypeTerrain = c.scene;
        Modules::indexRunTerrain = c.slot;
        Modules::pointRunTerrain = c.z;
        // Kept, this queue would give slot 3 a code that is not its alternative: P3 would stay.
        Modules::listCodeTerrain = "P0;P1;P2;X";
        track->ResetTerrain();
        EXPECT_EQ(track->indexScenesNow, 0) << c.name;
        EXPECT_EQ(Codes(), (std::vector<std::string>{"P0", "P1", "P2", "Y"})) << c.name;
        EXPECT_EQ(Zs()[0], 0) << c.name;
    }
}

}  // namespace
}  // namespace zentharo::test
