// Heap allocations in a steady frame: a returning player's run with the autopilot at the keys, and
// the menu idling. This program replaces the global operator new with one that counts every call
// (new, new[] and the nothrow forms all come through it; memory from malloc in C libraries such as
// SQLite is not counted), and the allocs_per_frame counter is the count over the timed frames
// divided by the frames, and frames_allocating_pct the share of frames that allocate at all. The
// goal is 0 in a steady frame (one without a game event: a coin taken, a contact begun, a chunk
// coming into the autopilot's view); a frame where a run ends and a new one starts is left out.
//
//   build/release/bench/zentharo_bench --benchmark_filter=Allocations
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "game/app/SimDriver.h"
#include "game/state/Modules.h"

namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The pair above and below is malloc and free, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace zentharo;

uint64_t Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

std::unique_ptr<SimDriver> StartRun(uint64_t seed) {
    SimOptions options;
    options.autopilot = true;
    options.seed = seed;
    auto driver = std::make_unique<SimDriver>(options);
    driver->Execute({{"cmd", "boot"}});
    driver->Execute({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    driver->Execute({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    driver->Execute({{"cmd", "step"}, {"seconds", 5}});
    return driver;
}

bool Playing() {
    return Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::start;
}

void BM_AllocationsRunFrame(benchmark::State& state) {
    auto driver = StartRun(1);
    const double dt = driver->options().frameTime;
    uint64_t counted = 0, frames = 0, allocating = 0;
    int64_t restarts = 0;
    for (auto _ : state) {
        const uint64_t before = Allocations();
        driver->game()->Frame(dt);
        if (Playing()) {
            counted += Allocations() - before;
            allocating += Allocations() != before ? 1 : 0;
            ++frames;
        } else {
            state.PauseTiming();
            ++restarts;
            driver.reset();
            driver = StartRun(1 + static_cast<uint64_t>(restarts));
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(counted) / static_cast<double>(frames) : 0;
    // Frames that allocate at all: those with a game event (a coin taken, a contact begun, a new
    // chunk in sight), the rest allocate nothing.
    state.counters["frames_allocating_pct"] =
        frames ? 100.0 * static_cast<double>(allocating) / static_cast<double>(frames) : 0;
    state.counters["runs_restarted"] = static_cast<double>(restarts);
}
BENCHMARK(BM_AllocationsRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_AllocationsMenuFrame(benchmark::State& state) {
    SimDriver driver{SimOptions{}};
    driver.Execute({{"cmd", "boot"}});
    driver.Execute({{"cmd", "step"}, {"seconds", 5}});
    const double dt = driver.options().frameTime;
    const uint64_t before = Allocations();
    uint64_t allocating = 0;
    for (auto _ : state) {
        const uint64_t start = Allocations();
        driver.game()->Frame(dt);
        allocating += Allocations() != start ? 1 : 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Allocations() - before) / frames;
    state.counters["frames_allocating_pct"] = 100.0 * static_cast<double>(allocating) / frames;
}
BENCHMARK(BM_AllocationsMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
