// What the hero stands on and how a run is started and paused, driven only through the protocol:
// landing on the top of a barrier (a stumble) or on a standing train's roof names what he runs
// on; a reset with the automatic tap starts the next run; the pause control opens its dialog
// during a balloon flight as in plain play; the menu hero stands on the board the run will use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

void WriteJson(const fs::path& file, const Json& json) {
    std::ofstream out(file, std::ios::trunc);
    out << json.dump(1);
}

// The real content with scene 0 made of one chunk repeated. "slab": the plain main street with a
// barrier 2 high and 30 long across the middle lane, low enough to land on from a jump, in six
// chunks of their own codes. "train": a standing train of two cars with its ramp in the middle
// lane.
void MakeContent(const fs::path& dir, const std::string& kind) {
    fs::copy(ZENTHARO_CONTENT_DIR, dir, fs::copy_options::recursive);
    Json codes = Json::array({"R02", "R02", "R02", "R02", "R02", "R02"});
    if (kind == "train") {
        // The yard's middle train made two cars long: a jump from the first roof lands on the second.
        Json chunk = ReadJson(dir / "chunks" / "rail_02.json");
        ASSERT_FALSE(chunk.is_discarded());
        for (Json& group : chunk["objects"]) {
            if (group["name"] != "Content") continue;
            for (Json& o : group["children"]) {
                if (o.value("tag", "") != "GroundTrain") continue;
                Json car = o["children"][0];
                car["name"] = "Car2";
                car["position"][2] = car["position"][2].get<float>() + 21;
                o["children"].push_back(car);
            }
        }
        WriteJson(dir / "chunks" / "rail_02.json", chunk);
    }
    if (kind == "slab") {
        Json chunk = ReadJson(dir / "chunks" / "city_00.json");
        ASSERT_FALSE(chunk.is_discarded());
        chunk["codeTerrain"] = "X00";
        Json objects = Json::array();
        for (const Json& o : chunk["objects"])
            if (o["name"] != "Content" && o["name"] != "Coins") objects.push_back(o);
        Json top = {{"name", "Top"},
                    {"layer", "ZQT-Barrier"},
                    {"position", {0, 1, 0}},
                    {"collider", {{"size", {4, 2, 30}}}},
                    {"shape", {{"look", "box"}, {"colour", {0.95, 0.76, 0.12}}}},
                    {"barrierInfo", Json::object()}};
        Json slab = {{"name", "Slab1"},
                     {"tag", "Barrier"},
                     {"layer", "ZQT-Barrier"},
                     {"position", {0, 0, 0}},
                     {"barrier", {{"lengthBarrier", 30}}},
                     {"children", {top}}};
        objects.push_back({{"name", "Content"}, {"children", {slab}}});
        chunk["objects"] = objects;
        chunk["roles"].erase("coinDisplays");
        codes = Json::array();
        for (int i = 0; i < 6; ++i) {
            chunk["codeTerrain"] = "X0" + std::to_string(i);
            codes.push_back(chunk["codeTerrain"]);
            WriteJson(dir / "chunks" / ("x_slab" + std::to_string(i) + ".json"), chunk);
        }
    }
    Json scenes = ReadJson(dir / "scenes.json");
    ASSERT_FALSE(scenes.is_discarded());
    scenes["scenes"][0]["chunks"] = codes;
    WriteJson(dir / "scenes.json", scenes);
}

class SimTrackMends : public ::testing::Test {
  protected:
    void Boot(const std::string& kind = "") {
        SimOptions options;
        if (!kind.empty()) {
            content.emplace();
            MakeContent(content->Path() / "content", kind);
            options.contentDir = (content->Path() / "content").string();
        }
        driver = std::make_unique<SimDriver>(options);
    }
    Json Send(const Json& command) { return sim::Send(*driver, command); }
    Json Get(const std::string& name) { return sim::Values(*driver, {name})[name]; }
    // The children of an object by name, as the protocol lists them.
    Json Child(const std::string& under, const std::string& name) {
        const Json reply = Send({{"cmd", "objects"}, {"under", under}});
        for (const Json& o : reply["objects"])
            if (o["name"] == name) return o;
        return Json();
    }

