// The roll (its halved box, restored when the roll clip ends, also when the clip is missing) and
// the buffered input: a refused jump or roll with the flag set is replayed when the hero lands,
// when the roll ends or when a lane change ends.
#include "HeroFixture.h"

namespace zentharo::test {
namespace {

class HeroRoll : public HeroTest {
  protected:
    // Looks the collider up on each call, so a test has to have made its hero first.
    platform::GameObject& Box() { return *hero->myCollider.Get(); }
};

TEST_F(HeroRoll, HalvesTheBoxForTheLengthOfTheRollClipThenRestoresIt) {
    StartRun();
    ASSERT_FLOAT_EQ(Box().localScale().y, 3);
    ASSERT_FLOAT_EQ(Box().localPosition().y, 1.5f);
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isDown);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);
    // The centre is halved along with the height so that the box keeps its foot on the ground: for
    // a unit box, 1.5 - 3 / 2 = 0 before the roll and 0.75 - 1.5 / 2 = 0 during it.
    EXPECT_FLOAT_EQ(Box().localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(Box().localPosition().y, 0.75f);
    EXPECT_FLOAT_EQ(Box().localScale().x, 1.6f) << "only the height changes";

    // The roll clip is 2.1 s long at speed 1 and plays at numSpeedAni 3: 0.7 s.
    Tick(40);
    EXPECT_TRUE(hero->isDown) << "still rolling at 0.67 s";
    // At 60 frames a second the 0.7 s roll ends on frame 42; checking at 40 and at 44 leaves two
    // frames of slack on either side.
    Tick(4);
    EXPECT_FALSE(hero->isDown) << "done by 0.73 s";
    EXPECT_FLOAT_EQ(Box().localScale().y, 3);
    EXPECT_FLOAT_EQ(Box().localPosition().y, 1.5f);
    EXPECT_TRUE(hero->CheckAniRunBasic()) << "the run clip is back";
    EXPECT_TRUE(Standing());
}

TEST_F(HeroRoll, AMissingRollClipEndsTheRollAtOnce) {
    MakeGround();
    MakeHero();
    // Emptied before the first frame and before ReStart, which is why the steps of a run start are
    // spelled out here.
    hero->aniDownNormal.clear();
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    Tick(2);
    hero->MoveDown(true);
    // The roll does begin without a clip: MoveDown sets isDown at once, and the end comes within
    // the next two frames, restoring the box as a normal end does.
    ASSERT_TRUE(hero->isDown);
    Tick(2);
    EXPECT_FALSE(hero->isDown);
    EXPECT_FLOAT_EQ(Box().localScale().y, 3);
}

TEST_F(HeroRoll, AClipMissingFromTheClipTableCountsAsEndedToo) {
    MakeGround();
    MakeHero();
    // Unlike the empty list above, there is a name to play here but no clip behind it. A hero
    // waiting for that clip to finish would stay in the roll.
    hero->aniDownNormal = {"NoSuchClip"};
    Tick(1);
    Modules::statusGame = StatusGame::play;
    hero->ReStart(0);
    Tick(2);
    hero->MoveDown(true);
    Tick(2);
    EXPECT_FALSE(hero->isDown);
}

TEST_F(HeroRoll, RefusedWhileRollingOrFlyingAndBufferedOnlyWithTheFlag) {
    StartRun();
    hero->MoveDown(true);
    // Cleared so that the checks below see only what the two refused calls write: nothing without
    // the flag, 4 with it. A buffered jump is stored as 3.
    hero->addMoreMove = 0;
    hero->MoveDown(false);
    EXPECT_EQ(hero->addMoreMove, 0);
    hero->MoveDown(true);
    EXPECT_EQ(hero->addMoreMove, 4);
}

TEST_F(HeroRoll, OnABoatTheRollIsASpeedBurstForTenSeconds) {
    StartRun();
    Modules::useBoat = true;
    hero->MoveDown(true);
    EXPECT_FLOAT_EQ(Modules::speedBoatUp, 0.18f);
    EXPECT_EQ(Modules::showDownBoat, 1);
    EXPECT_EQ(engine.store().GetInt("ShowDownBoat", 0), 1) << "the hint is kept as shown";
    const double first = engine.time().time();
    while (engine.time().time() < first + 6) Tick(1);
    // The first roll has to be over before the next MoveDown, which would otherwise be refused and
    // buffered instead of starting a new burst.
    ASSERT_TRUE(TickUntil([&] { return !hero->isDown; }, 120));
    hero->MoveDown(true);  // a new burst restarts the ten seconds
    const double second = engine.time().time();
    while (engine.time().time() < first + 10.5) Tick(1);
    // The second burst began at least 6 s after the first, so at 10.5 s the first one's ten
    // seconds are over while the second still has over 5 s to go. An end scheduled by the first
    // burst and not replaced would have cleared the speed by now.
    EXPECT_FLOAT_EQ(Modules::speedBoatUp, 0.18f);
    while (engine.time().time() < second + 10.1) Tick(1);
    EXPECT_FLOAT_EQ(Modules::speedBoatUp, 0);
}

class HeroBuffer : public HeroTest {};

TEST_F(HeroBuffer, JumpBufferedWhileRisingIsReplayedOnLanding) {
    StartRun();
    hero->MoveUp(true);
    Tick(5);
    hero->MoveUp(true);
    ASSERT_EQ(hero->addMoreMove, 3);
    // The loop below takes mesStartJump as the sign of the second jump, so it starts only once the
    // first has turned into a fall.
    ASSERT_TRUE(TickUntil([&] { return hero->checkFalling; }, 120));
    // Falling: the next frame the hero touches the ground jumps again at once.
    bool jumpedAgain = false;
    // Bounded at 120 frames, two seconds, so that a lost replay fails the test instead of hanging
    // it.
    for (int i = 0; i < 120 && !jumpedAgain; ++i) {
        Tick(1);
        jumpedAgain = hero->mesStartJump;
    }
    EXPECT_TRUE(jumpedAgain);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_LT(HeroPosition().y, 0.5f) << "the second jump starts from the ground";
}

TEST_F(HeroBuffer, RollBufferedWhileRollingIsReplayedWhenTheRollEnds) {
    StartRun();
    hero->MoveDown(true);
    Tick(10);
    hero->MoveDown(true);
    ASSERT_EQ(hero->addMoreMove, 4);
    // Frame 60, 1.0 s after the first roll began: that one ended at 0.7 s and its replay lasts
    // until about 1.4 s. The 40 frames further down reach 1.67 s, past the end of both, and the
    // cleared buffer means no third roll follows.
    Tick(50);  // past the end of the first roll (0.7 s)
    EXPECT_TRUE(hero->isDown) << "the second roll runs";
    EXPECT_EQ(hero->addMoreMove, 0);
    Tick(40);
    EXPECT_FALSE(hero->isDown);
}

TEST_F(HeroBuffer, RollBufferedInAFlightIsReplayedAfterLanding) {
    StartRun();
    Modules::useRocket = true;
    hero->JumpHero(false);
    Tick(10);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->isDown) << "no roll in a flight";
    ASSERT_EQ(hero->addMoreMove, 4);
    bool rolledOnGround = false;
    for (int i = 0; i < 600 && !rolledOnGround; ++i) {
        Tick(1);
        // Both conditions are needed: a roll started while still high up would set isDown too, but
        // would not be a replay after landing.
        rolledOnGround = hero->isDown && HeroPosition().y < 0.5f;
    }
    EXPECT_TRUE(rolledOnGround);
}

TEST_F(HeroBuffer, JumpBufferedInTheAirOutlivesALaneChangeEndingInTheAir) {
    StartRun();
    hero->MoveUp(true);
    Tick(2);
    hero->MoveLeft(true);
    hero->MoveUp(true);
    ASSERT_EQ(hero->addMoreMove, 3);
    // The end of a lane change tries the buffered move as well. The hero is still in the air, so
    // the jump is refused once more, and the 3 has to survive that attempt for the landing to find
    // it.
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_GT(HeroPosition().y, 1) << "the lane change ended in the air";
    EXPECT_EQ(hero->addMoreMove, 3) << "its replay was refused and kept";
    bool jumpedAgain = false;
    ASSERT_TRUE(TickUntil([&] { return hero->checkFalling; }, 120));
    for (int i = 0; i < 120 && !jumpedAgain; ++i) {
        Tick(1);
        jumpedAgain = hero->mesStartJump;
    }
    EXPECT_TRUE(jumpedAgain);
    // One lane to the left of lane 0 is x = -5: the replayed jump neither undoes the lane change
    // nor drifts off its lane.
    EXPECT_FLOAT_EQ(HeroPosition().x, -5);
}

}  // namespace
}  // namespace zentharo::test
