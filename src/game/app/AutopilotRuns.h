#pragma once
// Long headless sessions played by the autopilot over the real game (a SimDriver): one run per
// seed from a fresh profile, for the distribution of run lengths, and a soak that keeps playing in
// one game process for hours, relaunching only when the end-of-run flow leads nowhere. zentharo-sim
// and the benchmarks use them; both read the game only through the driver and the autopilot's own
// counters.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zentharo {

class SimDriver;

struct AutopilotRunOptions {
    std::string contentDir;  // empty: the driver's default
    double frameTime = 1.0 / 60.0;
    double maxSeconds = 900;  // a run still going after this much game time is stopped there
    bool lesson = false;      // false: a returning player (the first-run lesson is done)
};

struct AutopilotRunResult {
    uint64_t seed = 0;
    double seconds = 0;     // game time from control to the crash (or the cap)
    bool capped = false;    // still running at maxSeconds
    bool started = false;   // the run began at all
    std::string heroState;  // the hero's state at the end (fallA, fallB, fallC, ...)
    std::string chunk;      // the chunk under the hero at the end
    int lane = 0;
    float heroY = 0;
    double score = 0;
    double wallSeconds = 0;
    std::string lastMove;  // the autopilot's last reason
    // Where the run went, sampled every half second of play: the play time in each scene (by
    // scene index), each stretch spent in one scene, the scene changes, the trains laid ahead of
    // the hero, the drones, and the codes of the chunks laid in the first five minutes, in order.
    std::map<int, double> sceneSeconds;
    std::map<int, std::vector<double>> sceneStretches;
    int sceneChanges = 0;
    int trainsMet = 0;
    // Drones that came over the track, and those of them that come back for the hero (the way
    // into the temple road).
    int drones = 0, goldDrones = 0;
    std::vector<std::string> laidCodes;
};

// Boots a fresh profile with `seed`, lets the autopilot start and play one run, and reports it.
AutopilotRunResult PlayAutopilotRun(uint64_t seed, const AutopilotRunOptions& options);

struct RunSpread {
    size_t count = 0;
    double min = 0, p25 = 0, median = 0, p75 = 0, max = 0, mean = 0;
};
RunSpread SpreadOf(std::vector<double> seconds);

struct SoakOptions {
    AutopilotRunOptions run;
    uint64_t seed = 1;
    double gameSeconds = 7200;  // total game time to play (menus and pages included)
    double reportEvery = 600;   // the progress callback's period, in game seconds
    double stuckSeconds = 20;   // real seconds of an end-of-run with no way out before a relaunch
    double runSeconds = 0;      // > 0: each run stops being steered after this long, so it crashes
};

struct SoakReport {
    double gameSeconds = 0, wallSeconds = 0;
    int runs = 0, relaunches = 0;
    std::vector<double> runSeconds;
    int errorLines = 0, warningLines = 0;
    std::vector<std::string> firstErrors;  // at most ten
};

// Plays `gameSeconds` of game time in one driver with the autopilot on. `progress` is called every
// reportEvery game seconds and at the end, with the report so far.
SoakReport RunAutopilotSoak(const SoakOptions& options,
                            const std::function<void(const SoakReport&)>& progress = {});

}  // namespace zentharo
