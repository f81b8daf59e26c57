// What a touch means: each contact class from a hero box and one obstacle moved into it the way
// the track moves it, and the obstacle kinds that override the class.
#include <gtest/gtest.h>

#include "ContactFixture.h"

namespace zentharo::test {
namespace {

using platform::Vec3;

// One obstacle and the whole state expected after meeting it head-on: the fields from game onwards
// are compared with the shared state and the hero once RunInto returns.
struct HeadOnCase {
    const char* name;
    ObstacleSetup obstacle;
    StatusGame game;
    TypeCollider typeCollider;
    StatusHero statusHero;
    TypeAniRun clip;  // the clip kind started (none: not checked)
    // The factor on the run's speed: 1 is untouched, 0.5 is halved.
    float speedAddMoreUse;
    // How far back the chaser is. The fixture starts it at 2, so 2 means the touch did not bring
    // it closer and 0 that it has caught up.
    int distanEnemy;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the struct's bytes.
void PrintTo(const HeadOnCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadOn : public ContactTest, public ::testing::WithParamInterface<HeadOnCase> {};

// A deadly touch ends RunInto at once, since it stops when the run leaves play. After a harmless
// one the obstacle goes on past the hero: from z = 6 in steps of 0.5 it drops below -3 on frame
// 19, well within the 40 allowed.
TEST_P(HeadOn, ClassAndEffect) {
    const HeadOnCase& c = GetParam();
    platform::GameObject* obstacle = MakeObstacle(c.obstacle);
    RunInto(obstacle);
    EXPECT_EQ(Modules::statusGame, c.game);
    EXPECT_EQ(hero->typeCollider, c.typeCollider);
    EXPECT_EQ(hero->statusHero, c.statusHero);
    if (c.clip != TypeAniRun::none) {
        EXPECT_EQ(hero->mesAniRunNow, c.clip);
    }
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, c.speedAddMoreUse);
    EXPECT_EQ(Modules::distanEnemy, c.distanEnemy);
}

// Builds a box standing on the ground in the middle lane: the centre is half the height up, so a
// hurdle 2 high sits at y = 1 with its bottom at 0. At a depth of 1 its near face starts at z =
// 5.5.
ObstacleSetup Hurdle(TypeFalling falling, TypeBarrier kind = TypeBarrier::normal, Vec3 size = Vec3(4, 2, 1)) {
    ObstacleSetup s;
    s.size = size;
    s.centre = Vec3(0, size.y / 2, 6);
    s.typeFalling = falling;
    s.typeBarrier = kind;
    return s;
}

// The falling kind picks the death clip and the hero's status, while the barrier kind and the
// depth decide whether he dies at all. The catch alone brings the chaser to 0; the other deaths
// leave it at 2. The last argument names each test after its row, so row names must be unique and
// hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Contacts, HeadOn,
    ::testing::Values(
        HeadOnCase{"FrontKind", Hurdle(TypeFalling::front), StatusGame::over, TypeCollider::front,
                   StatusHero::fallA, TypeAniRun::dieFront, 1, 2},
        HeadOnCase{"BackKind", Hurdle(TypeFalling::back), StatusGame::over, TypeCollider::front,
                   StatusHero::fallA, TypeAniRun::dieBack, 1, 2},
        HeadOnCase{"BackSceneKind", Hurdle(TypeFalling::backScene), StatusGame::over, TypeCollider::front,
                   StatusHero::fallB, TypeAniRun::dieBackScene, 1, 2},
        HeadOnCase{"CatchKindFromContent", Hurdle(TypeFalling::policeCatch), StatusGame::over,
                   TypeCollider::front, StatusHero::fallC, TypeAniRun::dieCatch, 1, 0},
        // Thinner than the hero's box: a touch straight ahead counts as ground.
        HeadOnCase{"ThinIsGround", Hurdle(TypeFalling::front, TypeBarrier::normal, Vec3(4, 2, 0.5f)),
                   StatusGame::play, TypeCollider::bottom, StatusHero::run, TypeAniRun::none, 1, 2},
        HeadOnCase{"SlowingHalvesTheRun", Hurdle(TypeFalling::front, TypeBarrier::slowSpeed),
                   StatusGame::play, TypeCollider::slower, StatusHero::run, TypeAniRun::stumble, 0.5f, 1},
        // Its front face in the hero's lane is ground, not a wall to die on.
        HeadOnCase{"NeverFallIsGround", Hurdle(TypeFalling::front, TypeBarrier::neverFall, Vec3(4, 2, 2)),
                   StatusGame::play, TypeCollider::bottom, StatusHero::run, TypeAniRun::none, 1, 2},
        // The never-fall row's box without the kind: a deep box met head-on kills.
        HeadOnCase{"DeepNormalKills", Hurdle(TypeFalling::front, TypeBarrier::normal, Vec3(4, 2, 2)),
                   StatusGame::over, TypeCollider::front, StatusHero::fallA, TypeAniRun::dieFront, 1, 2},
        HeadOnCase{"AlwaysFallKills", Hurdle(TypeFalling::back, TypeBarrier::alwaysFall), StatusGame::over,
                   TypeCollider::front, StatusHero::fallA, TypeAniRun::dieBack, 1, 2}),
    [](const ::testing::TestParamInfo<HeadOnCase>& p) { return std::string(p.param.name); });

// The offer is tested on both sides of its delay: still shut after 114 frames (1.9 s), open by
// frame 126 (2.1 s), with SaveMePending true until it opens.
TEST_F(ContactTest, HeadOnHitOpensTheSaveMeOfferAfterTheKindsDelay) {
    MakeObstacle(Hurdle(TypeFalling::backScene));
    RunInto(scene().FindAny("Obstacle"));
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(hero->SaveMePending());
    Tick(114);  // 1.9 s of the 2 s wait of a back-scene death
    EXPECT_FALSE(dialog->activeSelf());
    Tick(12);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(hero->SaveMePending());
}

TEST_F(ContactTest, SaveMeOfferStaysShutWhenTheRunLeftOverMeanwhile) {
    MakeObstacle(Hurdle(TypeFalling::front));
    RunInto(scene().FindAny("Obstacle"));
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    Modules::statusGame = StatusGame::play;  // revived before the offer
    Tick(90);
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(ContactTest, ASecondDeathOfAnEndedRunIsIgnored) {
    MakeObstacle(Hurdle(TypeFalling::front));
    RunInto(scene().FindAny("Obstacle"));
    ASSERT_EQ(hero->statusHero, StatusHero::fallA);
    // Calls the death handler directly, as a second touch would. Had it been accepted, the status
    // would be fallC and the chaser at 0.
    hero->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieFront);
    EXPECT_EQ(Modules::distanEnemy, 2) << "the ignored catch does not call the chaser in";
    // 66 frames are 1.1 s: enough for the first wait to run out, far too few for the second.
    Tick(66);  // the first death's 1 s wait, not the catch's 3 s
    EXPECT_TRUE(dialog->activeSelf());
}

// The hero falls onto a hurdle that would kill him head-on. Coming from above he lands on it and
// stumbles, but keeps his speed and his lead.
TEST_F(ContactTest, LandingOnAPlainBarrierStumblesWithoutSlowingOrTheChaser) {
    // He is lifted before the hurdle is placed under him; created first, it would overlap his box
    // on the ground and count as another kind of touch.
    hero->gameObject().SetPosition(Vec3(0, 3, 0));
    Tick(1);
    ObstacleSetup s = Hurdle(TypeFalling::front);
    // Centred at 1 with a height of 2, its top is at y = 2, which is the height checked after the
    // landing.
    s.centre = Vec3(0, 1, 0);
    MakeObstacle(s);
    hero->SetRigibodyNormal();
    hero->StartFalling();
    ASSERT_TRUE(TickUntil([&] { return !hero->checkFalling; }, 120));
    EXPECT_NEAR(HeroPosition().y, 2, 0.05f);
    EXPECT_EQ(hero->typeCollider, TypeCollider::bottom);
    // The surface is known by the tag, which MakeObstacle sets on the root and not on the part
    // that has the collider.
    EXPECT_EQ(hero->typeRunOn, "Barrier");
    EXPECT_TRUE(hero->stumbleSlow);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::stumble);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::distanEnemy, 2);
    EXPECT_LT(hero->lastContactLocal.y, -0.3f) << "the feet touched";
}

