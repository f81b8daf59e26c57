// The autopilot's benchmarks on the real game: a frame of a returning player's run with the
// autopilot at the keys, the autopilot's own look at the track and its choice of move in such a
// frame, and a whole 10 minutes of game time played headless in one driver (restarting after each
// crash), reported as x_realtime (game seconds per wall second). Goals (release, one core): a run
// frame at 1500x real time or better (11 us at 60 frames a second), and the ten minutes likewise;
// no allocation in a steady run frame (counted in alloc_bench.cpp).
//
//   cmake --preset release && cmake --build --preset release --target zentharo_bench
//   taskset -c 2 build/release/bench/zentharo_bench --benchmark_filter=Autopilot
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchRuns.h"
#include "game/app/AutopilotRuns.h"
#include "game/app/SimDriver.h"
#include "game/autopilot/Autopilot.h"
#include "game/state/Modules.h"

namespace {

using namespace zentharo;
using Json = nlohmann::json;

using bench::StartAutopilotRun;

// One frame of the run; a run that ended is started again outside the timing.
void BM_AutopilotRunFrame(benchmark::State& state) {
    auto driver = StartAutopilotRun(1);
    const double dt = driver->options().frameTime;
    int64_t restarts = 0;
    for (auto _ : state) {
        driver->game()->Frame(dt);
        if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::start) {
            state.PauseTiming();
            ++restarts;
            driver.reset();  // the shared record is bound to one game at a time
            driver = StartAutopilotRun(1 + static_cast<uint64_t>(restarts));
            state.ResumeTiming();
        }
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * dt, benchmark::Counter::kIsRate);
    state.counters["runs_restarted"] = static_cast<double>(restarts);
}
BENCHMARK(BM_AutopilotRunFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The autopilot's share of a frame: reading the laid chunks and choosing a move.
void BM_AutopilotLookAndDecide(benchmark::State& state) {
    auto driver = StartAutopilotRun(1);
    platform::Engine& engine = driver->game()->engine();
    TrackView view;
    AutopilotPlanner planner;
    HeroView hero;
    size_t seen = 0;
    for (auto _ : state) {
        const auto& things = view.Look(engine);
        seen = things.size();
        benchmark::DoNotOptimize(planner.Decide(hero, things));
    }
    state.counters["things"] = static_cast<double>(seen);
}
BENCHMARK(BM_AutopilotLookAndDecide)->Unit(benchmark::kMicrosecond);

// Ten minutes of game time, menus and restarts included, as the soak plays it.
void BM_AutopilotTenMinutes(benchmark::State& state) {
    SoakReport last;
    for (auto _ : state) {
        SoakOptions options;
        options.gameSeconds = 600;
        options.reportEvery = 600;
        last = RunAutopilotSoak(options);
    }
    state.counters["x_realtime"] = benchmark::Counter(
        last.gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["runs"] = last.runs;
    state.counters["relaunches"] = last.relaunches;
    state.counters["log_errors"] = last.errorLines;
}
BENCHMARK(BM_AutopilotTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
