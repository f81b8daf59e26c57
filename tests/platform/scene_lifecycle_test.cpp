// Life of objects and behaviours: creation, activation, first start, per-frame calls, deep
// copies and deferred destruction.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;

// A behaviour that points into its own object's tree; a copy must point into the copy. The
// handle is turned by the scene; the raw pointer needs the hook.
class Holder : public platform::BehaviourT<Holder> {
  public:
    ObjectRef target;
    Recorder* recorder = nullptr;
    // Runs on the copy, whose recorder still holds the template's pointer until it is swapped for
    // the matching one in the copied tree. Any further raw pointer added to this class needs its
    // own line here.
    void RemapRefs(const platform::RemapTable& remap) override { recorder = remap.Remap(recorder); }
};

class SceneLifecycleTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    // All recorders of a test write to one journal, so it shows the order of calls across objects;
    // the label tells them apart.
    Recorder* AddRecorder(GameObject* o, const std::string& label) {
        return o->AddComponent<Recorder>(&journal, label);
    }
};

TEST_F(SceneLifecycleTest, StartRunsAfterTheCallerSetFieldsAndBeforeTheFirstStep) {
    GameObject* o = scene().CreateObject("panel");
    Recorder* r = AddRecorder(o, "p");
    // AddRecorder has already run Awake and OnEnable, so only a Start put off until the frame can
    // report 42.
    r->value = 42;  // set after creation: the first start must see it
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Tick();  // 1/60 s: no fixed step yet, so Start comes before the first Update
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start=42", "p:Update", "p:LateUpdate"}));
}

TEST_F(SceneLifecycleTest, InactiveObjectsGetNoCallsAndActivationReachesThroughAncestors) {
    GameObject* parent = scene().CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = scene().CreateObject("child", parent);
    AddRecorder(child, "c");
    Tick(5);
    EXPECT_TRUE(journal.empty()) << "a child of an inactive parent must not even wake";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Waking happens inside SetActive, with no Tick between. Start is absent because it waits for
    // a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    // No frame ran while the child was active, so neither Start nor Update stands before
    // OnDisable.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(SceneLifecycleTest, DisabledBehaviourStartsOnlyWhenEnabled) {
    GameObject* o = scene().CreateObject("hero");
    Recorder* r = AddRecorder(o, "h");
    // The recorder was enabled when added, so Awake and OnEnable have run already. Disabling it
    // before the first frame holds Start back through all three ticks.
    r->SetEnabled(false);
    Tick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:Awake", "h:OnEnable", "h:OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    Tick();
    // Guards the two indexed reads below; the later per-frame entries are left unchecked.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "h:OnEnable");
    EXPECT_EQ(journal[1], "h:Start=0");
}

TEST_F(SceneLifecycleTest, ExecutionOrderThenCreationOrder) {
    // A type of its own lets the execution order be set for it without touching plain Recorders.
    class Late : public Recorder {
      public:
        // Without this override the inherited Clone would not produce a Late, and a copy would
        // lose the type its order is tied to.
        std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<Late>(*this); }
    };
    engine.SetExecutionOrder<Late>(100);
    GameObject* a = scene().CreateObject("a");
    auto* late = a->AddComponent<Late>();
    // Late is built without arguments, so its journal is attached only after AddComponent. Calls
    // made before that do not matter, as the journal is cleared before the measured frame.
    late->journal = &journal;
    late->label = "late";
    AddRecorder(scene().CreateObject("b"), "first");
    AddRecorder(scene().CreateObject("c"), "second");
    // The first frame uses up the Starts, so that the second shows a settled one.
    Tick();
    journal.clear();
    Tick();
    std::vector<std::string> updates;
    for (auto& j : journal)
        if (j.ends_with(":Update")) updates.push_back(j);
    // Late was created first, yet its order of 100 puts it last; the two Recorders share an order
    // and keep that of creation.
    EXPECT_EQ(updates, (std::vector<std::string>{"first:Update", "second:Update", "late:Update"}));
}

TEST_F(SceneLifecycleTest, CopyIsDeepIndependentAndRemapsInnerReferences) {
    GameObject* tmpl = scene().CreateObject("chunk");
    // An inactive template keeps its components asleep. The copy starts inactive as well, which is
    // why it is switched on below.
    tmpl->SetActive(false);
    GameObject* coins = scene().CreateObject("coins", tmpl);
    coins->SetLocalPosition(Vec3(1, 2, 3));
    GameObject* outside = scene().CreateObject("sky");
    auto* holder = tmpl->AddComponent<Holder>();
    holder->target = coins;
    holder->recorder = AddRecorder(coins, "tmpl");
    // This second Holder covers the opposite case, a handle out of the tree; its recorder stays
    // null, so the remap meets a null pointer too.
    auto* outer = tmpl->AddComponent<Holder>();
    outer->target = outside;

    GameObject* copy = scene().Instantiate(*tmpl);
    copy->SetActive(true);
    ASSERT_EQ(copy->childCount(), 1u);
    GameObject* copyCoins = copy->child(0);
    EXPECT_NE(copyCoins, coins);
    auto holders = copy->GetComponents<Holder>();
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0]->target.Get(), copyCoins) << "inner reference must point into the copy";
    // The raw pointer is right only because RemapRefs ran; the handle checked above needed no code
    // in Holder.
    EXPECT_EQ(holders[0]->recorder, copyCoins->GetComponent<Recorder>());
    EXPECT_EQ(holders[1]->target.Get(), outside) << "outer reference stays shared";

    // Changing the copy and then reading the template shows that neither transforms nor component
    // fields are shared.
    copyCoins->SetLocalPosition(Vec3(9, 9, 9));
    copyCoins->GetComponent<Recorder>()->value = 7;
    EXPECT_EQ(coins->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(coins->GetComponent<Recorder>()->value, 0);
    EXPECT_NE(copy->id(), tmpl->id());
    EXPECT_NE(copyCoins->id(), coins->id());
}