// A long block standing in the next lane, met with the hero's side while changing into it.
ObstacleSetup SideBlock(float x, Vec3 size = Vec3(4, 7, 30)) {
    // The block is centred on z = 0 and 30 long, so its ends are 15 away and the hero can meet
    // only its side. At x = -5.5 and 4 wide, its near face is at -3.5.
    ObstacleSetup s;
    s.centre = Vec3(x, size.y / 2, 0);
    s.size = size;
    s.tag = "GroundTrain";
    return s;
}

// The hero's box is 1.6 wide, so his left side reaches the face at -3.5 when he is at about x =
// -2.7, roughly halfway through the lane change. He is then sent back to the lane he came from.
TEST_F(ContactTest, SideHitStumblesAndBouncesBack) {
    MakeObstacle(SideBlock(-5.5f));
    hero->MoveLeft(false);
    ASSERT_TRUE(TickUntil([&] { return hero->mesStartBack; }, 30));
    EXPECT_EQ(hero->typeCollider, TypeCollider::left);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0) << "the run stops";
    EXPECT_EQ(Modules::distanEnemy, 1);
    EXPECT_FALSE(hero->listCollCheck.empty());
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartBack; }, 60));
    EXPECT_NEAR(HeroPosition().x, 0, 1e-4f);
    // The speed held at 0 during the bounce must come back when it ends, or the run would stand
    // still.
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The same hit as in the test before, with the tutorial on: the bounce stays, but the speed stays
// 1 instead of 0 and the chaser 2 instead of 1.
TEST_F(ContactTest, SideHitInTheTutorialBouncesWithoutSlowingOrTheChaser) {
    Modules::gameGuide = "YES";
    MakeObstacle(SideBlock(-5.5f));
    hero->MoveLeft(false);
    ASSERT_TRUE(TickUntil([&] { return hero->mesStartBack; }, 30));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::distanEnemy, 2);
}

