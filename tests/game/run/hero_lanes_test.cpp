// Lane changes: the targets a run of swipes reaches on 3, 4 and 5 lanes (the guard lets the hero
// step one lane past the edge, into the side wall), refusals at the edge in flights, the move
// ending exactly on the lane centre, a second swipe during a move starting from its target, and a
// stumble's slow-down ending with the move.
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "game/world/Crossroads.h"

namespace zentharo::test {
namespace {

struct LaneRow {
    int lanes;
    bool left;
    // A repeated last value stands for a refused swipe. Four lanes are lopsided, from -1 to 2, so
    // the hero gets to -2 on the left but to 3 on the right.
    std::vector<int> targets;  // numberLaneNew after each swipe, the move finished each time
};

// Becomes part of the test's name, for example Lanes4_Right, so it must be unique per row and use
// only letters, digits and underscores.
std::string LaneRowName(const LaneRow& row) {
    return "Lanes" + std::to_string(row.lanes) + (row.left ? "_Left" : "_Right");
}
void PrintTo(const LaneRow& row, std::ostream* os) {
    *os << LaneRowName(row);
}

class HeroLanes : public HeroTest, public ::testing::WithParamInterface<LaneRow> {};

TEST_P(HeroLanes, SwipesReachOneLanePastTheEdgeAndNoFurther) {
    const LaneRow& row = GetParam();
    StartRun(row.lanes);
    for (size_t i = 0; i < row.targets.size(); ++i) {
        if (row.left)
            hero->MoveLeft(true);
        else
            hero->MoveRight(true);
        // The target is set by the swipe itself and is checked before any tick; the position is
        // checked only once the move has ended, for example 5 x 3 = 15 for lane 3.
        EXPECT_EQ(hero->numberLaneNew, row.targets[i]) << "swipe " << i + 1;
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60)) << "swipe " << i + 1;
        EXPECT_FLOAT_EQ(HeroPosition().x, 5.0f * static_cast<float>(row.targets[i])) << "swipe " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, HeroLanes,
                         ::testing::Values(LaneRow{3, true, {-1, -2, -2}}, LaneRow{3, false, {1, 2, 2}},
                                           LaneRow{4, true, {-1, -2, -2}}, LaneRow{4, false, {1, 2, 3, 3}},
                                           LaneRow{5, true, {-1, -2, -3, -3}},
                                           LaneRow{5, false, {1, 2, 3, 3}}),
                         [](const ::testing::TestParamInfo<LaneRow>& p) { return LaneRowName(p.param); });

class HeroLaneChange : public HeroTest {};

TEST_F(HeroLaneChange, EndsExactlyOnTheLaneCentreWhateverTheFrameTime) {
    // At 25 u/s a frame of 1/60 s covers 5 units in 12 whole steps, but 1/47 s needs about 9.4 and
    // 1/23 s 4.6, so the last step must be cut short. The exact EXPECT_EQ on x would show any
    // overshoot.
    for (double dt : {1.0 / 60.0, 1.0 / 47.0, 1.0 / 23.0}) {
        SCOPED_TRACE(dt);
        StartRun();
        hero->MoveLeft(true);
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60, dt));
        EXPECT_EQ(HeroPosition().x, -5.0f);
        EXPECT_EQ(HeroPosition().z, 0.0f);
        // The old lane and oldPointBefore must both have moved on to the reached lane, or the next
        // change would start from a stale place.
        EXPECT_EQ(hero->numberLaneOld, -1);
        EXPECT_EQ(hero->oldPointBefore.x, -5.0f);
        EXPECT_TRUE(hero->doneMoveLeftRight);
        engine.ResetWorld();
    }
}

TEST_F(HeroLaneChange, TakesAFifthOfASecondWithThePlayedValues) {
    StartRun();
    hero->MoveRight(true);
    int frames = 0;
    // The limit of 100 frames keeps a move that never ends from hanging the test.
    while (hero->mesStartMove && frames < 100) {
        Tick(1);
        ++frames;
    }
    // 25 u/s over 5 u: 12 frames at 60 Hz.
    EXPECT_EQ(frames, 12);
}

TEST_F(HeroLaneChange, SecondSwipeDuringAMoveStartsFromItsTarget) {
    StartRun(3);
    hero->MoveLeft(true);
    // Three frames bring the hero only 3 x 25 / 60 = 1.25 units to the left, so he is still nearer
    // to lane 0 when the second swipe takes -1 as its start.
    Tick(3);
    ASSERT_TRUE(hero->mesStartMove);
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->numberLaneNew, -2);
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_EQ(HeroPosition().x, -10.0f);
}

TEST_F(HeroLaneChange, EdgeSwipeRefusedInAFlightButNotFromTheMiddle) {
    StartRun(3);
    hero->MoveLeft(true);
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    // On foot this swipe would be accepted and lead to -2, as the table of targets shows; the
    // flight flag alone makes the difference.
    Modules::useRocket = true;
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, -1) << "at the edge in a flight";
    hero->MoveRight(true);
    EXPECT_EQ(hero->numberLaneNew, 0) << "away from the edge";
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, -1) << "from the middle lane";
}

