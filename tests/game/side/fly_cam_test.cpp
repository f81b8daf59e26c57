// The drone on a small real engine: its lane draw and the ray that keeps it over the track, the
// catch through the run's call and its pay, the lesson's drone that never leaves, the drone that
// comes back and carries the hero up, and the spawner that sends no second drone.
#include <set>

#include "game/side/SideFixture.h"
#include "platform/physics/Collider.h"

namespace zentharo::test {
namespace {

// The drones, traps, sea traps and bag runners must all have been built before the run starts,
// because the other tests index into these lists without checking them.
TEST_F(SideTest, TheSideEventsBuildFromTheirContent) {
    StartSideRun();
    // The streamed message is evaluated only when the check fails, so errors.front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(CallFlyCam::Instance(), nullptr);
    EXPECT_EQ(Modules::listFlyCam.size(), 3u);
    EXPECT_FALSE(Modules::listTrap.empty());
    EXPECT_FALSE(Modules::listSeaTrap.empty());
    int comeBack = 0;
    for (size_t i = 0; i < Modules::listFlyCam.size(); ++i) comeBack += Drone(i).catchPlayer ? 1 : 0;
    EXPECT_EQ(comeBack, 1);
    // ASSERT rather than EXPECT, since the next line dereferences the instance and a null would
    // crash the whole test run.
    ASSERT_NE(BagController::Instance(), nullptr);
    EXPECT_GE(BagController::Instance()->listHeroGiveBag.size(), 2u);
    EXPECT_TRUE(hero->boneFlyCam && hero->bagModelGive && hero->bagModelCarry);
}

TEST_F(SideTest, TheLaneIsDrawnAroundTheHerosLane) {
    StartSideRun(5);
    FlyCamController& drone = Drone(0);
    drone.gameObject().SetActive(true);
    drone.gameObject().SetPosition(platform::Vec3(0, 8, 20));
    // Collects 300 draws into a set, so comparing it for equality checks two things at once: no
    // lane outside the choice is drawn, and no lane of the choice is left out.
    auto draws = [&] {
        std::set<int> lanes;
        for (int i = 0; i < 300; ++i) lanes.insert(drone.RandomLane());
        return lanes;
    };
    // Lanes are 5 units apart, so x = -10 is lane -2. There is no lane further left, which leaves
    // only -2 and -1 to draw from.
    hero->gameObject().SetPosition(platform::Vec3(-10, 0, 0));
    EXPECT_EQ(draws(), (std::set<int>{-2, -1}));
    hero->gameObject().SetPosition(platform::Vec3(0, 0, 0));
    EXPECT_EQ(draws(), (std::set<int>{-1, 0, 1}));
}

TEST_F(SideTest, WithoutTrackUnderTheChosenLaneTheDroneKeepsTheHerosLane) {
    HeroController& h = StartSideRun(5);
    // Only a strip under the hero's lane: every other lane's ray finds nothing.
    for (platform::GameObject* root : scene().roots())
        if (root->name() == "Chunk") root->SetActive(false);
    MakeGround(3, 0, 4, 5);
    // x = 5 is lane 1, the one lane that still has ground below it.
    h.gameObject().SetPosition(platform::Vec3(5, 0, 0));
    FlyCamController& drone = Drone(0);
    drone.gameObject().SetActive(true);
    drone.gameObject().SetPosition(platform::Vec3(0, 8, 20));
    // A draw that ignored the ray would almost surely pick a neighbouring lane within a hundred
    // tries. ASSERT stops at the first wrong one.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(drone.RandomLane(), 1);
}

TEST_F(SideTest, ACatchPaysTwoHundredOnceAndReportsItsTask) {
    HeroController& h = StartSideRun();
    ASSERT_TRUE(Spawner().CallFlyNow());
    platform::GameObject* drone = Modules::flyCamNow.Get();
    ASSERT_NE(drone, nullptr);
    auto* c = drone->GetComponent<FlyCamController>();
    // Low over the hero's lane, 2 ahead: the jump's test catches it.
    c->laneNow = h.numberLaneNew;
    // Lane, state and position are written directly, so the catch is tested without flying the
    // drone through its real approach.
    c->stateFlyCam = StateFlyCam::moveSlow;
    Modules::flyCamGoOut = true;
    drone->SetPosition(platform::Vec3(0, 5, 2));
    // The hero's check returns 1 for a catch and 2 for a miss: 2 units ahead is caught, 4 units
    // ahead is too far.
    EXPECT_EQ(h.CheckCatchFlyCam(), 1);
    drone->SetPosition(platform::Vec3(0, 5, 4));
    EXPECT_EQ(h.CheckCatchFlyCam(), 2);

    // The drone goes back into reach first. From 4 ahead the check would give 2, and the flag
    // below would stay false.
    drone->SetPosition(platform::Vec3(0, 5, 2));
    // The test stands in for the jump here: it stores the result of the check in the flag that
    // CatchFlyCam clears again.
    Modules::flyCamCatch = h.CheckCatchFlyCam() == 1;
    Modules::coinPlayer = 10;
    h.CatchFlyCam();
    // The second call must change nothing. The 10 coins become 210, where a second payment would
    // make them 410, and task 88 is reported a single time.
    h.CatchFlyCam();
    EXPECT_EQ(Modules::coinPlayer, 210);
    EXPECT_FALSE(drone->activeSelf());
    EXPECT_FALSE(Modules::flyCamCatch);
    int reported = 0;
    for (const auto& [task, amount] : tasks.reports) reported += task == 88 ? 1 : 0;
    EXPECT_EQ(reported, 1);
}

TEST_F(SideTest, TheLessonsDroneNeverLeaves) {
    StartSideRun();
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    ASSERT_TRUE(Spawner().StartFlyCamNow());
    platform::GameObject* drone = Modules::flyCamNow.Get();
    auto* c = drone->GetComponent<FlyCamController>();
    // With budgets of one lane change and one low pass, the drone uses them up early, and the rest
    // of the time shows that the lesson still holds it.
    c->timeMoveLane = c->timeMoveSlow = 1;
    bool left = false;
    // Up to 7200 frames, two minutes at 60 frames a second, ending early as soon as the drone is
    // hidden or starts to go out.
    for (int frame = 0; frame < 120 * 60 && !left; ++frame) {
        Tick(1);
        left = !drone->activeSelf() || c->stateFlyCam == StateFlyCam::goOut;
    }
    EXPECT_FALSE(left);
    // A drone that merely hung still would also never leave, so the moves made must exceed the
    // budget sum of 2.
    EXPECT_GT(c->countMoveLane + c->countMoveSlow, c->timeMoveLane + c->timeMoveSlow)
        << "it keeps changing lanes and making low passes past its budgets";
}

TEST_F(SideTest, ADroneThatComesBackCarriesTheHeroUpAndDropsItAfterTheRideTime) {
    HeroController& h = StartSideRun();
    ASSERT_TRUE(Spawner().CallFlyNow());
    auto* c = Modules::flyCamNow->GetComponent<FlyCamController>();
    // Only one of the three drones has this flag from the content, so it is set on whichever one
    // the spawner sent.
    c->catchPlayer = true;
    // No budget left: at its first stop it leaves, turns round and comes for the hero.
    c->timeMoveLane = c->timeMoveSlow = 0;
    ASSERT_TRUE(TickUntil([&] { return Modules::statusGame == StatusGame::flyScene; }, 60 * 60));
    EXPECT_TRUE(Modules::useTemple);
    EXPECT_TRUE(c->gameObject().IsChildOf(&h.gameObject())) << "the drone holds the hero";
    int toppedOut = 0;
    bool wasTop = false;
    float topSeconds = 0;
    ASSERT_TRUE(TickUntil(
        [&] {
            // Counts the frames where isFlyCam turns from false to true. wasTop is updated after
            // this test, so one stay at the top counts once and a second climb would give 2.
            if (h.isFlyCam && !wasTop) ++toppedOut;
            if (h.isFlyCam) topSeconds += 1.0f / 60;
            wasTop = h.isFlyCam;
            // The ride is over when the hero is falling and the drone's hold is gone. The run time
            // above zero rules out a fall from before the ride.
            return h.checkFalling && !h.mesFlyCam && h.runTimeFlyCam > 0;
        },
        20 * 60));
    EXPECT_EQ(toppedOut, 1) << "the temple road starts once";
    EXPECT_NEAR(HeroPosition().y, h.flyHeight, 0.5f);
    // The time is summed in steps of 1/60 s, so the tolerance of 0.05 s allows about three frames.
    EXPECT_NEAR(topSeconds, h.timeFlyCam, 0.05f);
    EXPECT_EQ(HeroPosition().x, 0);
    ASSERT_TRUE(TickUntil([] { return Modules::statusGame == StatusGame::play; }, 10 * 60))
        << "it drops, lands and runs on";
    EXPECT_NEAR(HeroPosition().y, 0, 0.05f);
}

TEST_F(SideTest, WithEveryDroneFlyingNoNewOneIsSent) {
    StartSideRun();
    for (const platform::ObjectRef& d : Spawner().listFlyCam) d->SetActive(true);
    // Cleared first, so that a null after the call proves that the spawner chose no drone.
    Modules::flyCamNow = {};
    EXPECT_FALSE(Spawner().CallFlyNow());
    EXPECT_EQ(Modules::flyCamNow.Get(), nullptr);
    // The drones already in the air must not be told to start again either.
    for (size_t i = 0; i < Spawner().listFlyCam.size(); ++i) EXPECT_FALSE(Drone(i).mesStart);
}

TEST_F(SideTest, ADroneDropsItsTrapsOnTheTrackUntilThePoolIsEmpty) {
    StartSideRun();
    ASSERT_TRUE(Spawner().CallFlyNow());
    auto* c = Modules::flyCamNow->GetComponent<FlyCamController>();
    c->percentDropTrap = 100;
    // Two calls more than there are traps, so the last ones meet an empty pool and must pass
    // without harm.
    for (size_t i = 0; i < Modules::listTrap.size() + 2; ++i) c->HandleDropTrap();
    for (const platform::ObjectRef& t : Modules::listTrap) EXPECT_TRUE(t->activeSelf());
    for (const platform::ObjectRef& t : Modules::listSeaTrap)
        EXPECT_FALSE(t->activeSelf()) << "no water below";
    Modules::useTakeBag = true;
    // The reset has to take back every dropped trap, or the next drone would find the pool still
    // empty.
    Spawner().ResetFlyCam();
    for (const platform::ObjectRef& t : Modules::listTrap) EXPECT_FALSE(t->activeSelf());
}

}  // namespace
}  // namespace zentharo::test
