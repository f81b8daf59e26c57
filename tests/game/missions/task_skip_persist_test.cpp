// Skipping a task for coins, and the page and its flags as the profile keeps them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TaskFixture.h"
#include "game/state/SaveLoadData.h"

namespace zentharo::test {
namespace {

// Checks what a skip does to coins, flags and counts, and how the page and its flags are stored
// and read back. SkipTask works on the current page, which must also be the page shown, takes 5000
// coins and then reports them as spent, so one call can move a second task or open the next page.
// The storage tests write strings under the save keys, or let SaveTaskData do it, and then call
// LoadDataTask to rebuild the statics.
TEST_F(TaskTest, ASkipWithExactlyTheCoinsLeavesNoneAndCountsAsSpent) {
    TaskData::pageTask = 5;
    TaskData::pageTaskShow = 5;
    Modules::totalCoin = 5000;
    ASSERT_TRUE(TaskData::SkipTask(0));
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(TaskData::listTask[0], 1);
    // Task 53 counts coins spent on this page, so the price of skipping task 50 is progress for
    // it.
    EXPECT_EQ(TaskData::countVar[53], 5000);
    EXPECT_FALSE(TaskData::SkipTask(1)) << "no coins left";
    EXPECT_EQ(TaskData::listTask[1], 0);
}

TEST_F(TaskTest, SkippingTheLastOpenSlotAdvancesOnceAndLeavesTheNextPageOpen) {
    DoneExcept(5, 3);
    TaskData::pageTaskShow = 5;
    TaskData::countVar[53] = 45000;
    Modules::totalCoin = 9000;
    ASSERT_TRUE(TaskData::SkipTask(3));
    EXPECT_EQ(TaskData::pageTask, 6);
    // Slot 3 of the new page is task 63; marking the skipped slot again after the page had turned
    // would close it unplayed.
    EXPECT_EQ(TaskData::listTask, std::vector<int>(10, 0)) << "task 63 stays open";
    // The page turns before the spend is reported, so the 5000 go to task 64 and not to task 53.
    EXPECT_EQ(TaskData::countVar[64], 5000) << "the spend counts on the page the skip opened";
    EXPECT_EQ(Modules::totalCoin, 4000);
}

TEST_F(TaskTest, NoSkipOnTheLastPageOrAnotherPageShown) {
    TaskData::pageTask = 15;
    TaskData::pageTaskShow = 15;
    // Plenty of coins, so that only the page can be the reason for a refusal.
    Modules::totalCoin = 100000;
    for (int slot = 0; slot < 10; ++slot) EXPECT_FALSE(TaskData::CanSkip(slot)) << slot;
    TaskData::pageTask = 4;
    TaskData::pageTaskShow = 3;
    EXPECT_FALSE(TaskData::CanSkip(0));
}

struct StoredCase {
    std::string name, page, list;
    int wantPage;
    std::vector<int> wantSlots;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskStored : public TaskTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(TaskStored, LoadsSafely) {
    const StoredCase& c = GetParam();
    SaveLoadData::SaveData("SaveTaskPage", c.page, true);
    SaveLoadData::SaveData("SaveTaskList", c.list, true);
    TaskData::LoadDataTask();
    EXPECT_EQ(TaskData::pageTask, c.wantPage);
    EXPECT_EQ(TaskData::listTask, c.wantSlots);
}

// Bad data still loads: page 99 becomes 15 and a page that is no number becomes 0. Parts beyond
// the tenth are dropped, while missing or unreadable ones count as open.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskStored,
    ::testing::Values(StoredCase{"Written", "7", "1;0;0;1;0;0;0;0;0;0", 7, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
                      StoredCase{"PageOutOfRange", "99", "0;0;0;0;0;0;0;0;0;0", 15, std::vector<int>(10, 0)},
                      StoredCase{"TwelveParts", "2", "1;1;1;1;1;1;1;1;1;1;1;1", 2, std::vector<int>(10, 1)},
                      StoredCase{"ShortList", "2", "1;1", 2, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
                      StoredCase{"NotDigits", "two", "x;1;-;0", 0, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<StoredCase>& p) { return p.param.name; });

TEST_F(TaskTest, PageFlagsAndKeptCountsRoundTrip) {
    DoneExcept(9, 5);
    TaskData::listTask[2] = 0;
    TaskData::HandleTaskSave(95, 1, 5, 0);
    TaskData::HandleTaskSave(95, 1, 5, 0);
    TaskData::SaveTaskData();
    EXPECT_EQ(SaveLoadData::LoadData("SaveTask95", true), "2");
    EXPECT_EQ(SaveLoadData::LoadData("SaveTaskList", true), "1;1;0;1;1;0;1;1;1;1");
    // Clears the values in memory, so the checks below can pass only on what the load brings back.
    TaskData::ResetStatics();
    TaskData::LoadDataTask();
    EXPECT_EQ(TaskData::pageTask, 9);
    EXPECT_EQ(TaskData::listTask, (std::vector<int>{1, 1, 0, 1, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(TaskData::countVar[95], 2);
}

}  // namespace
}  // namespace zentharo::test
