// The start's own costs: packing content/chunks into the chunk bundle, checking a bundle's
// container (every SHA-256), loading the whole bundle as the game does (container, JSON, chunk
// checks, templates), one pool instance of the build phase (what one fixed step does behind the
// loading bar), and the whole boot to the menu through the boot and loading scenes in game frames.
// Goal: the desktop's first frame under 0.5 s from the start (the boot page shows while the
// pool's own loading runs behind its bar), so none of these may stand before that frame.
//
//   cmake --preset release && cmake --build --preset release --target zentharo_bench
//   build/release/bench/zentharo_bench --benchmark_filter='Bundle|PoolStep|BootToMenu'
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/app/Game.h"
#include "game/state/Modules.h"
#include "game/world/ChunkBundle.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TrackContent.h"
#include "platform/Engine.h"
#include "platform/bundle/Bundle.h"

namespace {

using namespace zentharo;

const std::string& WholeBundle() {
    static const std::string bytes = [] {
        platform::Engine engine;
        return PackChunkFolder(engine.scene(), std::string(ZENTHARO_CONTENT_DIR) + "/chunks").bytes;
    }();
    return bytes;
}

void BM_BundlePack(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) {
        ChunkBundlePack pack = PackChunkFolder(engine.scene(), std::string(ZENTHARO_CONTENT_DIR) + "/chunks");
        benchmark::DoNotOptimize(pack.bytes.data());
        engine.Frame(1.0 / 60);  // frees the scratch checks
    }
    state.counters["bytes"] = static_cast<double>(WholeBundle().size());
}
BENCHMARK(BM_BundlePack)->Unit(benchmark::kMillisecond);

void BM_BundleCheck(benchmark::State& state) {
    const std::string& bytes = WholeBundle();
    for (auto _ : state) {
        platform::BundleRead read = platform::ReadBundle(bytes);
        benchmark::DoNotOptimize(read.entries.data());
    }
}
BENCHMARK(BM_BundleCheck)->Unit(benchmark::kMillisecond);

void BM_BundleLoad(benchmark::State& state) {
    platform::Engine engine;
    const std::string& bytes = WholeBundle();
    for (auto _ : state) {
        ChunkBundleLoad load = LoadChunkBundle(engine.scene(), bytes);
        benchmark::DoNotOptimize(load.holder);
        state.PauseTiming();
        engine.scene().Destroy(load.holder);
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BundleLoad)->Unit(benchmark::kMillisecond);

// One instance per call, as each fixed step of the build phase makes; the pool starts again when built.
void BM_PoolStep(benchmark::State& state) {
    platform::Engine engine;
    Modules::ResetToInitialValues();
    Modules::BindEngine(&engine);
    platform::GameObject* holder = CreateTemplateHolder(engine.scene());
    const TrackContent content = LoadTrackContent(engine.scene(), ZENTHARO_CONTENT_DIR, holder);
    platform::GameObject* poolObject = CreatePoolObject(engine.scene(), content);
    auto* pool = poolObject->GetComponent<CreatePoolTerrains>();
    pool->StartLoading();
    for (auto _ : state) {
        if (pool->IsBuilt()) {
            state.PauseTiming();
            engine.scene().DestroyChildren(poolObject);
            engine.Frame(1.0 / 60);
            pool->CallStart();
            state.ResumeTiming();
        }
        pool->BuildStep();
    }
    Modules::BindEngine(nullptr);
}
BENCHMARK(BM_PoolStep)->Unit(benchmark::kMicrosecond);

// Launch to the menu through the boot and loading scenes, headless, at 60 frames a second.
void BM_BootToMenu(benchmark::State& state) {
    GameOptions o;
    o.bootScenes = true;
    double frames = 0;
    for (auto _ : state) {
        Game game(o);
        game.Launch();
        int n = 0;
        while (n < 6000 &&
               !(game.engine().scenes().current() == "MainGame" && Modules::statusGame == StatusGame::menu)) {
            game.Frame(1.0 / 60);
            ++n;
        }
        frames = n;
    }
    state.counters["frames"] = frames;
    state.counters["game_seconds"] = frames / 60;
}
BENCHMARK(BM_BootToMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
