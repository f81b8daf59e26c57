// The task reports of one run frame: the score's 27 reports, a coin, a jump and the lane time,
// about 30 calls through the task service, on a page where most of them are for other pages
// (the common case) and where they are the page's own open tasks. Goal (release, one core): under
// 0.5 us a frame, a small share of a run frame at 1500x real time (11 us); no allocation.
#include <benchmark/benchmark.h>

#include "game/missions/TaskData.h"
#include "game/missions/TaskWiring.h"
#include "game/state/Modules.h"
#include "game/world/WorldServices.h"
#include "platform/Engine.h"

namespace zentharo {
namespace {

void FrameReports() {
    TaskService& t = Service<TaskService>();
    static constexpr int kScore[][2] = {{1, 1000},     {8, 2000},      {16, 6000},    {47, 100000},
                                        {52, 50000},   {58, 250000},   {71, 500000},  {78, 250000},
                                        {85, 50000},   {109, 80000},   {123, 50000},  {140, 120000},
                                        {142, 500000}, {148, 1500000}, {157, 2000000}};
    for (const auto& g : kScore) t.HandleTask(g[0], 0.01f, static_cast<float>(g[1]));
    static constexpr int kLevel[][2] = {{13, 500},    {36, 1000},   {72, 1500},   {81, 2000},
                                        {111, 4000},  {143, 12000}, {82, 5000},   {102, 10000},
                                        {134, 15000}, {158, 25000}, {153, 120000}};
    for (const auto& g : kLevel) t.HandleTaskStay(g[0], 1.0f, static_cast<float>(g[1]));
    t.HandleTask(0, 1, 100);
    t.HandleTask(12, 1, 200);
    t.CountJump();
    t.AddRunTime(0.0f);
}

void BM_TaskReportsOneFrame(benchmark::State& state) {
    platform::Engine engine;
    Modules::ResetToInitialValues();
    Modules::BindEngine(&engine);
    WireMissionServices(engine, ZENTHARO_CONTENT_DIR);
    TaskData::pageTask = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FrameReports();
        // The progress never reaches a target: every frame counts the same way.
        for (float& v : TaskData::countVar) v = 0;
    }
    Modules::BindEngine(nullptr);
}
BENCHMARK(BM_TaskReportsOneFrame)->Arg(0)->Arg(14)->ArgName("page");

}  // namespace
}  // namespace zentharo
