// The headless driver's speed on the real game, driven through the protocol as a bot would (one
// `step` command of 600 frames, ten game seconds, per iteration): a long session idling in the
// menu, and a run (booted, play tapped, the run under way). The x_realtime counter is game seconds
// per wall second. Goals (release, one core): the menu idling at 3000x or better (5.5 us a frame),
// a run at 1500x; `until` on a store name costs little over the frames it steps (the store serves
// its reads from its cache while no other connection has written the file).
#include <benchmark/benchmark.h>

#include <string>

#include "game/app/SimDriver.h"

namespace {

using Json = nlohmann::json;

constexpr int kFramesPerStep = 600;

void Count(benchmark::State& state, const zentharo::SimDriver& driver) {
    const double frames = static_cast<double>(state.iterations()) * kFramesPerStep;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(frames * driver.options().frameTime, benchmark::Counter::kIsRate);
}

void BM_SimMenuIdle(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    if (!driver.Execute({{"cmd", "boot"}}).value("ok", false))
        state.SkipWithError("boot did not reach the menu");
    const std::string step = R"({"cmd":"step","frames":)" + std::to_string(kFramesPerStep) + "}";
    for (auto _ : state) {
        std::string reply = driver.HandleLine(step);
        benchmark::DoNotOptimize(reply);
    }
    Count(state, driver);
}
BENCHMARK(BM_SimMenuIdle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Boots and taps play; false when the run did not start.
bool StartRun(zentharo::SimDriver& driver, bool relaunch) {
    if (!driver.Execute({{"cmd", relaunch ? "relaunch" : "boot"}}).value("ok", false)) return false;
    if (!driver.Execute({{"cmd", "click"}, {"name", "ButtonPlay"}}).value("ok", false)) return false;
    return driver
        .Execute({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}})
        .value("ok", false);
}

// A run on a fresh profile is the first-run lesson (the track is laid and moves, the hero runs,
// the chaser follows). A run that has ended is started again outside the timing, so every timed
// frame is a frame of play.
void BM_SimRun(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    if (!StartRun(driver, false)) state.SkipWithError("the run did not start");
    const std::string step = R"({"cmd":"step","frames":)" + std::to_string(kFramesPerStep) + "}";
    const Json status = {{"cmd", "get"}, {"names", {"Modules.statusGame"}}};
    int64_t restarts = 0;
    for (auto _ : state) {
        std::string reply = driver.HandleLine(step);
        benchmark::DoNotOptimize(reply);
        state.PauseTiming();
        if (driver.Execute(status)["values"]["Modules.statusGame"] != "play") {
            ++restarts;
            if (!StartRun(driver, true)) state.SkipWithError("the run did not start again");
        }
        state.ResumeTiming();
    }
    Count(state, driver);
    state.counters["runs_restarted"] = static_cast<double>(restarts);
}
BENCHMARK(BM_SimRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// `until` reads its name after every frame; this is its cost on top of a menu frame.
void BM_SimUntilPolling(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    driver.HandleLine(R"({"cmd":"boot"})");
    driver.HandleLine(R"({"cmd":"set","name":"store.never","value":0})");
    const std::string until = R"({"cmd":"until","name":"store.never","eq":1,"max_seconds":10})";
    for (auto _ : state) {
        std::string reply = driver.HandleLine(until);
        benchmark::DoNotOptimize(reply);
    }
    Count(state, driver);
}
BENCHMARK(BM_SimUntilPolling)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