struct WallCase {
    const char* name;
    // board is whether the hero is on his board when he hits, supportSkis whether the wall can be
    // ridden.
    bool board, supportSkis;
    bool bounce;   // a bounce back started
    int wallRide;  // handleJumpSkisWall
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class WallHit : public ContactTest, public ::testing::WithParamInterface<WallCase> {};

// The hero first moves to the left lane at x = -5, then steps left again where there is no lane.
// The wall's face is at -7.5, so he meets it at about x = -6.7.
TEST_P(WallHit, StepPastTheEdgeMeetsTheWall) {
    const WallCase& c = GetParam();
    hero->MoveLeft(false);
    // The first change must be over before the second is asked for, so that the hit comes from the
    // step past the edge.
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    ASSERT_NEAR(HeroPosition().x, -5, 1e-4f);
    ObstacleSetup wall = SideBlock(-8, Vec3(1, 16, 60));
    wall.wallLeft = true;
    wall.neverDestroy = true;
    wall.supportSkis = c.supportSkis;
    wall.tag = "Untagged";
    MakeObstacle(wall);
    Modules::useSkis = c.board;
    hero->MoveLeft(false);
    // Waits for either outcome, so one body serves the rows that bounce and the row that rides.
    ASSERT_TRUE(TickUntil([&] { return hero->mesStartBack || hero->handleJumpSkisWall != 0; }, 30));
    EXPECT_EQ(hero->typeCollider, TypeCollider::left);
    EXPECT_EQ(hero->mesStartBack, c.bounce);
    EXPECT_EQ(hero->handleJumpSkisWall, c.wallRide);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::useSkis, c.board) << "a wall costs no board";
}

// A ride needs both the board and a wall that supports it; with either one missing the hero
// bounces. OnFoot keeps the wall rideable to show that the wall alone is not enough.
INSTANTIATE_TEST_SUITE_P(Contacts, WallHit,
                         ::testing::Values(WallCase{"OnFoot", false, true, true, 0},
                                           WallCase{"BoardOnARideableWall", true, true, false, 1},
                                           WallCase{"BoardOnAPlainWall", true, false, true, 0}),
                         [](const ::testing::TestParamInfo<WallCase>& p) {
                             return std::string(p.param.name);
                         });

// Two hits in a row: the block on the left starts the bounce, then a wall from the right catches
// the hero before he is back. The second hit ends the run, where the first alone would only have
// cost him speed.
TEST_F(ContactTest, SideWallWhileBouncingBackKills) {
    MakeObstacle(SideBlock(-5.5f));
    hero->MoveLeft(false);
    ASSERT_TRUE(TickUntil([&] { return hero->mesStartBack; }, 30));
    // A wall slid in from the right meets the hero's right side on his way back.
    ObstacleSetup wall = SideBlock(20);
    wall.wallRight = true;
    platform::GameObject* block = MakeObstacle(wall);
    Tick(1);
    // Moves the collider part and leaves the root at x = 20. At 0.5 and 4 wide it covers -1.5 to
    // 2.5, across the hero's way back to 0.
    block->child(0)->SetPosition(Vec3(0.5f, 3.5f, 0));
    ASSERT_TRUE(TickUntil([&] { return Modules::statusGame != StatusGame::play; }, 60));
    EXPECT_EQ(hero->statusHero, StatusHero::fallB) << "a hit while bouncing back is a back-scene death";
}

}  // namespace
}  // namespace zentharo::test

