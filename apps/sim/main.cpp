// zentharo-sim: the game without a window. JSON commands in, one JSON reply line each
// (docs/sim.md); --demo runs the game headless for a while and says what happened.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "GameServer.h"
#include "game/app/AutopilotRuns.h"
#include "game/app/LanguageOption.h"
#include "game/app/ReplayRuns.h"
#include "game/app/SimDriver.h"

namespace {

// Reads lines from `in` and answers each on stdout, flushed so a driving process sees it at once.
int Serve(zentharo::SimDriver& driver, std::istream& in, bool failOnError) {
    std::string line;
    // The quit test comes before the read, so once a quit command has been handled the loop ends
    // without blocking for another line of input.
    while (!driver.quitRequested() && std::getline(in, line)) {
        const std::string reply = driver.HandleLine(line);
        // A command line with an empty reply prints nothing, not even a blank line, so a driving
        // process cannot count on one output line for each input line.
        if (reply.empty()) continue;
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // main passes true for a script and false for stdin. A script with a failed command therefore
    // ends in status 1, while an interactive session ends in 0 and leaves errors to its replies.
    return failOnError && driver.hadError() ? 1 : 0;
}

using Json = nlohmann::json;

// Reads one game value through the same get command an outside process would send. A failed get
// gives a null Json rather than an error, and the helpers below turn that null into an empty list,
// "null" or NaN. The reply is const, so the lookup cannot create a missing key: a reply marked ok
// has to carry the name under "values".
Json Value(zentharo::SimDriver& driver, const std::string& name) {
    const Json r = driver.Execute({{"cmd", "get"}, {"names", {name}}});
    return r.value("ok", false) ? r["values"][name] : Json();
}

std::vector<std::string> Visible(zentharo::SimDriver& driver) {
    const Json v = Value(driver, "TerrainController.visibleCodes");
    return v.is_array() ? v.get<std::vector<std::string>>() : std::vector<std::string>{};
}

// Strings come out without their JSON quotes and other values as JSON text, so the number 12
// prints as 12 and a failed lookup as null.
std::string Text(const Json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}
// NaN marks a value that is missing or not a number, so the printed summary cannot pass it off as
// a real 0.
double Number(const Json& v) {
    return v.is_number() ? v.get<double>() : std::nan("");
}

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
    const Json until = driver.Execute(
        {{"cmd", "until"}, {"name", "Modules.statusGame"}, {"eq", "play"}, {"max_seconds", 10}});
    // Both commands have already run by now. If the click failed, its error is the one printed,
    // since a failed wait would just be the consequence; otherwise the wait's own error is shown.
    if (!click.value("ok", false) || !until.value("ok", false)) {
        std::printf("  play: %s\n",
                    (click.value("ok", false) ? until : click).value("error", std::string("?")).c_str());
        return 1;
    }
    // A failed lookup is null, which does not equal "YES", so it counts as an ordinary run.
    const bool lesson = Value(driver, "Modules.gameGuide") == "YES";
    // The temporary string from Text lives until the whole printf call is done, which keeps the
    // c_str pointer valid. The same holds for the calls further down.
    std::printf("  play: tapped %s; the run started at %.2f s%s\n", Text(click["path"]).c_str(),
                until.value("time", 0.0),
                lesson ? " (a first run: the lesson track, without obstacles or score)" : "");

    // Rounding matters because the division may land just under a whole number: 10 s at 1/60 s per
    // frame must give 600 frames, where plain truncation could give 599.
    const auto frames = static_cast<uint64_t>(std::llround(seconds / driver.options().frameTime));
    const double startTime = until.value("time", 0.0);
    size_t laid = 0;
    // Taken before the first step, so the chunks already in view when the run starts are the
    // baseline and do not count as laid.
    std::vector<std::string> before = Visible(driver);
    // Negative means the run has not ended yet; a real end time is measured from the run's start
    // and is zero or more.
    double endedAt = -1;
    Json step;
    const auto start = Clock::now();
    for (uint64_t i = 0; i < frames; ++i) {
        // Stepping a single frame at a time lets the view be compared after each one. With larger
        // steps a chunk could come and go between two looks and be missed in the count.
        step = driver.Execute({{"cmd", "step"}, {"frames", 1}});
        std::vector<std::string> now = Visible(driver);
        laid += zentharo::ChunksLaidBetween(before, now);
        before = std::move(now);
        // The first frame out of "play" fixes the end time, and the sign test keeps later frames
        // from overwriting it. The loop still runs its full number of frames after that.
        if (endedAt < 0 && Value(driver, "Modules.statusGame") != "play")
            endedAt = step.value("time", 0.0) - startTime;
    }
    // This time covers the lookups made after each frame as well as the frames, so it overstates
    // the cost of the game alone.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("  ran %llu frames of the run, %.1f s of game time, in %.2f s of wall time\n",
                static_cast<unsigned long long>(frames), step.value("time", startTime) - startTime, wall);
    std::string track;
    for (const std::string& code : before) track += (track.empty() ? "" : " ") + code;
    std::printf("  run: status %s, score %.0f, coins %s, speed %.3f, %zu chunks laid (now in view: %s)\n",
                Text(Value(driver, "Modules.statusGame")).c_str(),
                Number(Value(driver, "Modules.scorePlayer")),
                Text(Value(driver, "Modules.coinPlayer")).c_str(), Number(Value(driver, "Modules.speedGame")),
                laid, track.c_str());
    if (endedAt >= 0) std::printf("  the run ended %.1f s in (the demo does not steer)\n", endedAt);
    const Json log = driver.Execute({{"cmd", "log"}});
    // The driver hands out a pointer that may be null, in which case the scene is reported with 0
    // objects.
    zentharo::Game* game = driver.game();
    std::printf("  scene: %zu objects; log: %zu lines\n",
                game ? game->engine().scene().objectCount() : size_t{0},
                log.value("lines", Json::array()).size());
    std::printf("  drive it yourself: echo '{\"cmd\":\"boot\"}' | zentharo-sim   (protocol: docs/sim.md)\n");
    return 0;
}

