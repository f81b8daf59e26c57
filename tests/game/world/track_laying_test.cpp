// Laying chunks: where they stand (neighbours touch: the centre distance is half of each length),
// which slots a reset lays, and the frame step that moves the track and recycles exactly one
// chunk per frame once its far edge is 15 units behind the hero.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

class TrackLaying : public TrackTest {};

TEST_F(TrackLaying, NeighboursTouchWhateverTheirLengths) {
    const std::vector<float> lengths = {60, 90, 30, 120, 60, 40};
    std::vector<std::string> codes;
    for (size_t i = 0; i < lengths.size(); ++i) {
        codes.push_back("L" + std::to_string(i));
        MakeTemplate({codes.back(), lengths[i]});
    }
    MakePool({codes});
    MakeTrack();
    Modules::pointRunTerrain = -12.5f;
    track->ResetTerrain();
    const auto zs = Zs();
    ASSERT_EQ(zs.size(), 4u);
    EXPECT_FLOAT_EQ(zs[0], -12.5f);  // the first chunk of an empty track stands at the saved offset
    for (size_t i = 1; i < zs.size(); ++i)
        EXPECT_FLOAT_EQ(zs[i] - zs[i - 1], lengths[i - 1] / 2 + lengths[i] / 2)
            << "between slots " << i - 1 << " and " << i;
    for (const auto& ref : track->listShowTerrain) {
        EXPECT_TRUE(ref->activeSelf());
        EXPECT_EQ(ref->localPosition().x, 0);
        EXPECT_EQ(ref->localPosition().y, 0);
    }
}

TEST_F(TrackLaying, ResetFromASavedSlotWrapsAroundTheScene) {
    std::vector<std::string> codes;
    for (int i = 0; i < 10; ++i) {
        codes.push_back("S" + std::to_string(i));
        MakeTemplate({codes.back()});
    }
    MakePool({codes});
    MakeTrack();
    Modules::indexRunTerrain = 8;
    track->ResetTerrain();
    EXPECT_EQ(Slots(), (std::vector<int>{8, 9, 0, 1}));
    EXPECT_EQ(track->runCodeTerrain, 2);
}

TEST_F(TrackLaying, WaterFlagDescribesTheChunkLaidLast) {
    MakeTemplates({{"A"}, {"B"}, {"W", 60, true, {}, 0, true}, {"C"}, {"D"}});
    MakePool({{"A", "B", "C", "W", "D"}});
    MakeTrack();
    track->ResetTerrain();  // lays A B C W
    EXPECT_TRUE(Modules::waterTerrain);
    Modules::statusGame = StatusGame::play;
    track->listShowTerrain.front()->SetLocalPosition(Vec3(0, 0, -200));
    Tick(1);  // recycles A and lays D
    EXPECT_FALSE(Modules::waterTerrain);
}

class TrackFrame : public TrackTest {
  protected:
    void SetUp() override {
        MakeTemplates({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}});
        MakePool({{"A", "B", "C", "D", "E", "F"}});
        MakeTrack();
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
    }
};

TEST_F(TrackFrame, MovesEveryChunkByTheFrameDistance) {
    Modules::speedGame = 1.0f;
    const auto before = Zs();
    Tick(1);
    const float d = 35 * 1.0f * 1.0f / 60.0f;
    const auto after = Zs();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i] - d, 1e-4);
    EXPECT_NEAR(track->distanceFrame, d, 1e-5);
}

TEST_F(TrackFrame, RecyclesAtExactlyFifteenUnitsBehind) {
    // The first chunk's far edge lands exactly on the line this frame: recycled (the test is <=).
    // A frame of 1/16 s at speed 1 moves exactly 2.1875: no rounding on the way to the line.
    Modules::speedGame = 1.0f;
    const float d = 2.1875f;
    auto& first = *track->listShowTerrain.front();
    first.SetLocalPosition(Vec3(0, 0, -30 - 15 + d));
    Tick(1, 0.0625);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(TrackFrame, OneUnitShortOfTheLineStays) {
    Modules::speedGame = 1.0f;
    const float d = 2.1875f;
    track->listShowTerrain.front()->SetLocalPosition(Vec3(0, 0, -30 - 15 + d + 0.01f));
    Tick(1, 0.0625);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(TrackFrame, AtMostOneChunkIsRecycledPerFrame) {
    // Two chunks past the line at once: one goes this frame, the other the next.
    track->listShowTerrain[0]->SetLocalPosition(Vec3(0, 0, -300));
    track->listShowTerrain[1]->SetLocalPosition(Vec3(0, 0, -240));
    Tick(1);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B", "C", "D", "E"}));
    Tick(1);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"C", "D", "E", "F"}));
}

TEST_F(TrackFrame, StandsStillOutsidePlay) {
    for (StatusGame s : {StatusGame::menu, StatusGame::start, StatusGame::flyScene, StatusGame::stop}) {
        Modules::statusGame = s;
        const auto before = Zs();
        Tick(3);
        EXPECT_EQ(Zs(), before) << platform::reflect::EnumToName(s);
    }
}

TEST_F(TrackFrame, WaitsForTheBonusOverlayUnlessTheRoadMayRun) {
    platform::GameObject* overlay = scene().CreateObject("BonusOverlay");
    Modules::panelBGEffectBonus = overlay;
    Modules::statusGame = StatusGame::bonusEffect;
    const auto before = Zs();
    Tick(2);
    EXPECT_EQ(Zs(), before);
    Modules::runAffterDownBonus = true;
    Tick(1);
    EXPECT_LT(Zs()[0], before[0]);
}

struct SpeedCase {
    const char* name;
    float speedGame;
    float fractions;  // added to one of the six bonus fractions
    bool skis;
    int runFront;
    float expected;
};

TEST_F(TrackFrame, EffectiveSpeedAddsTheBonusesAndStopsAtTheCap) {
    const SpeedCase cases[] = {
        {"plain", 1.0f, 0, false, 1, 1.0f},
        {"fractions", 1.0f, 0.3f, false, 1, 1.3f},
        {"board adds 0.18 of the speed", 1.0f, 0, true, 1, 1.18f},
        {"capped", 1.5f, 0.5f, true, 1, 1.58f},
        {"rewind ignores the bonuses and the cap", 8.0f, 0.5f, true, -1, 8.0f},
    };
    for (const auto& c : cases) {
        Modules::speedGame = c.speedGame;
        Modules::speedPercentHero = c.fractions;
        Modules::useSkis = c.skis;
        track->runFront = c.runFront;
        Tick(1);
        EXPECT_NEAR(Modules::speedGameNow, c.expected, 1e-5) << c.name;
    }
}

TEST_F(TrackFrame, GameOverSlidesTheTrackThreeUnitsBackAtAFixedStep) {
    Modules::statusGame = StatusGame::over;
    const float start = Zs()[0];
    Tick(1);
    EXPECT_TRUE(Modules::getPointFirst);
    EXPECT_FLOAT_EQ(Zs()[0], start + 0.25f);
    Tick(20);
    EXPECT_TRUE(Modules::runGameOverEffect);
    // 0.25 per frame until past 3: the 13th step ends it.
    EXPECT_FLOAT_EQ(Zs()[0], start + 13 * 0.25f);
    Tick(5);
    EXPECT_FLOAT_EQ(Zs()[0], start + 13 * 0.25f);
}

}  // namespace
}  // namespace zentharo::test