namespace zentharo::test {
namespace {

struct BoardCase {
    const char* name;
    TypeBarrier kind;
    int lane;          // the lane the hero runs in
    float heroXAfter;  // an always-fall hit puts the hero back on lane 0
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardTakesTheHit : public ContactTest, public ::testing::WithParamInterface<BoardCase> {};

// With the board on, a hurdle that would kill on foot costs the board instead. The chaser stays at
// 2, so the hit does not count as a stumble either.
TEST_P(BoardTakesTheHit, TheBoardIsLostAndTheRunGoesOn) {
    const BoardCase& c = GetParam();
    if (c.lane != 0) {
        hero->MoveRight(false);
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    }
    Modules::useSkis = true;
    ObstacleSetup s = Hurdle(TypeFalling::front, c.kind);
    // Lanes are 5 apart, so lane 1 puts the hurdle at x = 5, right in front of the hero.
    s.centre.x = 5.0f * static_cast<float>(c.lane);
    platform::GameObject* obstacle = MakeObstacle(s);
    // The run goes on after this hit, so RunInto does not stop by itself; 14 steps of 0.5 bring
    // the hurdle's root from z = 6 to -1, through the hero's place.
    RunInto(obstacle, 0.5f, 14);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(obstacle->activeSelf()) << "cleared with the track around the hero";
    EXPECT_EQ(Modules::distanEnemy, 2);
    EXPECT_NEAR(HeroPosition().x, c.heroXAfter, 1e-4f);
    // The lane number must agree with the position: 0 after a reset to the middle, otherwise the
    // lane he was in. If they differed, the next lane change would start from the wrong lane.
    EXPECT_EQ(hero->numberLaneNew, c.heroXAfter == 0 ? 0 : c.lane);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, BoardTakesTheHit,
    ::testing::Values(BoardCase{"HeadOn", TypeBarrier::normal, 1, 5},
                      BoardCase{"AlwaysFallResetsTheLane", TypeBarrier::alwaysFall, 1, 0}),
    [](const ::testing::TestParamInfo<BoardCase>& p) { return std::string(p.param.name); });

TEST_F(ContactTest, GrazeWhileLeavingALaneStopsTheRunUntilTheChangeEnds) {
    // A hurdle in the lane the hero is leaving, touched with the box's corner 1.8 from its centre.
    ObstacleSetup s = Hurdle(TypeFalling::front);
    s.centre.z = 5;
    platform::GameObject* obstacle = MakeObstacle(s);
    hero->MoveLeft(false);
    // Past -2.3 his right side is at about -1.5, still overlapping the hurdle's edge at x = 2 to
    // the left of its centre by a narrow strip. That makes the touch a graze and not a full hit.
    ASSERT_TRUE(TickUntil([&] { return HeroPosition().x < -2.3f; }, 30));
    obstacle->child(0)->SetPosition(Vec3(0, 1, 0.95f));  // swept in from 5: meets the hero's front face
    Tick(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(hero->stumbleSide);
    // A front-kind hurdle met squarely kills, but this corner touch is classed as ground and
    // punished with a side stumble.
    EXPECT_EQ(hero->typeCollider, TypeCollider::bottom);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::seeSideLeft);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0);
    EXPECT_EQ(Modules::distanEnemy, 1);
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1) << "the run goes on when the lane change ends";
}

TEST_F(ContactTest, GroundProbeReadsTrackAndNeverRemovedPartsOnly) {
    // Straight down from the ray point's height over x = 0: a barrier part is passed, the same
    // part marked never-removed counts as ground.
    ObstacleSetup plate;
    plate.centre = Vec3(0, 0.25f, 0);
    // The plate's top is at 0.25 + 0.1 = 0.35, below the ray point at 0.5, so a ray going down
    // meets it before the ground at 0.
    plate.size = Vec3(4, 0.2f, 0.2f);
    platform::GameObject* part = MakeObstacle(plate)->child(0);
    EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-4f);
    // Changes the flag on the part already in place, so the two readings differ by nothing else: 0
    // is the track, 0.35 the top of the plate.
    part->GetComponent<BarrierInformation>()->neverDestroy = true;
    EXPECT_NEAR(hero->GetGroundNear(), 0.35f, 1e-4f);
}

}  // namespace
}  // namespace zentharo::test
