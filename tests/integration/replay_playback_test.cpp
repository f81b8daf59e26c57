// Replays end to end: sessions recorded through the driver (the autopilot's runs, a player's keys,
// swipes, taps and pause) play back headless with every state hash agreeing and the same score;
// a replay of other content is refused, and played anyway it names where it departs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/app/ReplayRuns.h"
#include "game/app/SimDriver.h"
#include "platform/support/TempFolder.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

Json Send(SimDriver& d, const std::string& line) {
    const Json reply = Json::parse(d.HandleLine(line));
    EXPECT_TRUE(reply.value("ok", false)) << line << " -> " << reply.dump();
    return reply;
}

// A returning player's profile: the first-run lesson is done.
void ReturningPlayer(const std::string& profile) {
    SimOptions o;
    o.profilePath = profile;
    SimDriver d(o);
    Send(d, R"({"cmd":"boot"})");
    Send(d, R"({"cmd":"set","name":"Modules.gameGuide","value":"NO"})");
    Send(d, R"({"cmd":"call","op":"Modules.SaveGameGuide"})");
    Send(d, R"({"cmd":"quit"})");
}

// The autopilot plays one short run (it stops steering after a few seconds) through the end-of-run
// pages back to the menu, recorded from the boot.
Replay RecordAutopilotRun(testing_support::TempFolder& folder, uint64_t seed) {
    const std::string profile = folder.File("profile-" + std::to_string(seed) + ".db");
    ReturningPlayer(profile);
    SimOptions o;
    o.profilePath = profile;
    o.seed = seed;
    o.autopilot = true;
    o.recordFile = folder.File("run-" + std::to_string(seed) + ".zreplay");
    {
        SimDriver d(o);
        Send(d, R"({"cmd":"boot"})");
        Send(d, R"({"cmd":"set","name":"AutopilotController.stopSteeringAfter","value":6})");
        Send(d, R"({"cmd":"set","name":"AutopilotController.leaveDelay","value":1})");
        Send(d, R"({"cmd":"until","name":"AutopilotController.runsEnded","gt":0,"max_seconds":120})");
        Send(d, R"({"cmd":"until","name":"Modules.statusGame","eq":"menu","max_seconds":60})");
        Send(d, R"({"cmd":"step","seconds":1})");
    }  // the recording is written when the driver ends
    ReplayParse parsed = LoadReplay(o.recordFile);
    EXPECT_TRUE(parsed.replay) << parsed.error;
    return parsed.replay ? *parsed.replay : Replay{};
}

void ExpectSamePlay(const Replay& recorded) {
    ASSERT_GT(recorded.frames(), 0u);
    const PlaybackResult p = PlayReplayHeadless(recorded);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.departure, "");
    EXPECT_EQ(p.frames, recorded.frames());
    EXPECT_EQ(p.checks, recorded.hashes.size());
    EXPECT_EQ(p.finalHash, recorded.hashes.back().second);
    EXPECT_EQ(p.score, recorded.BestScore());
}

TEST(ReplayPlayback, AutopilotRunsPlayBackWithEveryHashAgreeing) {
    testing_support::TempFolder folder;
    for (uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Replay r = RecordAutopilotRun(folder, seed);
        ASSERT_EQ(r.runs.size(), 1u);
        EXPECT_GT(r.runs[0].score, 0);
        ExpectSamePlay(r);
    }
}

// A player's session: taps, swipes, keys, a pointer press, the pause and the back key, with the
// device's clock moved on in the middle; started by the record command after boot.
TEST(ReplayPlayback, APlayersKeysSwipesAndTapsPlayBack) {
    testing_support::TempFolder folder;
    SimOptions o;
    o.profilePath = folder.File("profile.db");
    o.seed = 77;
    const std::string file = folder.File("player.zreplay");
    {
        SimDriver d(o);
        Send(d, R"({"cmd":"boot"})");
        const Json started = Send(d, Json{{"cmd", "record"}, {"file", file}}.dump());
        EXPECT_EQ(started["file"], file);
        for (const char* line : {
                 R"({"cmd":"step","seconds":1})",
                 R"({"cmd":"click","name":"ButtonPlay"})",
                 R"({"cmd":"until","name":"Modules.statusGame","eq":"play","max_seconds":10})",
                 R"({"cmd":"swipe","dir":"left"})",
                 R"({"cmd":"step","frames":30})",
                 R"({"cmd":"key","key":"up"})",
                 R"({"cmd":"clock","advance":3600})",
                 R"({"cmd":"pointer","phase":"down","x":270,"y":700})",
                 R"({"cmd":"pointer","phase":"up","x":270,"y":700})",
                 R"({"cmd":"swipe","dir":"down"})",
                 R"({"cmd":"step","seconds":4})",
                 R"({"cmd":"key","key":"escape"})",
                 R"({"cmd":"step","seconds":2})",
                 R"({"cmd":"key","key":"back"})",
                 R"({"cmd":"step","seconds":8})",
             })
            Send(d, line);
        const Json hash = Send(d, R"({"cmd":"hash"})");
        EXPECT_EQ(hash["hash"].get<std::string>().size(), 16u);
        const Json stopped = Send(d, R"({"cmd":"record","stop":true})");
        EXPECT_EQ(stopped["hash"], hash["hash"]);
        EXPECT_GT(stopped["bytes"].get<uint64_t>(), 0u);
    }
    const ReplayParse parsed = LoadReplay(file);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    ExpectSamePlay(*parsed.replay);
}

// The content folder copied and one value of play changed: the replay is refused by its content
// hash; played anyway, it names the first check that differs.
TEST(ReplayPlayback, OtherContentIsRefusedAndPlayedAnywayDeparts) {
    testing_support::TempFolder folder;
    const Replay r = RecordAutopilotRun(folder, 5);
    ASSERT_GT(r.frames(), 0u);
    const fs::path content = folder.Path() / "content";
    fs::copy(ZENTHARO_CONTENT_DIR, content, fs::copy_options::recursive);
    std::string scenes = testing_support::ReadFile(content / "scenes.json");
    const size_t at = scenes.find("\"stepSpeedMove\": 0.004");
    ASSERT_NE(at, std::string::npos);
    scenes.replace(at, 22, "\"stepSpeedMove\": 0.009");
    testing_support::WriteFile(content / "scenes.json", scenes);

    PlaybackOptions o;
    o.contentDir = content.string();
    const PlaybackResult refused = PlayReplayHeadless(r, o);
    EXPECT_NE(refused.error.find("other content"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.error.find('\n'), std::string::npos);

    o.acceptOtherContent = true;
    const PlaybackResult played = PlayReplayHeadless(r, o);
    ASSERT_EQ(played.error, "");
    EXPECT_NE(played.departure.find("departs from the recording at frame"), std::string::npos)
        << played.departure;
    // The changed speed step first tells once the run is under way, not in the menu before it.
    EXPECT_GT(played.departureFrame, r.runs[0].startFrame);
    EXPECT_NE(played.departure.find(std::to_string(played.departureFrame)), std::string::npos);
}

}  // namespace
}  // namespace zentharo::test