TEST_F(SceneLifecycleTest, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
    // Destroying siblings from inside Update: later behaviours of this frame are skipped, and
    // the parent no longer counts the child.
    struct Killer : platform::BehaviourT<Killer> {
        std::vector<GameObject*> victims;
        void Update() override {
            for (auto* v : victims) scene().Destroy(v);
            // Cleared so that the next Update does not destroy the same objects again through
            // pointers that no longer lead anywhere.
            victims.clear();
        }
        // A local struct has no access to the fixture's scene(), so it reaches the scene through
        // its own object.
        platform::Scene& scene() { return gameObject().scene(); }
    };
    GameObject* parent = scene().CreateObject("parent");
    GameObject* killerObj = scene().CreateObject("killer", parent);
    GameObject* victim = scene().CreateObject("victim", parent);
    auto* killer = killerObj->AddComponent<Killer>();
    AddRecorder(victim, "v");
    // This frame gets the victim's Start out of the way, so the next one would normally hold only
    // its per-frame calls.
    Tick();
    ObjectRef ref = victim;
    journal.clear();
    killer->victims = {victim};
    // The killer was created before the victim, so its Update comes first and the victim's Update
    // and LateUpdate of this frame never happen.
    Tick();
    // Fixed steps of this frame ran before the per-frame steps; nothing after the destroy.
    std::erase(journal, "v:FixedUpdate");
    EXPECT_EQ(journal, (std::vector<std::string>{"v:OnDisable", "v:OnDestroy"}));
    EXPECT_FALSE(ref) << "a handle reads empty once its object is destroyed";
    // Only the killer is left under the parent.
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(scene().FindAny("victim"), nullptr);
}

TEST_F(SceneLifecycleTest, TimedDestroyWaitsInGameTime) {
    GameObject* o = scene().CreateObject("label");
    ObjectRef ref = o;
    scene().Destroy(o, 0.5f);
    engine.time().SetTimeScale(0);
    // 120 frames are 2 s of real time, four times the delay, so only the zero time scale can be
    // keeping the object alive.
    Tick(120);
    EXPECT_TRUE(ref) << "a frozen clock holds a timed destroy";
    engine.time().SetTimeScale(1);
    // 29 frames make 0.483 s and two more make 0.517 s. The test steps over the 30th, where
    // rounding could put the sum on either side of 0.5.
    Tick(29);
    EXPECT_TRUE(ref);
    Tick(2);
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, FindDescendantSearchesHiddenChildrenDepthFirst) {
    GameObject* hero = scene().CreateObject("hero");
    GameObject* body = scene().CreateObject("body", hero);
    GameObject* skis = scene().CreateObject("Skis", body);
    skis->SetActive(false);
    scene().CreateObject("Skis", hero);  // later sibling: depth-first finds the nested one first
    EXPECT_EQ(hero->FindDescendant("Skis"), skis);
    // A path asked of an object starts below it, while one asked of the scene starts with the
    // root's name.
    EXPECT_EQ(hero->FindPath("body/Skis"), skis);
    EXPECT_EQ(scene().FindPath("hero/body"), body);
    // The nested Skis is hidden, so the active search passes over it and gives the hero's second
    // child.
    EXPECT_EQ(scene().FindActive("Skis"), hero->child(1));
    EXPECT_EQ(skis->Path(), "hero/body/Skis");
}

TEST_F(SceneLifecycleTest, WorldTransformsFollowParentsAndEulerReadsInZeroTo360) {
    GameObject* chunk = scene().CreateObject("chunk");
    GameObject* coin = scene().CreateObject("coin", chunk);
    coin->SetLocalPosition(Vec3(5, 1.2f, 10));
    chunk->SetLocalPosition(Vec3(0, 0, 60));
    EXPECT_NEAR(coin->position().z, 70, 1e-5);
    chunk->SetLocalEulerAngles(Vec3(0, 90, 0));
    // A yaw of 90 degrees takes the local (5, 1.2, 10) to (10, 1.2, -5); adding the parent's z of
    // 60 gives x = 10 and z = 55.
    EXPECT_NEAR(coin->position().x, 10, 1e-4);
    EXPECT_NEAR(coin->position().z, 55, 1e-4);
    chunk->SetLocalEulerAngles(Vec3(0, -10, 0));
    // Angles are read back in 0 to 360, so -10 comes out as 350.
    EXPECT_NEAR(chunk->localEulerAngles().y, 350, 1e-3);

    // Re-parenting keeps the world pose by default.
    GameObject* world = scene().CreateObject("world");
    world->SetLocalPosition(Vec3(0, -3, 0));
    const Vec3 before = coin->position();
    // The new parent sits at y = -3, so to stay at world y 1.2 the coin's local y has to become
    // 4.2.
    coin->SetParent(world);
    EXPECT_NEAR(glm::length(coin->position() - before), 0, 1e-4);
    EXPECT_EQ(chunk->childCount(), 0u);
}

}  // namespace
}  // namespace zentharo::test
