// Solid push-out: the body is lifted onto what its feet meet (a top at most 1.2 above its bottom),
// pushed along x out of a shallow side overlap, left inside anything deeper, never moved along z,
// and loses the velocity that carried it into the surface.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

struct LiftCase {
    const char* name;
    float feet;  // the hero's feet when the obstacle arrives
    float top;   // the obstacle's top
    bool lifted;
};

void PrintTo(const LiftCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsLiftTest : public PhysicsTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(PhysicsLiftTest, ObstacleCarriedIntoTheHeroLiftsItOnlyWhenTheFeetMeetIt) {
    const LiftCase& c = GetParam();
    MakeHero(Vec3(0, c.feet, 0));
    body->useGravity = false;  // held where it is, so only the push-out moves it
    // 4 wide, 3 deep, reaching 3 below its top; its front starts 3 ahead, carried at 26 u/s.
    GameObject* it = MakeBox("it", Vec3(0, c.top - 1.5f, 4.5f), Vec3(4, 3, 3));
    for (int i = 0; i < 10; ++i) {
        it->Translate(Vec3(0, 0, -0.52f));
        Step();
    }
    const Vec3 p = hero->position();
    EXPECT_NEAR(p.y, c.lifted ? c.top : c.feet, 1e-4f);
    EXPECT_EQ(p.x, 0.0f) << "a deep overlap is not pushed sideways";
    EXPECT_EQ(p.z, 0.0f) << "never along z";
    EXPECT_EQ(Count("hero:enter:it"), 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, PhysicsLiftTest,
                         ::testing::Values(LiftCase{"kerb", 0, 0.5f, true}, LiftCase{"step", 0, 1.0f, true},
                                           LiftCase{"highest_step", 0, 1.2f, true},
                                           LiftCase{"just_too_high", 0, 1.3f, false},
                                           LiftCase{"wall_2_high", 0, 2.0f, false},
                                           LiftCase{"roof_met_from_just_below", 6.0f, 7.0f, true},
                                           LiftCase{"roof_met_by_a_normal_jump", 5.0f, 7.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class PhysicsPushOutTest : public PhysicsTest {};

TEST_F(PhysicsPushOutTest, SideOverlapIsPushedOutAlongXAndTheVelocityIntoTheWallRemoved) {
    MakeGround("ground", -40, 40);
    MakeBox("wall", Vec3(2.5f, 8, 0), Vec3(2, 16, 40));  // face at x = 1.5
    MakeHero(Vec3(0, 0, 0));
    body->velocity.x = 12.5f;  // 0.25 per step towards the wall
    Step(10);
    EXPECT_NEAR(hero->position().x, 1.5f - 0.8f, 1e-4f) << "stands against the face";
    EXPECT_EQ(body->velocity.x, 0.0f);
    EXPECT_EQ(hero->position().z, 0.0f);
    EXPECT_EQ(Count("hero:enter:wall"), 1);
    EXPECT_EQ(Count("hero:exit:wall"), 0) << "standing against it keeps the contact";
}

TEST_F(PhysicsPushOutTest, SideOverlapOfOneOrMoreIsLeftToTheRules) {
    MakeBox("wall", Vec3(2.5f, 8, 0), Vec3(2, 16, 40));
    MakeHero(Vec3(0, 0, 0));
    body->useGravity = false;
    Step();
    hero->SetPosition(Vec3(1.9f, 0, 0));  // 1.2 into the wall in one move
    Step(3);
    EXPECT_NEAR(hero->position().x, 1.9f, 1e-5f);
    EXPECT_EQ(Count("hero:enter:wall"), 1);
}

TEST_F(PhysicsPushOutTest, LandingRemovesTheFallButKeepsSidewaysMotion) {
    MakeGround("ground", -40, 40);
    MakeHero(Vec3(0, 2, 0));
    body->velocity = Vec3(3, -5, 0);
    Step(20);
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(body->velocity.y, 0.0f);
    EXPECT_EQ(body->velocity.x, 3.0f) << "no friction: x is the rules' business";
}

TEST_F(PhysicsPushOutTest, FallFasterThanTheGroundIsThickStillLandsOnIt) {
    MakeGround("ground", -40, 40);  // 1 thick
    MakeHero(Vec3(0, 20, 0));
    body->velocity.y = -300;  // 6 per step: the whole hero box passes the ground in one step
    Step(10);
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(Count("hero:enter:ground"), 1);
    EXPECT_EQ(Count("hero:exit:ground"), 0);
}

TEST_F(PhysicsPushOutTest, LiftOntoAStepEndsTheGroundContact) {
    MakeGround("ground", -40, 40);
    GameObject* step = MakeBox("step", Vec3(0, 0.5f, 4.5f), Vec3(4, 1, 3));
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    for (int i = 0; i < 8; ++i) {
        step->Translate(Vec3(0, 0, -0.52f));
        Step();
    }
    EXPECT_NEAR(hero->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"hero:enter:ground", "hero:enter:step", "hero:exit:ground"}));
}

TEST_F(PhysicsPushOutTest, RunsUpARampOntoATrainRoofWithoutLosingItsFooting) {
    MakeGround("ground", -40, 80);
    // A ramp rising 0 to 7 over 21 from 2 ahead, its top edge meeting the front edge of a standing
    // train's roof. (A ramp top hidden inside the car would sit below the roof there, and its edge
    // would touch the feet again as it passed under them.)
    GameObject* chunk = scene().CreateObject("chunk");
    const float angle = std::atan2(7.0f, 21.0f);
    GameObject* ramp = scene().CreateObject("ramp", chunk);
    ramp->SetLocalRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
    ramp->SetLocalScale(Vec3(4, 1, std::sqrt(21.0f * 21 + 7 * 7)));
    ramp->SetPosition(Vec3(0, 3.5f, 12.5f) - ramp->up() * 0.5f);
    ramp->AddComponent<platform::BoxCollider>();
    MakeBox("car", Vec3(0, 3.5f, 23 + 10), Vec3(4, 7, 20), false, chunk);
    MakeHero(Vec3(0, 0, 0));
    Step(3);
    float highest = 0;
    for (int i = 0; i < 70; ++i) {
        chunk->Translate(Vec3(0, 0, -0.52f));
        Step();
        ASSERT_GE(physics().touchingPairCount(), 1u) << "in the air at step " << i;
        ASSERT_GE(hero->position().y, highest - 1e-4f) << "slipped back at step " << i;
        highest = std::max(highest, hero->position().y);
    }
    EXPECT_NEAR(hero->position().y, 7.0f, 1e-3f);
    EXPECT_EQ(hero->position().z, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"hero:enter:ground", "hero:enter:ramp", "hero:exit:ground",
                                                 "hero:enter:car", "hero:exit:ramp"}));
}

TEST_F(PhysicsPushOutTest, KinematicAndSleepingBodiesAreNeverPushed) {
    MakeGround("ground", -40, 40);
    MakeHero(Vec3(0, -0.5f, 0), true);
    Step(5);
    EXPECT_EQ(hero->position(), Vec3(0, -0.5f, 0));
    body->isKinematic = false;
    body->Sleep();
    Step(5);
    EXPECT_EQ(hero->position(), Vec3(0, -0.5f, 0));
    body->WakeUp();
    Step();
    EXPECT_NEAR(hero->position().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace zentharo::test
