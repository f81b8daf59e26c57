// Coins in the air during flights: lines of coins 5 apart at flight height, alternating between the
// centre lane and a side lane with a half-way coin at each change, power-ups beside the middle of a
// line on trampoline jumps, and the pools cleared once the flight is over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/world/ItemInformation.h"
#include "game/world/pickups/HighItemsController.h"
#include "game/world/pickups/PickupPools.h"
#include "support/TrackFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

class AirCoins : public TrackTest {
  protected:
    AirCoins() {
        holder = BuildPickupPools(scene());
        high = HighItemsController::Instance();
        Modules::statusGame = StatusGame::play;
        wasLive.assign(high->listCoins.size(), false);
    }
    // One fixed step per frame; the world moves one unit towards the hero each frame, as the track
    // carries the coins it holds. Returns the coins placed in that frame.
    std::vector<Vec3> Step() {
        holder->SetPosition(holder->position() - Vec3(0, 0, 1));
        Tick(1, 0.02);
        std::vector<Vec3> placed;
        for (size_t i = 0; i < high->listCoins.size(); ++i) {
            const bool live = AirObjectLive(high->listCoins[i].Get());
            if (live && !wasLive[i]) placed.push_back(high->listCoins[i]->position());
            wasLive[i] = live;
        }
        return placed;
    }
    std::vector<Vec3> Fly(int frames) {
        std::vector<Vec3> all;
        for (int i = 0; i < frames; ++i)
            for (const Vec3& p : Step()) all.push_back(p);
        return all;
    }
    int LiveItems() {
        int n = 0;
        for (const auto& ref : high->listItems) n += AirObjectLive(ref.Get());
        return n;
    }
    GameObject* holder = nullptr;
    HighItemsController* high = nullptr;
    std::vector<bool> wasLive;
};

TEST_F(AirCoins, NothingIsLaidOnFoot) {
    Fly(50);
    EXPECT_TRUE(Fly(50).empty());
    EXPECT_TRUE(high->lockAllItem);
}

TEST_F(AirCoins, LinesAlternateBetweenTheCentreAndASideLaneWithAHalfWayCoinAtEachChange) {
    Modules::useRocket = true;
    const std::vector<Vec3> coins = Fly(700);
    ASSERT_GT(coins.size(), 100u);
    for (const Vec3& c : coins) {
        EXPECT_FLOAT_EQ(c.y, kAirItemHeight);
        EXPECT_NEAR(c.z, 50, 1e-3f) << "every coin is laid at the far end";
    }
    // Runs of equal x: the first line is 15 to 29 coins on the centre lane.
    struct Run {
        float x;
        int count;
    };
    std::vector<Run> runs;
    for (const Vec3& c : coins) {
        if (runs.empty() || runs.back().x != c.x) runs.push_back({c.x, 0});
        runs.back().count += 1;
    }
    ASSERT_GT(runs.size(), 5u);
    EXPECT_EQ(runs[0].x, 0);
    EXPECT_GE(runs[0].count, 15);
    EXPECT_LE(runs[0].count, 29);
    for (size_t i = 0; i + 2 < runs.size(); i += 2) {
        // A line, one half-way coin, then the next line, on the far side of it.
        const Run& line = runs[i];
        const Run& half = runs[i + 1];
        const Run& next = runs[i + 2];
        EXPECT_EQ(half.count, 1) << "run " << i;
        EXPECT_EQ(std::abs(half.x), 2.5f) << "run " << i;
        EXPECT_TRUE(line.x == 0 || next.x == 0)
            << "a side lane always returns to the centre (run " << i << ")";
        EXPECT_EQ(line.x + next.x, 2 * half.x)
            << "the half-way coin sits between the lanes (run " << i << ")";
    }
}

TEST_F(AirCoins, ThePoolsAreClearedOnceWhenTheFlightEnds) {
    Modules::useRocket = true;
    Fly(100);
    EXPECT_FALSE(high->lockAllItem);
    Modules::useRocket = false;
    Step();
    EXPECT_TRUE(high->lockAllItem);
    for (const auto& ref : high->listCoins) {
        EXPECT_FALSE(ref->activeSelf());
        EXPECT_EQ(ref->parent(), holder);
    }
}

TEST_F(AirCoins, ATrampolineJumpLaysTwoPowerUpsBesideTheMiddleOfTheLine) {
    Modules::useJumper = true;
    for (int i = 0; i < 300 && high->runCoinLane < 8; ++i) Step();
    ASSERT_EQ(high->runCoinLane, 8) << "the middle of a line of 15";
    ASSERT_EQ(high->indexLane, 0);
    std::vector<float> xs;
    for (const auto& ref : high->listItems)
        if (AirObjectLive(ref.Get())) {
            xs.push_back(ref->position().x);
            EXPECT_FLOAT_EQ(ref->position().y, kAirItemHeight);
            EXPECT_TRUE(ref->GetComponent<ItemInformation>()->startNow);
        }
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[0] + xs[1], 0);
    EXPECT_EQ(std::abs(xs[0]), 5);
}

TEST_F(AirCoins, TwoPowerUpsNeedTwoFreeCandidates) {
    Modules::useJumper = true;
    // All but one air power-up are in use.
    for (size_t i = 1; i < high->listItems.size(); ++i) high->listItems[i]->SetActive(true);
    for (int i = 0; i < 300 && high->runCoinLane < 8; ++i) Step();
    ASSERT_EQ(high->runCoinLane, 8);
    EXPECT_FALSE(AirObjectLive(high->listItems[0].Get()));
}

}  // namespace
}  // namespace zentharo::test
