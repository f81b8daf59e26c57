// Same seed, same content, same frame time and the same commands give the same game, bit for
// bit: a long scripted session is run twice over fresh profiles and everything the protocol can
// see at the end (every shared-state field, every object's place) must match, as must every reply
// on the way.
#include <gtest/gtest.h>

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
        const Json under = Json::parse(driver.HandleLine(Json{{"cmd", "objects"}, {"under", o["path"]}}.dump()));
        if (under["ok"] == true) CollectObjects(driver, under["objects"], out);
        else out += under.dump() + "\n";
    }
}

// Every reply of the script, then the whole visible state.
std::string RunSession() {
    testing_support::TempFolder folder;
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
    for (const Json& name : names) out += driver.HandleLine(Json{{"cmd", "get"}, {"names", {name}}}.dump()) + "\n";
    CollectObjects(driver, Json::parse(driver.HandleLine(R"({"cmd":"objects"})"))["objects"], out);
    return out;
}

TEST(SimReplayDeterminism, TheSameSessionTwiceGivesTheSameGame) {
    const std::string first = RunSession();
    const std::string second = RunSession();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"frame\":"), std::string::npos);  // the script ran
}

}  // namespace
}  // namespace zentharo::test
