// The run start, the scheduled operations, the ground queries, walking off an edge and landing
// on lower ground, the fall off the world, the bounce back and the wall-ride hooks, and the menu
// copies that do nothing.
#include "HeroFixture.h"

namespace zentharo::test {
namespace {

class HeroRun : public HeroTest {};

TEST_F(HeroRun, ReStartPutsTheHeroOnLaneZeroAndSchedulesItsChecks) {
    MakeGround();
    MakeHero();
    Tick(1);
    Modules::statusGame = StatusGame::play;
    // Lanes, buffer and position are given leftovers of an earlier run, so that the values checked
    // below can only come from ReStart.
    hero->numberLaneOld = hero->numberLaneNew = 1;
    hero->addMoreMove = 3;
    hero->gameObject().SetPosition(platform::Vec3(5, 0, 0));
    hero->ReStart(3);
    // The argument of ReStart is the starting height; x and z go back to 0.
    EXPECT_EQ(HeroPosition(), platform::Vec3(0, 3, 0));
    EXPECT_EQ(hero->oldPointBefore, platform::Vec3(0, 3, 0));
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_EQ(hero->oldSpeedRun, -1);
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    EXPECT_TRUE(hero->IsInvoking("CheckCeintBlock"));
    auto* player = hero->gameObject().GetComponent<platform::Animation>();
    EXPECT_EQ(player->CurrentClip(), "RunNormal");
    EXPECT_FLOAT_EQ(player->speed(), 1.5f) << "run clips: numSpeedAni x 1, capped at maxSpeedAni";
    ASSERT_TRUE(TickUntil([&] { return Standing() && HeroPosition().y == 0; }, 120))
        << "drops onto the ground";
}

TEST_F(HeroRun, TheChaserFallsBackOneStepButNeverBeyondTwo) {
    StartRun();
    struct Row {
        int before, after;
    };
    // The result is min(before + 1, 2): 0 becomes 1, 2 stays, and a value already past the limit
    // is pulled back, 5 to 2.
    for (Row r : {Row{0, 1}, Row{1, 2}, Row{2, 2}, Row{5, 2}}) {
        Modules::distanEnemy = r.before;
        hero->UpdateFarEnemy();
        EXPECT_EQ(Modules::distanEnemy, r.after) << r.before;
    }
    // Scheduled timeFarEnemy (7) seconds after the run start.
    Modules::distanEnemy = 1;
    hero->ReStart(0);
    // Taken right after ReStart, as the seven seconds count from there; the checks at 6.9 and 7.1
    // s bracket the moment.
    const double start = engine.time().time();
    while (engine.time().time() < start + 6.9) Tick(1);
    EXPECT_EQ(Modules::distanEnemy, 1);
    while (engine.time().time() < start + 7.1) Tick(1);
    EXPECT_EQ(Modules::distanEnemy, 2);
}

TEST_F(HeroRun, CheckCeintBlockLooksAboveForTheCableRide) {
    struct Row {
        const char* name;
        const char* layer;  // the box above, "" for none
        std::string guide;
        bool before, after;
    };
    // No box above sets the flag and a ZQT-Barrier box clears it. A box on another layer leaves it
    // as it was, which takes two rows to show, one from false and one from true. During the lesson
    // the flag is left alone even with nothing above.
    const Row rows[] = {
        {"nothing above allows it", "", "NO", false, true},
        {"a bridge forbids it", "ZQT-Barrier", "NO", true, false},
        {"scenery changes nothing", "Default", "NO", false, false},
        {"scenery changes nothing either way", "Default", "NO", true, true},
        {"not during the lesson", "", "YES", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        StartRun();
        // An empty layer string means that no box is made. Otherwise the box hangs 20 above the
        // ground, straight over the hero's lane.
        if (*r.layer) MakeBox("Above", platform::Vec3(0, 20, 0), platform::Vec3(10, 1, 10), r.layer);
        Modules::gameGuide = r.guide;
        Modules::allowUseHoverbike = r.before;
        hero->CheckCeintBlock();
        EXPECT_EQ(Modules::allowUseHoverbike, r.after);
        // The values in Modules outlive the world, so each row ends by resetting both. The engine
        // is bound again after the reset and gameGuide put back to NO, ready for the next
        // StartRun.
        engine.ResetWorld();
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
    }
}

TEST_F(HeroRun, GroundQueriesMeasureFromTheRayOrigin) {
    MakeHero();
    Tick(1);
    hero->gameObject().SetPosition(platform::Vec3(0, 10, 0));  // ray origin at 10.5
    struct Row {
        float groundTop;
        bool near55, onAir;
    };
    // Distances from the origin at 10.5: a top at 9.5 is 1.0 away, 9.2 is 1.3, 5.0 is 5.5 and 4.9
    // is 5.6. So the limit given to CheckNearGround is inclusive, and CheckOnTheAir turns true
    // somewhere between 1.3 and 5.5. At 5.5 both answer true: neither is the opposite of the
    // other.
    const Row rows[] = {{9.5f, true, false}, {5.0f, true, true}, {4.9f, false, true}, {9.2f, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.groundTop);
        // The box is 1 high and placed by its centre, hence half a unit below the wanted top.
        platform::GameObject* ground = MakeBox("Ground", platform::Vec3(0, r.groundTop - 0.5f, 0),
                                               platform::Vec3(20, 1, 20), "ZQT-Terrain");
        EXPECT_EQ(hero->CheckNearGround(5.5f), r.near55);
        EXPECT_EQ(hero->CheckOnTheAir(), r.onAir);
        scene().Destroy(ground);
        // A frame passes after the ground is destroyed, so that the next row does not measure to
        // it. The hero may move in that frame and is put back at 10.
        Tick(1);
        hero->gameObject().SetPosition(platform::Vec3(0, 10, 0));
    }
    EXPECT_TRUE(hero->CheckNearGround(5.5f)) << "no ground at all counts as near";
    EXPECT_TRUE(hero->CheckOnTheAir());
}

TEST_F(HeroRun, WalkingOffAHighEdgeFallsAndLandsOnTheGroundBelow) {
    platform::GameObject* roof = MakeGround(3, 0, 8);
    MakeGround(3, -10);
    MakeHero();
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    Tick(3);
    ASSERT_TRUE(Standing());
    // Checked before the roof is moved, so that what follows is the loss of a ground the hero
    // stood on and not the drop of a run start.
    ASSERT_NE(hero->checkEnterExitCol, 0u);
    roof->SetPosition(platform::Vec3(100, 0, 0));  // the track carries the roof away
    Tick(2);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::fallNormal);
    ASSERT_TRUE(TickUntil([&] { return !hero->checkFalling; }, 200));
    EXPECT_NEAR(HeroPosition().y, -10, 0.05f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    // The status is back as soon as the fall ends; the clip is given one more frame.
    Tick(1);
    EXPECT_TRUE(hero->CheckAniRunBasic()) << "the run clip resumes on landing";
}

TEST_F(HeroRun, WalkingOffALowStepDropsWithoutTheFall) {
    platform::GameObject* step = MakeGround(3, 0, 8);
    // The ray starts half a unit above the hero's position, so this ground is 2 + 0.5 = 2.5 away,
    // within 5.5, and the status stays at run all the way down. In the test above the distance is
    // 10.5, hence the fall.
    MakeGround(3, -2);
    MakeHero();
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    Tick(3);
    step->SetPosition(platform::Vec3(100, 0, 0));
    Tick(2);
    EXPECT_FALSE(hero->checkFalling) << "ground within 5.5: no fall clip";
    ASSERT_TRUE(TickUntil([&] { return HeroPosition().y < -1.9f; }, 120));
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(HeroRun, BelowMinusFiftyTheRunEndsAndTheHerosSchedulesStop) {
    MakeHero();
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    // Asserted while the run is on, or the check after its end would also pass for a hero that
    // never scheduled anything.
    ASSERT_TRUE(hero->IsInvoking());
    ASSERT_TRUE(TickUntil([&] { return Modules::statusGame == StatusGame::over; }, 600));
    EXPECT_LT(HeroPosition().y, -50);
    EXPECT_FALSE(hero->IsInvoking()) << "no running-time count on the result pages";
}

TEST_F(HeroRun, BounceBackReturnsToThePreviousLaneAndLooksAround) {
    StartRun();
    hero->MoveRight(true);
    Tick(4);
    // Four frames into the move to lane 1. The bounce takes over from it: mesStartMove is cleared
    // as mesStartBack is set, and the target lane goes back to the one the hero came from.
    hero->HandleBackHero(1);
    EXPECT_TRUE(hero->mesStartBack);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->sightCheckBack, -1);
    EXPECT_FLOAT_EQ(hero->speedBack, 20);  // numSpeedAct x speedMoveBack x 1
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartBack; }, 30));
    // Compared exactly: the bounce has to finish on the lane centre itself, not just near it.
    EXPECT_EQ(HeroPosition().x, 0);
    EXPECT_TRUE(hero->mesAniRunNow == TypeAniRun::seeSideLeft ||
                hero->mesAniRunNow == TypeAniRun::seeSideRight);
    ASSERT_TRUE(TickUntil([&] { return hero->CheckAniRunBasic(); }, 60)) << "running again after the look";
}

