// Replays: the state hash taken every 60 frames, and a recorded autopilot run played back headless
// (x_realtime: game seconds per wall second over the frames played, the launch left out). Goals
// (release, one core): playback at 1500x real time or better, as a run played live; the hash a
// small share of the 60 frames it covers (under 10 us, 60 frames at 1500x being 660 us).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/app/ReplayRuns.h"
#include "game/app/SimDriver.h"
#include "game/replay/StateHash.h"

namespace {

using Json = nlohmann::json;

void BM_StateHash(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    driver.Execute({{"cmd", "boot"}});
    driver.Execute({{"cmd", "click"}, {"name", "ButtonPlay"}});
    driver.Execute({{"cmd", "step"}, {"seconds", 10}});
    zentharo::platform::Engine& engine = driver.game()->engine();
    for (auto _ : state) benchmark::DoNotOptimize(zentharo::StateHash(engine));
}
BENCHMARK(BM_StateHash)->Unit(benchmark::kMicrosecond);

// One autopilot run of a returning player, steered for a minute, recorded to its end.
zentharo::Replay RecordRun(const std::string& folder) {
    zentharo::SimOptions o;
    o.profilePath = folder + "/profile.db";
    {
        zentharo::SimDriver d(o);
        d.Execute({{"cmd", "boot"}});
        d.Execute({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
        d.Execute({{"cmd", "call"}, {"op", "Modules.SaveGameGuide"}});
    }
    o.autopilot = true;
    o.seed = 7;
    o.recordFile = folder + "/run.zreplay";
    {
        zentharo::SimDriver d(o);
        d.Execute({{"cmd", "boot"}});
        d.Execute({{"cmd", "set"}, {"name", "AutopilotController.stopSteeringAfter"}, {"value", 60}});
        d.Execute({{"cmd", "set"}, {"name", "AutopilotController.leaveDelay"}, {"value", 2}});
        d.Execute(
            {{"cmd", "until"}, {"name", "AutopilotController.runsEnded"}, {"gt", 0}, {"max_seconds", 600}});
        d.Execute({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "menu"}, {"max_seconds", 60}});
    }
    zentharo::ReplayParse parsed = zentharo::LoadReplay(o.recordFile);
    return parsed.replay ? *parsed.replay : zentharo::Replay{};
}

void BM_ReplayPlayback(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "zentharo-replay-bench").string();
    std::filesystem::create_directories(folder);
    const zentharo::Replay replay = RecordRun(folder);
    double game = 0, wall = 0;
    for (auto _ : state) {
        const zentharo::PlaybackResult r = zentharo::PlayReplayHeadless(replay);
        if (!r.departure.empty() || !r.error.empty()) state.SkipWithError("the playback did not agree");
        state.SetIterationTime(r.wallSeconds);
        game += r.gameSeconds;
        wall += r.wallSeconds;
    }
    std::filesystem::remove_all(folder);
    state.counters["game_seconds"] = replay.frames() / 60.0;
    state.counters["x_realtime"] = wall > 0 ? game / wall : 0;
    state.counters["bytes_per_minute"] = static_cast<double>(zentharo::WriteReplay(replay).size()) /
                                         (static_cast<double>(replay.frames()) / 3600.0);
}
BENCHMARK(BM_ReplayPlayback)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
