// Step sequences: waits for seconds, frames, conditions and requests; resume order; owners.
#include <gtest/gtest.h>

#include <functional>

#include "platform/http/Http.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Done;
using platform::NextFrame;
using platform::RealSeconds;
using platform::Seconds;
using platform::Sequence;
using platform::Until;

// Checks how step sequences wait, resume and end with their owner. Runner's coroutines write to
// the fixture's journal around their waits; a test starts them with StartSequence, advances frames
// with Tick and compares the journal. A sequence runs up to its first wait inside StartSequence
// itself, so the journal pointer must be set before one is started, as SetUp does.
struct Flag {
    bool done = false;
    bool IsDone() const { return done; }
};

class Runner : public platform::BehaviourT<Runner> {
  public:
    std::vector<std::string>* journal = nullptr;
    // The tag is taken by value so that it lives in the coroutine frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Sequence WaitSeconds(std::string tag, float s) {
        journal->push_back(tag + ":begin");
        co_await Seconds(s);
        journal->push_back(tag + ":end");
    }
    Sequence Frames(std::string tag, int n) {
        // Waits after the last entry too: with n = 3 the entries come at the start and on ticks 1
        // and 2, and the sequence ends on tick 3.
        for (int i = 0; i < n; ++i) {
            journal->push_back(tag + ":" + std::to_string(i));
            co_await NextFrame();
        }
    }
    Sequence WaitFlag(const Flag* flag) {
        co_await Done(*flag);
        journal->push_back("flag");
    }
    Sequence WaitUntil(const int* counter) {
        // A named local stays alive in the coroutine frame for the whole wait. It captures the
        // pointer, so each check reads the counter's current value.
        std::function<bool()> ready = [counter] { return *counter >= 3; };
        co_await Until(ready);
        journal->push_back("until");
    }
    Sequence WaitReal(float s) {
        co_await RealSeconds(s);
        journal->push_back("real");
    }
};

class SequenceTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = scene().CreateObject("runner")->AddComponent<Runner>();
        runner->journal = &journal;
    }
    bool Has(const std::string& s) { return std::find(journal.begin(), journal.end(), s) != journal.end(); }
};

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWaitThenResumesInGameTime) {
    runner->StartSequence(runner->WaitSeconds("a", 0.5f));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:begin"}));
    engine.time().SetTimeScale(0);
    Tick(100);
    EXPECT_FALSE(Has("a:end")) << "a wait in seconds freezes with the clock";
    engine.time().SetTimeScale(1);
    Tick(29);
    EXPECT_FALSE(Has("a:end"));
    Tick(2);
    EXPECT_TRUE(Has("a:end"));
}

TEST_F(SequenceTest, RealSecondsRunWhileTheClockIsFrozen) {
    engine.time().SetTimeScale(0);
    runner->StartSequence(runner->WaitReal(0.5f));
    // 32 frames are 0.533 s of real time, just past the wait.
    Tick(32);
    EXPECT_TRUE(Has("real"));
}

TEST_F(SequenceTest, ResumeInTheOrderTheyStartedWaiting) {
    runner->StartSequence(runner->Frames("x", 3));
    runner->StartSequence(runner->Frames("y", 3));
    Tick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"x:0", "y:0", "x:1", "y:1", "x:2", "y:2"}));
}

TEST_F(SequenceTest, WaitsForARequestAndForACondition) {
    Flag flag;
    int counter = 0;
    runner->StartSequence(runner->WaitFlag(&flag));
    runner->StartSequence(runner->WaitUntil(&counter));
    Tick(5);
    EXPECT_TRUE(journal.empty());
    flag.done = true;
    counter = 3;
    // Both waits are met in the same frame, so the journal order shows that the flag's sequence,
    // started first, also resumes first.
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"flag", "until"}));
}

TEST_F(SequenceTest, WaitsForAFakeHttpReplyOnItsDelay) {
    platform::FakeHttp http;
    http.Route("GET", "http://game.test/version", {200, "version: 3", 0.3, ""});
    auto request = http.Get("http://game.test/version");
    struct Waiter : platform::BehaviourT<Waiter> {
        std::string got;
        Sequence Fetch(platform::HttpHandle r) {
            co_await Done(*r);
            got = r->text;
        }
    };
    auto* w = scene().CreateObject("w")->AddComponent<Waiter>();
    w->StartSequence(w->Fetch(request));
    for (int i = 0; i < 30 && w->got.empty(); ++i) {
        // Polled before the Tick, so a reply that arrives in this step can be seen by the sequence
        // in the same frame. The 0.3 s delay takes about 18 of the 30 steps allowed.
        http.Poll(1.0 / 60);
        Tick();
    }
    EXPECT_EQ(w->got, "version: 3");
}

TEST_F(SequenceTest, StopWithTheOwnersActivityAndDestruction) {
    runner->StartSequence(runner->Frames("x", 10));
    Tick(2);
    runner->gameObject().SetActive(false);
    Tick(3);
    EXPECT_EQ(engine.sequences().CountFor(runner), 0u);
    // x:0 at the start, then x:1 and x:2 on the two ticks; the three ticks while inactive add
    // nothing.
    EXPECT_EQ(journal.size(), 3u);
    runner->gameObject().SetActive(true);
    // The object is active again, so only its destruction can end this wait, which would otherwise
    // be over after 6 of the 20 frames.
    runner->StartSequence(runner->WaitSeconds("b", 0.1f));
    scene().Destroy(&runner->gameObject());
    Tick(20);
    EXPECT_FALSE(Has("b:end"));
}

}  // namespace
}  // namespace zentharo::test
