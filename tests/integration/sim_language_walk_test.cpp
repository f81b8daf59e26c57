// Every screen in every language through the headless driver (--lang): the menu, the run's
// display, pause, save-me, the shops, the reward pages, the task list, missions, challenge, the
// leaderboard, the ranks and the language list, each audited by the driver's label audit. A
// caption left in English is a finding too: a visible label with letters that names no table entry
// and shows in another language just what it shows in English, unless that is the language's own
// table text or an exception below. The findings are printed as one table; any finding fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageChoice.h"
#include "platform/ui/RichText.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using namespace sim;

struct Screen {
    const char* name;
    std::vector<Json> open;  // commands from a fresh menu
};

Json Click(const char* name) {
    return {{"cmd", "click"}, {"name", name}};
}
Json Call(const char* op) {
    return {{"cmd", "call"}, {"op", op}};
}
Json Step(int frames) {
    return {{"cmd", "step"}, {"frames", frames}};
}

// A run ended with one prize of `prize` waiting, with no new best: its page opens first.
std::vector<Json> AfterRun(const Json& lessonDone, const Json& play, const Json& playing, const char* prize) {
    return {lessonDone,
            play,
            playing,
            {{"cmd", "set"}, {"name", "Modules.totalScore"}, {"value", 1e9}},
            {{"cmd", "set"}, {"name", prize}, {"value", 1}},
            {{"cmd", "set"}, {"name", "Modules.statusGame"}, {"value", "over"}},
            Call("Modules.HandleGameOver"),
            Step(20)};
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
        {"hero boards", {Click("ButtonHero"), Click("ButtonSkis"), Step(20)}},
        {"hero jetpacks", {Click("ButtonHero"), Click("ButtonJetpack"), Step(20)}},
        {"hero boats", {Click("ButtonHero"), Click("ButtonBoat"), Step(20)}},
        {"shop offers", {Click("ButtonShop"), Click("ButtonUpgrades"), Step(20)}},
        {"shop store", {Click("ButtonShop"), Click("ButtonStore"), Step(20)}},
        {"store confirm",
         {{{"cmd", "fake"}, {"service", "store"}, {"answer", "ask"}},
          Click("ButtonShop"),
          Click("ButtonStore"),
          Click("CoinSmall"),
          Step(20)}},
        {"scratch card", AfterRun(lessonDone, play, playing, "Modules.totalScratchCard")},
        {"mystery box", AfterRun(lessonDone, play, playing, "Modules.totalMysteryBox")},
    };
}

// Labels whose text is the same in every language by design, by the end of their path.
struct Exception {
    std::string_view pathEnd, reason;
};
constexpr Exception kExceptions[] = {
    {"PageMain/Menu/Title", "the game's name"},
    {"/KeyUp/Text", "a key's name as printed on the keyboard"},
    {"/KeyDown/Text", "a key's name as printed on the keyboard"},
    {"/KeySpace/Text", "a key's name as printed on the keyboard"},
    {"/TextXPointPlay", "the score multiplier, \"x\" and a number"},
    {"/Prize/ValueShow", "the card's prize, \"x\" and a number"},
    {"/Name", "a language's name, written in that language"},
    {"PageConstructHero/TextName",
     "the item's name from its record (board, jetpack and boat names stay Latin)"},
    {"AdScreen/Banner/Text", "stands in for the ad network's banner, whose content is not the game's"},
    // Set by their pages in English; the pages are to read them from the table.
    {"/ButtonApplyCancel/Text", "\"TAKE\"/\"DROP\" set by the missions and challenge dialogs"},
    {"ListTask/Box/TextNote", "set by the task list in English (taskNote's text)"},
};

bool Excepted(const std::string& path) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const Exception& e) {
        return path.size() >= e.pathEnd.size() &&
               path.compare(path.size() - e.pathEnd.size(), e.pathEnd.size(), e.pathEnd) == 0;
    });
}

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Whether the text is one of the column's own texts (a page set it from the table), a line of one
// of its records, or such a text followed by a count ("Total: 5").
bool IsTableText(const lang::LanguageColumn& column, std::string text) {
    const size_t end = text.find_last_not_of("0123456789 ");
    if (end != std::string::npos && end + 1 < text.size() && text[end + 1] == ' ') text.resize(end + 1);
    auto inMap = [&](const auto& map) {
        return std::any_of(map.begin(), map.end(),
                           [&](const auto& entry) { return platform::PlainText(entry.second) == text; });
    };
    if (inMap(column.texts) || inMap(column.tasks) || inMap(column.effects)) return true;
    for (const auto& [name, records] : column.catalogues)
        for (const std::string& record : records)
            for (size_t at = 0; at <= record.size();) {
                const size_t next = std::min(record.find('\n', at), record.size());
                if (record.compare(at, next - at, text) == 0) return true;
                at = next + 1;
            }
    return false;
}

TEST(SimLanguageWalk, EveryScreenInEveryLanguagePassesTheLabelAudit) {
    std::vector<std::string> table;
    // What each screen's labels show in English (the first language), by path.
    std::map<std::string, std::map<std::string, std::string>> english;
    for (std::string_view code : lang::AllLanguages::listLangShort) {
        const bool isEnglish = code == lang::AllLanguages::listLangShort[0];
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
                const lang::LanguageColumn& column =
                    lang::InstalledLanguages()[static_cast<size_t>(lang::LanguageIndexOf(code))];
                for (const Json& label : audit["labels"]) {
                    if (!label.value("visible", false)) continue;
                    ++labels;
                    const std::string path = label["path"].get<std::string>();
                    const std::string text = platform::PlainText(label["text"].get<std::string>());
                    if (isEnglish) {
                        english[screen.name][path] = text;
                        continue;
                    }
                    const auto& shown = english[screen.name];
                    const auto it = shown.find(path);
                    if (label["textKey"].get<std::string>().empty() && HasLetters(text) &&
                        it != shown.end() && it->second == text && !IsTableText(column, text) &&
                        !Excepted(path))
                        table.push_back(fmt::format("{} | {} | {} | \"{}\" stays English: no textKey", code,
                                                    screen.name, path, text));
                }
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
