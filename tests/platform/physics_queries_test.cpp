// Queries: ray casts (nearest and all, masks, triggers, the box the ray starts in, the solid-box
// filter of the falling trap), overlap spheres, and the collider's own bounds and points.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::QueryShapes;
using platform::Scene;
using platform::Vec3;

// Checks ray casts, overlap spheres and the colliders' own geometry against distances worked out
// by hand. The fixture stacks a lane of boxes below the hero; rays shot down through it name the
// box they hit, so a filter that drops one box shows up as the name of the next one down. Tests on
// spheres, turned boxes and scaling place their own objects instead. Only one test runs a physics
// step, and it moves objects afterwards; elsewhere queries work on a scene just built, so answers
// must come from the transforms as they stand at the call.
class PhysicsQueriesTest : public PhysicsTest {
  public:
    // Down the middle lane: hero box, a coin trigger, a barrier on the barrier layer, the ground.
    void BuildLane() {
        // Kinematic, because nothing touches the hero's feet here: a body under gravity would drop
        // down the lane in the test that steps.
        MakeHero(Vec3(0, 0, 0), true);
        // The tops fix the expected distances from a ray origin at y = 0.5: the coin's top is -2 +
        // 0.5 = -1.5, so 2; the barrier's is -3.5, so 4; the ground's is -10, so 10.5. Moving a
        // box here changes the numbers in the ray table, the RaycastAll test and the OverlapSphere
        // radii.
        MakeBox("coin", Vec3(0, -2, 0), Vec3(1), true);
        GameObject* barrier = MakeBox("barrier", Vec3(0, -4, 0), Vec3(4, 1, 1));
        barrier->SetLayer("ZQT-Barrier", false);
        GameObject* ground = MakeBox("ground", Vec3(0, -10.5f, 0), Vec3(20, 1, 20));
        ground->SetLayer("ZQT-Terrain", false);
    }
    // Turns a miss into the text "none", so a test can compare hit and miss alike by string
    // without first checking the optional.
    const char* NameOf(const std::optional<platform::RaycastHit>& h) {
        return h ? h->gameObject->name().c_str() : "none";
    }
};

struct RayCase {
    const char* name;
    float maxDistance;
    std::vector<std::string> layers;  // empty: every layer
    bool includeTriggers;
    QueryShapes shapes;
    const char* expected;
    // Read only when something was hit, so the 0 in the "too_short" row is never compared.
    float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsRayTest : public PhysicsQueriesTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRayTest, DownwardRayFromInsideTheHeroFindsTheNearestAllowedHit) {
    const RayCase& c = GetParam();
    BuildLane();
    // An empty layer list keeps every bit set; otherwise the mask starts at 0 and gains one bit
    // per named layer, so a collider on any of them may be hit.
    uint32_t mask = Scene::kAllLayers;
    if (!c.layers.empty()) {
        mask = 0;
        for (const std::string& l : c.layers) mask |= 1u << scene().LayerId(l);
    }
    const Vec3 origin(0, 0.5f, 0);  // the hero's check point, inside its box
    const auto hit =
        physics().Raycast(origin, Vec3(0, -1, 0), c.maxDistance, mask, c.includeTriggers, c.shapes);
    EXPECT_STREQ(NameOf(hit), c.expected);
    if (hit) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // The direction has unit length and points straight down, so the hit lies exactly the
        // distance below the origin: for the coin 0.5 - 2 = -1.5, its top.
        EXPECT_NEAR(hit->point.y, 0.5f - c.distance, 1e-4f);
        EXPECT_EQ(hit->normal, Vec3(0, 1, 0));
        EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<platform::Collider>());
    }
}

// The two length rows bracket the coin's top: a ray of 1.9 ends at y = -1.4, still 0.1 above it,
// while 2.0 ends exactly on it and must count as a hit. The row names become test names, so they
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, PhysicsRayTest,
    ::testing::Values(RayCase{"triggers_by_default",
                              platform::PhysicsWorld::kInfinity,
                              {},
                              true,
                              QueryShapes::Any,
                              "coin",
                              2.0f},
                      RayCase{"triggers_excluded",
                              platform::PhysicsWorld::kInfinity,
                              {},
                              false,
                              QueryShapes::Any,
                              "barrier",
                              4.0f},
                      RayCase{"terrain_only",
                              platform::PhysicsWorld::kInfinity,
                              {"ZQT-Terrain"},
                              true,
                              QueryShapes::Any,
                              "ground",
                              10.5f},
                      RayCase{"barrier_or_terrain",
                              platform::PhysicsWorld::kInfinity,
                              {"ZQT-Barrier", "ZQT-Terrain"},
                              true,
                              QueryShapes::Any,
                              "barrier",
                              4.0f},
                      RayCase{"too_short", 1.9f, {}, true, QueryShapes::Any, "none", 0},
                      RayCase{"just_long_enough", 2.0f, {}, true, QueryShapes::Any, "coin", 2.0f},
                      RayCase{"solid_boxes_only",
                              platform::PhysicsWorld::kInfinity,
                              {},
                              false,
                              QueryShapes::BoxesOnly,
                              "barrier",
                              4.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsQueriesTest, RaycastAllListsEveryHitNearestFirstButNotTheBoxItStartsIn) {
    BuildLane();
    // With a direction of length 2, distances must still be world units: 2, 4 and 10.5, not the 1,
    // 2 and 5.25 that multiples of the direction would give.
    const auto hits = physics().RaycastAll(Vec3(0, 0.5f, 0), Vec3(0, -2, 0));  // direction need not be unit
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const auto& h : hits) names.push_back(h.gameObject->name()), distances.push_back(h.distance);
    EXPECT_EQ(names, (std::vector<std::string>{"coin", "barrier", "ground"}));
    EXPECT_EQ(distances, (std::vector<float>{2.0f, 4.0f, 10.5f}));
}

