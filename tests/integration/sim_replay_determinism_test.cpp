// Same seed, same content, same frame time and the same commands give the same game, bit for
// bit: a long scripted session (the menu, then a run with swipes, keys, taps and a pause) is run
// twice over a fresh profile at the same path, and everything the protocol can see at the end
// (every field of every registered class, every object's place) must match, as must every reply
// on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

const char* const kScript[] = {
    R"({"cmd":"boot"})",
    R"({"cmd":"step","seconds":3})",
    R"({"cmd":"click","name":"ButtonPlay"})",
    R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})",
    R"({"cmd":"swipe","dir":"up"})",
    R"({"cmd":"step","frames":40})",
    R"({"cmd":"swipe","dir":"left"})",
    R"({"cmd":"key","key":"right"})",
    R"({"cmd":"pointer","phase":"down","x":270,"y":700})",
    R"({"cmd":"pointer","phase":"up","x":270,"y":700})",
    R"({"cmd":"key","key":"space"})",
    R"({"cmd":"swipe","dir":"down"})",
    R"({"cmd":"step","seconds":30})",
    R"({"cmd":"key","key":"escape"})",
    R"({"cmd":"step","seconds":5})",
    R"({"cmd":"key","key":"back"})",
    R"({"cmd":"step","seconds":20})",
};

void CollectObjects(SimDriver& driver, const Json& list, std::string& out) {
    for (const Json& o : list) {
        out += o.dump() + "\n";
        if (o["children"].get<size_t>() == 0) continue;
        const Json under =
            Json::parse(driver.HandleLine(Json{{"cmd", "objects"}, {"under", o["path"]}}.dump()));
        if (under["ok"] == true)
            CollectObjects(driver, under["objects"], out);
        else
            out += under.dump() + "\n";
    }
}

// Every reply of the script, then the whole visible state. The profile path shows in the replies,
// so both runs use the same one, emptied first.
std::string RunSession(testing_support::TempFolder& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    // The device identifier is the one thing made from the system's randomness: fix it.
    testing_support::WriteFile(folder.File("device-id"), "ReplayDevice0001");
    SimOptions options;
    options.profilePath = folder.File("profile.db");
    options.seed = 12345;
    SimDriver driver(options);
    std::string out;
    for (const char* line : kScript) out += driver.HandleLine(line) + "\n";

    const Json described = Json::parse(driver.HandleLine(R"({"cmd":"describe"})"));
    Json names = Json::array();
    for (const auto& [cls, info] : described["classes"].items())
        for (const Json& f : info["fields"]) names.push_back(cls + "." + f["name"].get<std::string>());
    for (const Json& name : names)
        out += driver.HandleLine(Json{{"cmd", "get"}, {"names", {name}}}.dump()) + "\n";
    CollectObjects(driver, Json::parse(driver.HandleLine(R"({"cmd":"objects"})"))["objects"], out);
    return out;
}

TEST(SimReplayDeterminism, TheSameSessionTwiceGivesTheSameGame) {
    testing_support::TempFolder folder;
    const std::string first = RunSession(folder);
    const std::string second = RunSession(folder);
    EXPECT_EQ(first, second);
    // The script ran to the end: the run started, and the state dump covers the game's classes.
    EXPECT_NE(first.find(R"("value":"play")"), std::string::npos) << first.substr(0, 2000);
    for (const char* name : {"\"Modules.statusGame\"", "\"TerrainController.visibleCodes\"",
                             "\"HeroController.numberLaneNew\"", "\"path\":\"MainGame/Hero001\""})
        EXPECT_NE(first.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace zentharo::test
