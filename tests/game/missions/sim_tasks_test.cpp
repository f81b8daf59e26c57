// The task list in the real game through the headless driver: twenty jumps of a run finish task
// 3 with its banner and its saved slot (and, as the page's last task, its card at once), and the
// page, its flags and the kept counts come back after a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/app/SimDriver.h"
#include "game/missions/TaskData.h"
#include "platform/support/TempFolder.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;
using sim::Values;

// Plays the real game through the driver's JSON commands and checks the task list during a run,
// after a relaunch and in its dialog. Each test has its own driver and a profile file in its own
// temporary folder, so a relaunch reads back what that test saved. State is read by name through
// Get, where the store names give the saved strings. The game runs inside the test's process, so a
// test can also write the TaskData statics directly.
class SimTasks : public ::testing::Test {
  protected:
    SimTasks() {
        SimOptions options;
        options.profilePath = folder.File("profile.db");
        driver = std::make_unique<SimDriver>(options);
    }
    Json Get(const std::string& name) { return Values(*driver, Json::array({name}))[name]; }
    // Each press is followed by 1.2 seconds of game time, which keeps the jumps apart; the twenty
    // together last 24 seconds, and the run has to survive them.
    void TwentyJumps() {
        for (int i = 0; i < 20; ++i) {
            Send(*driver, {{"cmd", "key"}, {"key", "up"}});
            Send(*driver, {{"cmd", "step"}, {"seconds", 1.2}});
        }
    }
    bool Shown(int task) {
        const Json shown = Get("MessageTaskController.shownTasks");
        return std::find(shown.begin(), shown.end(), Json(task)) != shown.end();
    }
    // Declared before the driver because members are destroyed in reverse order: the driver goes
    // first, then the folder holding its profile.
    testing_support::TempFolder folder;
    std::unique_ptr<SimDriver> driver;
};

TEST_F(SimTasks, TwentyJumpsOfARunFinishTaskThreeWithItsBanner) {
    sim::StartReturningRun(*driver, true);
    TwentyJumps();
    // The run must still be going, or the jumps were not all made in one run.
    EXPECT_EQ(Get("Modules.statusGame"), "play");
    // Other tasks of the page (score, coins) may finish in the same run; task 3 is the jumps'.
    EXPECT_EQ(Get("TaskData.listTask")[3], 1);
    // The slots are saved as single digits joined by semicolons, so slot n stands at character 2n
    // and slot 3 at character 6.
    EXPECT_EQ(Get("store.SaveTaskList").get<std::string>().substr(6, 1), "1");
    EXPECT_TRUE(Shown(3));
    const Json log = Send(*driver, {{"cmd", "log"}})["lines"];
    for (const Json& line : log)
        EXPECT_EQ(line.get<std::string>().find("the catalogue says"), std::string::npos) << line.dump();
}

TEST_F(SimTasks, ThePagesLastTaskInARunShowsItsBannerAndPaysItsCardAtOnce) {
    sim::StartReturningRun(*driver, true);
    // Leaves only slot 3 open, so the twentieth jump finishes both the task and page 0. It is set
    // once the run has started.
    TaskData::listTask = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    const int cards = Get("Modules.totalScratchCard");
    TwentyJumps();
    EXPECT_EQ(Get("TaskData.pageTask"), 1);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(Get("Modules.totalScratchCard"), cards + 1);
    EXPECT_EQ(Get("TaskData.newTaskPage"), 0) << "nothing waits for the main screen";
    EXPECT_EQ(Get("store.SaveTaskPage"), "1");
}

TEST_F(SimTasks, PageFlagsAndKeptCountsSurviveARelaunch) {
    Send(*driver, {{"cmd", "boot"}});
    // Task 114 belongs to page 11 and task 95 to page 9, so the matching page is made current
    // before each report. Both reports stay below their targets, 4 of 20 and 3 of 5, and leave the
    // tasks open.
    Send(*driver, {{"cmd", "set"}, {"name", "TaskData.pageTask"}, {"value", 11}});
    Send(*driver, {{"cmd", "call"}, {"op", "TaskData.HandleTaskSave"}, {"args", {114, 4, 20, 0}}});
    Send(*driver, {{"cmd", "set"}, {"name", "TaskData.pageTask"}, {"value", 9}});
    Send(*driver, {{"cmd", "call"}, {"op", "TaskData.HandleTaskSave"}, {"args", {95, 3, 5, 0}}});
    // Task 92 is slot 2 of page 9, which gives the single 1 in the flags expected after the
    // relaunch.
    Send(*driver, {{"cmd", "call"}, {"op", "TaskData.UpdateTaskDone"}, {"args", {92}}});
    Send(*driver, {{"cmd", "relaunch"}});
    const Json v = Values(*driver, {"TaskData.pageTask", "TaskData.listTask", "TaskData.countVar",
                                    "store.SaveTask95", "store.SaveTask114"});
    EXPECT_EQ(v["TaskData.pageTask"], 9);
    EXPECT_EQ(v["TaskData.listTask"], Json::parse("[0,0,1,0,0,0,0,0,0,0]"));
    EXPECT_EQ(v["TaskData.countVar"][95], 3);
    // This count belongs to a page that is not current, so the relaunch has to restore more than
    // the open page.
    EXPECT_EQ(v["TaskData.countVar"][114], 4);
    EXPECT_EQ(v["store.SaveTask95"], "3");
    EXPECT_EQ(v["store.SaveTask114"], "4");
}

