// Barriers and trains on the track: an oncoming train moves on its own only inside
// Modules.rangeRunObj, the horn is considered once per pass for a hero in its lane, a barrier far
// enough behind counts as passed and hides, and after a crash what stands behind the hero in his
// lane clears away.
#include <gtest/gtest.h>

#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

// The run's state sits in the Modules statics, which outlive a single test, so the constructor
// resets them first and only then sets the game state, speed and hero; a reset after those lines
// could wipe them. The hero is never moved here, and the tests count distances from him at 0.
class Obstacles : public EngineTest {
  public:
    Obstacles() {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::statusGame = StatusGame::play;
        Modules::speedGameNow = 1.2f;
        hero = scene().CreateObject("Hero");
        Modules::mainCharacter = hero;
    }
    // The engine belongs to the fixture and dies after this body, while Modules lives on, so the
    // binding is taken back first; otherwise it would point to a dead engine.
    ~Obstacles() override { Modules::BindEngine(nullptr); }

    // Gives back a barrier whose pass has already begun (startNow), so a test can call RunBarrier
    // directly with its own time step. The lights start hidden, so seeing them active later proves
    // that the horn turned them on. The scene owns the object; the reference is only borrowed.
    BarrierController& Make(const std::string& tag, Vec3 at, float length, float speedMove) {
        platform::GameObject* o = scene().CreateObject("Barrier");
        o->SetTag(tag);
        o->SetPosition(at);
        auto* b = o->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        b->speedMove = speedMove;
        b->startNow = true;
        platform::GameObject* lights = scene().CreateObject("Lights", o);
        lights->SetActive(false);
        b->listLights = lights;
        return *b;
    }

    platform::GameObject* hero = nullptr;
};

// A positive movedPerSecond means towards the hero, along falling z, so the test negates it.
struct RangeCase {
    const char* name;
    float z;  // the train's centre (length 20: near end 10 nearer)
    StatusGame game;
    bool started;
    float movedPerSecond;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a newly built fixture, so the game state one case sets doesn't reach the next.
class TrainRange : public Obstacles, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TrainRange, MovesOnItsOwnOnlyInsideTheRange) {
    const RangeCase& c = GetParam();
    Modules::statusGame = c.game;
    BarrierController& train = Make("GroundTrain", Vec3(0, 0, c.z), 20, -1);
    train.startNow = c.started;
    // The near end is 40 or more away in all the cases, so with a distance of 0 the horn stays out
    // of this test.
    train.distancePlay = 0;
    const double dt = 1.0 / 64;  // exact in binary: the sum is exact too
    train.RunBarrier(static_cast<float>(dt));
    const float moved = train.gameObject().position().z - c.z;
    // A moving case covers 60 / 64 = 0.9375 in the one step; the others must stay where they are.
    EXPECT_NEAR(moved, -c.movedPerSecond * dt, 1e-4);
}

// The range is measured to the near end and includes its edge: a centre at 160 puts that end at
// 150 and the train moves, while 160.5 puts it at 150.5 and it stands still.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, TrainRange,
    ::testing::Values(RangeCase{"JustOutside", 160.5f, StatusGame::play, true, 0},
                      RangeCase{"AtTheEdge", 160, StatusGame::play, true, 60},  // -1 x 1.2 x 50
                      RangeCase{"Inside", 50, StatusGame::play, true, 60},
                      RangeCase{"NotStartedThisPass", 50, StatusGame::play, false, 0},
                      RangeCase{"Paused", 50, StatusGame::pause, true, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& p) { return std::string(p.param.name); });

// With speedMove 0 the barrier adds no motion of its own even well inside the range, so without a
// moving chunk its z stays at 30.
TEST_F(Obstacles, AStandingBarrierOnlyTravelsWithItsChunk) {
    BarrierController& b = Make("Barrier", Vec3(0, 0, 30), 1, 0);
    b.RunBarrier(0.1f);
    EXPECT_FLOAT_EQ(b.gameObject().position().z, 30);
}

struct HornCase {
    const char* name;
    float x, y;  // the barrier's place across the track and its height against the hero at 0
    bool sounds;
};

void PrintTo(const HornCase& c, std::ostream* os) {
    *os << c.name;
}

class Horn : public Obstacles, public ::testing::WithParamInterface<HornCase> {};

