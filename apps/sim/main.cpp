// zentharo-sim: the game without a window. JSON commands in, one JSON reply line each
// (docs/sim.md); --demo runs the game headless for a while and says what happened.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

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

std::string Text(const nlohmann::json& reply) {
    return reply.value("ok", false) ? "the menu is up" : reply.value("error", std::string("?"));
}

int Demo(zentharo::SimDriver& driver, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const nlohmann::json boot = driver.Execute({{"cmd", "boot"}});
    const nlohmann::json step = driver.Execute({{"cmd", "step"}, {"seconds", seconds}});
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const nlohmann::json log = driver.Execute({{"cmd", "log"}});
    zentharo::Game* game = driver.game();
    std::printf("zentharo-sim --demo: the game ran headless (no window yet).\n");
    std::printf("  boot: %s\n", Text(boot).c_str());
    std::printf("  ran %llu frames, %.1f s of game time, in %.2f s of wall time\n",
                static_cast<unsigned long long>(step.value("frame", uint64_t{0})), step.value("time", 0.0), wall);
    std::printf("  scene: %zu objects; log: %zu lines\n", game ? game->engine().scene().objectCount() : size_t{0},
                log.value("lines", nlohmann::json::array()).size());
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
    app.add_flag("--demo", demo, "run the game headless for a while and print what happened");
    app.add_option("--demo-seconds", demoSeconds, "game seconds to run in --demo")->check(CLI::NonNegativeNumber);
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