// Resident memory now and at its peak, in MiB (Linux).
double RssNowMiB() {
    // The second field of statm is the resident size in pages, hence the page size below: 25600
    // pages of 4096 bytes make 100 MiB. If the file cannot be opened or parsed, the result is 0.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
double RssPeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes, so a single division yields MiB, unlike the byte count
    // in RssNowMiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PrintSpread(const char* what, const zentharo::RunSpread& s) {
    std::printf(
        "%s: %zu runs; min %.1f s, 25%% %.1f s, median %.1f s, 75%% %.1f s, max %.1f s, mean %.1f s\n", what,
        s.count, s.min, s.p25, s.median, s.p75, s.max, s.mean);
}

// The scenes' names from the content's scenes.json, by index ("scene N" where it cannot be read).
std::string SceneName(const std::string& contentDir, int index) {
    // Kept for the life of the process, one list per content folder, so scenes.json is read once
    // however many lines ask for a name. A failed read is remembered too, as an empty list, and is
    // not tried again.
    static std::map<std::string, std::vector<std::string>> names;
    auto it = names.find(contentDir);
    if (it == names.end()) {
        std::vector<std::string> list;
        std::ifstream in(contentDir + "/scenes.json");
        // With exceptions turned off, a missing or malformed file gives a discarded value. That is
        // not an object, so the list just stays empty.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // A scene without a name still takes a slot, as an empty string. Leaving it out would
        // shift the later names onto the wrong indexes.
        if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array())
            for (const auto& scene : doc["scenes"]) list.push_back(scene.value("name", std::string()));
        it = names.emplace(contentDir, list).first;
    }
    // An index out of range and a blank name both fall through to the numbered form, so index 7 in
    // a list of five gives "scene 7".
    if (index >= 0 && static_cast<size_t>(index) < it->second.size() &&
        !it->second[static_cast<size_t>(index)].empty())
        return it->second[static_cast<size_t>(index)];
    return "scene " + std::to_string(index);
}

