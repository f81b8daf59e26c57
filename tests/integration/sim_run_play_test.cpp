// A run of the real game played only through the protocol, as a bot plays it: boot to the menu,
// tap the play button, wait for play, then steer with swipes and watch the track being laid. The
// profile is a fresh one, so the run is a first run (Modules.gameGuide "YES": the lesson track,
// laid without obstacles), which keeps a bot that does not dodge alive. The track's position is
// saved when the player goes home from the pause dialog and must come back after a relaunch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;

TEST(SimRunChunkCount, CountsWhatTheWindowAdds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ChunksLaidBetween(V{"A", "B", "C", "D"}, V{"A", "B", "C", "D"}), 0u);
    EXPECT_EQ(ChunksLaidBetween(V{"A", "B", "C", "D"}, V{"B", "C", "D", "A"}), 1u);  // a loop of four
    EXPECT_EQ(ChunksLaidBetween(V{"A", "B", "C", "D"}, V{"B", "C", "D"}), 0u);       // one hidden only
    EXPECT_EQ(ChunksLaidBetween(V{"A", "B", "C"}, V{"A", "B", "C", "D"}), 1u);       // one laid only
    EXPECT_EQ(ChunksLaidBetween(V{"A", "B", "C", "D"}, V{"W", "X", "Y", "Z"}), 4u);  // all new
    EXPECT_EQ(ChunksLaidBetween(V{}, V{"A", "B"}), 2u);
}

class SimRunPlay : public ::testing::Test {
  protected:
    SimRunPlay() {
        SimOptions options;
        options.profilePath = folder.File("profile.db");
        driver = std::make_unique<SimDriver>(options);
    }

    Json Send(const Json& command) {
        const std::string reply = driver->HandleLine(command.dump());
        Json parsed = Json::parse(reply, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << reply;
        EXPECT_EQ(parsed.value("ok", false), true) << command.dump() << " -> " << reply;
        return parsed;
    }
    Json Get(const std::string& name) { return Send({{"cmd", "get"}, {"names", {name}}})["values"][name]; }
    std::vector<std::string> Visible() {
        return Get("TerrainController.visibleCodes").get<std::vector<std::string>>();
    }

    // Boot to the menu, tap play and wait for the run to start.
    void StartRun() {
        Send({{"cmd", "boot"}});
        ASSERT_EQ(driver->MenuCheck(), "");
        const Json click = Send({{"cmd", "click"}, {"name", "ButtonPlay"}});
        ASSERT_EQ(click["path"], "MainGame/PageMain/Menu/ButtonPlay");
        Send({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    }

    testing_support::TempFolder folder;
    std::unique_ptr<SimDriver> driver;
};

TEST_F(SimRunPlay, TwoLeftSwipesFromTheMiddleLaneReachTheLeftWall) {
    StartRun();
    ASSERT_EQ(Send({{"cmd", "call"}, {"op", "HeroController.GetTotalLaneNow"}})["result"], 3);
    EXPECT_EQ(Get("HeroController.numberLaneNew"), 0);
    EXPECT_EQ(Get("HeroController.doneMoveLeftRight"), true);

    Send({{"cmd", "swipe"}, {"dir", "left"}});
    EXPECT_EQ(Get("HeroController.numberLaneNew"), -1);
    EXPECT_EQ(Get("HeroController.numberLaneOld"), 0);
    // Six frames after the swipe began the hero is still between lanes: the next swipe comes
    // during the move, and the edge guard lets it aim one lane past the edge, at the wall.
    ASSERT_EQ(Get("HeroController.doneMoveLeftRight"), false);
    Send({{"cmd", "swipe"}, {"dir", "left"}});
    EXPECT_EQ(Get("HeroController.numberLaneNew"), -2);
    EXPECT_EQ(Get("HeroController.numberLaneOld"), -1);
    EXPECT_EQ(Get("Modules.statusGame"), "play");
}

TEST_F(SimRunPlay, SixtySecondsOfPlayLayTheTrackAndItsPositionOutlivesARelaunch) {
    Send({{"cmd", "boot"}});
    // The menu shows the track already: a non-empty window of chunks, each with its slot.
    const std::vector<std::string> atMenu = Visible();
    ASSERT_FALSE(atMenu.empty());
    EXPECT_EQ(Get("TerrainController.visibleSlots").size(), atMenu.size());
    EXPECT_EQ(Get("Modules.gameGuide"), "YES");  // a first run: the lesson keeps the bot alive

    Send({{"cmd", "click"}, {"name", "ButtonPlay"}});
    Send({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});

    // A look at every frame (at most one chunk is laid per frame).
    constexpr int kFrames = 60 * 60;
    size_t laid = 0;
    std::vector<std::string> before = Visible();
    for (int i = 0; i < kFrames; ++i) {
        Send({{"cmd", "step"}, {"frames", 1}});
        std::vector<std::string> now = Visible();
        laid += ChunksLaidBetween(before, now);
        before = std::move(now);
    }
    ASSERT_EQ(Get("Modules.statusGame"), "play");
    // About 26 units a second over chunks of 60 units: some 26 chunks in a minute.
    EXPECT_GE(laid, 20u);

    // Paused, the track stands still; home from the dialog saves where it stands (the visible
    // chunks' codes, so alternatives laid in place of a slot come back as they were).
    Send({{"cmd", "key"}, {"key", "escape"}});
    const std::vector<std::string> paused = Visible();
    const Json pausedSlots = Get("TerrainController.visibleSlots");
    Send({{"cmd", "click"}, {"name", "MainGame/PageMain/Dialogs/PauseGame/Box/ButtonHome"}});
    Send({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "menu"}, {"max_seconds", 5}});
    const std::string saved = Get("store.SaveCodeRunTerrain");
    EXPECT_EQ(saved.rfind(paused.front() + ";", 0), 0u) << saved;

    Send({{"cmd", "relaunch"}});
    ASSERT_EQ(driver->MenuCheck(), "");
    const std::vector<std::string> relaunched = Visible();
    ASSERT_FALSE(relaunched.empty());
    EXPECT_EQ(relaunched.front(), paused.front());
    EXPECT_EQ(relaunched, paused);  // the whole window, in order
    EXPECT_EQ(Get("TerrainController.visibleSlots"), pausedSlots);
}

}  // namespace
}  // namespace zentharo::test