// With the centre at 50 the near end is at 40, exactly distancePlay, which already counts as
// within it. statusPlay says that the horn was considered, hornPlayed that it sounded, so the
// first is true in all the cases and the second only in the hero's lane.
TEST_P(Horn, SoundsOnlyForAHeroInItsLane) {
    BarrierController& b = Make("GroundTrain", Vec3(GetParam().x, GetParam().y, 60), 20, 0);
    b.distancePlay = 40;
    b.RunBarrier(0.016f);  // near end at 50: not yet
    EXPECT_FALSE(b.statusPlay);
    b.gameObject().SetPosition(Vec3(GetParam().x, GetParam().y, 50));
    b.RunBarrier(0.016f);
    EXPECT_TRUE(b.statusPlay) << "considered at the first frame within distancePlay";
    EXPECT_EQ(b.hornPlayed, GetParam().sounds);
    EXPECT_EQ(b.listLights.Get()->activeSelf(), GetParam().sounds);
}

// Being 4.9 across still counts as the same lane and 5 no longer does. In the last case x matches,
// but the barrier is 7 below the hero, and that alone keeps the horn silent.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, Horn,
    ::testing::Values(HornCase{"SameLane", 0, 0, true}, HornCase{"JustAcross", 4.9f, 0, true},
                      HornCase{"NextLane", 5, 0, false}, HornCase{"HeroOnARoofAbove", 0, -7, false}),
    [](const ::testing::TestParamInfo<HornCase>& p) { return std::string(p.param.name); });

// At first the train is a lane away, so the horn is considered and stays silent. Then the hero
// steps into its lane: the horn would fit now, but statusPlay is already set and the chance is
// used up for this pass.
TEST_F(Obstacles, TheHornIsNotReconsideredWhenTheHeroChangesLane) {
    BarrierController& b = Make("GroundTrain", Vec3(5, 0, 50), 20, 0);
    b.RunBarrier(0.016f);
    ASSERT_TRUE(b.statusPlay);
    ASSERT_FALSE(b.hornPlayed);
    hero->SetPosition(Vec3(5, 0, 0));
    b.gameObject().SetPosition(Vec3(5, 0, 45));
    b.RunBarrier(0.016f);
    EXPECT_FALSE(b.hornPlayed);
}

TEST_F(Obstacles, PassedWhenTheNearEndIsFarEnoughBehind) {
    // Length 10, farMoreHide 0: passed once front <= -10 - rangeHireBack (10) = -20.
    BarrierController& b = Make("Barrier", Vec3(0, 0, -14.9f), 10, 0);
    // The front is the centre less half the length: -14.9 - 5 = -19.9, just short of the limit. At
    // -15 it is exactly -20, and reaching the limit is enough to hide the barrier.
    b.RunBarrier(0.016f);
    EXPECT_TRUE(b.gameObject().activeSelf()) << "front -19.9";
    b.gameObject().SetPosition(Vec3(0, 0, -15));
    b.RunBarrier(0.016f);
    EXPECT_FALSE(b.gameObject().activeSelf()) << "front -20";
}

struct ClearCase {
    const char* name;
    float x, z;
    bool hidden;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterACrash : public Obstacles, public ::testing::WithParamInterface<ClearCase> {};

// The clearing depends on the game being over and not on the barrier's own pass, so it has to work
// with startNow false as well.
TEST_P(AfterACrash, BehindTheHeroInHisLaneClearsAway) {
    Modules::statusGame = StatusGame::over;
    BarrierController& b = Make("Barrier", Vec3(GetParam().x, 0, GetParam().z), 2, 0);
    b.startNow = false;  // a revival or the crash stopped its pass
    b.RunBarrier(0.016f);
    EXPECT_EQ(!b.gameObject().activeSelf(), GetParam().hidden);
}

// The barrier is 2 long and so reaches 1 past its centre: at -1.1 its far end is at -0.1, behind
// the hero, but at -0.9 it is at 0.1 and still touches his place. An offset of 0.5 across is still
// his lane.
INSTANTIATE_TEST_SUITE_P(Obstacles, AfterACrash,
                         ::testing::Values(ClearCase{"BehindInLane", 0.5f, -1.1f, true},
                                           ClearCase{"StillReachingTheHero", 0, -0.9f, false},
                                           ClearCase{"BehindInAnotherLane", 5, -10, false},
                                           ClearCase{"Ahead", 0, 10, false}),
                         [](const ::testing::TestParamInfo<ClearCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace zentharo::test
