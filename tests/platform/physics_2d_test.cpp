// The interface's 2D physics: buttons falling onto a floor and onto each other, forces, and the
// wheel pointer's trigger entries as the sectors turn past it.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_helpers.h"

namespace zentharo::test {
namespace {

using platform::Body2D;
using platform::Box2D;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

class Listener2D : public platform::BehaviourT<Listener2D>, public platform::Contact2DListener {
  public:
    Listener2D() = default;
    Listener2D(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void OnCollisionEnter2D(Box2D& other) override {
        journal->push_back(label + ":hit:" + other.gameObject().name());
    }
    void OnTriggerEnter2D(Box2D& other) override {
        journal->push_back(label + ":enter:" + other.gameObject().name());
    }
    void OnTriggerExit2D(Box2D& other) override {
        journal->push_back(label + ":exit:" + other.gameObject().name());
    }
};

class Physics2DTest : public PhysicsTest {
  public:
    // Without a Body2D the box stays where it is put and serves as a floor, or as the base of
    // something more.
    GameObject* Panel(const std::string& name, Vec2 centre, Vec2 size, bool trigger = false) {
        GameObject* o = scene().CreateObject(name);
        o->SetPosition(Vec3(centre, 0));
        auto* b = o->AddComponent<Box2D>();
        b->size = size;
        b->isTrigger = trigger;
        return o;
    }
    GameObject* Button(const std::string& name, Vec2 centre) {
        GameObject* o = Panel(name, centre, Vec2(100, 100));
        o->AddComponent<Body2D>();
        o->AddComponent<Listener2D>(&journal, name);
        return o;
    }
    platform::PhysicsWorld2D& world() { return engine.physics().world2D(); }
};

// Resting heights are those of the centres: the floor ends at 0, so a button 100 high rests at 50
// and the one on top of it at 150. The upper one gets the wider tolerance.
TEST_F(Physics2DTest, ButtonsFallOntoTheFloorAndOntoEachOther) {
    Panel("floor", Vec2(0, -50), Vec2(400, 100));  // top at 0
    GameObject* low = Button("low", Vec2(0, 200));
    GameObject* high = Button("high", Vec2(0, 400));
    Step(100);
    EXPECT_NEAR(low->position().y, 50, 0.5f);
    EXPECT_NEAR(high->position().y, 150, 1.0f);
    // Compared exactly, since nothing in a straight fall may push the button sideways.
    EXPECT_EQ(low->position().x, 0);
    EXPECT_EQ(Count("low:hit:floor"), 1);
    EXPECT_EQ(Count("high:hit:low"), 1);
    EXPECT_NEAR(low->GetComponent<Body2D>()->velocity.y, 0, 1e-3f) << "resting, not bouncing";
}

TEST_F(Physics2DTest, ButtonsOnACanvasFallThroughTheirRectanglesAndStack) {
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto rect = [&](const std::string& name, Vec2 size, Vec2 position) {
        GameObject* o = scene().CreateObject(name, canvas);
        auto* r = o->AddComponent<platform::UiRect>();
        // Positions count from the middle of the canvas's lower edge, so the results do not depend
        // on the size of the canvas.
        r->SetAnchor(Vec2(0.5f, 0));  // bottom centre
        r->size = size;
        r->position = position;
        o->AddComponent<Box2D>();  // the rectangle's own size
        return r;
    };
    rect("shelf", Vec2(200, 40), Vec2(0, 20));  // top 40 above the bottom edge
    platform::UiRect* low = rect("low", Vec2(80, 80), Vec2(0, 300));
    platform::UiRect* high = rect("high", Vec2(80, 80), Vec2(0, 500));
    for (auto* r : {low, high}) {
        r->gameObject().AddComponent<Body2D>();
        r->gameObject().AddComponent<Listener2D>(&journal, r->gameObject().name());
    }
    Tick(150, 1.0 / 60);  // the engine lays the canvas out every frame
    // The shelf reaches 40, so the lower button's bottom edge comes to rest at 40 and the upper
    // one's at 40 + 80 = 120. The position is that of the centre, hence 40 + 40 = 80 two lines
    // below.
    EXPECT_NEAR(low->canvasBox().min.y, 40, 0.5f);
    EXPECT_NEAR(high->canvasBox().min.y, 120, 1.0f);
    EXPECT_NEAR(low->position.y, 80, 0.5f) << "the body moves by its rectangle's position";
    EXPECT_EQ(Count("low:hit:shelf"), 1);
    EXPECT_EQ(Count("high:hit:low"), 1);
}

TEST_F(Physics2DTest, ForceActsOverOneStepAndImpulseAtOnce) {
    // With gravity off, any speed measured below comes from AddForce alone.
    world().SetGravity(Vec2(0));
    GameObject* a = Button("a", Vec2(0, 0));
    GameObject* b = Button("b", Vec2(500, 0));
    a->GetComponent<Body2D>()->AddForce(Vec2(1, -7000));
    b->GetComponent<Body2D>()->AddForce(Vec2(1, -7000), platform::ForceMode2D::Impulse);
    Step();
    // A plain force is multiplied by the step of 0.02 s, giving -7000 * 0.02 = -140, while the
    // impulse changes the speed by the full -7000 at once.
    EXPECT_FLOAT_EQ(a->GetComponent<Body2D>()->velocity.y, -7000 * 0.02f);
    EXPECT_FLOAT_EQ(b->GetComponent<Body2D>()->velocity.y, -7000);
    Step();
    // Still -140: the force was used up in the first step, and keeping it would have doubled the
    // speed.
    EXPECT_FLOAT_EQ(a->GetComponent<Body2D>()->velocity.y, -7000 * 0.02f) << "a force lasts one step";
}

TEST_F(Physics2DTest, StandsStillWhileTheClockIsFrozen) {
    GameObject* b = Button("b", Vec2(0, 100));
    engine.time().SetTimeScale(0);
    Step(20);
    EXPECT_EQ(b->position().y, 100);
}

TEST_F(Physics2DTest, WheelPointerEntersEachSectorThatTurnsPastIt) {
    // Four sectors on a wheel; the pointer sits at the top, a kinematic trigger.
    GameObject* wheel = scene().CreateObject("wheel");
    for (int i = 0; i < 4; ++i) {
        GameObject* s = scene().CreateObject("sector" + std::to_string(i), wheel);
        const float a = glm::radians(90.0f * i);
        // Angle 0 is the top and grows clockwise: sector 0 sits at (0, 150) and sector 1 at (150,
        // 0). Turning each by the negative angle keeps its long side pointing outwards.
        s->SetLocalPosition(Vec3(std::sin(a) * 150, std::cos(a) * 150, 0));
        s->SetLocalRotation(glm::angleAxis(-a, Vec3(0, 0, 1)));
        s->AddComponent<Box2D>()->size = Vec2(40, 100);
    }
    // Sector 0 covers heights 100 to 200 and the pointer 195 to 205, so they overlap from the
    // first step on.
    GameObject* pointer = Panel("pointer", Vec2(0, 200), Vec2(10, 10), true);
    pointer->AddComponent<Body2D>()->isKinematic = true;
    pointer->AddComponent<Listener2D>(&journal, "pointer");
    Step();
    ASSERT_EQ(journal, (std::vector<std::string>{"pointer:enter:sector0"}));
    // A quarter turn, a degree a step: the next sector comes up under the pointer.
    for (int i = 0; i < 90; ++i) {
        // The angle is set outright from the step number and not added up, so no rounding error
        // builds up over the 90 steps. Positive angles turn counter-clockwise, which brings sector
        // 1 from the right up to the top.
        wheel->SetLocalRotation(glm::angleAxis(glm::radians(1.0f * (i + 1)), Vec3(0, 0, 1)));
        Step();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"pointer:enter:sector0", "pointer:exit:sector0",
                                                 "pointer:enter:sector1"}));
}

TEST_F(Physics2DTest, BoxesOnTurnedRectanglesTurnWithThem) {
    // A wheel of four sector rectangles on a canvas, each turned a quarter further, with a trigger
    // near the rim; sector 0 carries a pin. The pointer above the centre is a still body.
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto rect = [&](const std::string& name, GameObject* parent, Vec2 size, Vec2 position) {
        GameObject* o = scene().CreateObject(name, parent);
        auto* r = o->AddComponent<platform::UiRect>();
        r->size = size;
        r->position = position;
        return o;
    };
    GameObject* wheel = rect("wheel", canvas, Vec2(200, 200), Vec2(0, 0));
    for (int i = 0; i < 4; ++i) {
        GameObject* sector = rect("sector" + std::to_string(i), wheel, Vec2(200, 200), Vec2(0, 0));
        sector->SetLocalEulerAngles(Vec3(0, 0, -90.0f * i));
        auto* trigger = sector->AddComponent<Box2D>();
        trigger->isTrigger = true;
        trigger->offset = Vec2(0, 90);
        trigger->size = Vec2(60, 20);
        if (i == 0) rect("pin", sector, Vec2(8, 8), Vec2(60, 95))->AddComponent<Box2D>();
    }
    GameObject* pointer = rect("pointer", canvas, Vec2(10, 30), Vec2(0, 100));
    pointer->AddComponent<Box2D>();
    pointer->AddComponent<Body2D>()->isKinematic = true;
    pointer->AddComponent<Listener2D>(&journal, "pointer");
    Step(2);  // laid out, then stepped
    ASSERT_EQ(journal, (std::vector<std::string>{"pointer:enter:sector0"}));
    // A quarter turn anticlockwise, a degree a step: the pin knocks the pointer on the way and the
    // sector from the right comes up under it, as the renderer draws them turned.
    for (int i = 0; i < 90; ++i) {
        wheel->SetLocalEulerAngles(Vec3(0, 0, 1.0f * (i + 1)));
        Step();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"pointer:enter:sector0", "pointer:exit:sector0",
                                                 "pointer:hit:pin", "pointer:enter:sector1"}));
}

}  // namespace
}  // namespace zentharo::test