// The share of two runs' first chunks that differ, slot by slot, over the shorter of the two.
double SlotsDiffering(const std::vector<std::string>& a, const std::vector<std::string>& b,
                      size_t* compared) {
    // For A B C D against A X C, three slots are compared and one differs, giving 1/3. Slots are
    // matched by position, so one extra chunk early in a run can make all the later slots count as
    // different.
    const size_t n = std::min(a.size(), b.size());
    size_t differ = 0;
    for (size_t i = 0; i < n; ++i) differ += a[i] != b[i] ? 1 : 0;
    *compared = n;
    // With nothing to compare the share is 0, which reads as "no difference"; the count handed
    // back through compared tells the two cases apart.
    return n ? static_cast<double>(differ) / static_cast<double>(n) : 0.0;
}

// Where the runs went: play time per scene, scene changes, trains, the stretches spent in each
// scene, in how many runs each scene was seen, and how much two seeds' tracks differ.
void PrintScenes(const std::string& contentDir, const std::vector<zentharo::AutopilotRunResult>& runs) {
    // Ordered maps keyed by scene index, so the table below prints in scene order whatever order
    // the runs met the scenes in.
    std::map<int, double> seconds;
    std::map<int, std::vector<double>> stretches;
    std::map<int, int> seenIn;
    double total = 0;
    std::vector<double> changes, trains;
    int drones = 0, gold = 0;
    for (const auto& r : runs) {
        for (const auto& [scene, s] : r.sceneSeconds) {
            seconds[scene] += s;
            total += s;
            // A run may list a scene with zero seconds; that does not count as having seen it.
            // Each run adds at most one here, so the figure can be set against the number of runs.
            if (s > 0) ++seenIn[scene];
        }
        for (const auto& [scene, list] : r.sceneStretches)
            stretches[scene].insert(stretches[scene].end(), list.begin(), list.end());
        // The counts go in as doubles so that SpreadOf can summarise them just as it does lengths
        // in seconds.
        changes.push_back(r.sceneChanges);
        trains.push_back(r.trainsMet);
        drones += r.drones;
        gold += r.goldDrones;
    }
    std::printf("scenes (play time share, runs seen in, stretch lengths min / median / max):\n");
    for (const auto& [scene, s] : seconds) {
        const zentharo::RunSpread spread = zentharo::SpreadOf(stretches[scene]);
        std::printf("  %-10s %5.1f %%  seen in %2d of %zu runs  stretches %4zu: %6.1f / %6.1f / %6.1f s\n",
                    SceneName(contentDir, scene).c_str(), total > 0 ? 100 * s / total : 0.0, seenIn[scene],
                    runs.size(), spread.count, spread.min, spread.median, spread.max);
    }
    const zentharo::RunSpread c = zentharo::SpreadOf(changes), t = zentharo::SpreadOf(trains);
    std::printf("scene changes per run: min %.0f, median %.0f, max %.0f, mean %.1f\n", c.min, c.median, c.max,
                c.mean);
    std::printf("trains laid ahead per run: min %.0f, median %.0f, max %.0f, mean %.1f\n", t.min, t.median,
                t.max, t.mean);
    std::printf("drones: %d (%d coming back for the hero, the way into the temple road), %.1f per run\n",
                drones, gold,
                runs.empty() ? 0.0 : static_cast<double>(drones) / static_cast<double>(runs.size()));
    // Starts at the largest possible share, so the first pair compared can only lower it or leave
    // it.
    double least = 1;
    // Compares each run with the one before it, not every pair: four runs give three comparisons.
    // Runs that failed to start are not in the list, so if seed 2 did not start, seeds 1 and 3
    // become neighbours.
    for (size_t i = 1; i < runs.size(); ++i) {
        size_t n = 0;
        const double d = SlotsDiffering(runs[i - 1].laidCodes, runs[i].laidCodes, &n);
        if (i == 1)
            std::printf("seeds %llu and %llu: %.0f %% of the first %zu slots (5 minutes) differ\n",
                        static_cast<unsigned long long>(runs[0].seed),
                        static_cast<unsigned long long>(runs[1].seed), 100 * d, n);
        least = std::min(least, d);
    }
    if (runs.size() > 1)
        std::printf("neighbouring seeds: at least %.0f %% of the slots differ\n", 100 * least);
}

