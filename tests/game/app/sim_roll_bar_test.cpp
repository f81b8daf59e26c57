// The running hero is a copy of its character's template. Rolled under a bar through the driver,
// the copy's own box shrinks (the template's stays as it is) and the run goes on under bar after
// bar: the game is booted over a copy of the real content whose first scene is nothing but chunks
// with a bar across every lane, too high to jump, and the autopilot at the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/Game.h"
#include "game/run/HeroController.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/support/TempFolder.h"
#include "support/SimSession.h"

namespace zentharo::test {
namespace {

using sim::Json;
using sim::Send;

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

void WriteJson(const std::filesystem::path& file, const Json& json) {
    std::ofstream out(file, std::ios::trunc);
    out << json.dump(1);
}

// The real content, with scene 0 made of one chunk repeated: the plain main street with a bar
// across all three lanes from 2.4 up to 10, so the only way on is a roll.
void MakeRollBarContent(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::copy(ZENTHARO_CONTENT_DIR, dir, fs::copy_options::recursive);
    Json chunk = ReadJson(dir / "chunks" / "city_00.json");
    ASSERT_FALSE(chunk.is_discarded());
    chunk["codeTerrain"] = "X00";
    chunk["note"] = "A bar across every lane";
    Json objects = Json::array();
    for (const Json& o : chunk["objects"])
        if (o["name"] != "Content") objects.push_back(o);
    Json board = {{"name", "Board"},
                  {"layer", "ZQT-Barrier"},
                  {"position", {0, 3.8, 0}},
                  {"collider", {{"size", {15, 7.6, 1}}}},
                  {"shape", {{"look", "box"}, {"colour", {0.88, 0.3, 0.22}}}},
                  {"barrierInfo", Json::object()}};
    Json bar = {{"name", "RollBar1"},
                {"tag", "Barrier"},
                {"layer", "ZQT-Barrier"},
                {"position", {0, 2.4, 0}},
                {"barrier", {{"lengthBarrier", 1}}},
                {"children", {board}}};
    objects.push_back({{"name", "Content"}, {"children", {bar}}});
    chunk["objects"] = objects;
    WriteJson(dir / "chunks" / "x_roll_bar.json", chunk);

    Json scenes = ReadJson(dir / "scenes.json");
    ASSERT_FALSE(scenes.is_discarded());
    scenes["scenes"][0]["chunks"] = Json::array({"X00", "X00", "X00", "X00", "X00", "X00"});
    WriteJson(dir / "scenes.json", scenes);
}

// Every hero controller in the scene, templates and hidden ones included.
std::vector<HeroController*> AllHeroes(platform::Scene& scene) {
    std::vector<HeroController*> out;
    for (platform::GameObject* root : scene.roots()) root->GetComponentsInChildren(out, true);
    return out;
}

TEST(SimRollBar, TheRunningHeroRollsUnderTheBarWithItsOwnBox) {
    testing_support::TempFolder content;
    MakeRollBarContent(content.Path() / "content");
    if (HasFatalFailure()) return;
    SimOptions options;
    options.contentDir = (content.Path() / "content").string();
    SimDriver driver(options);
    sim::StartReturningRun(driver, false);
    Send(driver, {{"cmd", "set"}, {"name", "Modules.totalSkis"}, {"value", 0}});  // no board to save him
    Send(driver, {{"cmd", "autopilot"}, {"on", true}});

    Send(driver, {{"cmd", "until"}, {"name", "HeroController.isDown"}, {"eq", true}, {"max_seconds", 20}});
    Send(driver, {{"cmd", "step"}, {"frames", 2}});
    platform::GameObject* running = Modules::mainCharacter.Get();
    ASSERT_NE(running, nullptr);
    auto* hero = running->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    platform::GameObject* box = hero->myCollider.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsChildOf(running)) << "the running hero's box is its own: " << box->Path();
    EXPECT_FLOAT_EQ(box->localScale().y, hero->originScaleY * 0.5f) << "the running hero ducks";
    int templates = 0;
    for (HeroController* other : AllHeroes(driver.game()->engine().scene())) {
        if (other == hero || other->idHero != hero->idHero) continue;
        ++templates;
        platform::GameObject* otherBox = other->myCollider.Get();
        ASSERT_NE(otherBox, nullptr);
        EXPECT_FLOAT_EQ(otherBox->localScale().y, hero->originScaleY)
            << other->gameObject().Path() << " stays as it was";
    }
    EXPECT_GE(templates, 1) << "the character's template is in the scene";

    // Bar after bar: a box that did not shrink would hit the first one.
    const Json rolled = Send(
        driver, {{"cmd", "until"}, {"name", "AutopilotController.rolls"}, {"gt", 3}, {"max_seconds", 60}});
    ASSERT_EQ(rolled.value("ok", false), true);
    Send(driver, {{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(sim::Values(driver, {"Modules.statusGame"})["Modules.statusGame"], "play");
    EXPECT_EQ(sim::Values(driver, {"AutopilotController.boardsUsed"})["AutopilotController.boardsUsed"], 0);
}

}  // namespace
}  // namespace zentharo::test
