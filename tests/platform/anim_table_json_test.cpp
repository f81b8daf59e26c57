// Clip and state-machine tables read from content JSON: a good table drives a machine as written;
// a bad one gives one line naming the JSON path of the bad field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationTables.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::ParseAnimatorTableText;
using platform::ParseClipTableText;

// Feeds JSON text to the two table parsers and checks either the table that comes out or the
// one-line error. The good state-machine table goes the whole way: parsed, handed to an Animator
// with SetTable, then driven by triggers and frames, with a Listener on the same object recording
// the operations that its end events call. The bad tables stop at the parser, and their errors are
// compared by how they start, so the wording after that start is free to change. Clip tables are
// only parsed and never played here.
class AnimTableJsonTest : public EngineTest {};

// Notes only the operations sent to it by name.
class Listener : public platform::BehaviourT<Listener> {
  public:
    std::vector<std::string> heard;
    void Ping() { heard.push_back("Ping"); }
    void Pong(int n) { heard.push_back("Pong" + std::to_string(n)); }
    // The span only points at the array, so the array is static to outlive the call. An operation
    // missing from this list cannot be reached by name; Pong is listed with the int form because
    // its event carries an argument.
    std::span<const platform::NamedOp> NamedOps() const override {
        static const platform::NamedOp ops[] = {ZT_OP(Listener, Ping), ZT_OP_INT(Listener, Pong)};
        return ops;
    }
};

TEST_F(AnimTableJsonTest, GoodTableDrivesAMachineAsWritten) {
    // Close is listed first on purpose: the machine must start in Idle because "initial" says so,
    // not because of the order of the list. TriOpen gives no "from" and is still taken from Idle,
    // while TriClose names the two states it may leave.
    const auto loaded = ParseAnimatorTableText(R"({
        "initial": "Idle",
        "updateMode": "unscaled",
        "states": [
            {"name": "Close", "duration": 0.25, "next": "Idle", "events": [{"call": "Ping"}, "deactivate"]},
            {"name": "Idle"},
            {"name": "Open", "duration": 0.5, "next": "Shown", "events": [{"call": "Pong", "argument": 3}]},
            {"name": "Shown"}
        ],
        "transitions": [
            {"trigger": "TriOpen", "to": "Open"},
            {"trigger": "TriClose", "from": ["Open", "Shown"], "to": "Close"}
        ]})");
    // An assert rather than an expect, because the next line dereferences the value, which a
    // failed parse does not provide.
    ASSERT_TRUE(loaded) << loaded.error;
    const platform::AnimatorTable& t = *loaded.value;
    EXPECT_EQ(t.Initial()->name, "Idle");
    ASSERT_EQ(t.Find("Open")->events.size(), 1u);
    EXPECT_EQ(t.Find("Open")->events[0].argument, 3);

    platform::GameObject* o = scene().CreateObject("dialog");
    Listener* l = o->AddComponent<Listener>();
    auto* a = o->AddComponent<platform::Animator>();
    ASSERT_TRUE(a->SetTable(t));
    engine.time().SetTimeScale(0);  // dialogs run with the clock frozen
    a->SetTrigger("TriOpen");
    // Open lasts 0.5 s, so 30 frames end it, send Pong with its argument 3 and move on to Shown.
    // Close lasts 0.25 s, or 15 frames. Both pass at time scale 0 only because the table asked for
    // unscaled updates.
    Tick(30);
    EXPECT_TRUE(a->IsInState("Shown"));
    EXPECT_EQ(l->heard, std::vector<std::string>{"Pong3"});
    a->SetTrigger("TriClose");
    Tick(15);
    EXPECT_EQ(l->heard, (std::vector<std::string>{"Pong3", "Ping"}));
    EXPECT_FALSE(o->activeSelf());
}

struct BadTable {
    const char* json;
    const char* error;  // the start of the one-line error
};