TEST_F(PhysicsQueriesTest, InactiveAndDisabledCollidersAreNeverHit) {
    BuildLane();
    // Two different switches are covered: the coin's whole object goes inactive, while the barrier
    // stays active and loses only its collider. The ray must pass both and reach the ground.
    scene().FindActive("coin")->SetActive(false);
    scene().FindActive("barrier")->GetComponent<platform::BoxCollider>()->SetEnabled(false);
    EXPECT_STREQ(NameOf(physics().Raycast(Vec3(0, 0.5f, 0), Vec3(0, -1, 0))), "ground");
}

TEST_F(PhysicsQueriesTest, QueriesSeeMovesMadeSinceTheLastStep) {
    BuildLane();
    GameObject* chunk = scene().CreateObject("chunk");
    GameObject* bar = MakeBox("bar", Vec3(0, -1, 10), Vec3(4, 1, 1), false, chunk);
    const Vec3 from(0, 0.5f, 0), down(0, -1, 0);
    // The single step comes before the moves, so any positions kept from it would be out of date
    // for the queries below.
    Step();
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "coin");
    scene().FindActive("coin")->Translate(Vec3(0, 0, 30));
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "barrier") << "the coin moved away";
    // The bar itself is not touched; its parent carries it from z = 10 to 0. Its top at -0.5 is
    // then 1 from the origin, nearer than the barrier at 4.
    chunk->Translate(Vec3(0, 0, -10));
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "bar") << "its parent carried it under the hero";
    bar->SetActive(false);
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "barrier");
    bar->SetActive(true);
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "bar");
}

TEST_F(PhysicsQueriesTest, SolidBoxFilterSkipsTriggerBoxesAndSpheres) {
    GameObject* ball = scene().CreateObject("ball");
    ball->SetPosition(Vec3(0, -1, 0));
    ball->AddComponent<platform::SphereCollider>(0.5f);
    MakeBox("pickup", Vec3(0, -3, 0), Vec3(1), true);
    MakeBox("roof", Vec3(0, -6, 0), Vec3(4, 1, 4));
    const Vec3 from(0, 0, 0), down(0, -1, 0);
    EXPECT_STREQ(NameOf(physics().Raycast(from, down)), "ball");
    // The ball is solid, so only the shape filter can drop it; the pickup is a box and drops out
    // as a trigger. The roof's top at -5.5 is well within the range of 10.
    const auto solid = physics().Raycast(from, down, 10, Scene::kAllLayers, false, QueryShapes::BoxesOnly);
    EXPECT_STREQ(NameOf(solid), "roof");
}

TEST_F(PhysicsQueriesTest, RayHitsATurnedBoxOnItsSlopeWithTheSlopesNormal) {
    GameObject* ramp = scene().CreateObject("ramp");
    ramp->SetLocalRotation(glm::angleAxis(glm::radians(-45.0f), Vec3(1, 0, 0)));
    ramp->SetLocalScale(Vec3(4, 1, 10));
    ramp->AddComponent<platform::BoxCollider>();
    const auto hit = physics().Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit.has_value());
    // The sloped face lies 0.5 from the centre along its normal, so the vertical line through the
    // centre meets it at 0.5 / cos 45 = 0.707.
    EXPECT_NEAR(hit->point.y, 0.5f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(hit->normal.y, std::sqrt(0.5f), 1e-4f);
    // Turning by -45 degrees about x tips the box's up axis towards negative z, hence the minus
    // sign.
    EXPECT_NEAR(hit->normal.z, -std::sqrt(0.5f), 1e-4f);
}

TEST_F(PhysicsQueriesTest, RayStartingInsideASphereIgnoresIt) {
    GameObject* ball = scene().CreateObject("ball");
    ball->AddComponent<platform::SphereCollider>(2.0f);
    MakeBox("floor", Vec3(0, -5.5f, 0), Vec3(4, 1, 4));
    EXPECT_STREQ(NameOf(physics().Raycast(Vec3(0, 0, 0), Vec3(0, -1, 0))), "floor");
    const auto fromAbove = physics().Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0));
    EXPECT_STREQ(NameOf(fromAbove), "ball");
    // From outside, the same sphere is hit on its surface: its top is at y = 2, and 5 - 2 = 3.
    EXPECT_NEAR(fromAbove->distance, 3.0f, 1e-4f);
}