TEST_F(HeroRun, ASwipeCancelsTheBounceBack) {
    StartRun();
    hero->MoveRight(true);
    Tick(4);
    hero->BackHero(1);
    hero->MoveLeft(true);
    EXPECT_FALSE(hero->mesStartBack);
    EXPECT_TRUE(hero->doneBackHero);
    // The swipe counts from lane 0, to which the bounce was already returning: 0 - 1 = -1. Counted
    // from lane 1 it would have given 0.
    EXPECT_EQ(hero->numberLaneNew, -1);
}

TEST_F(HeroRun, WallRideRefusesASwipeTowardsTheWallAndEndsOnOneAway) {
    StartRun();
    // The ride is set by hand: 1 is the left wall, 2 the right one and 0 no ride.
    hero->handleJumpSkisWall = 1;  // riding the left wall
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->handleJumpSkisWall, 1);
    hero->MoveRight(true);
    // One call does both: it ends the ride and starts the lane change, so the player need not
    // swipe twice.
    EXPECT_EQ(hero->handleJumpSkisWall, 0);
    EXPECT_EQ(hero->numberLaneNew, 1);
}

TEST_F(HeroRun, AWallRideEndsAtTheTopWithAShortBounceBack) {
    StartRun();
    hero->JumpHero(false);
    hero->handleJumpSkisWall = 2;  // riding the right wall, pushed off the lane centre
    // An x of 3 lies between the lanes, so the bounce has a way to go when the ride ends.
    hero->gameObject().SetPosition(platform::Vec3(3, 0.1f, 0));
    ASSERT_TRUE(TickUntil([&] { return hero->mesStartBack; }, 120));
    EXPECT_EQ(hero->handleJumpSkisWall, 0);
    // That is 6, against 20 for the full bounce.
    EXPECT_FLOAT_EQ(hero->speedBack, 2 * 10 * 0.3f);
    EXPECT_TRUE(hero->stopMoveLeftRight);
}

TEST_F(HeroRun, MenuCopiesHaveNoBodyAndDoNothing) {
    MakeGround();
    MakeHero();
    Tick(1);
    hero->SetupShowMenu(1);
    // Gives the removal of the body a frame to take effect before it is looked up.
    Tick(1);
    EXPECT_EQ(hero->gameObject().GetComponent<platform::RigidBody>(), nullptr);
    Modules::statusGame = StatusGame::play;
    // At height 5 over real ground each thing that must not happen would show: ReStart(0) would
    // put the hero at 0, and gravity would pull it down during the 30 frames.
    hero->gameObject().SetPosition(platform::Vec3(0, 5, 0));
    hero->ReStart(0);
    EXPECT_FALSE(hero->IsInvoking());
    Tick(30);
    EXPECT_EQ(HeroPosition(), platform::Vec3(0, 5, 0));
}

}  // namespace
}  // namespace zentharo::test
