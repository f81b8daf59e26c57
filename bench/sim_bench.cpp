// The headless driver's speed: frames per second of a long session idling in the menu, driven
// through the protocol as a bot would (one `step` command of 600 frames, ten game seconds, per
// iteration). The x_realtime counter is game seconds per wall second: the goal is at least 300.
#include <benchmark/benchmark.h>

#include <string>

#include "game/app/SimDriver.h"

namespace {

constexpr int kFramesPerStep = 600;

void BM_SimMenuIdle(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    driver.HandleLine(R"({"cmd":"boot"})");
    const std::string step = R"({"cmd":"step","frames":)" + std::to_string(kFramesPerStep) + "}";
    for (auto _ : state) {
        std::string reply = driver.HandleLine(step);
        benchmark::DoNotOptimize(reply);
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesPerStep;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(frames * driver.options().frameTime, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimMenuIdle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// `until` reads its name after every frame; this is its cost on top of the frame.
void BM_SimUntilPolling(benchmark::State& state) {
    zentharo::SimDriver driver{zentharo::SimOptions{}};
    driver.HandleLine(R"({"cmd":"boot"})");
    driver.HandleLine(R"({"cmd":"set","name":"store.never","value":0})");
    const std::string until = R"({"cmd":"until","name":"store.never","eq":1,"max_seconds":10})";
    for (auto _ : state) {
        std::string reply = driver.HandleLine(until);
        benchmark::DoNotOptimize(reply);
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesPerStep;
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimUntilPolling)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
