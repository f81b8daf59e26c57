// Content that cannot make a playable game stops the boot: `boot` answers ok:false with one line
// naming the file as it was read (under --content, wherever that is) and the JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each case copies the real content folder, damages one thing in the copy, boots a driver on it
// and compares the start of the error line with the expected file and path. The damage is a
// function stored in the ContentFault; JSON edits go through EditJson, while other cases delete
// files or write raw text. The copy sits in a temporary folder of its own, so cases cannot affect
// each other or the real content. A separate test boots an empty folder.
struct ContentFault {
    const char* name;
    std::function<void(const fs::path&)> spoil;  // changes the copy of the content folder
    // This can also name a folder: with no character left there is no single file to blame, so
    // that case expects "characters".
    std::string file;                            // relative to the folder
    // It is matched as the start of what follows the file name, so it may stop early or run on
    // into the message, as in "/track: missing".
    std::string pointer;                         // the JSON path the line names ("" for none)
};

void PrintTo(const ContentFault& f, std::ostream* os) {
    *os << f.name;
}

Json ReadJson(const fs::path& file) {
    return Json::parse(testing_support::ReadFile(file));
}
void WriteJson(const fs::path& file, const Json& j) {
    testing_support::WriteFile(file, j.dump(1));
}
// The edit works on the parsed value through a reference, and the whole file is then written again
// from it, so the layout of the text is not kept.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json j = ReadJson(file);
    edit(j);
    WriteJson(file, j);
}

class ContentBootFaults : public ::testing::TestWithParam<ContentFault> {};

