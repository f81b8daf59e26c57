// The autopilot at the keys of a small run: the hero on a straight three-lane road between walls,
// one kind of obstacle carried towards him at 30 u/s, his moves read from the input service by the
// game's own swipe-and-key reader. It must get past a train in its lane by changing lane, over
// hurdles across the road by jumping and under bars across the road by rolling, without calling
// the hero itself.
#include <gtest/gtest.h>

#include "../run/ContactFixture.h"
#include "game/autopilot/Autopilot.h"
#include "game/run/HeroInput.h"
#include "game/world/BarrierController.h"
#include "game/world/BarrierInformation.h"
#include "game/world/TerrainInformation.h"

namespace zentharo::test {
namespace {

// Reads the frame's keys as the main screen does and hands the moves to the hero.
class KeyReader : public platform::BehaviourT<KeyReader> {
  public:
    HeroController* hero = nullptr;
    HeroInput input;
    void Update() override {
        HeroInputForHero actions(*hero);
        input.ReadFrame(engine().input(), engine().time().time(), engine().time().timeScale(), {480, 800},
                        actions);
    }
};

constexpr float kStep = 0.5f;  // per frame at 60 frames/s: 30 u/s

class AutopilotDodges : public ContactTest {
  public:
    void SetUp() override {
        ContactTest::SetUp();
        Modules::totalSkis = 0;  // no hoverboard to fall back on
        road = scene().CreateObject("Road");
        road->AddComponent<TerrainInformation>()->laneCount = 3;
        for (float side : {-1.0f, 1.0f}) {
            platform::GameObject* wall = Part(road, "Wall", {8 * side, 8, 0}, {1, 16, 400});
            auto* info = wall->GetComponent<BarrierInformation>();
            info->isWallLeft = side < 0;
            info->isWallRight = side > 0;
            info->neverDestroy = true;
        }
        scene().CreateObject("Keys")->AddComponent<KeyReader>()->hero = hero;
        pilot = SetAutopilot(engine, true);
        ASSERT_NE(pilot, nullptr);
        pilot->assumedSpeed = kStep * 60;
    }

    // A barrier part with its BarrierInformation under a root of the given tag on the road.
    platform::GameObject* Part(platform::GameObject* parent, const std::string& name, platform::Vec3 centre,
                               platform::Vec3 size) {
        platform::GameObject* part = scene().CreateObject(name, parent);
        part->SetLayer("ZQT-Barrier", false);
        part->SetPosition(centre);
        part->SetLocalScale(size);
        part->AddComponent<platform::BoxCollider>();
        part->AddComponent<BarrierInformation>()->parentBarrier = parent;
        return part;
    }
    platform::GameObject* Barrier(const std::string& tag, platform::Vec3 rootAt, platform::Vec3 partCentre,
                                  platform::Vec3 size) {
        platform::GameObject* root = scene().CreateObject(tag + "Root", road);
        root->SetTag(tag);
        root->SetLayer("ZQT-Barrier", false);
        root->SetPosition(rootAt);
        root->AddComponent<BarrierController>()->lengthBarrier = size.z;
        Part(root, "Part", partCentre, size);
        return root;
    }

    // Carries the road towards the hero until `distance` has passed or the run ends.
    void Run(float distance) {
        for (float moved = 0; moved < distance && Modules::statusGame == StatusGame::play; moved += kStep) {
            road->Translate(platform::Vec3(0, 0, -kStep));
            Tick(1);
        }
    }

    platform::GameObject* road = nullptr;
    AutopilotController* pilot = nullptr;
};

TEST_F(AutopilotDodges, ChangesLaneAwayFromATrainInItsLane) {
    Barrier("GroundTrain", {0, 0, 70}, {0, 3.5f, 70}, {4, 7, 20});
    Run(110);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << pilot->lastWhy;
    EXPECT_NE(hero->numberLaneNew, 0);
    EXPECT_GE(pilot->lanesChanged, 1);
    EXPECT_EQ(pilot->jumps + pilot->rolls, 0);
}

TEST_F(AutopilotDodges, JumpsHurdlesAcrossTheRoad) {
    for (int lane : {-1, 0, 1}) Barrier("Barrier", {5.0f * lane, 0, 40}, {5.0f * lane, 1, 40}, {4, 2, 1});
    Run(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << pilot->lastWhy;
    EXPECT_EQ(pilot->jumps, 1);
    EXPECT_EQ(pilot->rolls, 0);
    EXPECT_EQ(hero->numberLaneNew, 0);
}

TEST_F(AutopilotDodges, RollsUnderBarsAcrossTheRoad) {
    for (int lane : {-1, 0, 1})
        Barrier("Barrier", {5.0f * lane, 2.4f, 40}, {5.0f * lane, 6.2f, 40}, {4, 7.6f, 1});
    Run(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << pilot->lastWhy;
    EXPECT_EQ(pilot->rolls, 1);
    EXPECT_EQ(pilot->jumps, 0);
}

// A gate (underside 2.4, top 3.4) can be jumped or rolled under; the autopilot jumps it.
TEST_F(AutopilotDodges, JumpsGatesAcrossTheRoad) {
    for (int lane : {-1, 0, 1})
        Barrier("Barrier", {5.0f * lane, 2.4f, 40}, {5.0f * lane, 2.9f, 40}, {4, 1, 1});
    Run(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << pilot->lastWhy;
    EXPECT_EQ(pilot->jumps, 1);
}

// With a free lane beside it, a bar is passed by changing lane rather than by rolling.
TEST_F(AutopilotDodges, PrefersAFreeLaneToARoll) {
    for (int lane : {-1, 0})
        Barrier("Barrier", {5.0f * lane, 2.4f, 50}, {5.0f * lane, 6.2f, 50}, {4, 7.6f, 1});
    Run(70);
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << pilot->lastWhy;
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_EQ(pilot->rolls, 0);
}

}  // namespace
}  // namespace zentharo::test
