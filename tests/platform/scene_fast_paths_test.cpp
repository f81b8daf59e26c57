// The engine's quick paths give what the plain ones gave: component look-ups by class (bases and
// interfaces included, copies too), the order of first starts when starts queue more and hidden
// behaviours wait, the interface layout seeing changes made through plain fields, and the physics
// seeing a collider carried by its parent exactly where a fresh one would be.
#include <gtest/gtest.h>

#include <functional>

#include "physics_test_helpers.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Behaviour;
using platform::BoxCollider;
using platform::Collider;
using platform::Component;
using platform::ComponentCast;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

class Listener {
  public:
    virtual ~Listener() = default;
};
class Noisy : public platform::BehaviourT<Noisy>, public Listener {};
class Quiet : public platform::BehaviourT<Quiet> {};

template <class T>
bool CastsLikeDynamicCast(Component* c) {
    return ComponentCast<T>(c) == dynamic_cast<T*>(c);
}

TEST(ComponentCastTest, AnswersAsDynamicCastForClassesBasesAndInterfaces) {
    platform::Engine engine;
    GameObject* o = engine.scene().CreateObject("o");
    Component* parts[] = {o->AddComponent<Noisy>(), o->AddComponent<Quiet>(), o->AddComponent<BoxCollider>(),
                          o->AddComponent<platform::UiRect>()};
    for (int round = 0; round < 2; ++round)  // learning, then from the table
        for (Component* c : parts) {
            EXPECT_TRUE(CastsLikeDynamicCast<Behaviour>(c));
            EXPECT_TRUE(CastsLikeDynamicCast<Noisy>(c));
            EXPECT_TRUE(CastsLikeDynamicCast<Quiet>(c));
            EXPECT_TRUE(CastsLikeDynamicCast<Listener>(c));
            EXPECT_TRUE(CastsLikeDynamicCast<Collider>(c));
            EXPECT_TRUE(CastsLikeDynamicCast<platform::UiRect>(c));
        }
    EXPECT_EQ(o->GetComponent<Behaviour>(), parts[0]);
    EXPECT_EQ(o->GetComponent<Listener>(), dynamic_cast<Listener*>(parts[0]));
    EXPECT_EQ(o->GetComponents<Behaviour>().size(), 2u);
    GameObject* copy = engine.scene().Instantiate(*o);
    EXPECT_EQ(copy->GetComponent<Collider>(), copy->components()[2].get());
    EXPECT_EQ(copy->GetComponent<Quiet>(), copy->components()[1].get());
    engine.ResetWorld();
}

// Notes its Start; may queue others from it.
class Starter : public platform::BehaviourT<Starter> {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void()> onStart;
    void Start() override {
        journal->push_back(label);
        if (onStart) onStart();
    }
};

class StartOrderTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    GameObject* Make(const std::string& label, bool hide = false) {
        GameObject* o = scene().CreateObject(label);
        Starter* s = o->AddComponent<Starter>();
        s->journal = &journal;
        s->label = label;
        if (hide) o->SetActive(false);
        return o;
    }
};

TEST_F(StartOrderTest, StartsQueuedByAStartTakeItsPlaceAndHiddenOnesKeepTheirs) {
    GameObject* y = nullptr;
    GameObject* x1 = Make("x1");
    GameObject* x2 = Make("x2", true);
    Make("x3");
    x1->GetComponent<Starter>()->onStart = [&] { y = Make("y", true); };
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"x1", "x3"}));
    // Shown in the other order, they start in the queue's: y was queued in x1's place, before x2.
    x2->SetActive(true);
    y->SetActive(true);
    Make("z");
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"x1", "x3", "y", "x2", "z"}));
}