// One autopilot run per seed, each from a fresh profile of a returning player; prints every run
// and the spread of their lengths.
int AutopilotRuns(const zentharo::SimOptions& base, int runs, uint64_t firstSeed, double maxMinutes,
                  bool lesson) {
    // Just the content folder and frame time are taken over from the command line's options here;
    // the first seed, cap and lesson flag arrive as separate arguments. Other settings in base
    // have no effect on these runs.
    zentharo::AutopilotRunOptions o;
    o.contentDir = base.contentDir;
    o.frameTime = base.frameTime;
    o.maxSeconds = maxMinutes * 60;
    o.lesson = lesson;
    // The last seed is inclusive: from seed 5, three runs use 5, 6 and 7. The sum is unsigned
    // 64-bit, so a start near the top wraps round to 0, in the heading and in the loop alike.
    std::printf(
        "zentharo-sim --autopilot-runs %d: seeds %llu..%llu, each run stopped at %.0f s of game time\n", runs,
        static_cast<unsigned long long>(firstSeed), static_cast<unsigned long long>(firstSeed + runs - 1),
        o.maxSeconds);
    std::vector<double> lengths;
    std::vector<zentharo::AutopilotRunResult> results;
    double wall = 0, game = 0;
    for (int i = 0; i < runs; ++i) {
        const zentharo::AutopilotRunResult r =
            zentharo::PlayAutopilotRun(firstSeed + static_cast<uint64_t>(i), o);
        // A run that did not start is reported and then left out of both lists and both totals, so
        // it cannot pull the spread or the speed figure down.
        if (!r.started) {
            std::printf("  seed %llu: the run did not start\n", static_cast<unsigned long long>(r.seed));
            continue;
        }
        lengths.push_back(r.seconds);
        results.push_back(r);
        wall += r.wallSeconds;
        game += r.seconds;
        // A "+" after the length marks a run stopped by the cap, so its length is a lower bound.
        // Capped runs still enter the spread, which can hold the upper figures at the cap.
        std::printf(
            "  seed %3llu: %7.1f s%s  hero %-6s chunk %-4s lane %2d y %6.2f  score %8.0f  last move: %s\n",
            static_cast<unsigned long long>(r.seed), r.seconds, r.capped ? "+" : " ", r.heroState.c_str(),
            r.chunk.c_str(), r.lane, static_cast<double>(r.heroY), r.score, r.lastMove.c_str());
        std::string where;
        // The cast drops the fraction, so 59.9 s shows as 59 and these figures may add up to
        // slightly less than the run's length.
        for (const auto& [scene, seconds] : r.sceneSeconds)
            where +=
                " " +
                SceneName(o.contentDir.empty() ? zentharo::SimOptions().contentDir : o.contentDir, scene) +
                " " + std::to_string(static_cast<int>(seconds)) + " s,";
        std::printf("            scenes:%s %d changes, %d trains, %d drones (%d gold)\n", where.c_str(),
                    r.sceneChanges, r.trainsMet, r.drones, r.goldDrones);
        // Runs can take a while; flushing after each one shows progress even when the output goes
        // to a pipe or file.
        std::fflush(stdout);
    }
    PrintSpread("run lengths", zentharo::SpreadOf(lengths));
    // An empty folder means none was set, so the name lookup falls back to the folder a default
    // SimOptions carries.
    PrintScenes(o.contentDir.empty() ? zentharo::SimOptions().contentDir : o.contentDir, results);
    // Game time over wall time, with a guard for zero: 9000 s of runs in 30 s is 300x.
    std::printf("(+: still running at the cap) %.0f s of runs in %.1f s of wall time: %.0fx real time\n",
                game, wall, wall > 0 ? game / wall : 0.0);
    // Status 1 means that no run started at all; a few failed starts among good runs still give 0.
    return lengths.empty() ? 1 : 0;
}