    std::optional<testing_support::TempFolder> content;
    std::unique_ptr<SimDriver> driver;
};

TEST_F(SimTrackMends, LandingOnABarrierTopIsAStumbleOnTheBarrier) {
    Boot("slab");
    sim::StartReturningRun(*driver, false);
    // Take off when a slab's near end is 8 to 14 ahead: the jump comes down on its top.
    bool jumped = false;
    for (int frame = 0; frame < 60 * 20 && !jumped; ++frame) {
        for (const Json& chunk : Get("TerrainController.listShowTerrain")) {
            const Json slab = Child(chunk.get<std::string>() + "/Content", "Slab1");
            if (slab.is_null() || !slab["active"].get<bool>()) continue;
            const float nearEnd = slab["position"][2].get<float>() - 15;
            if (nearEnd > 8 && nearEnd < 14) {
                Send({{"cmd", "swipe"}, {"dir", "up"}});
                jumped = true;
                break;
            }
        }
        if (!jumped) Send({{"cmd", "step"}, {"frames", 1}});
    }
    ASSERT_TRUE(jumped);
    Send({{"cmd", "until"}, {"name", "HeroController.typeRunOn"}, {"eq", "Barrier"}, {"max_seconds", 3}});
    EXPECT_EQ(Get("HeroController.mesAniRunNow"), "stumble");
    EXPECT_EQ(Get("Modules.statusGame"), "play");
}

TEST_F(SimTrackMends, AJumpOnAStandingTrainsRoofLandsOnTheTrain) {
    Boot("train");
    sim::StartReturningRun(*driver, false);
    // Up the ramp in the middle lane onto the first roof (7 high), then a jump onto the second.
    const std::string hero = Get("Modules.mainCharacter").get<std::string>();
    const std::string parent = hero.substr(0, hero.rfind('/'));
    const std::string name = hero.substr(hero.rfind('/') + 1);
    bool onRoof = false;
    for (int frame = 0; frame < 60 * 20 && !onRoof; ++frame) {
        Send({{"cmd", "step"}, {"frames", 1}});
        onRoof = Child(parent, name)["position"][1].get<float>() > 6.8f;
    }
    ASSERT_TRUE(onRoof);
    EXPECT_EQ(Get("Modules.statusGame"), "play");
    Send({{"cmd", "swipe"}, {"dir", "up"}});
    Send({{"cmd", "until"}, {"name", "HeroController.typeRunOn"}, {"eq", "GroundTrain"}, {"max_seconds", 3}});
    EXPECT_EQ(Get("Modules.statusGame"), "play");
}

TEST_F(SimTrackMends, AResetWithTheAutomaticTapStartsTheNextRun) {
    Boot();
    Send({{"cmd", "boot"}});
    Send({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    Send({{"cmd", "set"}, {"name", "Modules.autoTapPlay"}, {"value", true}});
    Send({{"cmd", "call"}, {"op", "PageMainGame.ResetGame"}});
    Send({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    EXPECT_EQ(Get("Modules.autoTapPlay"), false);
}

TEST_F(SimTrackMends, ThePauseControlOpensItsDialogDuringAFlight) {
    Boot();
    sim::StartReturningRun(*driver, true);
    Send({{"cmd", "set"}, {"name", "Modules.statusGame"}, {"value", "flyScene"}});
    Send({{"cmd", "click"}, {"name", "ButtonPause"}});
    const Json dialog = Child("MainGame/PageMain/Dialogs", "PauseGame");
    ASSERT_FALSE(dialog.is_null());
    EXPECT_EQ(dialog["activeSelf"], true);
}

TEST_F(SimTrackMends, TheMenuHeroStandsOnTheBoardUntilThePlayTap) {
    Boot();
    Send({{"cmd", "boot"}});
    const std::string hero = Get("Modules.mainCharacter").get<std::string>();
    const Json board = Child(hero, "Skis");
    ASSERT_FALSE(board.is_null()) << hero;
    EXPECT_EQ(board["active"], true);
    sim::StartReturningRun(*driver, true, false);
    EXPECT_TRUE(Child(hero, "Skis").is_null());
}

}  // namespace
}  // namespace zentharo::test
