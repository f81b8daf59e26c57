// State machines: triggers lead to states, states end after their duration and go on, end events
// call named operations or hide the object, real-time machines run while the clock is frozen,
// and a trigger no transition takes waits until it is taken or reset.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Animation.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Animator;
using platform::AnimatorEvent;
using platform::AnimatorTable;
using platform::AnimatorUpdateMode;
using platform::GameObject;

// A dialog: hidden, opening, shown, closing (which hides the object and tells its behaviour).
AnimatorTable DialogTable() {
    AnimatorTable t;
    t.states = {
        {"Hidden", 0, "", {}},
        {"Open", 0.5f, "Shown", {}},
        {"Shown", 0, "", {}},
        {"Close",
         0.25f,
         "Hidden",
         {{AnimatorEvent::Kind::Call, "Ping", 0}, {AnimatorEvent::Kind::Deactivate, "", 0}}},
    };
    t.transitions = {
        {"TriOpen", {}, "Open"},
        {"TriClose", {"Open", "Shown"}, "Close"},
    };
    return t;
}

// The resume count: a tick every quarter second that calls the count operation.
AnimatorTable CountTable() {
    AnimatorTable t;
    t.states = {{"Tick", 0.25f, "Tick", {{AnimatorEvent::Kind::Call, "Ping", 0}}}};
    return t;
}

class AnimStateMachineTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    Animator* Machine(const std::string& label, AnimatorTable table) {
        GameObject* o = scene().CreateObject(label);
        o->AddComponent<Recorder>(&journal, label);
        Animator* a = o->AddComponent<Animator>();
        EXPECT_TRUE(a->SetTable(std::move(table)));
        journal.clear();
        return a;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(AnimStateMachineTest, TriggerEntersAStateThatGoesOnAfterItsDuration) {
    Animator* a = Machine("dialog", DialogTable());
    EXPECT_EQ(a->CurrentState(), "Hidden");
    a->SetTrigger("TriOpen");
    EXPECT_TRUE(a->IsInState("Hidden")) << "the machine moves when it advances, after Update";
    Tick();
    EXPECT_TRUE(a->IsInState("Open"));
    EXPECT_FALSE(a->IsTriggerSet("TriOpen")) << "a taken trigger is used up";
    Tick(28);
    EXPECT_TRUE(a->IsInState("Open"));
    Tick();  // 30 frames: 0.5 s
    EXPECT_EQ(a->CurrentState(), "Shown");
    Tick(200);
    EXPECT_EQ(a->CurrentState(), "Shown") << "a state with no next stays";
}

TEST_F(AnimStateMachineTest, EndEventsCallTheNamedOperationAndHideTheObject) {
    Animator* a = Machine("dialog", DialogTable());
    GameObject& o = a->gameObject();
    a->SetTrigger("TriOpen");
    Tick(30);
    a->SetTrigger("TriClose");
    Tick(14);
    EXPECT_TRUE(a->IsInState("Close"));
    EXPECT_EQ(Count("dialog:Ping"), 0);
    EXPECT_TRUE(o.activeSelf());
    Tick();  // 15 frames: 0.25 s
    EXPECT_EQ(Count("dialog:Ping"), 1);
    EXPECT_FALSE(o.activeSelf()) << "the close animation hides the dialog";
    EXPECT_EQ(engine.animation().liveAnimators(), 0u);

    // Shown again it starts from its first state, with nothing left over.
    o.SetActive(true);
    EXPECT_EQ(a->CurrentState(), "Hidden");
    a->SetTrigger("TriOpen");
    Tick();
    EXPECT_TRUE(a->IsInState("Open"));
}

TEST_F(AnimStateMachineTest, RealTimeMachineRunsWhileTheClockIsFrozenAndAGameTimeOneDoesNot) {
    AnimatorTable scaled = CountTable();
    AnimatorTable real = CountTable();
    real.updateMode = AnimatorUpdateMode::Unscaled;
    Machine("scaled", scaled);
    Animator* count = Machine("real", real);
    EXPECT_EQ(count->updateMode, AnimatorUpdateMode::Unscaled) << "the table's mode is taken";
    engine.time().SetTimeScale(0);
    Tick(60);  // one second of real time
    EXPECT_EQ(Count("real:Ping"), 4);
    EXPECT_EQ(Count("scaled:Ping"), 0);
    engine.time().SetTimeScale(1);
    Tick(60);
    EXPECT_EQ(Count("real:Ping"), 8);
    EXPECT_EQ(Count("scaled:Ping"), 4);
}

TEST_F(AnimStateMachineTest, TriggerNoTransitionTakesWaitsUntilTakenOrReset) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "left set");
        Animator* a = Machine("panel", DialogTable());
        a->SetTrigger("TriClose");  // nothing closes from Hidden
        Tick(10);
        EXPECT_TRUE(a->IsInState("Hidden"));
        EXPECT_TRUE(a->IsTriggerSet("TriClose"));
        if (reset) a->ResetTrigger("TriClose");
        a->SetTrigger("TriOpen");
        Tick();
        EXPECT_TRUE(a->IsInState("Open"));
        Tick();
        // A close left pending fires as soon as the panel is open: why a restarted panel resets it.
        EXPECT_EQ(a->CurrentState(), reset ? "Open" : "Close");
    }
}

TEST_F(AnimStateMachineTest, PlayEntersAStateAtItsStartAndUnknownNamesAreRefused) {
    Animator* a = Machine("panel", DialogTable());
    EXPECT_TRUE(a->Play("Open"));
    Tick(20);
    EXPECT_TRUE(a->Play("Open"));  // from its start again
    Tick(29);
    EXPECT_TRUE(a->IsInState("Open"));
    Tick();
    EXPECT_TRUE(a->IsInState("Shown"));
    EXPECT_FALSE(a->Play("Nope"));
    EXPECT_TRUE(a->IsInState("Shown"));
}

TEST_F(AnimStateMachineTest, HiddenMachineIgnoresTriggersWithAWarning) {
    Animator* a = Machine("panel", DialogTable());
    a->gameObject().SetActive(false);
    a->SetTrigger("TriOpen");
    a->gameObject().SetActive(true);
    Tick();
    EXPECT_TRUE(a->IsInState("Hidden"));
    ASSERT_FALSE(engine.log().Lines().empty());
    EXPECT_NE(engine.log().Lines().back().find("TriOpen"), std::string::npos);
}

TEST_F(AnimStateMachineTest, CopiesShareTheTableAndStartFresh) {
    Animator* a = Machine("panel", DialogTable());
    a->SetTrigger("TriOpen");
    Tick(40);
    GameObject* copy = scene().Instantiate(a->gameObject());
    Animator* b = copy->GetComponent<Animator>();
    EXPECT_EQ(b->table(), a->table());
    EXPECT_EQ(b->CurrentState(), "Hidden");
    EXPECT_EQ(a->CurrentState(), "Shown");
}

TEST_F(AnimStateMachineTest, BrokenTablesAreRefused) {
    AnimatorTable bad = DialogTable();
    bad.transitions.push_back({"TriPlay", {}, "Playing"});
    AnimatorTable loop;
    loop.states = {{"A", 0, "B", {}}, {"B", 0, "A", {}}};
    for (const AnimatorTable& t : {bad, loop}) {
        EXPECT_FALSE(t.Validate().empty());
        GameObject* o = scene().CreateObject("broken");
        EXPECT_FALSE(o->AddComponent<Animator>()->SetTable(t));
    }
    EXPECT_NE(bad.Validate().find("Playing"), std::string::npos);
}

}  // namespace
}  // namespace zentharo::test