// Plays for hours in this one process with the autopilot, relaunching only when the end of a run
// leads nowhere, and reports memory, runs and log errors as it goes.
int Soak(const zentharo::SimOptions& base, double minutes, double reportMinutes, double runMinutes,
         bool lesson) {
    zentharo::SoakOptions o;
    // Zero when --soak-run-minutes was not given, since the option itself accepts positive numbers
    // only.
    o.runSeconds = runMinutes * 60;
    o.run.contentDir = base.contentDir;
    o.run.frameTime = base.frameTime;
    o.run.lesson = lesson;
    o.seed = base.seed;
    o.gameSeconds = minutes * 60;
    o.reportEvery = reportMinutes * 60;
    std::printf("zentharo-sim --soak-minutes %.0f: seed %llu, one process, the autopilot playing\n", minutes,
                static_cast<unsigned long long>(o.seed));
    // The callback receives the totals so far. The game plays in this same process, so the memory
    // figures read inside it include the game, and growth from one report line to the next can be
    // seen directly.
    const zentharo::SoakReport r = zentharo::RunAutopilotSoak(o, [](const zentharo::SoakReport& now) {
        const zentharo::RunSpread s = zentharo::SpreadOf(now.runSeconds);
        std::printf(
            "  %6.0f s of game time (%6.1f s wall): %d runs ended (median %.1f s), %d relaunches, "
            "log %d errors %d warnings; RSS %.1f MiB now, %.1f MiB peak\n",
            now.gameSeconds, now.wallSeconds, now.runs, s.median, now.relaunches, now.errorLines,
            now.warningLines, RssNowMiB(), RssPeakMiB());
        std::fflush(stdout);
    });
    PrintSpread("run lengths", zentharo::SpreadOf(r.runSeconds));
    for (const std::string& e : r.firstErrors) std::printf("  log: %s\n", e.c_str());
    std::printf("%.0f s of game time in %.1f s of wall time: %.0fx real time\n", r.gameSeconds, r.wallSeconds,
                r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0.0);
    // The status depends on logged errors alone; warnings, ended runs and relaunches do not make a
    // soak fail.
    return r.errorLines == 0 ? 0 : 1;
}

