// The online client's cost on the frame: 20 requests in flight over a scripted server whose
// replies never come during the measure, so every frame polls all of them; and one frame while
// avatar pictures decode on the worker. Goal (release, one core): the poll of 20 requests under
// 1 us a frame, a small share of a run frame at 1500x real time (11 us) and of a menu frame at
// 3000x (5.5 us); no allocation in a frame where no reply comes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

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

// A 24-bit BMP of w x h (about 190 KiB at 256 x 256, under the download limit).
std::string Bmp(int w, int h) {
    // Varied bytes, so the decoder has real work.
    return zentharo::platform::EncodeBmp24(
        w, h, [w](int x, int y) { return static_cast<uint32_t>((y * w + x) * 2654435761u) & 0xFFFFFFu; });
}

// A board's twenty avatars arrive at once: the whole game's frames that follow (the menu behind
// the board), until every one is decoded on the worker and shown; the longest of them is the figure.
void BM_OnlineLongestFrameWhileAvatarsDecode(benchmark::State& state) {
    zentharo::SimDriver driver(zentharo::SimOptions{});
    driver.Execute({{"cmd", "boot"}});
    zentharo::platform::Engine& engine = driver.game()->engine();
    auto* http = new zentharo::platform::FakeHttp();
    engine.SetHttp(std::unique_ptr<zentharo::platform::HttpClient>(http));
    zentharo::OnlineClient* client = zentharo::OnlineClient::Find();
    const std::string base = client->settings.server + "/Avatars/";
    const std::string picture = Bmp(256, 256);
    for (int i = 0; i < 20; ++i) http->Route("GET", base + std::to_string(i) + ".bmp", {200, picture, 0, ""});
    auto timedFrame = [&engine] {
        const auto t0 = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60.0);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    };
    // The same game's longest frame with nothing downloading, to set the figure against.
    double quiet = 0;
    for (int frame = 0; frame < 120; ++frame) quiet = std::max(quiet, timedFrame());
    double longest = 0;
    for (auto _ : state) {
        int shown = 0;
        for (int i = 0; i < 20; ++i)
            client->LoadPicture(base + std::to_string(i) + ".bmp", [&shown](const std::string& sprite) {
                ++shown;
                zentharo::platform::NetPictures().Forget(sprite);
            });
        double frameLongest = 0;
        for (int frame = 0; frame < 2000 && shown < 20; ++frame) {
            frameLongest = std::max(frameLongest, timedFrame());
        }
        longest = std::max(longest, frameLongest);
        if (shown < 20) state.SkipWithError("the pictures were never shown");
    }
    state.counters["longest_frame_us"] = longest;
    state.counters["longest_quiet_frame_us"] = quiet;
}
BENCHMARK(BM_OnlineLongestFrameWhileAvatarsDecode)->Iterations(20);

}  // namespace