TEST_F(SimTasks, TheListShowsThePageAndSkipsATaskForCoins) {
    Send(*driver, {{"cmd", "boot"}});
    Send(*driver, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 6000}});
    Send(*driver, {{"cmd", "click"}, {"name", "ButtonTask"}});
    Send(*driver, {{"cmd", "step"}, {"frames", 20}});
    const std::string list = "MainGame/PageMain/Dialogs/ListTask/Box/";
    // The dialog opens on its overview of pages; choosing a page there brings up the list of rows.
    Send(*driver, {{"cmd", "click"}, {"name", list + "Overview/Page0"}});
    EXPECT_EQ(Get("MessageListTask.listShown"), true);
    const Json labels = Send(*driver, {{"cmd", "labels"}, {"under", list + "List/Row3"}})["labels"];
    bool sawText = false;
    for (const Json& l : labels) sawText |= l["text"] == "Jump 20 times (5000 diamonds to skip)";
    EXPECT_TRUE(sawText) << labels.dump();
    Send(*driver, {{"cmd", "click"}, {"name", list + "List/Row3/ButtonSkip"}});
    const Json v = Values(*driver, {"Modules.totalCoin", "TaskData.listTask", "TaskData.countVar"});
    EXPECT_EQ(v["Modules.totalCoin"], 1000);
    EXPECT_EQ(v["TaskData.listTask"][3], 1);
    // After the first skip 1000 of the 6000 coins remain, less than the next skip costs. The click
    // may fail here, so its reply is only kept for the message and the slot decides.
    const Json refused = driver->Execute({{"cmd", "click"}, {"name", list + "List/Row4/ButtonSkip"}});
    EXPECT_EQ(Get("TaskData.listTask")[4], 0) << "1000 coins are not enough: " << refused.dump();
    Send(*driver, {{"cmd", "click"}, {"name", list + "ButtonClose"}});
    EXPECT_EQ(Get("MessageListTask.listShown"), false);
}

TEST_F(SimTasks, OnTheLastPageTheListSaysNoSkipAndNoButtonSkips) {
    Send(*driver, {{"cmd", "boot"}});
    // Enough for a skip at the 5000 charged on page 0, so a refusal here comes from the page and
    // not from the balance.
    Send(*driver, {{"cmd", "set"}, {"name", "Modules.totalCoin"}, {"value", 6000}});
    Send(*driver, {{"cmd", "set"}, {"name", "TaskData.pageTask"}, {"value", 15}});
    Send(*driver, {{"cmd", "click"}, {"name", "ButtonTask"}});
    Send(*driver, {{"cmd", "step"}, {"frames", 20}});
    const std::string list = "MainGame/PageMain/Dialogs/ListTask/Box/";
    Send(*driver, {{"cmd", "click"}, {"name", list + "Overview/Page15"}});
    for (int row = 0; row < 10; ++row) {
        const std::string at = list + "List/Row" + std::to_string(row);
        const Json labels = Send(*driver, {{"cmd", "labels"}, {"under", at}})["labels"];
        bool noSkip = false;
        for (const Json& l : labels)
            noSkip |= l["text"].get<std::string>().ends_with(" (<color=red>Can't skip</color>)");
        EXPECT_TRUE(noSkip) << labels.dump();
        // The button is tried even though the label rules it out. The reply is ignored, because
        // the untouched slots and coins after the loop are the proof.
        driver->Execute({{"cmd", "click"}, {"name", at + "/ButtonSkip"}});
    }
    EXPECT_EQ(Get("TaskData.listTask"), Json(std::vector<int>(10, 0)));
    EXPECT_EQ(Get("Modules.totalCoin"), 6000);
}

}  // namespace
}  // namespace zentharo::test
