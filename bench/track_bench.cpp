// The track step: the chunks of the city scene (content/) laid ahead of the hero and carried
// towards it every frame, a chunk recycled and the next one laid whenever the first passes the
// line behind the hero, its content restored over the following frames. BM_TrackStep times the
// track's own per-frame work (the track controller and the chunks' staged restores);
// BM_TrackFrame a whole engine frame of the same scene (physics of the laid chunks included).
// The argument is the number of chunks laid at once: 4 as the game plays, 15 of the scene's 16.
// Goals (release, one core): the track's own step under 1 us; the whole frame with 4 chunks laid
// under 10 us, as the moving frame of 2,003 objects, and growing no faster than the chunks laid;
// no allocation in a frame where no chunk is laid.
//
//   cmake -S . -B build/track-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/track-rel --target zentharo_bench
//   build/track-rel/bench/zentharo_bench --benchmark_filter=Track
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"
#include "game/world/TrackContent.h"
#include "platform/Engine.h"

namespace {

using namespace zentharo;

struct TrackScene {
    explicit TrackScene(int laid) {
        Modules::ResetToInitialValues();
        Modules::BindEngine(&engine);
        Modules::gameGuide = "NO";
        engine.SetExecutionOrder<TerrainController>(TerrainController::kExecutionOrder);
        platform::Scene& scene = engine.scene();
        platform::GameObject* holder = CreateTemplateHolder(scene);
        const TrackContent content = LoadTrackContent(scene, ZENTHARO_CONTENT_DIR, holder);
        platform::GameObject* poolObject = CreatePoolObject(scene, content);
        pool = poolObject->GetComponent<CreatePoolTerrains>();
        pool->StartLoading();
        pool->BuildNow();
        Modules::poolTerrains = poolObject;
        track = scene.CreateObject("MainCamera")->AddComponent<TerrainController>();
        ApplyTrackSettings(*track, content);
        track->maxShowTerrainFront = laid;
        engine.Frame(1.0 / 60);
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.58f;  // the cap: a chunk recycled about every 40 frames
    }
    ~TrackScene() {
        engine.ResetWorld();
        Modules::BindEngine(nullptr);
    }
    // The track controller and the staged restores of the laid chunks, as the frame runs them.
    void Step() {
        for (const auto& ref : track->listShowTerrain)
            if (auto* chunk = ref->GetComponent<TerrainInformation>()) chunk->Update();
        track->Update();
    }
    platform::Engine engine;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
};

void BM_TrackStep(benchmark::State& state) {
    TrackScene s(static_cast<int>(state.range(0)));
    s.engine.Frame(1.0 / 60);  // frame time for the steps below
    int64_t laid = 0;
    const size_t before = s.track->listShowTerrain.size();
    for (auto _ : state) {
        const auto first = s.track->listShowTerrain.front();
        s.Step();
        laid += s.track->listShowTerrain.front() == first ? 0 : 1;
        benchmark::DoNotOptimize(s.track->distanceFrame);
    }
    state.counters["chunks"] = static_cast<double>(before);
    state.counters["laid"] = static_cast<double>(laid);
}
BENCHMARK(BM_TrackStep)->Arg(4)->Arg(15);

void BM_TrackFrame(benchmark::State& state) {
    TrackScene s(static_cast<int>(state.range(0)));
    int64_t laid = 0;
    for (auto _ : state) {
        const auto first = s.track->listShowTerrain.front();
        s.engine.Frame(1.0 / 60);
        laid += s.track->listShowTerrain.front() == first ? 0 : 1;
    }
    state.counters["laid"] = static_cast<double>(laid);
}
BENCHMARK(BM_TrackFrame)->Arg(4)->Arg(15);

}  // namespace
