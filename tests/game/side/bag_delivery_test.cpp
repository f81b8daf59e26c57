// The bag delivery on a small real engine: the phases and their lengths at two speeds, the set back
// of a ride during the hand-over, the drop-off laid on the chunk the probe finds (or none), the
// runners that bring the bag, and the reward's rounding.
#include "game/flow/ModulesFlow.h"
#include "game/side/SideFixture.h"
#include "platform/ui/Picture.h"

namespace zentharo::test {
namespace {

// Seconds of Step(0.05) until the delivery leaves state `from`.
float SecondsIn(BagController& bag, StateBag from, float limit = 400) {
    float t = 0;
    // Only the delivery is stepped, not the whole engine. A state other than `from` returns 0 at
    // once, and the limit ends the loop if the state never changes.
    while (bag.stateBag == from && t < limit) {
        bag.Step(0.05f);
        t += 0.05f;
    }
    return t;
}

struct SpeedCase {
    const char* name;
    float speed;
};

class BagPhases : public SideTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(BagPhases, TheWholeCycleTakesItsPhaseTimesOverTheSpeed) {
    // Each phase is measured from the state the one before it ended in, so the order of these
    // checks is the order of the cycle.
    StartSideRun();
    BagController& bag = *BagController::Instance();
    const float s = GetParam().speed;
    Modules::speedGameNow = s;
    bag.SetCooldown(60, 40);
    ASSERT_EQ(bag.stateBag, StateBag::cooldown);
    // The tolerance of 0.06 is one step of 0.05 plus a little for rounding. At speed 2 the phases
    // shrink to 30, 7.5, 20 and 5 seconds.
    EXPECT_NEAR(SecondsIn(bag, StateBag::cooldown), 60 / s, 0.06f);
    ASSERT_EQ(bag.stateBag, StateBag::takeBag);
    EXPECT_NEAR(SecondsIn(bag, StateBag::takeBag), 15 / s, 0.06f);
    ASSERT_EQ(bag.stateBag, StateBag::runPlay);
    // useTakeBag is false while the bag is carried and true again in the drop-off phase, so it
    // doesn't tell whether the hero has a bag.
    EXPECT_FALSE(Modules::useTakeBag);
    EXPECT_NEAR(SecondsIn(bag, StateBag::runPlay), 40 / s, 0.06f);
    ASSERT_EQ(bag.stateBag, StateBag::endBag);
    EXPECT_TRUE(Modules::useTakeBag) << "the drop-off phase runs";
    EXPECT_NEAR(SecondsIn(bag, StateBag::endBag), 10 / s, 0.06f);
    EXPECT_EQ(bag.stateBag, StateBag::nothing);
    EXPECT_FALSE(Modules::useTakeBag);
    ASSERT_NE(bag.dropOff.Get(), nullptr) << "the ground under the probe carries the drop-off";
    EXPECT_EQ(bag.dropOff->position(), platform::Vec3(0, 0, 100));
    EXPECT_EQ(bag.dropOff->parent()->name(), "Chunk");
}

INSTANTIATE_TEST_SUITE_P(Speeds, BagPhases, ::testing::Values(SpeedCase{"AtOne", 1}, SpeedCase{"AtTwo", 2}),
                         [](const ::testing::TestParamInfo<SpeedCase>& p) {
                             // The case's name becomes the test's suffix, so it may hold only
                             // letters and digits and must differ from the others.
                             return std::string(p.param.name);
                         });

TEST_F(SideTest, ASpeedOfZeroCountsAsOne) {
    StartSideRun();
    BagController& bag = *BagController::Instance();
    Modules::speedGameNow = 0;
    bag.SetCooldown(6, 1);
    EXPECT_NEAR(SecondsIn(bag, StateBag::cooldown), 6, 0.06f);
}

TEST_F(SideTest, ARideDuringTheHandOverTakesSevenSecondsOff) {
    StartSideRun();
    BagController& bag = *BagController::Instance();
    platform::GameObject* ring = scene().CreateObject("Ring");
    auto* picture = ring->AddComponent<platform::Picture>();
    bag.coolImg = ring;
    bag.SetCooldown(60, 40);
    SecondsIn(bag, StateBag::cooldown);
    // The ride starts once the hand-over phase has begun; the next steps then drop back to the
    // cooldown instead of going on to runPlay.
    Modules::useBoat = true;
    SecondsIn(bag, StateBag::takeBag);
    EXPECT_EQ(bag.stateBag, StateBag::cooldown);
    // The cooldown had run its full 60 seconds, so taking 7 off leaves 53 and the next hand-over
    // comes soon after the ride.
    EXPECT_NEAR(bag.runCool, 53, 1e-3f);
    EXPECT_TRUE(bag.lockCool) << "the icon locks while the ride runs";
    EXPECT_FALSE(Modules::useTakeBag);
    // A set back early in the cooldown: the ring shows empty, not less.
    Modules::useBoat = false;
    // Only half a second has run when seven are taken off, so runBag goes below zero; the ring's
    // fill has to be held at 0.
    bag.SetCooldown(60, 40);
    bag.Step(0.5f);
    bag.SetBackCooldown();
    bag.Step(0.05f);
    EXPECT_LT(bag.runBag, 0);
    EXPECT_FLOAT_EQ(picture->fillAmount(), 0);
}

TEST_F(SideTest, NoTrackAboveTheProbeMeansNoDropOff) {
    StartSideRun();
    // Takes away the ground the drop-off would be laid on; only the box added below stays active.
    for (platform::GameObject* root : scene().roots())
        if (root->name() == "Chunk") root->SetActive(false);
    MakeBox("Under", platform::Vec3(0, -0.5f, 0), platform::Vec3(20, 1, 40), "ZQT-Terrain");
    BagController& bag = *BagController::Instance();
    bag.SetCooldown(1, 1);
    // The states are listed in cycle order because each call waits only if the delivery is already
    // in that state.
    for (StateBag s : {StateBag::cooldown, StateBag::takeBag, StateBag::runPlay, StateBag::endBag})
        SecondsIn(bag, s);
    EXPECT_EQ(bag.stateBag, StateBag::nothing);
    EXPECT_EQ(bag.dropOff.Get(), nullptr);
}

TEST_F(SideTest, TheRunnerHandsOverTheBagAndRunsOff) {
    HeroController& h = StartSideRun();
    BagController& bag = *BagController::Instance();
    bag.SetCooldown(0.1f, 30);
    // Set to 1 so that the change to 2 after the hand-over shows.
    Modules::distanceEnemy(1);
    // These waits run whole engine frames, since the runner has to move and the clips have to
    // play, which stepping the delivery alone wouldn't do.
    ASSERT_TRUE(TickUntil([&] { return Runners() == 1; }, 20 * 60));
    ASSERT_TRUE(TickUntil([&] { return bag.stateBag == StateBag::runPlay; }, 20 * 60));
    EXPECT_EQ(Modules::distanceEnemy(), 2);
    // The bag's two models take turns: the one being given shows while takeBag is set, and the
    // carried one replaces it when the take clip ends.
    ASSERT_TRUE(TickUntil([&] { return h.useBag; }, 5 * 60));
    EXPECT_TRUE(h.takeBag);
    EXPECT_TRUE(h.bagModelGive->activeSelf());
    ASSERT_TRUE(TickUntil([&] { return !h.takeBag; }, 5 * 60)) << "the take clip ends";
    EXPECT_TRUE(h.bagModelCarry->activeSelf());
    EXPECT_FALSE(h.bagModelGive->activeSelf());
    ASSERT_TRUE(TickUntil([&] { return Runners() == 0; }, 5 * 60)) << "the runner goes once behind";
}

// A balloon taken while the runner comes: the runner turns away and the ride goes on (a bag handed
// over during the rise replaced its clip, and the game stayed in the ride for ever).
TEST_F(SideTest, ABalloonRideSendsTheRunnerAwayAndTheRideGoesOn) {
    HeroController& h = StartSideRun();
    BagController& bag = *BagController::Instance();
    bag.SetCooldown(0.1f, 30);
    ASSERT_TRUE(TickUntil([&] { return Runners() == 1; }, 20 * 60));
    // The balloon is taken after the runner has appeared but before the hand-over, the moment when
    // both would want the hero's clip.
    h.RunFunctionItem(TypeItems::balloon, 0, false);
    ASSERT_EQ(Modules::statusGame, StatusGame::flyScene);
    ASSERT_EQ(h.mesAniRunNow, TypeAniRun::balloonUp);
    EXPECT_TRUE(bag.CheckUseSpecialItem());
    ASSERT_TRUE(TickUntil([&] { return Runners() == 0; }, 10 * 60)) << "the runner runs off";
    EXPECT_FALSE(h.useBag);
    // The turned-away delivery goes back to waiting rather than to runPlay, as the hero never got
    // the bag.
    EXPECT_EQ(bag.stateBag, StateBag::cooldown);
    EXPECT_TRUE(TickUntil([&] { return h.mesFlyBalloon; }, 10 * 60)) << "the rise clip ended: the ride flies";
}

TEST_F(SideTest, RunnersWhoAreAllTheHeroStillBringTheBagAndNoRunnerMeansCooldown) {
    StartSideRun();
    BagController& bag = *BagController::Instance();
    Modules::codeHeroUse = "001";
    // Gives every runner the hero's own id, so that leaving out the hero would leave nobody to
    // choose.
    for (const platform::ObjectRef& r : bag.listHeroGiveBag) r->GetComponent<HeroGiveBag>()->idHero = "001";

    bag.SetCooldown(0.1f, 30);
    SecondsIn(bag, StateBag::cooldown);
    SecondsIn(bag, StateBag::takeBag);
    EXPECT_EQ(bag.stateBag, StateBag::runPlay);
    EXPECT_EQ(Runners(), 1) << "a runner came";

    // With no runners listed, the hand-over phase can't lead to runPlay, which would mean a bag
    // carried that nobody brought.
    bag.listHeroGiveBag.clear();
    bag.SetCooldown(0.1f, 30);
    SecondsIn(bag, StateBag::cooldown);
    SecondsIn(bag, StateBag::takeBag);
    EXPECT_EQ(bag.stateBag, StateBag::cooldown) << "nobody to bring it: back to the cooldown";
}

TEST_F(SideTest, RunningThroughTheDropOffDeliversTheBag) {
    HeroController& h = StartSideRun();
    BagController& bag = *BagController::Instance();
    h.SetTakeBag(platform::Vec4(1, 0, 0, 1));
    // Puts the delivery by hand where a full cycle ends, in the state that follows the drop-off
    // phase, so the test needn't run the phases first.
    bag.stateBag = StateBag::nothing;
    h.SetDoneBag();
    EXPECT_FALSE(h.useBag);
    EXPECT_FALSE(h.bagModelCarry->activeSelf());
    EXPECT_EQ(bag.stateBag, StateBag::cooldown) << "a new delivery starts";
}

struct RewardCase {
    int drawn, paid;
};

TEST(SideDeliveryReward, TheRewardIsRoundedToHundreds) {
    // A reward halfway between two hundreds goes to the even one: 250 is 2.5 hundreds and pays
    // 200, 350 pays 400, and 450 pays 400 again. Rounding halves up would pay 300 and 500 for the
    // first and last of these.
    for (const RewardCase c : {RewardCase{200, 200}, RewardCase{250, 200}, RewardCase{350, 400},
                               RewardCase{450, 400}, RewardCase{499, 500}})
        EXPECT_EQ(ModulesFlow::RoundCoinReward(c.drawn), c.paid) << c.drawn;
}

}  // namespace
}  // namespace zentharo::test
