// A crash on a barrier, driven only through the protocol: the game is booted over a copy of the
// real content whose first scene is nothing but chunks with a tall block in the middle lane, so a
// hero who never leaves lane 0 runs into one. Without a board the run ends with the death kind the
// barrier's part names; with the hoverboard on, the board takes the hit and the run goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

void WriteJson(const std::filesystem::path& file, const Json& json) {
    std::ofstream out(file, std::ios::trunc);
    out << json.dump(1);
}

// The real content, with scene 0 made of one chunk repeated: the plain main street (ground and
// walls) with a 10-high block standing across lane 0. It cannot be jumped, and it is deep enough
// that a hit straight ahead is a crash, not a step up.
void MakeBlockedContent(const std::filesystem::path& dir, const std::string& typeFalling) {
    namespace fs = std::filesystem;
    fs::copy(ZENTHARO_CONTENT_DIR, dir, fs::copy_options::recursive);
    Json chunk = ReadJson(dir / "chunks" / "city_00.json");
    ASSERT_FALSE(chunk.is_discarded());
    chunk["codeTerrain"] = "X00";
    chunk["note"] = "A block across the middle lane";
    Json objects = Json::array();
    for (const Json& o : chunk["objects"])
        if (o["name"] != "Content") objects.push_back(o);
    Json body = {{"name", "Body"},
                 {"layer", "ZQT-Barrier"},
                 {"position", {0, 5, 0}},
                 {"collider", {{"size", {4, 10, 3}}}},
                 {"shape", {{"look", "box"}, {"colour", {0.52, 0.52, 0.58}}}},
                 {"barrierInfo", {{"typeFalling", typeFalling}}}};
    Json block = {{"name", "Block1"},
                  {"tag", "Barrier"},
                  {"layer", "ZQT-Barrier"},
                  {"position", {0, 0, 0}},
                  {"barrier", {{"lengthBarrier", 3}}},
                  {"children", {body}}};
    objects.push_back({{"name", "Content"}, {"children", {block}}});
    chunk["objects"] = objects;
    WriteJson(dir / "chunks" / "x_block.json", chunk);

    Json scenes = ReadJson(dir / "scenes.json");
    ASSERT_FALSE(scenes.is_discarded());
    scenes["scenes"][0]["chunks"] = Json::array({"X00", "X00", "X00", "X00", "X00", "X00"});
    WriteJson(dir / "scenes.json", scenes);
}

class SimBarrierCrash : public ::testing::Test {
  protected:
    // Boots over the blocked content with the first-run lesson done (the lesson hides every
    // barrier), then starts a run with the play button.
    void StartRun(const std::string& typeFalling) {
        driver.reset();  // a game still running reads the old folder
        content.emplace();
        MakeBlockedContent(content->Path() / "content", typeFalling);
        SimOptions options;
        options.contentDir = (content->Path() / "content").string();
        driver = std::make_unique<SimDriver>(options);
        ASSERT_EQ(Send(R"({"cmd":"boot"})")["ok"], true);
        // The lesson's flag is read as each chunk is laid: marked done before the run, the chunks
        // laid during it show their barriers.
        ASSERT_EQ(Send(R"({"cmd":"set","name":"Modules.gameGuide","value":"NO"})")["ok"], true);
        ASSERT_EQ(Send(R"({"cmd":"click","name":"MainGame/PageMain/Menu/ButtonPlay"})")["ok"], true);
        const Json playing =
            Send(R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})");
        ASSERT_EQ(playing["ok"], true) << playing;
        ASSERT_EQ(Get("HeroController.numberLaneNew"), 0);
    }

    Json Send(const std::string& line) {
        const std::string reply = driver->HandleLine(line);
        Json parsed = Json::parse(reply, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << reply;
        return parsed;
    }
    Json Get(const std::string& name) {
        const Json r = Send(Json{{"cmd", "get"}, {"names", {name}}}.dump());
        EXPECT_EQ(r["ok"], true) << name << ": " << r;
        return r["values"][name];
    }

    std::optional<testing_support::TempFolder> content;
    std::unique_ptr<SimDriver> driver;
};

// The part's fall kind picks the hero's fall state and death clip; the run is over at once.
TEST_F(SimBarrierCrash, RunningIntoItWithoutABoardEndsTheRunWithItsDeathKind) {
    struct Case {
        const char* typeFalling;
        const char* statusHero;
        const char* deathClip;
    };
    const Case cases[] = {
        {"back", "fallA", "dieBack"},
        {"front", "fallA", "dieFront"},
        {"backScene", "fallB", "dieBackScene"},
        {"policeCatch", "fallC", "dieCatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeFalling);
        StartRun(c.typeFalling);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Get("Modules.useSkis"), false);
        const Json over = Send(R"({"cmd":"until","name":"Modules.statusGame","eq":"over","max_seconds":60})");
        ASSERT_EQ(over["ok"], true) << over;
        const Json hero =
            Send(R"({"cmd":"get","names":["HeroController.statusHero","HeroController.mesAniRunNow",)"
                 R"("HeroController.typeCollider","HeroController.numberLaneNew"]})")["values"];
        EXPECT_EQ(hero["HeroController.statusHero"], c.statusHero);
        EXPECT_EQ(hero["HeroController.mesAniRunNow"], c.deathClip);
        EXPECT_EQ(hero["HeroController.typeCollider"], "front");  // straight ahead, not a side graze
        EXPECT_EQ(hero["HeroController.numberLaneNew"], 0);
        // The run stays over: nothing later brings it back without the save-me offer.
        Send(R"({"cmd":"step","seconds":1})");
        EXPECT_EQ(Get("Modules.statusGame"), "over");
    }
}

// On the hoverboard the same block costs the board: it is gone, the hero runs on and the run
// goes on.
TEST_F(SimBarrierCrash, TheHoverboardTakesTheHitAndTheRunGoesOn) {
    StartRun("back");
    if (HasFatalFailure()) return;
    ASSERT_GE(Get("Modules.totalSkis").get<int>(), 1);
    // The player's key for the board: space.
    ASSERT_EQ(Send(R"({"cmd":"key","key":"space"})")["ok"], true);
    const Json on = Send(R"({"cmd":"until","name":"Modules.useSkis","eq":true,"max_seconds":2})");
    ASSERT_EQ(on["ok"], true) << on;
    // Nothing but a hit ends the board; wait for the block to reach the hero.
    const Json lost = Send(R"({"cmd":"until","name":"Modules.useSkis","eq":false,"max_seconds":60})");
    ASSERT_EQ(lost["ok"], true) << lost;
    EXPECT_EQ(Get("Modules.statusGame"), "play");
    EXPECT_EQ(Get("HeroController.statusHero"), "run");
    EXPECT_EQ(Get("HeroController.typeCollider"), "front");
    EXPECT_EQ(Get("HeroController.numberLaneNew"), 0);
    // The blocks around the hero were cleared with the board, so he is still running a moment on.
    Send(R"({"cmd":"step","seconds":0.5})");
    EXPECT_EQ(Get("Modules.statusGame"), "play");
    EXPECT_EQ(Get("Modules.useSkis"), false);
}

}  // namespace
}  // namespace zentharo::test
