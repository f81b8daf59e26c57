// The counting rules of the task pages: which reports count, how far, and what a finished task
// and a finished page do when the main screen is not there.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TaskFixture.h"

namespace zentharo::test {
namespace {

// Feeds progress reports into the TaskData statics and checks the counts, the slot flags and the
// page they leave behind. The parameterised cases replay a list of reports through Apply, which
// picks one of three handlers; the other tests call TaskData directly. A task number is its page
// times ten plus its slot, and listTask holds the flags of the current page only. What finishes
// away from the main screen waits until the TakeNew functions collect it.
enum class Op { add, stay, less };
struct Report {
    Op op;
    int task;
    // For add the value is an amount to sum up; for stay and less it is the present level,
    // compared with the target and not stored.
    float value, target;
};
struct CountCase {
    std::string name;
    int page;
    std::vector<Report> reports;
    int task;
    float progress;
    bool done;
};

void Apply(const Report& r) {
    switch (r.op) {
        case Op::add:
            TaskData::HandleTask(r.task, r.value, r.target, 0);
            break;
        case Op::stay:
            TaskData::HandleTaskStay(r.task, r.value, r.target);
            break;
        case Op::less:
            TaskData::HandleTaskLess(r.task, r.value, r.target);
            break;
    }
}

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskCounting : public TaskTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TaskCounting, ReportsMoveOnlyOpenTasksOfTheCurrentPage) {
    const CountCase& c = GetParam();
    TaskData::pageTask = c.page;
    for (const Report& r : c.reports) Apply(r);
    EXPECT_FLOAT_EQ(TaskData::countVar[static_cast<size_t>(c.task)], c.progress);
    // The page is compared first because the flags belong to the current page: without that, task
    // 25 would be judged by slot 5 of page 0.
    const bool slotDone =
        c.task / 10 == TaskData::pageTask && TaskData::listTask[static_cast<size_t>(c.task % 10)] != 0;
    EXPECT_EQ(slotDone, c.done);
}

// Counts stay between 0 and the target: 19 + 1 reaches 20 and finishes, 15 - 20 is held at 0, and
// a finished task ignores a further 5. Level tasks finish on equality too, at 6 of at least 6 or
// 10 of at most 10, while their count remains 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskCounting,
    ::testing::Values(
        CountCase{"AnotherPageIgnored", 0, {{Op::add, 25, 1, 2}, {Op::add, 25, 1, 2}}, 25, 0, false},
        CountCase{"AddsUpToTheTarget", 0, {{Op::add, 3, 19, 20}, {Op::add, 3, 1, 20}}, 3, 20, true},
        CountCase{"DoneTaskIgnored", 0, {{Op::add, 2, 2, 2}, {Op::add, 2, 5, 2}}, 2, 2, true},
        CountCase{"CoinLossStopsAtZero", 0, {{Op::add, 0, 15, 100}, {Op::add, 0, -20, 100}}, 0, 0, false},
        CountCase{"LevelBelowTarget", 1, {{Op::stay, 11, 5.5f, 6}}, 11, 0, false},
        CountCase{"LevelReached", 1, {{Op::stay, 11, 6, 6}}, 11, 0, true},
        CountCase{"AtMostAbove", 2, {{Op::less, 29, 10.5f, 10}}, 29, 0, false},
        CountCase{"AtMostAtTarget", 2, {{Op::less, 29, 10, 10}}, 29, 0, true}),
    [](const ::testing::TestParamInfo<CountCase>& p) { return p.param.name; });

TEST_F(TaskTest, PerRunTasksClearOnlyOnTheCurrentPage) {
    TaskData::pageTask = 0;
    TaskData::countVar[1] = 500;   // (run) on page 0
    TaskData::countVar[3] = 7;     // adding on page 0
    TaskData::countVar[12] = 150;  // (run) on page 1
    TaskData::countTimeRun = 42;
    TaskData::ResetOneRun();
    EXPECT_EQ(TaskData::countVar[1], 0);
    EXPECT_EQ(TaskData::countVar[3], 7);
    EXPECT_EQ(TaskData::countVar[12], 150);
    EXPECT_EQ(TaskData::countTimeRun, 0);
}

TEST_F(TaskTest, TheTenthTaskOffTheMainScreenOpensThePageAndWaits) {
    DoneExcept(0, 3);
    TaskData::HandleTask(3, 20, 20, 0);
    EXPECT_EQ(TaskData::pageTask, 1);
    EXPECT_EQ(TaskData::listTask, std::vector<int>(10, 0));
    // Holds the finished task until it is taken; after that -1 means nothing is waiting.
    EXPECT_EQ(TaskData::newTaskDone, 3);
    EXPECT_EQ(TaskData::newTaskPage, 1);
    EXPECT_EQ(TaskData::TakeNewTaskDone(), 3);
    EXPECT_EQ(TaskData::TakeNewTaskDone(), -1);
}

TEST_F(TaskTest, TwoPagesFinishedOffScreenGiveTwoCards) {
    DoneExcept(0, 0);
    TaskData::UpdateTaskDone(0);
    DoneExcept(1, 5);
    TaskData::UpdateTaskDone(15);
    EXPECT_EQ(TaskData::pageTask, 2);
    // Finished pages are counted and not just flagged, so two of them can be taken before the
    // answer turns false. The tasks come out oldest first, 0 and then 15.
    EXPECT_TRUE(TaskData::TakeNewTaskPage());
    EXPECT_TRUE(TaskData::TakeNewTaskPage());
    EXPECT_FALSE(TaskData::TakeNewTaskPage());
    EXPECT_EQ(TaskData::TakeNewTaskDone(), 0);
    EXPECT_EQ(TaskData::TakeNewTaskDone(), 15);
}

TEST_F(TaskTest, TheLastPageRepeatsWithItsFlagsCleared) {
    DoneExcept(15, 9);
    TaskData::countVar[150] = 1000;
    // Task 159 is slot 9, the last one open. There is no page 16, so page 15 starts over.
    TaskData::UpdateTaskDone(159);
    EXPECT_EQ(TaskData::pageTask, 15);
    EXPECT_EQ(TaskData::listTask, std::vector<int>(10, 0));
    EXPECT_EQ(TaskData::countVar[150], 1000) << "progress stays; only the per-run reset clears it";
}

TEST_F(TaskTest, ACompletionOfADoneTaskMarksNothing) {
    DoneExcept(6, 3);
    TaskData::listTask[3] = 0;
    // Slot 3 is also the open slot of page 6, so only the page check keeps task 53 from closing
    // task 63.
    TaskData::UpdateTaskDone(53);  // page 5's task, slot 3
    EXPECT_EQ(TaskData::listTask[3], 0);
}

}  // namespace
}  // namespace zentharo::test
