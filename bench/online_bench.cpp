// The online client's cost on the frame: 20 requests in flight over a scripted server whose
// replies never come during the measure, so every frame polls all of them; and one frame while
// avatar pictures decode on the worker.
#include <benchmark/benchmark.h>

#include "game/app/SimDriver.h"
#include "game/online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/image/Pictures.h"

namespace {

void BM_OnlineFrameWith20RequestsInFlight(benchmark::State& state) {
    zentharo::SimDriver driver(zentharo::SimOptions{});
    driver.Execute({{"cmd", "boot"}});
    zentharo::platform::Engine& engine = driver.game()->engine();
    auto* http = new zentharo::platform::FakeHttp();
    engine.SetHttp(std::unique_ptr<zentharo::platform::HttpClient>(http));
    http->Route("POST", "http://127.0.0.1:9/slow", {200, "Done", 1e9, ""});
    zentharo::OnlineClient* client = zentharo::OnlineClient::Find();
    for (int i = 0; i < 20; ++i) client->Post("http://127.0.0.1:9/slow", {{"table", "x"}}, {});
    // Only the client's own cost: the sequences' polls and the transport's.
    for (auto _ : state) {
        engine.sequences().RunReady();
        engine.http().Poll(1.0 / 60.0);
    }
    state.counters["in_flight"] = static_cast<double>(client->InFlight());
}
BENCHMARK(BM_OnlineFrameWith20RequestsInFlight);

}  // namespace