TEST_F(AnimTableJsonTest, BadStateMachineTablesNameTheField) {
    // Each row breaks one rule, so the error can be pinned to one field. Positions in a path count
    // from 0: the second state named A is reported at /states/1/name. Misspelled fields such as
    // "duraton" are errors too, not ignored. The last row has unbalanced brackets, so there is no
    // document to give a path into and the error speaks of the JSON itself.
    const BadTable cases[] = {
        {R"({"states": [{"name": "A", "duration": -1}]})",
         "/states/0/duration: expected a number of seconds"},
        {R"({"states": [{"name": "A", "duration": "long"}]})", "/states/0/duration: expected a number"},
        {R"({"states": [{"name": "A", "duraton": 1}]})", "/states/0/duraton: unknown field"},
        {R"({"states": [{"duration": 1}]})", "/states/0/name: missing"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name: state \"A\" is listed twice"},
        {R"({"states": [{"name": "A", "next": "B"}]})", "/states/0/next: unknown state \"B\""},
        {R"({"states": [{"name": "A", "events": ["explode"]}]})",
         "/states/0/events/0: expected \"deactivate\""},
        {R"({"states": [{"name": "A", "events": [{"call": "X", "argument": 1.5}]}]})",
         "/states/0/events/0/argument: expected a whole number"},
        {R"({"states": [{"name": "A", "events": [{"argument": 1}]}]})", "/states/0/events/0/call: missing"},
        {R"({"states": [{"name": "A"}], "transitions": [{"trigger": "TriOpen", "to": "X"}]})",
         "/transitions/0/to: unknown state \"X\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"trigger": "TriOpen", "from": ["A", "Z"], "to": "A"}]})",
         "/transitions/0/from/1: unknown state \"Z\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "/transitions/0/trigger: missing"},
        {R"({"states": []})", "/states: expected a list of at least one state"},
        {R"({"initial": "Q", "states": [{"name": "A"}]})", "/initial: unknown state \"Q\""},
        {R"({"updateMode": "slow", "states": [{"name": "A"}]})",
         "/updateMode: expected \"scaled\" or \"unscaled\""},
        {R"({"states": [{"name": "A", "next": "B"}, {"name": "B", "next": "A"}]})",
         "/states: state \"A\" is in a loop of zero-length states"},
        {R"([1, 2])", "/: expected a state-machine object"},
        {R"({"states": [{"name": "A"}], "extra": true})", "/extra: unknown field"},
        {R"({"states": [{"name": "A"})", "not valid JSON"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.json);
        const auto loaded = ParseAnimatorTableText(c.json);
        EXPECT_FALSE(loaded);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test; an error that holds the text further on fails it.
        EXPECT_EQ(loaded.error.rfind(c.error, 0), 0u) << loaded.error;
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(AnimTableJsonTest, ClipTablesReadLengthsAndLoopFlags) {
    // A clip can be written in two ways: a bare number is the length and leaves looping off, while
    // an object can set both. In the object form the length is required, as a row below shows.
    const auto good = ParseClipTableText(R"({"roll": 0.7, "runNormal": {"length": 0.8, "loop": true}})");
    ASSERT_TRUE(good) << good.error;
    EXPECT_FLOAT_EQ(good.value->at("roll").length, 0.7f);
    EXPECT_FALSE(good.value->at("roll").loop);
    EXPECT_TRUE(good.value->at("runNormal").loop);

    const BadTable cases[] = {
        {R"({"roll": "fast"})", "/roll: expected a length in seconds"},
        {R"({"roll": -0.5})", "/roll: expected a number of seconds, at least 0"},
        {R"({"run": {"length": 1, "lop": true}})", "/run/lop: unknown field"},
        {R"({"run": {"loop": true}})", "/run/length: missing"},
        {R"({"run": {"length": 1, "loop": "yes"}})", "/run/loop: expected true or false"},
        {R"(["roll"])", "/: expected an object of clip name -> length"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.json);
        const auto loaded = ParseClipTableText(c.json);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.error.rfind(c.error, 0), 0u) << loaded.error;
    }
    // Inside a bigger file, the table's own path comes first.
    const auto nested = platform::ParseClipTable(nlohmann::json::parse(R"({"roll": null})"), "/clips");
    // The caller's "/clips" is put in front of the parser's own "/roll", so the message points
    // into the whole file. This entry point takes JSON that is already parsed.
    EXPECT_EQ(nested.error.rfind("/clips/roll: ", 0), 0u) << nested.error;
}

}  // namespace
}  // namespace zentharo::test