TEST_F(HeroLaneChange, IgnoredOutsidePlayDuringACrossroadsTurnAndWhenLocked) {
    StartRun();
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"menu", [] { Modules::statusGame = StatusGame::menu; }},
        {"crossroads", [] { Modules::runCrossroads = true; }},
        {"locked", [] { Modules::lockControll = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a state that accepts swipes, so only the condition set by c.set()
        // can refuse them.
        Modules::statusGame = StatusGame::play;
        Modules::runCrossroads = Modules::lockControll = false;
        c.set();
        hero->MoveRight(true);
        hero->MoveLeft(true);
        EXPECT_EQ(hero->numberLaneNew, 0);
        // A right and a left swipe that were both accepted would bring numberLaneNew back to 0;
        // the running move would still give them away.
        EXPECT_FALSE(hero->mesStartMove);
    }
}

TEST_F(HeroLaneChange, ASwipeTowardsACrossroadsTurnsTheWorldInstead) {
    StartRun();
    platform::GameObject* chunk = scene().CreateObject("Crossroads chunk");
    chunk->SetPosition(platform::Vec3(0, 0, 12));
    platform::GameObject* pivot = scene().CreateObject("Pivot", chunk);
    chunk->AddComponent<TerrainInformation>()->objectRotate = pivot;
    // The box spans x from -20 to -8, so it lies only to the left of the hero. As a trigger it can
    // be found without blocking him, and its Crossroads leads to the chunk, whose
    // TerrainInformation names the pivot.
    platform::GameObject* side =
        MakeBox("Side", platform::Vec3(-14, 1.5f, 0), platform::Vec3(12, 3, 30), "Default");
    side->GetComponent<platform::BoxCollider>()->isTrigger = true;
    side->AddComponent<Crossroads>()->terrainCrossroads = chunk;

    hero->MoveRight(true);
    EXPECT_FALSE(Modules::runCrossroads) << "nothing to the right";
    // With nothing on that side the swipe was a plain lane change; it must finish so that the
    // swipe to the left starts from lane 1.
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    hero->MoveLeft(true);
    EXPECT_TRUE(Modules::runCrossroads);
    EXPECT_TRUE(Modules::moveCrossroads);
    EXPECT_TRUE(Modules::leftCrossroads);
    EXPECT_EQ(Modules::terrainCrossroads.Get(), chunk);
    EXPECT_EQ(Modules::rotateCrossroads.Get(), pivot);
    // Matches the chunk's z of 12 with the hero at z = 0.
    EXPECT_FLOAT_EQ(Modules::detalTerrain, 12);
    EXPECT_EQ(hero->numberLaneNew, 1) << "no lane change";
    hero->MoveLeft(true);
    EXPECT_EQ(hero->numberLaneNew, 1) << "swipes wait while the turn runs";
}

TEST_F(HeroLaneChange, LaneFollowItemSnapsToTheItemsLane) {
    StartRun(5);
    struct Row {
        float x;
        int lane;
    };
    // The lane changes between 1.4 and 1.6 from the centre, not halfway between two lanes at 2.5.
    // The result stays within -1 to 1 even on five lanes: x = 10, the centre of lane 2, still
    // gives lane 1.
    for (Row r : {Row{-7.4f, -1}, Row{-1.6f, -1}, Row{-1.4f, 0}, Row{1.2f, 0}, Row{1.6f, 1}, Row{10, 1}}) {
        SCOPED_TRACE(r.x);
        hero->SetLaneFollowItem(r.x);
        // Both lane numbers and the position are right without a tick, so the hero is placed at
        // once and no lane change is started.
        EXPECT_EQ(hero->numberLaneOld, r.lane);
        EXPECT_EQ(hero->numberLaneNew, r.lane);
        EXPECT_FLOAT_EQ(HeroPosition().x, 5.0f * static_cast<float>(r.lane));
        EXPECT_FLOAT_EQ(hero->oldPointBefore.x, 5.0f * static_cast<float>(r.lane));
    }
}

TEST_F(HeroLaneChange, ASlowDownEndsWithTheLaneChangeButABoostStays) {
    StartRun();
    hero->MoveLeft(true);
    // Set after the swipe, like a stumble in the middle of a move: 0 has to last through the 5
    // frames checked, then the end of the move puts back the normal 1.
    Modules::speedAddMoreUse = 0;
    Tick(5);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0) << "no distance while the lane change runs";
    ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove; }, 60));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    Modules::speedAddMoreUse = 2;  // a flight's boost is not a slow-down
    // Called directly, with no move running, to show that it raises only a slow-down and leaves a
    // value above 1 alone.
    hero->RemoveSpeedSlow();
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2);
}

}  // namespace
}  // namespace zentharo::test
