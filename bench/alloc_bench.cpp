// Heap allocations per frame: a returning player's run with the autopilot at the keys, and the
// menu idling. This program replaces the global operator new with one that counts every call (new,
// new[] and the nothrow forms all come through it; memory from malloc in C libraries such as
// SQLite is not counted). Each frame is counted on its own:
//  - a steady frame is one where nothing enters or leaves: no contact or trigger begun or ended
//    (no coin taken, no obstacle met), no collider coming or going live (no chunk laid or put
//    away, no pick-up hidden), no object created or freed (the physics world's change count
//    and the scene's object count both stay put), no timed operation fired (a plane called in,
//    a task reminder, the drone's next move) and no sound started;
//  - every other frame is an event frame.
// Counters: allocs_per_steady_frame (the goal: 0), allocs_per_event_frame, allocs_per_frame over
// all, steady_frames_pct, and frames_allocating_pct (the share of all frames that allocate at
// all). A frame where a run ends and a new one starts is left out.
//
//   build/release/bench/zentharo_bench --benchmark_filter=Allocations
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchRuns.h"
#include "game/app/SimDriver.h"
#include "game/state/Modules.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/sched/Scheduler.h"
#include "platform/sound/Sound.h"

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

using bench::StartAutopilotRun;

bool Playing() {
    return Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::start;
}

// Per-frame tallies, split into steady and event frames.
struct FrameCounts {
    uint64_t steadyFrames = 0, steadyAllocs = 0, eventFrames = 0, eventAllocs = 0, allocating = 0;

    // Runs one frame and files its allocations, unless kept() says afterwards that it does not count.
    template <class Run, class Kept>
    void Count(platform::Engine& engine, Run&& run, Kept&& kept) {
        const uint64_t changes = engine.physics().changeCount();
        const size_t objects = engine.scene().objectCount();
        const uint64_t fired = engine.scheduler().firedCount();
        const uint64_t sounds = engine.sound().startedCount();
        const uint64_t before = Allocations();
        run();
        const uint64_t made = Allocations() - before;
        if (!kept()) return;
        allocating += made ? 1 : 0;
        if (engine.physics().changeCount() == changes && engine.scene().objectCount() == objects &&
            engine.scheduler().firedCount() == fired && engine.sound().startedCount() == sounds) {
            ++steadyFrames;
            steadyAllocs += made;
        } else {
            ++eventFrames;
            eventAllocs += made;
        }
    }
    void Report(benchmark::State& state) const {
        auto per = [](uint64_t n, uint64_t d) {
            return d ? static_cast<double>(n) / static_cast<double>(d) : 0.0;
        };
        const uint64_t frames = steadyFrames + eventFrames;
        state.counters["allocs_per_steady_frame"] = per(steadyAllocs, steadyFrames);
        state.counters["allocs_per_event_frame"] = per(eventAllocs, eventFrames);
        state.counters["allocs_per_frame"] = per(steadyAllocs + eventAllocs, frames);
        state.counters["steady_frames_pct"] = 100.0 * per(steadyFrames, frames);
        state.counters["frames_allocating_pct"] = 100.0 * per(allocating, frames);
    }
};

void BM_AllocationsRunFrame(benchmark::State& state) {
    auto driver = StartAutopilotRun(1);
    const double dt = driver->options().frameTime;
    FrameCounts counts;
    int64_t restarts = 0;
    for (auto _ : state) {
        counts.Count(
            driver->game()->engine(), [&] { driver->game()->Frame(dt); }, Playing);
        if (Playing()) continue;
        state.PauseTiming();
        ++restarts;
        driver.reset();
        driver = StartAutopilotRun(1 + static_cast<uint64_t>(restarts));
        state.ResumeTiming();
    }
    counts.Report(state);
    state.counters["runs_restarted"] = static_cast<double>(restarts);
}
BENCHMARK(BM_AllocationsRunFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_AllocationsMenuFrame(benchmark::State& state) {
    SimDriver driver{SimOptions{}};
    driver.Execute({{"cmd", "boot"}});
    driver.Execute({{"cmd", "step"}, {"seconds", 5}});
    const double dt = driver.options().frameTime;
    FrameCounts counts;
    for (auto _ : state)
        counts.Count(
            driver.game()->engine(), [&] { driver.game()->Frame(dt); }, [] { return true; });
    counts.Report(state);
}
BENCHMARK(BM_AllocationsMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
