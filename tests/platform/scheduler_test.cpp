// Operations scheduled by name: schedule, cancel, reschedule, repeat, and their life with the
// object they are scheduled on.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

// Checks when, how often and in what order operations scheduled by name on a Recorder run. The
// Recorder writes to the fixture's journal; tests schedule through it, advance frames with Tick
// and read the result back with Count. Delays are weighed against frames of 1/60 s, so 0.5 s is 30
// frames.
class SchedulerTest : public EngineTest {
  protected:
    std::vector<std::string> journal;
    Recorder* r = nullptr;
    void SetUp() override {
        r = scene().CreateObject("hero")->AddComponent<Recorder>();
        r->journal = &journal;
        r->label = "h";
        // Lets the first frame pass and drops what it recorded, so that tests start from an empty
        // journal.
        Tick();
        journal.clear();
    }
    int Count(const std::string& what) {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "h:" + what));
    }
};

TEST_F(SchedulerTest, FiresOnceAfterItsDelay) {
    r->Invoke("Ping", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // 29 frames are 0.483 s, just short of the delay; two more make 0.517 s, so rounding cannot
    // decide the result.
    Tick(29);
    EXPECT_EQ(Count("Ping"), 0);
    Tick(2);
    EXPECT_EQ(Count("Ping"), 1);
    EXPECT_FALSE(r->IsInvoking("Ping"));
    Tick(60);
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(SchedulerTest, CancelByNameLeavesOthersAndCancelAllThenScheduleKeepsTheNewOne) {
    r->Invoke("Ping", 0.1f);
    r->Invoke("Pong", 0.1f);
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking("Ping"));
    EXPECT_TRUE(r->IsInvoking("Pong"));
    // The death sequence cancels everything, then schedules the save-me offer: it must stay.
    r->CancelInvoke();
    r->Invoke("Ping", 0.2f);
    Tick(20);
    EXPECT_EQ(Count("Ping"), 1);
    EXPECT_EQ(Count("Pong"), 0);
}

TEST_F(SchedulerTest, RescheduleMovesTheDueTime) {
    r->Invoke("Ping", 0.2f);
    Tick(6);
    r->CancelInvoke("Ping");
    r->Invoke("Ping", 0.2f);
    // Now at frame 14: past the first due time, frame 12, but short of the new one, 6 + 12 = 18.
    Tick(8);
    EXPECT_EQ(Count("Ping"), 0) << "the first schedule must not fire after a reschedule";
    Tick(6);
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(SchedulerTest, RepeatingFiresEachPeriodAtMostOncePerFrame) {
    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    Tick(60);  // one second
    // The tenth firing is due at 1.0 s, on the very last frame, so rounding may leave it out.
    EXPECT_GE(Count("Ping"), 9);
    EXPECT_LE(Count("Ping"), 10);
    journal.clear();
    r->CancelInvoke("Ping");
    r->InvokeRepeating("Pong", 0, 0.001f);  // shorter than a frame
    Tick(10);
    EXPECT_EQ(Count("Pong"), 10);
}

TEST_F(SchedulerTest, SurvivesDeactivationAndDiesWithDestroy) {
    r->Invoke("Ping", 0.1f);
    r->gameObject().SetActive(false);
    Tick(10);
    EXPECT_EQ(Count("Ping"), 1);
    r->gameObject().SetActive(true);
    r->Invoke("Ping", 0.1f);
    scene().Destroy(&r->gameObject());
    Tick(20);
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(SchedulerTest, UnknownNameIsReportedNotFatal) {
    r->Invoke("NoSuchThing", 0.1f);
    EXPECT_FALSE(r->IsInvoking("NoSuchThing"));
    ASSERT_FALSE(engine.log().Lines().empty());
    EXPECT_NE(engine.log().Lines().back().find("NoSuchThing"), std::string::npos);
}

TEST_F(SchedulerTest, DueOperationsFireInDueTimeOrder) {
    // Scheduled in the reverse of due order, and both fall due within the single 0.1 s frame
    // below, so firing in scheduling order would fail.
    r->Invoke("Pong", 0.05f);
    r->Invoke("Ping", 0.04f);
    Tick(1, 0.1);
    std::vector<std::string> fired;
    for (auto& j : journal)
        if (j == "h:Ping" || j == "h:Pong") fired.push_back(j);
    EXPECT_EQ(fired, (std::vector<std::string>{"h:Ping", "h:Pong"}));
}

}  // namespace
}  // namespace zentharo::test
