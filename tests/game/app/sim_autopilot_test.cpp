// The driver's autopilot command against the real game: the switch and its replies, the run it
// starts from the menu by tapping play on the screen, that it stays on across a relaunch, and that
// a run it plays is the same run every time for a seed (it reads the screen, never the game's
// random draws).
#include <gtest/gtest.h>

#include <string>

#include "game/app/SimDriver.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

Json Send(SimDriver& driver, const std::string& line) {
    const std::string reply = driver.HandleLine(line);
    Json parsed = Json::parse(reply, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << reply;
    return parsed;
}

Json Get(SimDriver& driver, const std::string& name) {
    const Json r = Send(driver, Json{{"cmd", "get"}, {"names", {name}}}.dump());
    EXPECT_EQ(r["ok"], true) << name << ": " << r;
    return r["values"][name];
}

// A returning player's profile: the first-run lesson is over.
void SkipLesson(SimDriver& driver) {
    ASSERT_EQ(Send(driver, R"({"cmd":"set","name":"Modules.gameGuide","value":"NO"})")["ok"], true);
}

TEST(SimAutopilot, TheSwitchAnswersWithItsStateAndRefusesBadValues) {
    SimDriver driver{SimOptions{}};
    EXPECT_EQ(Send(driver, R"({"cmd":"autopilot"})")["on"], false);
    const Json bad = Send(driver, R"({"cmd":"autopilot","on":"yes"})");
    EXPECT_EQ(bad["ok"], false);
    EXPECT_NE(bad["error"].get<std::string>().find("on must be true or false"), std::string::npos) << bad;
    EXPECT_EQ(Send(driver, R"({"cmd":"autopilot","speed":2})")["ok"], false);
    // Switched on before boot, it is there once the game runs.
    EXPECT_EQ(Send(driver, R"({"cmd":"autopilot","on":true})")["on"], true);
    ASSERT_EQ(Send(driver, R"({"cmd":"boot"})")["ok"], true);
    const Json state = Send(driver, R"({"cmd":"autopilot"})");
    EXPECT_EQ(state["on"], true);
    EXPECT_EQ(state["runs_started"], 0);
}

TEST(SimAutopilot, StartsARunFromTheMenuAndPlaysIt) {
    SimOptions options;
    options.autopilot = true;
    SimDriver driver{options};
    ASSERT_EQ(Send(driver, R"({"cmd":"boot"})")["ok"], true);
    SkipLesson(driver);
    // Nobody clicks: the autopilot taps the play button on the screen.
    const Json playing =
        Send(driver, R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})");
    ASSERT_EQ(playing["ok"], true) << playing;
    EXPECT_EQ(Get(driver, "AutopilotController.runsStarted"), 1);
    Send(driver, R"({"cmd":"step","seconds":20})");
    const int moves = Get(driver, "AutopilotController.lanesChanged").get<int>() +
                      Get(driver, "AutopilotController.jumps").get<int>() +
                      Get(driver, "AutopilotController.rolls").get<int>();
    EXPECT_GT(moves, 0);
    EXPECT_GT(Get(driver, "Modules.scorePlayer").get<double>(), 0);
}

TEST(SimAutopilot, PlaysANewPlayersLessonThroughToItsEnd) {
    SimOptions options;
    options.autopilot = true;
    SimDriver driver{options};
    ASSERT_EQ(Send(driver, R"({"cmd":"boot"})")["ok"], true);
    ASSERT_EQ(Get(driver, "Modules.gameGuide"), "YES") << "a new profile starts with the lesson";
    // Each hint is read off the lesson's panel and answered with its move, up to the hoverboard.
    const Json done =
        Send(driver, R"({"cmd":"until","name":"Modules.gameGuide","eq":"NO","max_seconds":90})");
    ASSERT_EQ(done["ok"], true) << done;
    EXPECT_EQ(Get(driver, "Modules.statusGame"), "play");
}

TEST(SimAutopilot, StaysOnAcrossARelaunchAndGoesWhenSwitchedOff) {
    SimDriver driver{SimOptions{}};
    ASSERT_EQ(Send(driver, R"({"cmd":"boot"})")["ok"], true);
    ASSERT_EQ(Send(driver, R"({"cmd":"autopilot","on":true})")["on"], true);
    ASSERT_EQ(Send(driver, R"({"cmd":"relaunch"})")["ok"], true);
    EXPECT_EQ(Get(driver, "AutopilotController.runsStarted"), 0);
    ASSERT_EQ(Send(driver, R"({"cmd":"autopilot","on":false})")["on"], false);
    Send(driver, R"({"cmd":"step","frames":1})");
    EXPECT_EQ(Send(driver, R"({"cmd":"get","names":["AutopilotController.runsStarted"]})")["ok"], false);
    // Left in the menu, nothing starts a run.
    Send(driver, R"({"cmd":"step","seconds":5})");
    EXPECT_EQ(Get(driver, "Modules.statusGame"), "menu");
}

TEST(SimAutopilot, ARunIsTheSameRunEveryTimeForASeed) {
    auto play = [] {
        SimOptions options;
        options.autopilot = true;
        options.seed = 7;
        SimDriver driver{options};
        Send(driver, R"({"cmd":"boot"})");
        SkipLesson(driver);
        Send(driver, R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})");
        Send(driver, R"({"cmd":"step","seconds":45})");
        return Send(
            driver,
            R"({"cmd":"get","names":["Modules.scorePlayer","Modules.statusGame",)"
            R"("AutopilotController.lanesChanged","AutopilotController.jumps","HeroController.numberLaneNew"]})");
    };
    const Json first = play(), second = play();
    ASSERT_EQ(first["ok"], true) << first;
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace zentharo::test
