/*
 * Plays the game without a person, either one measured run or a long soak of many, and gathers
 * figures from it. Both boot a SimDriver, step it 30 frames at a time and read the autopilot's
 * counters after each step. PlayAutopilotRun feeds a TrackLog while the first run lasts and then
 * reads the hero's final state; RunAutopilotSoak counts ended runs and log lines, and relaunches
 * the game when it gets stuck. SpreadOf sums up run lengths separately, from a plain list of
 * seconds.
 */
#include "game/app/AutopilotRuns.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "game/app/SimDriver.h"
#include "game/autopilot/Autopilot.h"
#include "game/run/HeroController.h"
#include "game/side/FlyCamController.h"
#include "game/state/Modules.h"
#include "game/world/BarrierController.h"
#include "game/world/TerrainController.h"
#include "game/world/TerrainInformation.h"

namespace zentharo {

namespace {

using Json = nlohmann::json;
using WallClock = std::chrono::steady_clock;

// Everything is judged at these looks only, so an event that starts and ends between two of them
// goes unseen, and a run's end can be noticed up to 29 frames late.
constexpr uint64_t kFramesPerLook = 30;

SimOptions DriverOptions(const AutopilotRunOptions& o, uint64_t seed) {
    SimOptions s;
    s.seed = seed;
    s.frameTime = o.frameTime;
    if (!o.contentDir.empty()) s.contentDir = o.contentDir;
    s.autopilot = true;
    return s;
}

// A returning player: the first-run lesson is marked done, in the game and in the profile, so a
// relaunch over the same profile starts from the real track too.
void SkipLesson(SimDriver& driver, const AutopilotRunOptions& o) {
    if (o.lesson) return;
    driver.Execute({{"cmd", "set"}, {"name", "Modules.gameGuide"}, {"value", "NO"}});
    driver.Execute({{"cmd", "call"}, {"op", "Modules.SaveGameGuide"}});
}

// The hero is taken to stand at z = 0 and a chunk's position to be its middle, with half a unit of
// slack at both ends: length 20 at z = 10 spans 0 to 20 and matches. Where two chunks meet, the
// first in the list wins.
std::string ChunkUnderHero(platform::Engine& engine) {
    TerrainController* track = TerrainController::Find(engine.scene());
    if (!track) return {};
    for (const platform::ObjectRef& ref : track->listShowTerrain) {
        const platform::GameObject* chunk = ref.Get();
        const TerrainInformation* info = chunk ? chunk->GetComponent<TerrainInformation>() : nullptr;
        if (!info) continue;
        const float z = chunk->position().z, half = info->lengthTerrain / 2;
        if (z - half <= 0.5f && z + half >= -0.5f) return info->codeTerrain;
    }
    return {};
}

// Follows the track through a run: the scene in use and the chunks newly laid at the far end.
class TrackLog {
  public:
    void Sample(platform::Engine& engine, double runSeconds, AutopilotRunResult& r) {
        TerrainController* track = TerrainController::Find(engine.scene());
        if (!track || runSeconds <= 0) return;
        const double dt = runSeconds - lastSeconds_;
        lastSeconds_ = runSeconds;
        const int scene = track->indexScenesNow;
        // The time since the last sample goes to the scene seen then, before a change is handled.
        // With scene 0 at 0.5 and 1.0 s and scene 1 at 1.5 s, scene 0 gets a stretch of 1.0 s; the
        // time before the first sample goes to no scene.
        if (scene_ >= 0 && dt > 0) {
            r.sceneSeconds[scene_] += dt;
            stretch_ += dt;
        }
        if (scene != scene_) {
            if (scene_ >= 0) {
                ++r.sceneChanges;
                r.sceneStretches[scene_].push_back(stretch_);
            }
            scene_ = scene;
            stretch_ = 0;
        }
        // A drone coming in that was not on its way in at the last sample.
        const platform::GameObject* drone = Modules::flyCamNow.Get();
        const auto* fly =
            drone && drone->activeInHierarchy() ? drone->GetComponent<FlyCamController>() : nullptr;
        const bool comingIn = fly && fly->mesStart && fly->stateFlyCam == StateFlyCam::comeIn;
        if (comingIn && !(droneComingIn_ && drone->id() == droneId_)) {
            ++r.drones;
            if (fly->catchPlayer) ++r.goldDrones;
        }
        // A drone back from a low pass comes in again: counted once.
        if (fly && fly->mesStart && fly->stateFlyCam != StateFlyCam::goOut) {
            droneComingIn_ = true;
            droneId_ = drone->id();
        } else {
            droneComingIn_ = false;
        }
        // A chunk at the far end not seen there before was laid since the last sample.
        for (const platform::ObjectRef& ref : track->listShowTerrain) {
            platform::GameObject* chunk = ref.Get();
            if (!chunk) continue;
            const float z = chunk->position().z;
            // try_emplace leaves a known chunk's old z in place for the comparison below. Every
            // chunk in the first sample is fresh, so the opening track counts as laid too.
            auto [it, fresh] = lastZ_.try_emplace(chunk->id(), z);
            // Chunks are reused: one that went from -60 to 240 rose by 300 and was laid again,
            // while one going from 240 to 230 has just moved.
            const bool laidAgain = !fresh && z > it->second + 150.0f;  // more than any half second of travel
            it->second = z;
            if (!fresh && !laidAgain) continue;
            if (const TerrainInformation* info = chunk->GetComponent<TerrainInformation>();
                info && runSeconds <= 300)
                r.laidCodes.push_back(info->codeTerrain);
            std::vector<BarrierController*> barriers;
            chunk->GetComponentsInChildren<BarrierController>(barriers, false);
            for (const BarrierController* b : barriers) {
                const platform::GameObject& o = b->gameObject();
                if (o.CompareTag("GroundTrain") || o.CompareTag("MonoTrain")) ++r.trainsMet;
            }
        }
    }
    // The last stretch has no scene change to close it, so this is called once after the final
    // sample; with no sample there is nothing to add.
    void Finish(AutopilotRunResult& r) {
        if (scene_ >= 0) r.sceneStretches[scene_].push_back(stretch_);
    }

