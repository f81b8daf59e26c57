// The ad stand-in through the headless driver: a crash, the save-me video button, a video that
// ends Finished after 2 s revives the run; a second crash answered Skipped leaves the wait to run
// out, and the run ends with the clock running.
#include <gtest/gtest.h>

#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;
using sim::Values;

void CrashAndPressVideo(SimDriver& driver) {
    Send(driver, {{"cmd", "call"}, {"op", "HeroController.ColliderWithBarrier"}, {"args", {"front"}}});
    Send(driver, {{"cmd", "until"}, {"name", "MessageSaveMe.waitingtime"}, {"eq", 5}, {"max_seconds", 10}});
    Send(driver, {{"cmd", "click"}, {"name", "ButtonSaveMe"}});
}

TEST(SimAds, AFinishedVideoRevivesAndASkippedOneLetsTheWaitRunOut) {
    SimDriver driver{SimOptions{}};
    sim::StartReturningRun(driver, true);
    const Json fake =
        Send(driver, {{"cmd", "fake"}, {"service", "ads"}, {"answer", "Finished"}, {"after", 2}});
    EXPECT_EQ(fake["after"], 2);

    CrashAndPressVideo(driver);
    EXPECT_EQ(Values(driver, {"AdsManager.timeScale"})["AdsManager.timeScale"], 0)
        << "the video holds the run";
    Send(driver, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 3}});
    Json v = Values(driver, {"Modules.statusGame", "AdsManager.timeScale", "Modules.timeSaveMe"});
    EXPECT_EQ(v["Modules.statusGame"], "play");
    EXPECT_EQ(v["AdsManager.timeScale"], 1);
    EXPECT_EQ(v["Modules.timeSaveMe"], 1);

    Send(driver, {{"cmd", "fake"}, {"service", "ads"}, {"answer", "Skipped"}, {"after", 1}});
    CrashAndPressVideo(driver);
    Send(driver, {{"cmd", "step"}, {"seconds", 2}});
    v = Values(driver, {"Modules.statusGame", "AdsManager.timeScale", "MessageSaveMe.waitingtime"});
    EXPECT_EQ(v["Modules.statusGame"], "over") << "skipped: the wait goes on";
    EXPECT_EQ(v["AdsManager.timeScale"], 1);
    const Json end =
        Send(driver, {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "menu"}, {"max_seconds", 8}});
    EXPECT_EQ(end["value"], "menu");
    EXPECT_EQ(Values(driver, {"AdsManager.timeScale"})["AdsManager.timeScale"], 1);

    const Json bad = driver.Execute({{"cmd", "fake"}, {"service", "ads"}, {"answer", "Later"}});
    EXPECT_FALSE(bad["ok"].get<bool>());
    EXPECT_NE(bad["error"].get<std::string>().find("Finished, Skipped, Failed"), std::string::npos);
    // The stand-in's first answer again: it outlives the driver, as the store's does.
    Send(driver, {{"cmd", "fake"}, {"service", "ads"}, {"answer", "FailedToLoad"}});
}

}  // namespace
}  // namespace zentharo::test
