// Every screen in every language through the headless driver (--lang): the menu, the run's
// display, pause, save-me, the shops, the reward pages, the task list, missions, challenge, the
// leaderboard, the ranks and the language list, each audited by the driver's label audit. The
// findings are printed as one table; any finding fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageChoice.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

struct Screen {
    const char* name;
    std::vector<Json> open;  // commands from a fresh menu
};

Json Call(const char* op) {
    return {{"cmd", "call"}, {"op", op}};
}
Json Step(int frames) {
    return {{"cmd", "step"}, {"frames", frames}};
}

std::vector<Screen> Screens() {
    const Json lessonDone = {{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}};
    const Json play = {{"cmd", "click"}, {"name", "ButtonPlay"}};
    const Json playing = {
        {"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}};
    return {
        {"menu", {}},
        {"hud", {lessonDone, play, playing, Step(30)}},
        {"pause", {lessonDone, play, playing, Call("PageMainGame.ButtonPauseGameClick"), Step(30)}},
        {"save-me",
         {lessonDone,
          play,
          playing,
          {{"cmd", "set"}, {"name", "Modules.statusGame"}, {"value", "over"}},
          Call("HeroController.ShowBoxSaveMe"),
          Step(10)}},
        {"hero shop", {Call("PageMainGame.ButtonHeroClick"), Step(40)}},
        {"item shop", {Call("PageMainGame.ButtonShopClick"), Step(40)}},
        {"leaderboard", {Call("PageMainGame.ButtonRankingClick"), Step(40)}},
        {"ranks", {Call("PageMainGame.ButtonRankClick"), Step(40)}},
        {"prize wheel", {Call("PageMainGame.ButtonSpinWheel"), Step(40)}},
        {"task list", {Call("PageMainGame.ButtonTaskClick"), Step(40)}},
        {"missions", {Call("PageMainGame.ButtonMissionsClick"), Step(40)}},
        {"challenge", {Call("PageMainGame.ButtonChallengeClick"), Step(40)}},
        {"settings", {Call("PageMainGame.ButtonSettingClick"), Step(40)}},
        {"language list", {Call("LanguageList.Show"), Step(40)}},
    };
}

TEST(SimLanguageWalk, EveryScreenInEveryLanguagePassesTheLabelAudit) {
    std::vector<std::string> table;
    for (std::string_view code : lang::AllLanguages::listLangShort) {
        SimOptions options;
        options.language = std::string(code);
        SimDriver sim(options);
        Send(sim, {{"cmd", "boot"}});
        int labels = 0;
        for (const Screen& screen : Screens()) {
            bool opened = true;
            for (const Json& command : screen.open) {
                const Json reply = sim.Execute(command);
                if (!reply.value("ok", false)) {
                    table.push_back(
                        fmt::format("{} | {} | (could not open: {})", code, screen.name, reply.dump()));
                    opened = false;
                    break;
                }
            }
            if (opened) {
                const Json audit = Send(sim, {{"cmd", "labels"}});
                for (const Json& label : audit["labels"]) labels += label.value("visible", false) ? 1 : 0;
                for (const Json& f : audit["findings"])
                    table.push_back(fmt::format("{} | {} | {} | {}", code, screen.name,
                                                f["path"].get<std::string>(),
                                                f["finding"].get<std::string>()));
            }
            Send(sim, {{"cmd", "relaunch"}});
        }
        EXPECT_GT(labels, 100) << code << ": the screens showed their labels";
        const Json index = Values(sim, {"Modules.indexLanguage"});
        EXPECT_EQ(index["Modules.indexLanguage"], lang::LanguageIndexOf(code)) << code;
    }
    std::string printed = "language | screen | label | finding\n";
    for (const std::string& row : table) printed += row + "\n";
    std::printf("%s%zu findings\n", printed.c_str(), table.size());
    EXPECT_TRUE(table.empty()) << printed;
}

}  // namespace
}  // namespace zentharo::test
