// Contact points: the corners of the touching face's overlap polygon in world space, read in the
// hero's box coordinates (-0.5..0.5 on each axis) the way the contact rules classify them: feet
// below -0.3, straight ahead within 0.05 of the middle, sides at +-0.5.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::Vec3;

struct PointCase {
    const char* name;
    // Builds the hero and an obstacle named "it".
    void (*build)(PhysicsTest&);
    // Moves the world (or the hero) before each step.
    void (*move)(PhysicsTest&);
    int steps;
    int faceAxis;     // every point lies on this face of the hero's box ...
    float faceValue;  // ... at this box coordinate
    Vec3 mean;        // the contact centre in box coordinates
    Vec3 tolerance;
};

void Nothing(PhysicsTest&) {}
GameObject* It(PhysicsTest& t) {
    return t.scene().FindActive("it");
}

void HeroOnGround(PhysicsTest& t) {
    t.MakeGround("ground", -40, 40);
    t.MakeHero(Vec3(0, 0, 0));
}

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsContactPointsTest : public PhysicsTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PhysicsContactPointsTest, PointsLieOnTheTouchedFaceAndAverageWhereTheRulesLook) {
    const PointCase& c = GetParam();
    c.build(*this);
    for (int i = 0; i < c.steps; ++i) {
        c.move(*this);
        Step();
    }
    const platform::Collision* hit = nullptr;
    for (const auto& e : heroLog->enters)
        if (e.gameObject.Get() == It(*this)) hit = &e;
    ASSERT_NE(hit, nullptr) << "no contact with the obstacle";
    ASSERT_GE(hit->contacts.size(), 2u);
    for (const Vec3& p : hit->contacts)
        EXPECT_NEAR(HeroBoxCoords(p)[c.faceAxis], c.faceValue, 2e-3f) << "a point off the touched face";
    const Vec3 mean = HeroBoxCoords(hit->ContactCentre());
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(mean[k], c.mean[k], c.tolerance[k]) << "axis " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Hits, PhysicsContactPointsTest,
    ::testing::Values(
        // Falling onto the ground: the whole bottom face.
        PointCase{"landing",
                  [](PhysicsTest& w) {
                      w.MakeGround("it", -40, 40);
                      w.MakeHero(Vec3(0, 1, 0));
                  },
                  Nothing, 30, 1, -0.5f, Vec3(0, -0.5f, 0), Vec3(0.01f, 1e-3f, 0.01f)},
        // A hurdle 2 high carried at the hero at 26 u/s: its face covers the front up to 2.
        PointCase{"head-on hurdle",
                  [](PhysicsTest& w) {
                      HeroOnGround(w);
                      w.MakeBox("it", Vec3(0, 1, 5), Vec3(4, 2, 1));
                  },
                  [](PhysicsTest& w) { It(w)->Translate(Vec3(0, 0, -0.52f)); }, 12, 2, 0.5f,
                  Vec3(0, -1.0f / 6, 0.5f), Vec3(0.05f, 0.01f, 1e-3f)},
        // The same hurdle jumping 15 units in one step still strikes the front face.
        PointCase{"hurdle 15 units in one step",
                  [](PhysicsTest& w) {
                      HeroOnGround(w);
                      w.MakeBox("it", Vec3(0, 1, 8), Vec3(4, 2, 1));
                      w.Step(2);
                  },
                  [](PhysicsTest& w) { It(w)->Translate(Vec3(0, 0, -15)); }, 1, 2, 0.5f,
                  Vec3(0, -1.0f / 6, 0.5f), Vec3(0.05f, 0.01f, 1e-3f)},
        // A jump-or-roll bar (underside 2.4, top 3.4) meets the top of an upright hero.
        PointCase{"head-on high bar",
                  [](PhysicsTest& w) {
                      HeroOnGround(w);
                      w.MakeBox("it", Vec3(0, 2.9f, 5), Vec3(4, 1, 1));
                  },
                  [](PhysicsTest& w) { It(w)->Translate(Vec3(0, 0, -0.52f)); }, 12, 2, 0.5f,
                  Vec3(0, 0.4f, 0.5f), Vec3(0.05f, 0.01f, 1e-3f)},
        // Changing lane into a train's side: the right face, level with the middle.
        PointCase{"side hit on the right",
                  [](PhysicsTest& w) {
                      HeroOnGround(w);
                      w.MakeBox("it", Vec3(3.5f, 3.5f, 0), Vec3(4, 7, 20));
                  },
                  [](PhysicsTest& w) { w.hero->Translate(Vec3(0.25f, 0, 0)); }, 6, 0, 0.5f, Vec3(0.5f, 0, 0),
                  Vec3(1e-3f, 0.01f, 0.01f)},
        PointCase{"side hit on the left",
                  [](PhysicsTest& w) {
                      HeroOnGround(w);
                      w.MakeBox("it", Vec3(-3.5f, 3.5f, 0), Vec3(4, 7, 20));
                  },
                  [](PhysicsTest& w) { w.hero->Translate(Vec3(-0.25f, 0, 0)); }, 6, 0, -0.5f,
                  Vec3(-0.5f, 0, 0), Vec3(1e-3f, 0.01f, 0.01f)},
        // Standing half over the end of the ground: the polygon is the part over the ground.
        PointCase{"half over an edge",
                  [](PhysicsTest& w) {
                      w.MakeGround("it", -40, 0);
                      w.MakeHero(Vec3(0, 0.5f, 0));
                  },
                  Nothing, 20, 1, -0.5f, Vec3(0, -0.5f, -0.25f), Vec3(0.01f, 1e-3f, 0.01f)}),
    [](const auto& p) {
        std::string n = p.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

class PhysicsContactGeometryTest : public PhysicsTest {};

TEST_F(PhysicsContactGeometryTest, LandingPointsAreTheCornersOfTheBottomFaceInWorldSpace) {
    MakeGround("ground", -40, 40);
    MakeHero(Vec3(0, 1, 0));
    Step(30);
    ASSERT_EQ(heroLog->enters.size(), 1u);
    std::vector<Vec3> pts = heroLog->enters[0].contacts;
    ASSERT_EQ(pts.size(), 4u);
    std::sort(pts.begin(), pts.end(), [](const Vec3& a, const Vec3& b) {
        return std::round(a.x) != std::round(b.x) ? a.x < b.x : a.z < b.z;
    });
    const Vec3 expected[4] = {{-0.8f, 0, -0.5f}, {-0.8f, 0, 0.5f}, {0.8f, 0, -0.5f}, {0.8f, 0, 0.5f}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(pts[i][k], expected[i][k], 1e-3f) << "corner " << i;
}

TEST_F(PhysicsContactGeometryTest, RampMetAtItsFootTouchesTheFeetAndLiftsTheHero) {
    // A neverFall ramp rising 0 to 7 over 21 along z, its foot 2 ahead, carried at the hero.
    HeroOnGround(*this);
    const float angle = std::atan2(7.0f, 21.0f);
    const float length = std::sqrt(21.0f * 21 + 7 * 7);
    GameObject* ramp = scene().CreateObject("ramp");
    ramp->SetLocalRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
    ramp->SetLocalScale(Vec3(4, 1, length));
    const Vec3 up = ramp->up();
    ramp->SetPosition(Vec3(0, 3.5f, 12.5f) - up * 0.5f);
    ramp->AddComponent<platform::BoxCollider>();
    for (int i = 0; i < 10; ++i) {
        ramp->Translate(Vec3(0, 0, -0.52f));
        Step();
    }
    const platform::Collision* hit = nullptr;
    for (const auto& e : heroLog->enters)
        if (e.gameObject.Get() == ramp) hit = &e;
    ASSERT_NE(hit, nullptr);
    const Vec3 l = HeroBoxCoords(hit->ContactCentre());
    EXPECT_LT(l.y, -0.3f) << "the feet met the ramp";
    EXPECT_GT(l.z, 0.0f) << "at the front";
    // Carried 5.2 into the ramp, the front of the hero's feet stands on the slope.
    EXPECT_NEAR(hero->position().y, (0.5f + 5.2f - 2.0f) * 7.0f / 21.0f, 0.02f);
    EXPECT_EQ(hero->position().z, 0.0f);
}

}  // namespace
}  // namespace zentharo::test