TEST_P(ContentBootFaults, BootRefusesWithTheFileAndThePath) {
    testing_support::TempFolder folder;
    // The folder is deliberately not called "content", and its name holds a space. A message that
    // put its path together from a fixed "content/" would be caught by the last check on the
    // error.
    const fs::path content = folder.Path() / "game data";
    fs::copy(ZENTHARO_CONTENT_DIR, content, fs::copy_options::recursive);
    // The damage must come after the copy and before the boot that reads it.
    GetParam().spoil(content);
    SimOptions options;
    options.contentDir = content.string();
    SimDriver driver(options);
    const Json boot = driver.Execute({{"cmd", "boot"}});
    // This has to stop the test, not just record a failure: boot is const, and indexing a const
    // Json by a key it lacks is undefined, so "error" is read only after a refusal.
    ASSERT_EQ(boot["ok"], false) << boot;
    const std::string error = boot["error"];
    // For OneTrackValueMissing this gives "content: ", the temporary folder, "/game
    // data/scenes.json: /track/numEditSpeed: missing".
    const std::string expected =
        "content: " + (content / GetParam().file).string() + ": " + GetParam().pointer;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with the expected text.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << error << "\nexpected it to start with " << expected;
    EXPECT_EQ(error.find("content/"), std::string::npos) << "a made-up path in " << error;
    // The session goes on.
    EXPECT_EQ(driver.Execute({{"cmd", "log"}})["ok"], true);
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentBootFaults,
    ::testing::Values(
        ContentFault{
            "NoTrackValues",
            [](const fs::path& c) { EditJson(c / "scenes.json", [](Json& j) { j.erase("track"); }); },
            "scenes.json", "/track: missing"},
        ContentFault{"OneTrackValueMissing",
                     [](const fs::path& c) {
                         EditJson(c / "scenes.json", [](Json& j) { j["track"].erase("numEditSpeed"); });
                     },
                     "scenes.json", "/track/numEditSpeed: missing"},
        ContentFault{"NoScenes",
                     [](const fs::path& c) {
                         // The key stays but its list is empty, which is a different fault from a
                         // missing key.
                         EditJson(c / "scenes.json", [](Json& j) { j["scenes"] = Json::array(); });
                     },
                     "scenes.json", "/scenes: no scene"},
        ContentFault{"ScenesNotJson",
                     [](const fs::path& c) { testing_support::WriteFile(c / "scenes.json", "{\"track\":"); },
                     "scenes.json", "not valid JSON"},
        ContentFault{"ADeletedChunkFile",
                     [](const fs::path& c) { fs::remove(c / "chunks" / "city_00.json"); }, "scenes.json",
                     "/scenes/0/chunks/0: no chunk file in "},
        ContentFault{"AChunkWithABadCollider",
                     [](const fs::path& c) {
                         EditJson(c / "chunks" / "city_01.json", [](Json& j) { j["objects"] = 5; });
                     },
                     "chunks/city_01.json", "/objects"},
        ContentFault{"AClipThatNeverEnds",
                     [](const fs::path& c) {
                         // 3.4e38 is just under the largest float, about 3.4028e38, so it stays
                         // finite and a test for infinity alone would let it through.
                         EditJson(c / "characters" / "hero_001.json",
                                  [](Json& j) { j["clipLengths"]["RunNormal"]["length"] = 3.4e38; });
                     },
                     "characters/hero_001.json", "/clipLengths/RunNormal"},
        ContentFault{"ANegativeDuration",
                     [](const fs::path& c) {
                         EditJson(c / "characters" / "hero_001.json",
                                  [](Json& j) { j["settings"]["timeFlying"] = -2; });
                     },
                     "characters/hero_001.json", "/settings/timeFlying"},
        ContentFault{"NoCharacter",
                     [](const fs::path& c) {
                         for (const auto& file : fs::directory_iterator(c / "characters"))
                             fs::remove(file.path());
                     },
                     "characters", "no character could be loaded"},
        ContentFault{"ABoardWithAnUnknownField",
                     [](const fs::path& c) {
                         // The extra key sits beside the valid ones, so this shows that an unknown
                         // field is refused and not ignored.
                         EditJson(c / "equipment" / "boards.json",
                                  [](Json& j) { j["items"][0]["colur"] = 1; });
                     },
                     "equipment/boards.json", "/items/0/colur: unknown field"},
        ContentFault{"ASoundClipOfNegativeLength",
                     [](const fs::path& c) {
                         // The first clip is taken, whatever its key is, which is why the expected
                         // path ends at "/clips/".
                         EditJson(c / "sound" / "clips.json",
                                  [](Json& j) { j["clips"].begin().value()["length"] = -1; });
                     },
                     "sound/clips.json", "/clips/"},
        ContentFault{"NestedTooDeep",
                     [](const fs::path& c) {
                         // The brackets balance, so the text is valid JSON and only its depth can
                         // be refused. It is written as raw text because dumping such a deep value
                         // would recurse once for each level.
                         testing_support::WriteFile(c / "world" / "camera.json",
                                                    std::string(100000, '[') + std::string(100000, ']'));
                     },
                     "world/camera.json", "/: refused: nested deeper than 64 levels"},
        ContentFault{
            "AMainPageWithAnUnknownKey",
            [](const fs::path& c) { EditJson(c / "ui" / "page_main.json", [](Json& j) { j["bogus"] = 1; }); },
            "ui/page_main.json", "/bogus: unknown field"},
        ContentFault{"AMainPageWithoutItsPlayButton",
                     [](const fs::path& c) {
                         EditJson(c / "ui" / "page_main.json", [](Json& j) {
                             // A std::function is used so that the lambda can call itself. It
                             // walks the whole layout, so the case does not depend on how deep the
                             // button sits.
                             std::function<void(Json&)> rename = [&](Json& node) {
                                 // The object test must come first, because value() throws on
                                 // anything that is not an object.
                                 if (node.is_object() && node.value("name", "") == "ButtonPlay")
                                     node["name"] = "ButtonPlayGone";
                                 if (node.is_object() || node.is_array())
                                     for (Json& child : node) rename(child);
                             };
                             rename(j);
                         });
                     },
                     "ui/page_main.json", "Menu/ButtonPlay: the play button is missing"}),
    [](const ::testing::TestParamInfo<ContentFault>& p) { return std::string(p.param.name); });

TEST(ContentBootFaultsEmpty, AnEmptyContentFolderBootsNothing) {
    testing_support::TempFolder folder;
    SimOptions options;
    options.contentDir = folder.Path().string();
    SimDriver driver(options);
    const Json boot = driver.Execute({{"cmd", "boot"}});
    EXPECT_EQ(boot["ok"], false) << boot;
    // The check on "ok" above does not stop the test, so a missing "error" is read as an empty
    // text here and simply fails the checks below.
    const std::string error = boot.value("error", "");
    // Which file is reported first is left open; only the folder and the reason are fixed.
    EXPECT_EQ(error.rfind("content: " + folder.Path().string() + "/", 0), 0u) << error;
    EXPECT_NE(error.find(": cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace zentharo::test
