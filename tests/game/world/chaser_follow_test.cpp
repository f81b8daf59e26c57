// The chaser replays the hero a fixed number of frames late and moves between its near and far
// places when the distance changes. The lag comes from the update order: the chaser runs before
// the hero, so each frame it records the pose the hero had at the end of the previous frame.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "../run/HeroFixture.h"
#include "game/world/EnemyController.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

// Drives the chaser through a run frame by frame and also feeds its settings loader broken files.
// The fixture loads the settings from the content folder, fixes the update order of chaser and
// hero, starts the run and then resets the chaser, so a test begins with a known state. From there
// the tests change the shared Modules values or move the hero, tick the engine, and check
// position, mesh and move flags. A failed settings load is recorded as a test failure but default
// settings are returned, so the empty optional is not dereferenced.
ChaserSettings Settings() {
    ChaserSettingsLoad load = LoadChaserSettings(std::string(ZENTHARO_CONTENT_DIR) + "/world/chaser.json");
    EXPECT_TRUE(load.value) << load.error;
    return load.value ? *load.value : ChaserSettings{};
}

class Chaser : public HeroTest {
  public:
    EnemyController& Build(int chaserOrder) {
        // A lower order updates earlier: with the hero at -10, a chaser given 0 runs after him.
        // Both are set before the chaser is added and the run starts, so the first frame already
        // uses them.
        engine.SetExecutionOrder<EnemyController>(chaserOrder);
        engine.SetExecutionOrder<HeroController>(-10);
        EnemyController& c = AddChaser(scene(), Settings());
        StartRun();
        c.ReStart(false);
        return c;
    }
};

struct LagCase {
    const char* name;
    int chaserOrder;
    int lag;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const LagCase& c, std::ostream* os) {
    *os << c.name;
}

class ChaserLag : public Chaser, public ::testing::WithParamInterface<LagCase> {};

TEST_P(ChaserLag, RepeatsALaneChangeFramesLate) {
    EnemyController& chaser = Build(GetParam().chaserOrder);
    ASSERT_EQ(chaser.timeDelayFollow, 10);
    // Taken before the hero moves, while both stand still, so it is the constant sideways distance
    // to expect later.
    const float offset = chaser.detalPoint.x;
    EXPECT_FLOAT_EQ(offset, -2);
    std::vector<float> heroX, chaserX;
    hero->MoveLeft(false);
    for (int f = 0; f < 40; ++f) {
        Tick(1);
        heroX.push_back(HeroPosition().x);
        chaserX.push_back(chaser.gameObject().position().x);
    }
    // If the hero were still moving or had not moved, matching positions would prove little about
    // the lag.
    ASSERT_LT(heroX.back(), -4.9f) << "the lane change ended";
    const int lag = GetParam().lag;
    // Starting at 12 keeps f - lag from going below 0 for either case and leaves the first frames
    // out. With a lag of 10, frame 12 of the chaser is compared with frame 2 of the hero.
    for (int f = 12; f < 40; ++f)
        EXPECT_FLOAT_EQ(chaserX[static_cast<size_t>(f)], heroX[static_cast<size_t>(f - lag)] + offset)
            << "frame " << f;
}

INSTANTIATE_TEST_SUITE_P(Chaser, ChaserLag,
                         ::testing::Values(LagCase{"BeforeTheHero", EnemyController::kExecutionOrder, 10},
                                           // Run after the hero, the same recording is one frame short.
                                           LagCase{"AfterTheHero", 0, 9}),
                         [](const ::testing::TestParamInfo<LagCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(Chaser, FallsBackAtFifteenUnitsASecondAndHides) {
    EnemyController& chaser = Build(EnemyController::kExecutionOrder);
    Modules::speedGame = 1;
    ASSERT_NEAR(chaser.gameObject().position().z, -4, 1e-4f);
    ASSERT_TRUE(chaser.MeshShown());
    Modules::distanEnemy = 2;
    Tick(30);  // 0.5 s
    // Half a second at 15 units a second is 7.5 units, from -4 to -11.5. The tolerance of 0.3 is
    // just over one frame of movement, 15 / 60 = 0.25.
    EXPECT_NEAR(chaser.gameObject().position().z, -4 - 7.5f, 0.3f);
    EXPECT_TRUE(chaser.mesMoveNearFar);
    // The remaining 18.5 units take about 74 frames, so 200 is only a limit against a move that
    // does not end.
    ASSERT_TRUE(TickUntil([&] { return !chaser.mesMoveNearFar; }, 200));
    EXPECT_NEAR(chaser.gameObject().position().z, -30, 1e-4f);
    EXPECT_FALSE(chaser.MeshShown());
    Modules::distanEnemy = 1;
    Tick(1);
    EXPECT_TRUE(chaser.MeshShown()) << "shown as it starts coming near";
    EXPECT_EQ(chaser.sightCheckMove, 1);
}

TEST_F(Chaser, ACatchStartsNoMoveTheCatchPlacesIt) {
    EnemyController& chaser = Build(EnemyController::kExecutionOrder);
    Modules::distanEnemy = 2;
    // The move flag is also false before the move has begun, so the hidden mesh is what shows that
    // the far place was reached.
    ASSERT_TRUE(TickUntil([&] { return !chaser.mesMoveNearFar && !chaser.MeshShown(); }, 300));
    hero->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(Modules::distanEnemy, 0);
    // No tick has run since the collision, so the new place must come from the catch itself and
    // not from a move over several frames.
    EXPECT_NEAR(chaser.gameObject().position().z, -4, 1e-4f) << "placed near by the catch";
    EXPECT_TRUE(chaser.MeshShown());
    Tick(1);
    EXPECT_FALSE(chaser.mesMoveNearFar);
    EXPECT_TRUE(chaser.overGame) << "the attack started";
}

TEST(ChaserSettingsFile, BadValuesAreRefusedInOneLine) {
    const std::string dir = ::testing::TempDir();
    struct Row {
        const char* text;
        const char* expect;
    };
    const Row rows[] = {
        {R"({"pointZFar": "far"})", "/pointZFar: expected a number"},
        {R"({"pointZNear": -30, "pointZFar": -4})", "/pointZFar: expected behind pointZNear"},
        {R"({"timeDelayFollow": 0})", "/timeDelayFollow: expected a whole number from 1"},
        {R"({"speedNearFar": 15})", "/speedNearFar: unknown field"},
        {R"({"aniRun": "Sprint", "clipLengths": {"Sprint": 0}})",
         "/clipLengths/Sprint: expected a length above 0"},
        {R"({"aniRun": "Sprint", "clipLengths": {}})", "clip \"Sprint\" has no length"},
        {"[1", "/: not valid JSON"},
    };
    for (const Row& r : rows) {
        const std::string path = dir + "/chaser_bad.json";
        {
            // The inner block closes the stream before the loader opens the same path; without it
            // the text could still be in the buffer. Opening it again truncates the previous row's
            // text.
            std::ofstream out(path);
            out << r.text;
        }
        ChaserSettingsLoad load = LoadChaserSettings(path);
        EXPECT_FALSE(load.value) << r.text;
        // Only a part of the message is compared, because the full line may hold more around it.
        EXPECT_NE(load.error.find(r.expect), std::string::npos) << r.text << " -> " << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace zentharo::test