TEST_F(StartOrderTest, AStartThatShowsAWaitingOneLaterInTheQueueStartsItInTheSamePass) {
    GameObject* b = nullptr;
    GameObject* a = Make("a");
    b = Make("b", true);
    Make("c");
    a->GetComponent<Starter>()->onStart = [&] { b->SetActive(true); };
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

class UiChangeTest : public EngineTest {
  public:
    platform::Input& input() { return engine.input(); }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    platform::UiRect* box = nullptr;

  protected:
    void SetUp() override {
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        panel = scene().CreateObject("panel", canvas);
        panel->AddComponent<platform::UiRect>()->size = Vec2(300, 300);
        GameObject* o = scene().CreateObject("box", panel);
        box = o->AddComponent<platform::UiRect>();
        box->size = Vec2(100, 50);
        Tick();
    }
};

struct UiChange {
    const char* name;
    void (*change)(UiChangeTest&);
};

class UiChangeCases : public UiChangeTest, public ::testing::WithParamInterface<UiChange> {};

// Each change goes through a plain field or a call that knows nothing of the layout; the next
// frame's layout must show it.
TEST_P(UiChangeCases, TheNextLayoutShowsIt) {
    const platform::UiBox before = box->screenBox();
    GetParam().change(*this);
    Tick();
    const platform::UiBox after = box->screenBox();
    EXPECT_TRUE(after.min != before.min || after.size != before.size)
        << "still " << after.min.x << "," << after.min.y << " " << after.size.x << "x" << after.size.y;
}

const UiChange kUiChanges[] = {
    {"Position", [](UiChangeTest& t) { t.box->position.y += 10; }},
    {"Size", [](UiChangeTest& t) { t.box->size = Vec2(120, 50); }},
    {"Anchor", [](UiChangeTest& t) { t.box->SetAnchor(Vec2(0, 0)); }},
    {"Pivot", [](UiChangeTest& t) { t.box->pivot = Vec2(0, 1); }},
    {"ParentSize",
     [](UiChangeTest& t) {
         t.panel->GetComponent<platform::UiRect>()->size = Vec2(200, 300);
         t.box->SetAnchor(Vec2(1, 1));
     }},
    {"ParentScale", [](UiChangeTest& t) { t.panel->SetLocalScale(Vec3(2, 2, 1)); }},
    {"Reparented",
     [](UiChangeTest& t) {
         t.box->gameObject().SetParent(t.canvas, false);
         t.box->SetAnchor(Vec2(1, 1));
     }},
    {"ScreenSize", [](UiChangeTest& t) { t.input().SetScreenSize(960, 1600); }},
    {"CanvasReference",
     [](UiChangeTest& t) { t.canvas->GetComponent<platform::Canvas>()->referenceSize = Vec2(240, 400); }},
};
INSTANTIATE_TEST_SUITE_P(Fields, UiChangeCases, ::testing::ValuesIn(kUiChanges),
                         [](const ::testing::TestParamInfo<UiChange>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(UiChangeTest, ShowingAndHidingChangesTheDrawList) {
    const size_t before = engine.ui().DrawList().size();
    box->gameObject().SetActive(false);
    Tick();
    EXPECT_EQ(engine.ui().DrawList().size(), before - 1);
    GameObject* extra = scene().CreateObject("extra", panel);
    extra->AddComponent<platform::UiRect>();
    box->gameObject().SetActive(true);
    Tick();
    EXPECT_EQ(engine.ui().DrawList().size(), before + 1);
}

// A box carried by its parent (moved, turned, scaled, in any order, with steps between) is where
// a box placed there at once would be: the ray from above meets its top at the same height.
struct CarryCase {
    const char* name;
    std::vector<Vec3> moves;  // parent translations, each followed by a step
    float turnAfter;          // the parent's yaw (degrees) after that many moves; -1: none
    size_t turnAt;
    float scaleY;  // the parent's y scale at the end
};

class CarriedColliderTest : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarriedColliderTest, IsWhereAFreshOneWouldBe) {
    const CarryCase& c = GetParam();
    GameObject* parent = scene().CreateObject("chunk");
    GameObject* box = MakeBox("long", Vec3(3, 0.5f, 0), Vec3(8, 1, 2));
    box->SetParent(parent, false);
    engine.physics().Step(0.02);
    for (size_t i = 0; i < c.moves.size(); ++i) {
        if (c.turnAfter >= 0 && i == c.turnAt) parent->SetLocalEulerAngles(Vec3(0, c.turnAfter, 0));
        parent->Translate(c.moves[i]);
        engine.physics().Step(0.02);
    }
    parent->SetLocalScale(Vec3(1, c.scaleY, 1));
    engine.physics().Step(0.02);
    // Probe on a grid around the box's world centre.
    const Vec3 centre = box->position();
    const platform::Obb truth = platform::Obb::FromMatrix(box->localToWorld());
    for (float dx = -6; dx <= 6; dx += 1.5f)
        for (float dz = -6; dz <= 6; dz += 1.5f) {
            const Vec3 from = centre + Vec3(dx, 20, dz);
            const auto hit = engine.physics().Raycast(from, Vec3(0, -1, 0));
            const bool inside = truth.Contains(Vec3(from.x, truth.centre.y, from.z));
            ASSERT_EQ(hit.has_value(), inside) << dx << "," << dz;
            if (hit) {
                EXPECT_FLOAT_EQ(hit->point.y, truth.centre.y + truth.half.y) << dx << "," << dz;
            }
        }
}

const CarryCase kCarryCases[] = {
    {"MovedOnly", {{0, 0, -5}, {0, 0, -5}, {0, 0, 120}}, -1, 0, 1},
    {"MovedThenTurned", {{0, 0, -5}, {0, 0, -5}, {2, 0, 0}}, 90, 2, 1},
    {"TurnedThenMoved", {{0, 0, -5}, {0, 0, -5}, {0, 0, -5}}, 45, 0, 1},
    {"MovedThenScaled", {{0, 0, -5}, {1, 0, -5}}, -1, 0, 3},
};
INSTANTIATE_TEST_SUITE_P(Poses, CarriedColliderTest, ::testing::ValuesIn(kCarryCases),
                         [](const ::testing::TestParamInfo<CarryCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace zentharo::test