TEST_F(PhysicsQueriesTest, OverlapSphereHonoursTriggersMaskAndActivityInObjectIdOrder) {
    BuildLane();
    MakeBox("far", Vec3(0, 0, 40), Vec3(1), true);
    // Its near face is only 0.5 from the query centre, so being inactive is the one thing that
    // keeps it out of the results.
    GameObject* hidden = MakeBox("hidden", Vec3(1, 0, 0), Vec3(1), true);
    hidden->SetActive(false);
    auto names = [&](const std::vector<platform::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    const Vec3 centre(0, 0, 0);
    EXPECT_EQ(names(physics().OverlapSphere(centre, 5)),
              (std::vector<std::string>{"heroBox", "coin", "barrier"}));
    EXPECT_EQ(names(physics().OverlapSphere(centre, 5, Scene::kAllLayers, false)),
              (std::vector<std::string>{"heroBox", "barrier"}));
    // Radius 15 also reaches the ground, 10 below, so here the mask alone leaves it out.
    EXPECT_EQ(names(physics().OverlapSphere(centre, 15, scene().LayerMask({"ZQT-Barrier"}))),
              (std::vector<std::string>{"barrier"}));
    EXPECT_EQ(names(physics().OverlapSphere(centre, 3.5f)),
              (std::vector<std::string>{"heroBox", "coin", "barrier"}))
        << "the barrier's top at -3.5 just touches";
    EXPECT_EQ(names(physics().OverlapSphere(centre, 3.4f)), (std::vector<std::string>{"heroBox", "coin"}));
}

TEST_F(PhysicsQueriesTest, OverlapSphereMeetsATurnedBoxOnlyWhereItReallyIs) {
    GameObject* bar = MakeBox("bar", Vec3(0, 0, 0), Vec3(10, 1, 1));
    bar->SetLocalRotation(glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
    // (3, 0, 3) lies in the turned bar's world bounds but 4.2 from it.
    EXPECT_TRUE(physics().OverlapSphere(Vec3(3, 0, 3), 1).empty());
    // The turn sends the bar's long axis along (1, 0, -1). This point is 4.24 from the centre on
    // that axis, inside the half length of 5.
    EXPECT_EQ(physics().OverlapSphere(Vec3(3, 0, -3), 1).size(), 1u);
}

TEST_F(PhysicsQueriesTest, ColliderBoundsPointsAndBoxCoordinatesFollowItsObject) {
    GameObject* parent = scene().CreateObject("chunk");
    parent->SetPosition(Vec3(0, 0, 100));
    GameObject* train = MakeBox("train", Vec3(5, 3.5f, 110), Vec3(4, 7, 20), false, parent);
    auto* box = train->GetComponent<platform::BoxCollider>();
    const platform::Aabb b = box->Bounds();
    EXPECT_EQ(b.min, Vec3(3, 0, 100));
    EXPECT_EQ(b.max, Vec3(7, 7, 120));
    EXPECT_TRUE(box->Contains(Vec3(6, 6, 119)));
    EXPECT_FALSE(box->Contains(Vec3(6, 7.5f, 119)));
    // Each axis is clamped on its own: x rises from 0 to 3, y falls from 10 to 7, and z is already
    // within 100 to 120.
    EXPECT_EQ(box->ClosestPoint(Vec3(0, 10, 110)), Vec3(3, 7, 110));
    // Offset from the centre divided by size: (7 - 5) / 4 = 0.5, (0 - 3.5) / 7 = -0.5, and 0 along
    // z.
    const Vec3 corner = box->BoxCoordinates(Vec3(7, 0, 110));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(corner[k], Vec3(0.5f, -0.5f, 0)[k], 1e-6f);
    parent->Translate(Vec3(0, 0, -50));  // the track moves the chunk
    EXPECT_EQ(box->Bounds().min, Vec3(3, 0, 50));
    // The top the rules read: the object's y plus half its y scale.
    EXPECT_EQ(train->position().y + train->lossyScale().y / 2, box->Bounds().max.y);
}

TEST_F(PhysicsQueriesTest, SphereRadiusScalesWithTheLargestAxis) {
    GameObject* coin = scene().CreateObject("coin");
    coin->SetLocalScale(Vec3(1, 3, 2));
    auto* s = coin->AddComponent<platform::SphereCollider>(0.5f);
    // The largest scale, 3, applies in every direction: 0.5 * 3 = 1.5, even along x where the
    // scale is 1.
    EXPECT_EQ(s->WorldRadius(), 1.5f);
    EXPECT_EQ(s->Bounds().max, Vec3(1.5f));
    EXPECT_TRUE(s->Contains(Vec3(1.4f, 0, 0)));
    // The query sphere reaches down to x = 2, and the coin ends at 1.5, so they stay 0.5 apart.
    EXPECT_EQ(physics().OverlapSphere(Vec3(2.5f, 0, 0), 0.5f).size(), 0u);
    s->SetRadius(1.0f);  // world radius 3: a query before the next step sees it
    EXPECT_EQ(physics().OverlapSphere(Vec3(2.5f, 0, 0), 0.5f).size(), 1u);
}

}  // namespace
}  // namespace zentharo::test
