// zentharo-fuzz: seeded fuzzing of the headless driver and of the content (docs/fuzzing.md).
//   --lines N            N generated driver lines against one booted game (relaunched now and then)
//   --content-rounds N   N mutations of every content file outside ui/, each booted
// Every reply must be one JSON object with "ok"; an "internal error" reply, a boot refused without
// the file's path, or a line slower than --slow-seconds is a finding. The exit status is 0 only
// when there is none; a crash or a sanitizer report ends the process with its own status.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "FuzzInput.h"
#include "game/app/SimDriver.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using zentharo::fuzz::ContentMutation;

constexpr uint64_t kNoShow = ~uint64_t{0};

std::string Shorten(const std::string& s) {
    return s.size() > 160 ? s.substr(0, 160) + "..." : s;
}

std::unique_ptr<zentharo::SimDriver> BootedDriver(const zentharo::SimOptions& options) {
    auto driver = std::make_unique<zentharo::SimDriver>(options);
    driver->Execute({{"cmd", "boot"}});
    return driver;
}

// With `show` set, only the lines from that index on are sent (the game is relaunched at the same
// points), each printed with its time: a finding replays from the last relaunch before it.
int FuzzLines(const zentharo::SimOptions& options, uint64_t lines, uint64_t seed, uint64_t relaunchEvery,
              double slowSeconds, uint64_t showFrom) {
    auto driver = BootedDriver(options);
    const Json described = driver->Execute({{"cmd", "describe"}});
    zentharo::fuzz::LineGenerator gen(seed, zentharo::fuzz::DriverNames::FromDescribe(described["classes"]));
    uint64_t lastRelaunch = 0;
    uint64_t ok = 0, refused = 0, skipped = 0, internal = 0, badReplies = 0, slow = 0, relaunches = 0;
    double slowest = 0;
    std::string slowestLine;
    const auto start = Clock::now();
    for (uint64_t i = 0; i < lines; ++i) {
        if (driver->quitRequested() || (relaunchEvery && i % relaunchEvery == relaunchEvery - 1)) {
            driver = BootedDriver(options);
            ++relaunches;
            lastRelaunch = i;
        }
        if (i && i % 100000 == 0) std::printf("  %llu lines\n", static_cast<unsigned long long>(i));
        const std::string line = gen.Next();
        if (showFrom != kNoShow && i < showFrom) continue;
        const auto t0 = Clock::now();
        const std::string reply = driver->HandleLine(line);
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        if (showFrom != kNoShow)
            std::printf("  %llu (%.3f s): %s -> %s\n", static_cast<unsigned long long>(i), took,
                        Shorten(line).c_str(), Shorten(reply).c_str());
        if (took > slowest) slowest = took, slowestLine = line;
        if (took > slowSeconds) {
            ++slow;
            std::printf("  slow (%.1f s): line %llu (the game relaunched at line %llu): %s\n", took,
                        static_cast<unsigned long long>(i), static_cast<unsigned long long>(lastRelaunch),
                        Shorten(line).c_str());
        }
        if (reply.empty()) {  // a blank or comment line: skipped by the protocol
            ++skipped;
            continue;
        }
        const Json r = Json::parse(reply, nullptr, false);
        if (r.is_discarded() || !r.is_object() || !r.contains("ok")) {
            ++badReplies;
            std::printf("  not a reply: %s -> %s\n", Shorten(line).c_str(), Shorten(reply).c_str());
            continue;
        }
        if (r["ok"] == true) {
            ++ok;
            continue;
        }
        ++refused;
        const std::string error = r.value("error", "");
        if (error.rfind("internal error", 0) == 0) {
            ++internal;
            if (internal <= 20)
                std::printf("  internal error: %s -> %s\n", Shorten(line).c_str(), Shorten(error).c_str());
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "zentharo-fuzz --lines %llu --seed %llu: %llu ok, %llu refused (%llu internal errors), %llu skipped, "
        "%llu bad replies, %llu slow; %llu relaunches; %.1f s wall, slowest line %.3f s: %s\n",
        static_cast<unsigned long long>(lines), static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(ok), static_cast<unsigned long long>(refused),
        static_cast<unsigned long long>(internal), static_cast<unsigned long long>(skipped),
        static_cast<unsigned long long>(badReplies), static_cast<unsigned long long>(slow),
        static_cast<unsigned long long>(relaunches), wall, slowest, Shorten(slowestLine).c_str());
    return internal == 0 && badReplies == 0 && slow == 0 ? 0 : 1;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every content file outside ui/ mutated `rounds` times (each kind in turn), each mutation booted
// on a copy of the content folder. A refused boot must name a file of that copy; a boot that goes
// through must let a run start and play a few seconds.
int FuzzContent(const zentharo::SimOptions& base, uint64_t rounds, uint64_t seed) {
    std::error_code ec;
    // A folder of this process's own: the suite may run another campaign beside it.
    const fs::path work = fs::temp_directory_path(ec) /
                          ("zentharo-fuzz-content-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    fs::remove_all(work, ec);
    const fs::path copy = work / "content";
    fs::create_directories(work);
    fs::copy(base.contentDir, copy, fs::copy_options::recursive, ec);
    if (ec) {
        std::printf("zentharo-fuzz: cannot copy %s: %s\n", base.contentDir.c_str(), ec.message().c_str());
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(copy))
        if (e.is_regular_file() && e.path().extension() == ".json" &&
            fs::relative(e.path(), copy).begin()->string() != "ui")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    zentharo::SimOptions options = base;
    options.contentDir = copy.string();
    zentharo::fuzz::Rng rng(seed);
    uint64_t mutations = 0, refused = 0, unnamed = 0, played = 0, unplayable = 0;
    uint64_t byKind[zentharo::fuzz::kContentMutationKinds] = {};
    const auto start = Clock::now();
    for (const fs::path& file : files) {
        const std::string original = ReadAll(file);
        for (uint64_t round = 0; round < rounds; ++round) {
            const auto kind =
                static_cast<ContentMutation>((round + mutations) % zentharo::fuzz::kContentMutationKinds);
            const std::string mutated = zentharo::fuzz::MutateContent(original, kind, rng);
            if (mutated == original) continue;
            WriteAll(file, mutated);
            ++mutations;
            ++byKind[static_cast<int>(kind)];
            zentharo::SimDriver driver(options);
            const Json boot = driver.Execute({{"cmd", "boot"}});
            if (boot.value("ok", false)) {
                // Accepted: it must still play.
                driver.Execute({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
                const Json click = driver.Execute({{"cmd", "click"}, {"name", "ButtonPlay"}});
                const Json until = driver.Execute(
                    {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 5}});
                driver.Execute({{"cmd", "step"}, {"seconds", 3}});
                if (click.value("ok", false) && until.value("ok", false)) {
                    ++played;
                } else {
                    ++unplayable;
                    std::printf(
                        "  booted but no run: %s (%s): %s\n", file.string().c_str(), MutationName(kind),
                        Shorten((click.value("ok", false) ? until : click).value("error", "")).c_str());
                }
            } else {
                ++refused;
                const std::string error = boot.value("error", "");
                if (error.find(copy.string()) == std::string::npos) {
                    ++unnamed;
                    std::printf("  refused without the file: %s (%s): %s\n", file.string().c_str(),
                                MutationName(kind), Shorten(error).c_str());
                }
            }
        }
        WriteAll(file, original);
    }
    fs::remove_all(work, ec);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("zentharo-fuzz --content-rounds %llu --seed %llu: %zu files, %llu mutations (",
                static_cast<unsigned long long>(rounds), static_cast<unsigned long long>(seed), files.size(),
                static_cast<unsigned long long>(mutations));
    for (int k = 0; k < zentharo::fuzz::kContentMutationKinds; ++k)
        std::printf("%s%s %llu", k ? ", " : "", MutationName(static_cast<ContentMutation>(k)),
                    static_cast<unsigned long long>(byKind[k]));
    std::printf(
        "): %llu refused at boot (%llu without the file), %llu booted and played, %llu booted without a "
        "run; %.1f s wall\n",
        static_cast<unsigned long long>(refused), static_cast<unsigned long long>(unnamed),
        static_cast<unsigned long long>(played), static_cast<unsigned long long>(unplayable), wall);
    return unnamed == 0 && unplayable == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zentharo-fuzz: seeded bad input for the headless driver and the content"};
    zentharo::SimOptions options;
    uint64_t lines = 0, rounds = 0, seed = 1, relaunchEvery = 5000;
    double slowSeconds = 10;
    uint64_t showFrom = kNoShow;
    app.add_option("--lines", lines, "generated driver lines to send");
    app.add_option("--content-rounds", rounds, "mutations of every content file outside ui/");
    app.add_option("--seed", seed, "the generator's seed");
    app.add_option("--relaunch-every", relaunchEvery,
                   "--lines: a fresh game after this many lines (0: never)");
    app.add_option("--slow-seconds", slowSeconds, "--lines: a line taking longer than this is a finding");
    app.add_option("--show-from", showFrom,
                   "--lines: send only the lines from this index on, each printed with its time");
    app.add_option("--content", options.contentDir, "content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // findings show as they come, even before a crash
    options.store = {50, 1};                   // nothing else holds these temporary profiles
    int status = 0;
    if (lines > 0) status |= FuzzLines(options, lines, seed, relaunchEvery, slowSeconds, showFrom);
    if (rounds > 0) status |= FuzzContent(options, rounds, seed);
    return status;
}
