// Stumbles and the chaser's distance: a stumble brings the chaser one step closer, a clean
// stretch of timeFarEnemy seconds sends it one step back, and at 0 it catches the hero; the
// hoverboard takes the catch instead; the revival grace ignores what the hero touches in the
// middle lane for a moment.
#include <gtest/gtest.h>

#include "ContactFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

class Stumbles : public ContactTest {};

TEST_F(Stumbles, TwoWithinTheChaserTimeCatchTheHero) {
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 1);
    Tick(6 * 60);  // 6 s: the chaser is still close
    EXPECT_EQ(Modules::distanEnemy, 1);
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
}

TEST_F(Stumbles, OneThenACleanStretchSendsTheChaserBack) {
    hero->ColliderObjectSlowSpeed(0);
    ASSERT_EQ(Modules::distanEnemy, 1);
    Tick(7 * 60 + 2);
    EXPECT_EQ(Modules::distanEnemy, 2);
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(Stumbles, EachStumbleRestartsTheRecovery) {
    hero->ColliderObjectSlowSpeed(0);
    Tick(5 * 60);
    Modules::distanEnemy = 2;  // a ride sent it back meanwhile
    hero->ColliderObjectSlowSpeed(0);
    Tick(3 * 60);  // 8 s after the first: the first recovery was cancelled
    EXPECT_EQ(Modules::distanEnemy, 1);
    Tick(4 * 60 + 2);
    EXPECT_EQ(Modules::distanEnemy, 2);
}

TEST_F(Stumbles, OnAHoverboardTheCatchCostsTheBoard) {
    Modules::useSkis = true;
    Modules::distanEnemy = 1;
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::distanEnemy, 2);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

struct NoCloserCase {
    const char* name;
    bool temple, boat;
};

void PrintTo(const NoCloserCase& c, std::ostream* os) {
    *os << c.name;
}

class StumbleKeepsTheChaser : public ContactTest, public ::testing::WithParamInterface<NoCloserCase> {};

TEST_P(StumbleKeepsTheChaser, OnTheTempleRoadOrABoat) {
    Modules::useTemple = GetParam().temple;
    Modules::useBoat = GetParam().boat;
    hero->ColliderObjectSlowSpeed(0);
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 2);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

INSTANTIATE_TEST_SUITE_P(Contacts, StumbleKeepsTheChaser,
                         ::testing::Values(NoCloserCase{"Temple", true, false},
                                           NoCloserCase{"Boat", false, true}),
                         [](const ::testing::TestParamInfo<NoCloserCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(Stumbles, ADistanceLeftAtZeroStillCatchesAndNeverGoesBelow) {
    // A catch on the bonus road only ends that road and leaves the distance at 0.
    Modules::distanEnemy = 0;
    Modules::useSkis = true;
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 2) << "0 or less is a catch: the board pays for it";
    Modules::distanEnemy = 0;
    Modules::useSkis = false;
    Modules::useBonus = true;
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::distanEnemy, 0) << "never stored below 0";
    // The road is left behind its overlay; the run goes on when the overlay has lifted.
    EXPECT_NE(Modules::statusGame, StatusGame::over) << "on the bonus road the catch ends the road only";
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 5 * 60));
    Modules::useBonus = false;
    hero->ColliderObjectSlowSpeed(0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
}

TEST_F(Stumbles, ACatchOverWaterIsABackSceneDeath) {
    MakeBox("Water", Vec3(100, -3, 0), Vec3(15, 1, 10), "ZQT-Terrain")->SetTag("WaterSurface");
    hero->gameObject().SetPosition(Vec3(100, 0, 0));  // over the water, off the ground box
    hero->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(Modules::distanEnemy, 2);
}

// The revival grace: a hero revived in the middle lane ignores what he touches for
// timeSaveMeAllow (0.5 s), walls apart.
struct GraceCase {
    const char* name;
    float sinceRevival;
    int lane;
    bool wall;
    bool counts;  // the touch did something: a death, or a wall's stumble
};

void PrintTo(const GraceCase& c, std::ostream* os) {
    *os << c.name;
}

class RevivalGrace : public ContactTest, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(RevivalGrace, ContactAtTheEdgesOfTheWindow) {
    const GraceCase& c = GetParam();
    if (c.lane != 0) {
        hero->MoveRight(false);
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    }
    ObstacleSetup s;
    s.centre = Vec3(5.0f * static_cast<float>(c.lane), 1, 1.1f);
    s.wallLeft = c.wall;  // a wall across the lane, touched head-on
    s.typeFalling = TypeFalling::front;
    platform::GameObject* obstacle = MakeObstacle(s);
    Tick(1);
    Modules::timeSaveMe = 1;
    // The contact comes one fixed step into the next frame: set the revival time against it.
    Modules::timeSaveMeLatest = static_cast<float>(engine.time().time() + 1.0 / 60.0) - c.sinceRevival;
    obstacle->Translate(Vec3(0, 0, -0.3f));
    Tick(1);
    EXPECT_EQ(Modules::statusGame == StatusGame::over || Modules::distanEnemy < 2, c.counts);
}

INSTANTIATE_TEST_SUITE_P(Contacts, RevivalGrace,
                         ::testing::Values(GraceCase{"JustInside", 0.45f, 0, false, false},
                                           GraceCase{"JustAfter", 0.55f, 0, false, true},
                                           GraceCase{"OtherLane", 0.1f, 1, false, true},
                                           GraceCase{"WallCounts", 0.1f, 0, true, true}),
                         [](const ::testing::TestParamInfo<GraceCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace zentharo::test