// Plays a replay headless and prints every state hash checked and the final score; status 1 when
// the playback departs from the recording, 2 when the replay is refused.
int PlayReplay(const std::string& file, const std::string& contentDir, uint64_t untilFrame, bool anyContent) {
    const zentharo::ReplayParse parsed = zentharo::LoadReplay(file);
    if (!parsed.replay) {
        std::fprintf(stderr, "zentharo-sim: %s\n", parsed.error.c_str());
        return 2;
    }
    // A reference into parsed, which therefore has to stay alive until the playback below has
    // finished.
    const zentharo::Replay& r = *parsed.replay;
    // An empty string means the content is accepted. With anyContent the comparison is skipped
    // altogether, and a mismatch then shows up as a departure during playback.
    if (const std::string refused = anyContent ? "" : zentharo::CheckReplayContent(r, contentDir);
        !refused.empty()) {
        std::fprintf(stderr, "zentharo-sim: replay %s: %s\n", file.c_str(), refused.c_str());
        return 2;
    }
    double seconds = 0;
    // Frames longer than 0.1 s are counted as 0.1 s, the limit the --frame-time help gives for the
    // engine, so frames of 0.02 and 0.5 s add up to 0.12 s.
    for (double dt : r.frameTimes) seconds += std::min(dt, 0.1);
    std::printf("zentharo-sim --replay %s: %llu frames (%.1f s), seed %llu, game %s, %zu runs\n",
                file.c_str(), static_cast<unsigned long long>(r.frames()), seconds,
                static_cast<unsigned long long>(r.seed), r.gameVersion.c_str(), r.runs.size());
    zentharo::PlaybackOptions o;
    o.contentDir = contentDir;
    // Zero stands for no limit given: --until-frame takes positive numbers only, so a user cannot
    // pass 0.
    o.untilFrame = untilFrame;
    o.acceptOtherContent = true;  // checked above
    o.onCheck = [](const zentharo::ReplayPlayer::Check& c) {
        std::printf("  frame %llu hash %s %s\n", static_cast<unsigned long long>(c.frame),
                    zentharo::Hex16(c.played).c_str(),
                    c.agrees() ? "agrees" : ("differs, recorded " + zentharo::Hex16(c.recorded)).c_str());
    };
    const zentharo::PlaybackResult p = zentharo::PlayReplayHeadless(r, o);
    // An error here means the playback could not be carried out and shares status 2 with the
    // refusals above. A playback that ran but differed is reported further down with status 1.
    if (!p.error.empty()) {
        std::fprintf(stderr, "zentharo-sim: replay %s: %s\n", file.c_str(), p.error.c_str());
        return 2;
    }
    // Printed for a departed playback too, so the final score and hash are on record before status
    // 1 is returned.
    std::printf("final: frame %llu, score %.0f, hash %s; %llu checks%s\n",
                static_cast<unsigned long long>(p.frames), p.score, zentharo::Hex16(p.finalHash).c_str(),
                static_cast<unsigned long long>(p.checks), p.departure.empty() ? ", all agree" : "");
    std::printf("played %.1f s of game time in %.2f s of wall time: %.0fx real time\n", p.gameSeconds,
                p.wallSeconds, p.wallSeconds > 0 ? p.gameSeconds / p.wallSeconds : 0.0);
    if (!p.departure.empty()) {
        std::printf("%s\n", p.departure.c_str());
        return 1;
    }
    return 0;
}

// Numbers on the command line are read strictly: the whole text is the number, in range, finite.
CLI::Validator Decimal(double lo, double hi, const std::string& what) {
    // CLI11 takes an empty string from a validator as acceptance and other text as the error
    // message, so what is returned as the refusal.
    return CLI::Validator(
        [lo, hi, what](std::string& text) {
            char* end = nullptr;
            // strtod sets errno on a range error but does not clear it on success, so a value left
            // from an earlier call would reject a good number.
            errno = 0;
            const double v = std::strtod(text.c_str(), &end);
            // For "1.5x" the end pointer stops at the x, for empty text it does not move, and
            // "1e999" sets ERANGE; all three are refused. "inf" and "nan" parse as whole numbers,
            // which is why isfinite is tested as well. Both bounds are inclusive.
            const bool whole = end != text.c_str() && *end == 0 && errno != ERANGE;
            return whole && std::isfinite(v) && v >= lo && v <= hi ? std::string() : what;
        },
        "NUMBER");
}

// A seed is 0 to 2^64 - 1 in decimal digits; "-1" would wrap round and a longer number would be cut.
CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) {
            const std::string what = "must be a whole number from 0 to 18446744073709551615";
            // The largest seed has 20 digits, so longer text is refused at once, leading zeros
            // included. Twenty nines pass this test and are caught by ERANGE below.
            if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
                return what;
            errno = 0;
            std::strtoull(text.c_str(), nullptr, 10);
            return errno == ERANGE ? what : std::string();
        },
        "SEED");
}

}  // namespace

