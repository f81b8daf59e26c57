// zentharo-sim: the game without a window. JSON commands in, one JSON reply line each
// (docs/sim.md); --demo runs the game headless for a while and says what happened.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/app/SimDriver.h"

namespace {

// Reads lines from `in` and answers each on stdout, flushed so a driving process sees it at once.
int Serve(zentharo::SimDriver& driver, std::istream& in, bool failOnError) {
    std::string line;
    while (!driver.quitRequested() && std::getline(in, line)) {
        const std::string reply = driver.HandleLine(line);
        if (reply.empty()) continue;
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return failOnError && driver.hadError() ? 1 : 0;
}

using Json = nlohmann::json;

Json Value(zentharo::SimDriver& driver, const std::string& name) {
    const Json r = driver.Execute({{"cmd", "get"}, {"names", {name}}});
    return r.value("ok", false) ? r["values"][name] : Json();
}

std::vector<std::string> Visible(zentharo::SimDriver& driver) {
    const Json v = Value(driver, "TerrainController.visibleCodes");
    return v.is_array() ? v.get<std::vector<std::string>>() : std::vector<std::string>{};
}

std::string Text(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
double Number(const Json& v) { return v.is_number() ? v.get<double>() : std::nan(""); }

// Boots, taps play as a player would, runs the run for `seconds` of game time with a look at the
// track every frame, and says what happened. Nothing is set behind the game's back: on a fresh
// profile the run is the first-run lesson.
int Demo(zentharo::SimDriver& driver, double seconds) {
    using Clock = std::chrono::steady_clock;
    std::printf("zentharo-sim --demo: the real game, headless (no window).\n");
    const Json boot = driver.Execute({{"cmd", "boot"}});
    if (!boot.value("ok", false)) {
        std::printf("  boot: %s\n", boot.value("error", std::string("?")).c_str());
        return 1;
    }
    std::printf("  boot: the menu is up at frame %llu (%.2f s of game time)\n",
                static_cast<unsigned long long>(boot.value("frame", uint64_t{0})), boot.value("time", 0.0));
    const Json click = driver.Execute({{"cmd", "click"}, {"name", "ButtonPlay"}});
    const Json until = driver.Execute({{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    if (!click.value("ok", false) || !until.value("ok", false)) {
        std::printf("  play: %s\n", (click.value("ok", false) ? until : click).value("error", std::string("?")).c_str());
        return 1;
    }
    const bool lesson = Value(driver, "Modules.gameGuide") == "YES";
    std::printf("  play: tapped %s; the run started at %.2f s%s\n", Text(click["path"]).c_str(), until.value("time", 0.0),
                lesson ? " (a first run: the lesson track, without obstacles or score)" : "");

    const auto frames = static_cast<uint64_t>(std::llround(seconds / driver.options().frameTime));
    const double startTime = until.value("time", 0.0);
    size_t laid = 0;
    std::vector<std::string> before = Visible(driver);
    double endedAt = -1;
    Json step;
    const auto start = Clock::now();
    for (uint64_t i = 0; i < frames; ++i) {
        step = driver.Execute({{"cmd", "step"}, {"frames", 1}});
        std::vector<std::string> now = Visible(driver);
        laid += zentharo::ChunksLaidBetween(before, now);
        before = std::move(now);
        if (endedAt < 0 && Value(driver, "Modules.statusGame") != "play") endedAt = step.value("time", 0.0) - startTime;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("  ran %llu frames of the run, %.1f s of game time, in %.2f s of wall time\n",
                static_cast<unsigned long long>(frames), step.value("time", startTime) - startTime, wall);
    std::string track;
    for (const std::string& code : before) track += (track.empty() ? "" : " ") + code;
    std::printf("  run: status %s, score %.0f, coins %s, speed %.3f, %zu chunks laid (now in view: %s)\n",
                Text(Value(driver, "Modules.statusGame")).c_str(), Number(Value(driver, "Modules.scorePlayer")),
                Text(Value(driver, "Modules.coinPlayer")).c_str(), Number(Value(driver, "Modules.speedGame")), laid,
                track.c_str());
    if (endedAt >= 0) std::printf("  the run ended %.1f s in (the demo does not steer)\n", endedAt);
    const Json log = driver.Execute({{"cmd", "log"}});
    zentharo::Game* game = driver.game();
    std::printf("  scene: %zu objects; log: %zu lines\n", game ? game->engine().scene().objectCount() : size_t{0},
                log.value("lines", Json::array()).size());
    std::printf("  drive it yourself: echo '{\"cmd\":\"boot\"}' | zentharo-sim   (protocol: docs/sim.md)\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zentharo-sim: the game without a window. JSON commands on stdin, one reply line each."};
    zentharo::SimOptions options;
    std::string script;
    bool demo = false, verbose = false;
    double demoSeconds = 10;
    app.add_option("--profile", options.profilePath, "settings store file (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "random seed");
    app.add_option("--frame-time", options.frameTime, "seconds per frame (default 1/60)")
        ->check(CLI::Validator(
            [](std::string& text) {
                char* end = nullptr;
                const double v = std::strtod(text.c_str(), &end);
                return end != text.c_str() && *end == 0 && v > 0 && v <= 0.1 ? std::string()
                                                                           : "must be a number of seconds above 0, at most 0.1 (the engine clamps longer frames)";
            },
            "SECONDS"));
    app.add_option("--content", options.contentDir, "content folder")->check(CLI::ExistingDirectory);
    app.add_option("--script", script, "read commands from this file instead of stdin")->check(CLI::ExistingFile);
    app.add_flag("--verbose", verbose, "print the game's log lines on stderr");
    app.add_flag("--demo", demo, "boot, start a run, play it headless for a while and print what happened");
    app.add_option("--demo-seconds", demoSeconds, "game seconds of the run in --demo")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    options.logToStderr = verbose;

    zentharo::SimDriver driver(options);
    if (demo) return Demo(driver, demoSeconds);
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::fprintf(stderr, "zentharo-sim: cannot read %s\n", script.c_str());
            return 2;
        }
        return Serve(driver, in, true);
    }
    return Serve(driver, std::cin, false);
}
