// zentharo-sim --embedded-server: one run to its end, through the end-of-run pages to the
// leaderboard, whose world board shows the run's score on the player's row.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Writes a script of JSON commands to the temporary folder, runs it through a shell pipe and
// parses each line of output as one reply. The test then sets two replies against each other: the
// week's total held by the game and the text on the first row of the world board. Script and
// checks are tied by position, since the commands whose replies are read must stay the last two.
std::string SimProgramPath() {
    // A variable set to an empty string counts as unset, so the lookup beside the test runner
    // still applies.
    if (const char* env = std::getenv("ZENTHARO_SIM"); env && *env) return env;
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    // readlink adds no terminator, so n gives the length. Two parent steps drop the runner's name
    // and its folder: /b/tests/runner leads to /b/apps/sim/zentharo-sim.
    return (fs::path(std::string(self, static_cast<size_t>(n))).parent_path().parent_path() / "apps" / "sim" /
            "zentharo-sim")
        .string();
}

TEST(SimOnlineProgram, ARunsScoreReachesTheWorldBoard) {
    // The process id keeps test processes that run at the same time from writing over each other's
    // script.
    const fs::path script =
        fs::temp_directory_path() / ("zentharo-online-run-" + std::to_string(getpid()) + ".jsonl");
    {
        // The inner block closes the stream, so the whole script is written out before the program
        // opens it.
        std::ofstream out(script);
        for (
            const char* line :
            {R"({"cmd":"boot"})", R"({"cmd":"set","name":"Modules.gameGuide","value":"NO"})",
             R"({"cmd":"call","op":"TerrainController.ResetTerrain"})",
             R"({"cmd":"click","name":"ButtonPlay"})",
             R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})",
             R"({"cmd":"until","name":"Modules.statusGame","eq":"over","max_seconds":120})",
             R"({"cmd":"step","frames":90})", R"({"cmd":"set","name":"Modules.winRunning","value":1})",
             R"({"cmd":"click","name":"MainGame/PageMain/Dialogs/SaveMe/Box/ButtonKeys"})",
             R"({"cmd":"step","frames":30})",
             R"({"cmd":"click","name":"MainGame/PageMain/Dialogs/NeedKeys/Box/ButtonCancel"})",
             R"({"cmd":"step","frames":30})",
             R"({"cmd":"click","name":"MainGame/PageMain/Dialogs/BonusFirst/Box/ButtonClose"})",
             R"({"cmd":"step","frames":30})",
             R"({"cmd":"click","name":"MainGame/PageMain/Dialogs/ResultOnline/Box/ButtonClose"})",
             R"({"cmd":"step","frames":60})", R"({"cmd":"click","name":"HighScore/PageHighScore/TapArea"})",
             R"({"cmd":"step","frames":180})",
             // The boards travel over loopback in real time, however fast the frames go.
             R"({"cmd":"until","name":"PageAchievement.weekNow","gt":-1,"max_seconds":600})",
             R"({"cmd":"step","frames":120})",
             R"({"cmd":"get","names":["Modules.totalScoreWeek","PageAchievement.statusPost"]})",
             R"({"cmd":"labels","under":"Achievement/PageAchievement/ListWorld/Board/Content/TopThreeIndex/Top1"})"})
            out << line << "\n";
    }
    const std::string command =
        SimProgramPath() + " --embedded-server --script " + script.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<Json> replies;
    char buffer[1 << 16];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        // fgets hands over at most 65535 characters, so a longer reply comes in pieces, gathered
        // in line until one ends with a newline.
        if (line.empty() || line.back() != '\n') continue;
        // With exceptions off, text that is not JSON becomes a discarded value and still takes its
        // place in the list.
        replies.push_back(Json::parse(line, nullptr, false));
        line.clear();
    }
    EXPECT_EQ(pclose(pipe), 0) << "a line of the script failed";
    fs::remove(script);
    // Without two replies the unsigned size() - 2 below would wrap round to a huge index.
    ASSERT_GE(replies.size(), 2u);
    const Json values = replies[replies.size() - 2]["values"];
    EXPECT_EQ(values["PageAchievement.statusPost"], true);
    // The total is a double while the label is compared as a whole number: 1234.6 is expected as
    // "1235".
    const long week = std::lround(values["Modules.totalScoreWeek"].get<double>());
    ASSERT_GT(week, 0);
    std::string score, name;
    for (const Json& l : replies.back()["labels"]) {
        const std::string path = l["path"];
        if (path.ends_with("Top1/Score")) score = l["text"];
        if (path.ends_with("Top1/Name")) name = l["text"];
    }
    EXPECT_EQ(score, std::to_string(week));
    EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace zentharo::test
