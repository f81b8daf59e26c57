// The swept test: a collider's pose at the previous step and its pose now are its motion, so a
// barrier that jumps through the hero in one step still hits it (up to 20 units of relative
// motion), while a pooled chunk moved far ahead is a teleport and hits nothing on its way.
#include <gtest/gtest.h>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

struct SweepCase {
    const char* name;
    float barrierStep;  // barrier motion towards the hero in the step
    float heroStep;     // hero motion towards the barrier in the same step
    float thickness;    // barrier depth
    bool hits;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsSweepTest : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PhysicsSweepTest, BarrierPassingInOneStepHitsUnlessItTeleported) {
    const SweepCase& c = GetParam();
    MakeHero(Vec3(0, 0, 0));
    body->useGravity = false;
    // Starts just out of reach ahead and ends past the hero.
    const float start = 0.5f + 0.1f + c.thickness / 2;
    GameObject* barrier = MakeBox("barrier", Vec3(0, 1, start), Vec3(4, 2, c.thickness));
    Listen(barrier, "barrier");
    Step();
    ASSERT_TRUE(journal.empty());
    barrier->Translate(Vec3(0, 0, -c.barrierStep));
    hero->Translate(Vec3(0, 0, c.heroStep));
    Step();
    if (c.hits) {
        EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:barrier", "barrier:enter:heroBox"}));
        ASSERT_EQ(heroLog->enters.size(), 1u);
        EXPECT_NEAR(HeroBoxCoords(heroLog->enters[0].ContactCentre()).z, 0.5f, 1e-3f)
            << "the front face, where they met";
        Step();
        EXPECT_EQ(Count("hero:exit:barrier"), 1) << "it has gone by the next step";
    } else {
        EXPECT_TRUE(journal.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Motions, PhysicsSweepTest,
                         ::testing::Values(SweepCase{"three_units", 3, 0, 1, true},
                                           SweepCase{"fifteen_units", 15, 0, 1, true},
                                           SweepCase{"twenty_units_thin", 20, 0, 0.2f, true},
                                           SweepCase{"both_moving_twenty_apart", 10, 10, 1, true},
                                           SweepCase{"pooled_chunk_moved_ahead", 120, 0, 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class PhysicsSweepShapesTest : public PhysicsTest {};

TEST_F(PhysicsSweepShapesTest, CoinSphereRushingPastIsStillEntered) {
    MakeHero(Vec3(0, 0, 0), true);
    GameObject* coin = scene().CreateObject("coin");
    coin->SetPosition(Vec3(0, 1.2f, 10));
    coin->AddComponent<platform::SphereCollider>(1.0f)->isTrigger = true;
    Step();
    coin->Translate(Vec3(0, 0, -20));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:trigger-enter:coin"}));
}

TEST_F(PhysicsSweepShapesTest, CoinPassingBesideTheHeroIsNotEntered) {
    MakeHero(Vec3(0, 0, 0), true);
    GameObject* coin = scene().CreateObject("coin");
    coin->SetPosition(Vec3(5, 1.2f, 10));  // the next lane
    coin->AddComponent<platform::SphereCollider>(1.0f)->isTrigger = true;
    Step();
    coin->Translate(Vec3(0, 0, -20));
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsSweepShapesTest, ColliderShownAtANewPlaceStartsThereWithoutSweeping) {
    MakeHero(Vec3(0, 0, 0));
    body->useGravity = false;
    GameObject* barrier = MakeBox("barrier", Vec3(0, 1, -10), Vec3(4, 2, 1));
    Step();
    // Hidden, moved to the front through the hero's place, shown again: not a motion.
    barrier->SetActive(false);
    barrier->SetPosition(Vec3(0, 1, 10));
    Step();
    barrier->SetActive(true);
    Step();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace zentharo::test