// Parses the options, then picks one mode in a fixed order: replay, autopilot runs, soak, demo,
// script, and stdin if none of these was asked for. When several are given the earliest in that
// order wins. The embedded server starts after the replay check, so a replay never launches it.
int main(int argc, char** argv) {
    CLI::App app{"zentharo-sim: the game without a window. JSON commands on stdin, one reply line each."};
    zentharo::SimOptions options;
    std::string script;
    bool demo = false, verbose = false;
    double demoSeconds = 10;
    app.add_option("--profile", options.profilePath, "settings store file (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "random seed")->check(Seed());
    // Below a ten-thousandth of a second the frame counts of boot and step no longer fit.
    app.add_option("--frame-time", options.frameTime, "seconds per frame (default 1/60)")
        ->check(Decimal(zentharo::SimOptions::kMinFrameTime, 0.1,
                        "must be a number of seconds from 0.0001 to 0.1 (the engine clamps longer frames)"));
    app.add_option("--content", options.contentDir, "content folder")->check(CLI::ExistingDirectory);
    app.add_option("--lang", options.language,
                   "the language of every launch: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN or VN (default: the "
                   "profile's choice)")
        ->check(zentharo::LanguageCodeValidator());
    app.add_option("--script", script, "read commands from this file instead of stdin")
        ->check(CLI::ExistingFile);
    app.add_flag("--verbose", verbose, "print the game's log lines on stderr");
    app.add_flag("--demo", demo, "boot, start a run, play it headless for a while and print what happened");
    app.add_option("--demo-seconds", demoSeconds, "game seconds of the run in --demo")
        ->check(Decimal(0, 86400, "must be a number of seconds from 0 to 86400"));
    bool autopilot = false, lesson = false;
    // Zero here and in soakMinutes means the mode is off; the checks on both options keep a user
    // from passing 0.
    int autopilotRuns = 0;
    double maxRunMinutes = 15, soakMinutes = 0, reportMinutes = 10, soakRunMinutes = 0;
    app.add_flag("--autopilot", autopilot,
                 "the autopilot plays from the first boot on (as {\"cmd\":\"autopilot\",\"on\":true})");
    app.add_option("--autopilot-runs", autopilotRuns,
                   "play one autopilot run for each of N seeds (from --seed) and print their lengths")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-run-minutes", maxRunMinutes,
                   "stop an --autopilot-runs run still going after this much game time")
        ->check(CLI::PositiveNumber);
    app.add_option("--soak-minutes", soakMinutes,
                   "play this much game time in one process with the autopilot, restarting after each crash")
        ->check(CLI::PositiveNumber);
    app.add_option(
           "--soak-run-minutes", soakRunMinutes,
           "--soak-minutes: stop steering each run after this long, so the soak goes through many crashes")
        ->check(CLI::PositiveNumber);
    app.add_option("--report-minutes", reportMinutes, "how often --soak-minutes reports, in game minutes")
        ->check(CLI::PositiveNumber);
    app.add_flag(
        "--lesson", lesson,
        "--autopilot-runs and --soak-minutes: play the first-run lesson instead of a returning player's run");
    bool embeddedServer = false, offline = false;
    std::string serverData;
    app.add_option("--server", options.server, "the game server's base address (http://HOST:PORT)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test that does not scan the rest of the text.
                const bool web = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
                return web && text.find_first_of(" \t\r\n") == std::string::npos && text.size() <= 512
                           ? std::string()
                           : "must be an http:// or https:// address";
            },
            "URL"));
    app.add_flag("--embedded-server", embeddedServer,
                 "start the game server in this process on 127.0.0.1 (an SQLite file in a temporary folder, "
                 "or --server-data)");
    app.add_option("--server-data", serverData, "--embedded-server: the server's data folder (kept)");
    app.add_flag("--bundle", options.bundle,
                 "take the chunks from the server's bundle (downloaded once per version, cached beside the "
                 "profile); boots through the boot and loading scenes");
    app.add_flag("--boot-scenes", options.bootScenes,
                 "boot through the boot and loading scenes as the desktop does (the pool built one chunk per "
                 "fixed step behind the loading bar)");
    app.add_flag("--offline", offline,
                 "no game server: every request fails as when the network is down (the default)");
    std::string replayFile;
    uint64_t untilFrame = 0;
    bool anyContent = false;
    app.add_option("--record", options.recordFile,
                   "record the session from the first boot into this replay file (written at quit, relaunch "
                   "or the end of input)");
    app.add_option("--replay", replayFile,
                   "play this replay headless, print its state hashes and final score")
        ->check(CLI::ExistingFile);
    app.add_option("--until-frame", untilFrame, "--replay: stop after this many frames")
        ->check(CLI::PositiveNumber);
    app.add_flag("--any-content", anyContent,
                 "--replay: play a replay made with other content too, to see where it departs");
    // On a parse error or --help this macro returns from main with CLI11's exit code. The bound
    // variables hold the user's values only after it.
    CLI11_PARSE(app, argc, argv);
    if (!replayFile.empty()) return PlayReplay(replayFile, options.contentDir, untilFrame, anyContent);
    // Each condition counts as 0 or 1, so the sum is how many of the three were chosen; one or
    // none is fine. --offline has no further effect, because leaving the server address empty
    // already means no server.
    if (offline + embeddedServer + !options.server.empty() > 1) {
        std::fprintf(stderr, "zentharo-sim: --server, --embedded-server and --offline exclude each other\n");
        return 2;
    }
    std::unique_ptr<zentharo::server::GameServer> server;
    std::filesystem::path tempServer;
    if (embeddedServer) {
        std::filesystem::path folder = serverData;
        if (folder.empty()) {
            // A writable array, not a pointer to a literal, because mkdtemp replaces the X
            // characters in place and the result is used as the path.
            char pattern[] = "/tmp/zentharo-sim-server-XXXXXX";
            if (!mkdtemp(pattern)) {
                std::fprintf(stderr, "zentharo-sim: cannot make a folder for the embedded server\n");
                return 2;
            }
            // tempServer is set in this branch alone. A folder given with --server-data leaves it
            // empty, and that is what keeps the cleanup below from deleting the user's data.
            folder = tempServer = pattern;
        }
        auto started = zentharo::server::StartEmbedded(folder);
        if (!started.server) {
            std::fprintf(stderr, "zentharo-sim: the embedded server did not start: %s\n",
                         started.error.c_str());
            return 2;
        }
        server = std::move(started.server);
        // The port is known only once the server is running, and the address has to be in options
        // before the driver is built from them.
        options.server = "http://127.0.0.1:" + std::to_string(server->Port());
    }
    // Runs at each return below this point. The driver is declared later and so destroyed first,
    // which means the server is still up while the driver shuts down. The server is stopped before
    // its temporary folder is removed, and the error code overload keeps a failed removal from
    // throwing in the destructor.
    struct StopServer {
        std::unique_ptr<zentharo::server::GameServer>& server;
        std::filesystem::path& temp;
        ~StopServer() {
            if (server) server->Stop();
            std::error_code ec;
            if (!temp.empty()) std::filesystem::remove_all(temp, ec);
        }
    } stopServer{server, tempServer};
    options.logToStderr = verbose;
    options.autopilot = autopilot;
    // These two modes return before the driver below is built, and create their own games from the
    // options passed in.
    if (autopilotRuns > 0) return AutopilotRuns(options, autopilotRuns, options.seed, maxRunMinutes, lesson);
    if (soakMinutes > 0) return Soak(options, soakMinutes, reportMinutes, soakRunMinutes, lesson);

    zentharo::SimDriver driver(options);
    if (demo) return Demo(driver, demoSeconds);
    if (!script.empty()) {
        std::ifstream in(script);
        // The option check proved that the file exists, but opening it can still fail, for example
        // for lack of read permission.
        if (!in) {
            std::fprintf(stderr, "zentharo-sim: cannot read %s\n", script.c_str());
            return 2;
        }
        return Serve(driver, in, true);
    }
    return Serve(driver, std::cin, false);
}