  private:
    int scene_ = -1;
    double stretch_ = 0, lastSeconds_ = 0;
    bool droneComingIn_ = false;
    platform::ObjectId droneId_{};
    std::unordered_map<platform::ObjectId, float> lastZ_;
};

// Needs ascending values and p from 0 to 1. It interpolates between neighbours: for 10, 20, 30, 40
// and p = 0.25, at is 0.75 and the result 17.5. The cap on hi keeps p = 1 inside the list.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<size_t>(std::floor(at));
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

}  // namespace

AutopilotRunResult PlayAutopilotRun(uint64_t seed, const AutopilotRunOptions& options) {
    AutopilotRunResult result;
    result.seed = seed;
    const auto start = WallClock::now();
    SimDriver driver(DriverOptions(options, seed));
    if (!driver.Execute({{"cmd", "boot"}}).value("ok", false)) return result;
    SkipLesson(driver, options);
    platform::Engine& engine = driver.game()->engine();
    AutopilotController* pilot = FindAutopilot(engine);
    const Json step = {{"cmd", "step"}, {"frames", kFramesPerLook}};
    // The run must start within a minute of the menu showing, and end (or reach the cap) after.
    const auto limit = static_cast<uint64_t>(std::ceil((options.maxSeconds + 60) / options.frameTime));
    TrackLog log;
    for (uint64_t frames = 0; pilot && frames < limit; frames += kFramesPerLook) {
        driver.Execute(step);
        // Sampling stops with the first run, so the track of a later one does not mix into the
        // figures.
        if (pilot->runsStarted > 0 && pilot->runsEnded == 0) log.Sample(engine, pilot->runSeconds, result);
        if (pilot->runsEnded > 0 || pilot->runSeconds >= options.maxSeconds) break;
    }
    log.Finish(result);
    if (!pilot) return result;
    result.started = pilot->runsStarted > 0;
    result.capped = pilot->runsEnded == 0 && result.started;
    result.seconds = pilot->runsEnded > 0 ? pilot->lastRunSeconds : pilot->runSeconds;
    result.lastMove = pilot->lastWhy;
    if (platform::GameObject* hero = Modules::mainCharacter.Get()) {
        result.heroY = hero->position().y;
        if (const auto* h = hero->GetComponent<HeroController>()) {
            result.lane = h->numberLaneNew;
            const Json state = driver.Execute({{"cmd", "get"}, {"names", {"HeroController.statusHero"}}});
            if (state.value("ok", false))
                result.heroState = state["values"]["HeroController.statusHero"].get<std::string>();
        }
    }
    result.chunk = ChunkUnderHero(engine);
    result.score = Modules::scorePlayer;
    result.wallSeconds = std::chrono::duration<double>(WallClock::now() - start).count();
    return result;
}

// Taken by value because the percentiles need a sorted list and the caller's order stays as it is.
// An empty list leaves all but count at their defaults.
RunSpread SpreadOf(std::vector<double> seconds) {
    RunSpread s;
    s.count = seconds.size();
    if (seconds.empty()) return s;
    std::sort(seconds.begin(), seconds.end());
    s.min = seconds.front();
    s.max = seconds.back();
    s.p25 = Percentile(seconds, 0.25);
    s.median = Percentile(seconds, 0.5);
    s.p75 = Percentile(seconds, 0.75);
    s.mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
    return s;
}

SoakReport RunAutopilotSoak(const SoakOptions& options,
                            const std::function<void(const SoakReport&)>& progress) {
    SoakReport report;
    const auto start = WallClock::now();
    SimDriver driver(DriverOptions(options.run, options.seed));
    if (!driver.Execute({{"cmd", "boot"}}).value("ok", false)) return report;
    SkipLesson(driver, options.run);
    const Json step = {{"cmd", "step"}, {"frames", kFramesPerLook}};
    const Json log = {{"cmd", "log"}};
    const double lookSeconds = static_cast<double>(kFramesPerLook) * driver.options().frameTime;
    int seenEnded = 0;
    double nextReport = options.reportEvery;

    // rfind from position 0 matches a prefix alone, so "error: " in the middle of a line is not
    // counted. Texts are kept for the first ten errors, while the count goes on.
    auto drainLog = [&] {
        const Json lines = driver.Execute(log);
        for (const Json& line : lines.value("lines", Json::array())) {
            const std::string text = line.get<std::string>();
            if (text.rfind("error: ", 0) == 0) {
                ++report.errorLines;
                if (report.firstErrors.size() < 10) report.firstErrors.push_back(text);
            } else if (text.rfind("warning: ", 0) == 0) {
                ++report.warningLines;
            }
        }
    };

    while (report.gameSeconds < options.gameSeconds) {
        driver.Execute(step);
        report.gameSeconds += lookSeconds;
        // Looked up after every step, and given its limit again, because a relaunch can replace
        // the pilot.
        AutopilotController* pilot = FindAutopilot(driver.game()->engine());
        if (pilot) pilot->stopSteeringAfter = static_cast<float>(options.runSeconds);
        if (pilot && pilot->runsEnded > seenEnded) {
            seenEnded = pilot->runsEnded;
            ++report.runs;
            report.runSeconds.push_back(pilot->lastRunSeconds);
        }
        // The end-of-run flow led nowhere: start the game again over the same profile.
        if (!pilot || pilot->StuckSeconds() > options.stuckSeconds) {
            // The log is read before the relaunch so the old session's lines are counted first.
            // seenEnded returns to 0 below because the new pilot's count starts over; with the old
            // value its first runs would be missed.
            drainLog();
            driver.Execute({{"cmd", "relaunch"}});
            SkipLesson(driver, options.run);
            ++report.relaunches;
            seenEnded = 0;
        }
        if (report.gameSeconds >= nextReport) {
            drainLog();
            nextReport += options.reportEvery;
            report.wallSeconds = std::chrono::duration<double>(WallClock::now() - start).count();
            if (progress) progress(report);
        }
    }
    drainLog();
    report.wallSeconds = std::chrono::duration<double>(WallClock::now() - start).count();
    // This last report goes out even if one was just sent, so progress ends on the final figures.
    if (progress) progress(report);
    return report;
}

}  // namespace zentharo
