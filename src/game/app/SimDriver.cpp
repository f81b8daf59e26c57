/*
 * Runs one headless game on behalf of a caller who sends JSON commands line by line and gets one
 * JSON reply for each. HandleLine parses the line, Execute checks it against the Commands table
 * and calls the handler, and the handler works through the input service, the registry or the
 * scene. Game frames run only inside Frames, so the game stands still between commands. StartGame
 * and EndGame build and tear down the game, while the profile path, clock setting, autopilot
 * choice and kept log lines belong to the driver and outlast it.
 */
#include "game/app/SimDriver.h"

#include "game/ads/AdNetworks.h"
#include "game/app/LabelAudit.h"
#include "game/autopilot/Autopilot.h"
#include "game/shop/Purchaser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "game/replay/StateHash.h"
#include "platform/Engine.h"
#include "platform/bundle/Bundle.h"
#include "platform/http/CurlHttp.h"
#include "platform/ui/Label.h"

namespace zentharo {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using platform::reflect::DescribeJson;
using platform::reflect::DumpJson;

// The limit holds for one command, so several in a row may run longer. The wait for the menu at
// boot is capped by it too.
constexpr uint64_t kMaxFramesPerCommand = 10'000'000;  // about 46 hours at 60 frames/s
constexpr size_t kMaxKeptLogLines = 2000;

Json Fail(std::string error) {
    return Json{{"ok", false}, {"error", std::move(error)}};
}
Json Ok() {
    return Json{{"ok", true}};
}

// Written as a JSON string, so a quote or line break inside a name is escaped and the message
// stays on one line.
std::string Quote(std::string_view s) {
    return DumpJson(std::string(s));
}

// A non-negative number of the command, or the reason it is not one.
bool NumberField(const Json& cmd, std::string_view key, double& out, std::string& error) {
    // at() throws when the key is absent, so callers check contains() first; otherwise a missing
    // field would come back as an internal error.
    const Json& v = cmd.at(std::string(key));
    if (!v.is_number()) {
        error = fmt::format("{} must be a number, got {}", key, DescribeJson(v));
        return false;
    }
    out = v.get<double>();
    // out is already overwritten when this refuses, so a caller must not go on with its default
    // after a false return.
    if (!std::isfinite(out) || out < 0) {
        error = fmt::format("{} must be a number of at least 0, got {}", key, DumpJson(v));
        return false;
    }
    return true;
}

// Unlike NumberField this reports an absent key itself, so only optional fields need a contains()
// check before it. Empty text is accepted; a caller that cannot use it must test for it, as Record
// does.
bool TextField(const Json& cmd, std::string_view key, std::string& out, std::string& error) {
    auto it = cmd.find(std::string(key));
    if (it == cmd.end()) {
        error = fmt::format("missing {}", Quote(key));
        return false;
    }
    if (!it->is_string()) {
        error = fmt::format("{} must be text, got {}", key, DescribeJson(*it));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// "ok" first, then "error", then the rest: easy to read and to grep.
std::string ReplyText(const Json& reply) {
    // The plain Json type keeps its keys sorted, which would put "error" before "ok". The ordered
    // type keeps the order of insertion, and the remaining keys follow alphabetically.
    nlohmann::ordered_json out;
    out["ok"] = reply.value("ok", false);
    if (reply.contains("error")) out["error"] = reply["error"];
    for (const auto& [key, value] : reply.items())
        if (key != "ok" && key != "error") out[key] = value;
    // Log lines and label texts may hold bytes that are not valid UTF-8, on which dump would throw
    // by default. The replace handler substitutes them instead, which matters because HandleLine
    // calls this outside its try block. The -1 keeps the reply on one line.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Blank lines and lines starting with # after any indentation get an empty reply, which the caller
// can tell from a real one because every command answers with at least "ok".
bool IsSkipped(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || line[first] == '#';
}

struct KeyName {
    std::string_view name;
    platform::Key key;
};
// "back" is the phone's back button, which the desktop and the rules read as Escape.
constexpr KeyName kKeys[] = {{"left", platform::Key::Left},   {"right", platform::Key::Right},
                             {"up", platform::Key::Up},       {"down", platform::Key::Down},
                             {"space", platform::Key::Space}, {"escape", platform::Key::Escape},
                             {"back", platform::Key::Escape}};

// mkdtemp overwrites the X characters in place with the name it created, so the pattern has to be
// a writable string. An empty return means no folder was made.
std::string MakeTempFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "zentharo-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

SimDriver::SimDriver(SimOptions options, Registry registry)
    : options_(std::move(options)), registry_(std::move(registry)), autopilot_(options_.autopilot) {
    // The comparison is negated so that NaN is refused as well as a value that is too small;
    // infinity would pass it and is caught by isfinite. All of them fall back to 1/60 s.
    if (!(options_.frameTime >= SimOptions::kMinFrameTime) || !std::isfinite(options_.frameTime))
        options_.frameTime = 1.0 / 60.0;
    // The engine clamps longer frames; counting seconds in frames must use the frame it runs.
    options_.frameTime = std::min(options_.frameTime, platform::Time::kMaxFrameTime);
    profilePath_ = options_.profilePath;
    recordFile_ = options_.recordFile;
    if (profilePath_.empty()) {
        // Without a profile path each driver gets a folder of its own, which the destructor
        // removes. A profile path given in the options never sets tempFolder_, so that file stays.
        tempFolder_ = MakeTempFolder();
        // Without a temp folder the store still opens (SQLite makes the file where it can).
        profilePath_ =
            tempFolder_.empty() ? "zentharo-sim-profile.db" : (fs::path(tempFolder_) / "profile.db").string();
    }
}

SimDriver::~SimDriver() {
    // The game must end before the folder is removed, because its store still has the profile in
    // there open. The error code keeps a failed removal from throwing out of the destructor.
    EndGame();
    if (!tempFolder_.empty()) {
        std::error_code ec;
        fs::remove_all(tempFolder_, ec);
    }
}

// Each row holds the command's name, its handler, the fields it takes and whether it needs a
// running game. A field a handler reads must also be listed here, or Execute refuses it. Handlers
// marked true use engine() without checking game_, so the flag must not be cleared without adding
// that check.
const std::vector<SimDriver::Command>& SimDriver::Commands() {
    static const std::vector<Command> commands = {
        {"boot", &SimDriver::Boot, {"wait"}, false},
        {"step", &SimDriver::Step, {"frames", "seconds"}, true},
        {"until", &SimDriver::Until, {"name", "eq", "gt", "lt", "max_seconds"}, true},
        {"key", &SimDriver::KeyPress, {"key", "hold_frames"}, true},
        {"swipe", &SimDriver::Swipe, {"dir"}, true},
        {"pointer", &SimDriver::Pointer, {"phase", "x", "y", "frames"}, true},
        {"click", &SimDriver::Click, {"name"}, true},
        {"get", &SimDriver::Get, {"names"}, true},
        {"set", &SimDriver::Set, {"name", "value"}, true},
        {"call", &SimDriver::Call, {"op", "args"}, true},
        {"objects", &SimDriver::Objects, {"under"}, true},
        {"labels", &SimDriver::Labels, {"under"}, true},
        {"describe", &SimDriver::Describe, {"class"}, false},
        {"log", &SimDriver::LogLines, {}, false},
        {"relaunch", &SimDriver::Relaunch, {}, true},
        {"quit", &SimDriver::Quit, {}, false},
        {"autopilot", &SimDriver::Autopilot, {"on"}, false},
        {"clock", &SimDriver::ClockCommand, {"set", "advance"}, false},
        {"fake", &SimDriver::Fake, {"service", "answer", "reward", "after"}, false},
        {"hash", &SimDriver::Hash, {}, true},
        {"record", &SimDriver::Record, {"file", "stop"}, false},
    };
    return commands;
}

std::string SimDriver::HandleLine(std::string_view line) {
    if (IsSkipped(line)) return {};
    Json reply;
    try {
        Json command;
        // The limits are checked on the raw text first, so an oversized or too deeply nested line
        // is refused before a value is built from it.
        std::string error = platform::reflect::CheckJsonLimits(line, platform::reflect::kDriverJsonLimits);
        if (!error.empty()) {
            // Replies made here bypass Execute, so hadError_ has to be set by hand, and they carry
            // no "id" because there is no parsed command to take it from.
            reply = Fail("line refused: " + error);
            hadError_ = true;
        } else if (!platform::reflect::ParseJson(line, command, error,
                                                 platform::reflect::kDriverJsonLimits)) {
            reply = Fail("malformed JSON: " + error);
            hadError_ = true;
        } else {
            reply = Execute(command);
        }
    } catch (const std::exception& e) {
        reply = Fail(std::string("internal error: ") + e.what());
        hadError_ = true;
    }
    return ReplyText(reply);
}

// The checks run from the general to the particular: an object, a session still open, a known
// command, known fields, a running game. The handler is called only when all of them pass, and an
// exception it throws becomes a failed reply rather than ending the session.
Json SimDriver::Execute(const Json& command) {
    Json reply;
    try {
        if (!command.is_object()) {
            reply = Fail("a command is a JSON object such as {\"cmd\":\"step\",\"frames\":1}, got " +
                         DescribeJson(command));
        } else if (quit_) {
            // Holds for every command after quit, a second quit included.
            reply = Fail("the session has ended (quit)");
        } else if (!command.contains("cmd")) {
            reply = Fail("missing \"cmd\": each line is an object such as {\"cmd\":\"step\",\"frames\":1}");
        } else if (!command["cmd"].is_string()) {
            reply = Fail("\"cmd\" must be text, got " + DescribeJson(command["cmd"]));
        } else {
            const std::string& name = command["cmd"].get_ref<const std::string&>();
            const Command* found = nullptr;
            for (const Command& c : Commands())
                if (c.name == name) found = &c;
            if (!found) {
                std::string known;
                for (const Command& c : Commands())
                    known += (known.empty() ? "" : ", ") + std::string(c.name);
                reply = Fail(fmt::format("unknown command {} (known: {})", Quote(name), known));
            } else {
                std::string unknownField;
                for (const auto& [key, value] : command.items()) {
                    // "id" is the caller's own tag, allowed on every command and copied into the
                    // reply below.
                    if (key == "cmd" || key == "id") continue;
                    if (std::find(found->fields.begin(), found->fields.end(), key) == found->fields.end()) {
                        unknownField = key;
                        break;
                    }
                }
                // A misspelt field is refused rather than ignored: {"cmd":"step","frame":5}
                // answers that step has no field "frame" and takes frames, seconds.
                if (!unknownField.empty()) {
                    std::string takes;
                    for (auto f : found->fields) takes += (takes.empty() ? "" : ", ") + std::string(f);
                    reply = Fail(fmt::format("{}: unknown field {} (takes: {})", name, Quote(unknownField),
                                             takes.empty() ? "nothing" : takes));
                } else if (found->needsGame && !game_) {
                    reply = Fail(name + ": the game is not running; send {\"cmd\":\"boot\"} first");
                } else {
                    reply = (this->*(found->run))(command);
                }
            }
        }
    } catch (const std::exception& e) {
        reply = Fail(std::string("internal error: ") + e.what());
    }
    // Added after the try block, so failures and caught exceptions carry the tag too.
    if (command.is_object() && command.contains("id")) reply["id"] = command["id"];
    // hadError_ is only ever set, so one failed command marks the whole session.
    if (!reply.value("ok", false)) hadError_ = true;
    return reply;
}

// ---- the game's life ----------------------------------------------------------------------

void SimDriver::EndGame() {
    // Does nothing without a game, so quit, relaunch and the destructor can all call it freely.
    if (!game_) return;
    // The recorder was built on this game's engine and is its frame hook, so it has to finish
    // while the game still exists.
    if (recorder_) StopRecording();
    game_->engine().store().Flush();
    game_.reset();  // the store closes with the engine, as when the app ends
}

// The order matters: the services are installed before Launch, so the game starts on them. When
// recording, the recorder is made first, because HTTP, store and clock are each wrapped by it on
// their way into the engine. A failed reply does not always mean there is no game: after a
// content, store or menu problem game_ stays set, so the scene and the log can still be looked at.
Json SimDriver::StartGame(bool waitForMenu) {
    GameOptions go;
    go.seed = options_.seed;
    go.contentDir = options_.contentDir;
    go.bootScenes = options_.bootScenes;
    go.bundle = options_.bundle;
    go.language = options_.language;
    if (!options_.server.empty()) go.server = options_.server;
    game_ = std::make_unique<Game>(go);
    platform::Engine& e = engine();
    if (!recordFile_.empty()) {
        std::string why;
        // Hashed when the first recording starts and kept for later ones by the same driver.
        if (contentHash_.empty()) contentHash_ = ContentHash(go.contentDir, why);
        recorder_ = std::make_unique<ReplayRecorder>(e, contentHash_, go.seed);
        recorder_->AddOption("app", "zentharo-sim");
        recorder_->AddOption("server", options_.server.empty() ? "offline" : "on");
        recorder_->AddOption("autopilot", autopilot_ ? "on" : "off");
        // PlayReplayHeadless compares these texts with "scenes" and "on", so both sides must
        // change together. A bundle also counts as booting through the scenes: with bundle on and
        // bootScenes off, this stores "scenes".
        recorder_->AddOption("boot", go.bootScenes || go.bundle ? "scenes" : "direct");
        recorder_->AddOption("bundle", go.bundle ? "on" : "off");
    }
    // curl_ only points at a client owned elsewhere. The last game's client is gone by now, so the
    // pointer is cleared before Frames could use it.
    curl_ = nullptr;
    // With neither a server nor a recorder the engine keeps the client it came with. An offline
    // recording still needs one to wrap, hence the fake client.
    if (!options_.server.empty() || recorder_) {
        platform::CurlHttpOptions httpOptions;
        httpOptions.maxReplyBytes =
            platform::BundleLimits::kMaxBundleBytes;  // the largest reply: the chunk bundle
        std::unique_ptr<platform::HttpClient> http;
        if (!options_.server.empty()) {
            auto curl = std::make_unique<platform::CurlHttp>(httpOptions);
            // Taken before ownership moves on; moving a unique_ptr leaves the object where it is,
            // so the pointer stays good while the client lives.
            curl_ = curl.get();
            http = std::move(curl);
        } else {
            http = std::make_unique<platform::FakeHttp>();
        }
        e.SetHttp(recorder_ ? recorder_->WrapHttp(std::move(http)) : std::move(http));
    }
    // Installed before the store is opened, so trouble with the profile reaches the kept lines.
    // The lines belong to the driver, so those of an earlier game stay until they are read.
    e.log().SetSink([this](platform::LogLevel level, std::string_view line) {
        if (options_.logToStderr) platform::Log::StderrSink()(level, line);
        if (logLines_.size() >= kMaxKeptLogLines) {
            logLines_.erase(logLines_.begin());
            ++logDropped_;
        }
        const char* tag = level == platform::LogLevel::Error     ? "error: "
                          : level == platform::LogLevel::Warning ? "warning: "
                                                                 : "info: ";
        logLines_.push_back(tag + std::string(line));
    });

    std::string storeProblem;
    // A profile that will not open does not stop the launch. The problem is reported once the game
    // is up, so the reply fails while later commands still work.
    if (auto store = platform::OpenSqliteStore(profilePath_, e.log(), options_.store)) {
        e.SetStore(recorder_ ? recorder_->WrapStore(std::move(store)) : std::move(store));
    } else {
        storeProblem = fmt::format("profile {} cannot be opened (see log); the game runs on a memory store",
                                   Quote(profilePath_));
    }
    // A bare file name has no parent folder; the cache path then becomes "bundle-cache" in the
    // working folder.
    const fs::path folder = fs::path(profilePath_).parent_path();
    e.SetDevice(std::make_unique<platform::LocalDevice>(folder.string(), e.log()));
    e.SetDownloadCache(platform::MakeFolderDownloadCache((folder / "bundle-cache").string(), "terrainsdata",
                                                         platform::BundleLimits::kMaxBundleBytes));
    // The local date and time the session set stays across relaunches.
    if (clockSeconds_)
        SetClockSeconds(*clockSeconds_);
    else if (recorder_)
        e.SetClock(recorder_->WrapClock(std::make_unique<platform::FakeClock>()));
    // Recording begins once HTTP, store and clock are wrapped, and the hook is in place before
    // Launch, so the replay starts at the launch itself.
    if (recorder_) {
        recorder_->Begin();
        game_->SetFrameHook(recorder_.get());
    }

    game_->Launch();
    // Only the first fault is quoted: with three, the line ends in "(and 2 more in the log)". Boot
    // is refused after this because the game counts as running; relaunch is the way to try again.
    if (const auto& faults = game_->contentFaults(); !faults.empty()) {
        std::string line = "content: " + faults.front();
        if (faults.size() > 1) line += fmt::format(" (and {} more in the log)", faults.size() - 1);
        return Clock(Fail(std::move(line)));
    }
    // Each new game starts without the driver's choice, so it is applied again after every launch.
    if (autopilot_) SetAutopilot(e, true);

    if (!waitForMenu) {
        if (!storeProblem.empty()) return Clock(Fail(storeProblem));
        Json ok = Ok();
        ok["profile"] = profilePath_;
        return Clock(std::move(ok));
    }
    bool worthWaiting = true;
    // Asked once before any frame runs, so a menu that is already up costs no waiting.
    std::string why = MenuCheck(&worthWaiting);
    // Rounded up so that part of a frame still counts: 0.11 s at 1/60 s a frame is 6.6 frames,
    // waited as 7. The range is tested as a double because casting a negative, NaN or oversized
    // value to an integer is undefined; those take the cap instead.
    const double bootFrames = std::ceil(options_.bootSeconds / options_.frameTime);
    const uint64_t maxFrames = bootFrames >= 0 && bootFrames <= static_cast<double>(kMaxFramesPerCommand)
                                   ? static_cast<uint64_t>(bootFrames)
                                   : kMaxFramesPerCommand;
    for (uint64_t i = 0; !why.empty() && worthWaiting && i < maxFrames && game_->contentFaults().empty();
         ++i) {
        Frames(1);
        why = MenuCheck(&worthWaiting);
    }
    // The boot scenes read the track and the main scene's content on the way.
    if (const auto& faults = game_->contentFaults(); !faults.empty()) {
        std::string line = "content: " + faults.front();
        if (faults.size() > 1) line += fmt::format(" (and {} more in the log)", faults.size() - 1);
        return Clock(Fail(std::move(line)));
    }
    // A content fault is reported first, then the store, then the menu, so the reply names the
    // problem nearest the root.
    if (!storeProblem.empty()) return Clock(Fail(storeProblem));
    if (!why.empty()) return Clock(Fail(why));
    Json ok = Ok();
    ok["profile"] = profilePath_;
    return Clock(std::move(ok));
}

// Returns "" once a live main page exists and the game state reads "menu", otherwise the reason it
// is not there yet. worthWaiting may be null. It turns false only when the page class is not
// registered, since running frames does not change the registry.
std::string SimDriver::MenuCheck(bool* worthWaiting) {
    if (worthWaiting) *worthWaiting = true;
    if (!game_) return "the game is not running";
    if (!registry_.Has("PageMainGame")) {
        if (worthWaiting) *worthWaiting = false;
        return "no main screen: PageMainGame is not built yet, so the game launched but shows no menu";
    }
    if (registry_.Live(engine(), "PageMainGame").empty()) return "no main screen: no live PageMainGame";
    const auto status = registry_.Read(engine(), "Modules.statusGame");
    if (!status.ok()) return "no game state: " + status.error;
    if (status.value != "menu")
        return "the main screen is up but Modules.statusGame is " + DumpJson(status.value);
    return {};
}

// A count of 0 runs nothing. Each frame has the same length, which is what lets the commands turn
// seconds into a number of frames.
void SimDriver::Frames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) {
        // Frames run far faster than real time; a request to a real server gets up to 2 ms of
        // wall time a frame while it is out, so its reply comes within a few frames.
        if (curl_) curl_->WaitForProgress(2);
        game_->Frame(options_.frameTime);
    }
}

// Stamps the reply with the frame count and game time, on failures too, so the caller knows where
// the game stopped. Without a game the reply passes through unchanged.
Json SimDriver::Clock(Json reply) const {
    if (game_) {
        const platform::Time& t = game_->engine().time();
        reply["frame"] = t.frameCount();
        reply["time"] = t.time();
    }
    return reply;
}

Json SimDriver::Boot(const Json& command) {
    if (game_)
        return Clock(
            Fail("boot: the game is already running; send {\"cmd\":\"relaunch\"} to start it again"));
    const auto wait = command.find("wait");
    if (wait != command.end() && !wait->is_boolean()) return Fail("boot: \"wait\" must be true or false");
    // Waiting for the menu is the default; with "wait" false the reply comes right after the
    // launch, with no frame run by the driver.
    return StartGame(wait == command.end() || wait->get<bool>());
}

Json SimDriver::Relaunch(const Json&) {
    // The old store has to close before StartGame opens the same profile again. This also ends a
    // recording: StopRecording clears recordFile_, so the new game is not recorded.
    EndGame();
    return StartGame();
}

// The autopilot plays through the input service as a player would; it stays on (or off) across
// relaunches. Without a running game the choice waits for the next boot.
Json SimDriver::Autopilot(const Json& cmd) {
    // Without "on" the command changes nothing and only reports the present state and counters.
    if (cmd.contains("on")) {
        if (!cmd["on"].is_boolean())
            return Fail("autopilot: on must be true or false, got " + DescribeJson(cmd["on"]));
        autopilot_ = cmd["on"].get<bool>();
        if (game_) SetAutopilot(engine(), autopilot_);
    }
    Json ok = Ok();
    ok["on"] = autopilot_;
    if (game_)
        if (AutopilotController* a = FindAutopilot(engine())) {
            ok["runs_started"] = a->runsStarted;
            ok["runs_ended"] = a->runsEnded;
            ok["last_run_seconds"] = a->lastRunSeconds;
        }
    return game_ ? Clock(std::move(ok)) : ok;
}

// The device's local date and time: set to "YYYY-MM-DDTHH:MM:SS" or moved on by seconds (either
// sign). Before boot it is kept for the game to start with; it holds across relaunches.
Json SimDriver::ClockCommand(const Json& cmd) {
    const bool hasSet = cmd.contains("set"), hasAdvance = cmd.contains("advance");
    // The two flags are equal when both or neither are given, and both cases are refused.
    if (hasSet == hasAdvance) return Fail("clock: give either set or advance");
    // The base is the time this session last set, else the running game's clock, else that of a
    // fresh FakeClock.
    double now = clockSeconds_
                     ? *clockSeconds_
                     : (game_ ? engine().clock().Now() : platform::FakeClock().Now()).SecondsSinceEpoch();
    if (hasSet) {
        if (!cmd["set"].is_string())
            return Fail("clock: set must be a text \"YYYY-MM-DDTHH:MM:SS\", got " + DescribeJson(cmd["set"]));
        const std::string text = cmd["set"].get<std::string>();
        platform::LocalDateTime t;
        char tail = 0;
        // The final %c catches text after the seconds: a trailing Z makes seven conversions
        // instead of six and is refused. Valid() is asked as well because the pattern alone would
        // accept a month of 13.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                        &t.minute, &t.second, &tail) != 6 ||
            !t.Valid() || t.hour > 23 || t.minute > 59 || t.second > 59)
            return Fail("clock: set must be a date and time \"YYYY-MM-DDTHH:MM:SS\", got " + Quote(text));
        now = t.SecondsSinceEpoch();
    } else {
        double seconds = 0;
        std::string error;
        if (!NumberField(cmd, "advance", seconds, error)) return Fail("clock: " + error);
        now += seconds;
    }
    // Kept for StartGame and as the base of the next advance, so two advances of 60 move the time
    // by 120 in all.
    clockSeconds_ = now;
    if (game_) SetClockSeconds(now);
    const platform::LocalDateTime t = platform::LocalDateTime::FromSecondsSinceEpoch(now);
    Json ok = Ok();
    ok["now"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                            t.second);
    return game_ ? Clock(std::move(ok)) : ok;
}

// The stand-ins the game talks to instead of outside services: how they answer from now on.
Json SimDriver::Fake(const Json& cmd) {
    // The fake services are reached without game_, so their answers can be chosen before boot.
    std::string service, answer, error;
    if (!TextField(cmd, "service", service, error) || !TextField(cmd, "answer", answer, error))
        return Fail("fake: " + error);
    if (service == "ads") return FakeAds(cmd, answer);
    if (service != "store")
        return Fail("fake: no stand-in service \"" + service + "\" (there are: store, ads)");
    if (!GameFakeStore().SetAnswer(answer))
        return Fail("fake: the store answers complete, cancel, fail or ask, not \"" + answer + "\"");
    Json ok = Ok();
    ok["service"] = service;
    ok["answer"] = answer;
    return ok;
}

// Puts in a new clock rather than changing the old one. While recording, the new clock is wrapped
// as well, or its readings would bypass the recorder. Needs a running game.
void SimDriver::SetClockSeconds(double seconds) {
    auto clock = std::make_unique<platform::FakeClock>();
    clock->Set(platform::LocalDateTime::FromSecondsSinceEpoch(seconds));
    engine().SetClock(recorder_ ? recorder_->WrapClock(std::move(clock)) : std::move(clock));
}

// ---- replays ------------------------------------------------------------------------------

Json SimDriver::Hash(const Json&) {
    Json ok = Ok();
    // Sent as text because many JSON readers hold numbers as doubles, which lose digits of a
    // 64-bit value above 2^53. It is the same StateHash that PlayReplayHeadless stores as
    // finalHash.
    ok["hash"] = Hex16(StateHash(engine()));
    return Clock(std::move(ok));
}

Json SimDriver::StopRecording() {
    if (!recorder_) return Fail("record: nothing is being recorded");
    // The snapshot is taken before the recorder is destroyed, and the hook is removed before that
    // too, so the game is not left with a pointer to a deleted object.
    const Replay replay = recorder_->Snapshot();
    if (game_) game_->SetFrameHook(nullptr);
    recorder_.reset();
    // Cleared before saving, so the recording is over even when the file cannot be written.
    const std::string file = recordFile_;
    recordFile_.clear();
    std::string error;
    if (!SaveReplay(replay, file, error)) return Fail("record: " + error);
    std::error_code ec;
    Json ok = Ok();
    ok["file"] = file;
    ok["frames"] = replay.frames();
    ok["bytes"] = fs::file_size(file, ec);
    ok["score"] = replay.BestScore();
    // The last hash recorded along the way, not one taken now; a recording too short to hold any
    // leaves the field out.
    if (!replay.hashes.empty()) ok["hash"] = Hex16(replay.hashes.back().second);
    return ok;
}

// Starts recording into a file: the game is launched again (or, before boot, at boot) so that the
// replay begins at a launch, over the same profile. {"stop":true} writes the file and ends it.
Json SimDriver::Record(const Json& cmd) {
    const bool stop = cmd.contains("stop");
    if (stop == cmd.contains("file")) return Fail("record: give either file or stop");
    if (stop) {
        // {"stop":false} is refused rather than read as a request to go on.
        if (!cmd["stop"].is_boolean() || !cmd["stop"].get<bool>())
            return Fail("record: stop must be true, got " + DescribeJson(cmd["stop"]));
        return StopRecording();
    }
    std::string file, error;
    if (!TextField(cmd, "file", file, error)) return Fail("record: " + error);
    if (file.empty()) return Fail("record: file must name a file");
    // A recording in progress is saved to its own file first. If that fails the command ends here,
    // and the running game is left as it is.
    if (recorder_) {
        Json stopped = StopRecording();
        if (!stopped.value("ok", false)) return stopped;
    }
    // Must come after StopRecording, which clears the name, and before StartGame, which makes a
    // recorder only when there is one.
    recordFile_ = file;
    if (!game_) {
        Json ok = Ok();
        ok["file"] = file;
        ok["starts"] = "at boot";
        return ok;
    }
    // No recorder is left at this point, so EndGame skips StopRecording and the new file name
    // survives until StartGame reads it.
    EndGame();
    Json started = StartGame();
    started["file"] = file;
    return started;
}

// The ad networks' stand-in: how the next rewarded videos end (answer), when (after seconds) and
// how a mobile-ads video pays (reward).
Json SimDriver::FakeAds(const Json& cmd, const std::string& answer) {
    std::string reward, error;
    // Videos end after one second unless "after" says otherwise.
    double after = 1;
    if (cmd.contains("reward") && !TextField(cmd, "reward", reward, error)) return Fail("fake: " + error);
    if (cmd.contains("after") && !NumberField(cmd, "after", after, error)) return Fail("fake: " + error);
    FakeAdsAnswer parsed;
    // Parsed into a local first, so a refused command leaves the earlier answer in force.
    if (!ParseFakeAdsAnswer(answer, reward, after, parsed, error)) return Fail("fake: " + error);
    GameFakeAds().answer = parsed;
    Json ok = Ok();
    ok["service"] = "ads";
    ok["answer"] = answer;
    ok["after"] = after;
    if (!reward.empty()) ok["reward"] = reward;
    return ok;
}

Json SimDriver::Quit(const Json&) {
    // Set before the game ends; from here on Execute refuses everything. The reply has no frame or
    // time because the game is gone.
    quit_ = true;
    EndGame();
    return Ok();
}

// ---- time ---------------------------------------------------------------------------------

Json SimDriver::Step(const Json& cmd) {
    const bool hasFrames = cmd.contains("frames"), hasSeconds = cmd.contains("seconds");
    if (hasFrames == hasSeconds) return Fail("step: give either frames or seconds");
    uint64_t frames = 0;
    if (hasFrames) {
        std::string error;
        if (!platform::reflect::FromJson(cmd["frames"], frames, {}, error))
            return Fail("step: frames must be a whole number of at least 0: " + error);
    } else {
        double seconds = 0;
        std::string error;
        if (!NumberField(cmd, "seconds", seconds, error)) return Fail("step: " + error);
        // Counted in frames so a frozen game clock cannot make it run for ever.
        const double wanted = std::round(seconds / options_.frameTime);
        // Tested as a double, because casting a value too large for uint64_t is undefined.
        if (!(wanted <= static_cast<double>(kMaxFramesPerCommand)))
            return Fail(fmt::format("step: at most {} frames in one command, asked for {} s",
                                    kMaxFramesPerCommand, seconds));
        frames = static_cast<uint64_t>(wanted);
    }
    // Guards the "frames" form; the "seconds" form has already passed the same limit.
    if (frames > kMaxFramesPerCommand)
        return Fail(fmt::format("step: at most {} frames in one command, asked for {}", kMaxFramesPerCommand,
                                frames));
    Frames(frames);
    return Clock(Ok());
}

// Runs frame by frame until a named value meets a condition. The limit is counted in frames like
// that of step, so it ends even if the value never changes.
Json SimDriver::Until(const Json& cmd) {
    std::string name, error;
    if (!TextField(cmd, "name", name, error)) return Fail("until: " + error);
    const char* op = nullptr;
    for (const char* k : {"eq", "gt", "lt"})
        if (cmd.contains(k)) {
            // Two comparisons in one command are refused, so a range such as gt 1 with lt 5 cannot
            // be asked for.
            if (op) return Fail("until: give exactly one of eq, gt, lt");
            op = k;
        }
    if (!op) return Fail("until: give one of eq, gt, lt");
    const Json& target = cmd[op];
    // Only "eq" starts with an e, so this separates it from gt and lt, which need numbers on both
    // sides.
    const bool numeric = op[0] != 'e';
    if (numeric && !target.is_number())
        return Fail(fmt::format("until: {} compares numbers, got {}", op, DescribeJson(target)));
    // 60 s at 1/60 s a frame gives up to 3600 frames.
    double maxSeconds = 60;
    if (cmd.contains("max_seconds") && !NumberField(cmd, "max_seconds", maxSeconds, error))
        return Fail("until: " + error);
    const double wantedFrames = std::round(maxSeconds / options_.frameTime);
    if (!(wantedFrames <= static_cast<double>(kMaxFramesPerCommand)))
        return Fail(fmt::format("until: max_seconds allows at most {} frames", kMaxFramesPerCommand));
    const auto maxFrames = static_cast<uint64_t>(wantedFrames);

    // A name that cannot resolve is an error at once; one whose instance is missing may appear.
    if (std::string bad = registry_.CheckName(name); !bad.empty()) return Fail("until: " + bad);
    Registry::Result value = registry_.Read(engine(), name);

    auto met = [&](const Registry::Result& v, std::string& problem) {
        // An unreadable value counts as not yet met and sets no problem, so the wait goes on until
        // the instance appears.
        if (!v.ok()) return false;
        // JSON equality works on any type: 1 equals 1.0, but the text "1" does not equal the
        // number 1.
        if (!numeric) return v.value == target;
        if (!v.value.is_number()) {
            // A problem ends the wait at once, since a value that is not a number cannot be
            // compared by gt or lt.
            problem = fmt::format("until: {} is {}; {} compares numbers", name, DescribeJson(v.value), op);
            return false;
        }
        const double a = v.value.get<double>(), b = target.get<double>();
        return op[0] == 'g' ? a > b : a < b;
    };
    std::string problem;
    // The value is checked before the first frame and again after each one, so n frames give n + 1
    // looks. With max_seconds 0 there is one look and no frame runs.
    for (uint64_t i = 0;; ++i) {
        if (met(value, problem)) {
            Json ok = Ok();
            ok["value"] = value.value;
            return Clock(std::move(ok));
        }
        if (!problem.empty()) return Clock(Fail(problem));
        if (i >= maxFrames) break;
        Frames(1);
        value = registry_.Read(engine(), name);
    }
    Json reply =
        Fail(fmt::format("until: {} {} {} not reached within {} s; it is {}", name, op, DumpJson(target),
                         maxSeconds, value.ok() ? DumpJson(value.value) : "unreadable: " + value.error));
    // The last value is returned on a timeout as well, so the caller can see how near it came.
    if (value.ok()) reply["value"] = value.value;
    return Clock(std::move(reply));
}

// ---- input --------------------------------------------------------------------------------

Json SimDriver::KeyPress(const Json& cmd) {
    std::string name, error;
    if (!TextField(cmd, "key", name, error)) return Fail("key: " + error);
    const KeyName* found = nullptr;
    for (const KeyName& k : kKeys)
        if (k.name == name) found = &k;
    if (!found)
        return Fail(
            fmt::format("key: unknown key {} (left, right, up, down, space, escape, back)", Quote(name)));
    // With the default of 2 the whole press takes three frames: two with the key down and one
    // after its release is queued.
    uint64_t hold = 2;
    if (cmd.contains("hold_frames") &&
        (!platform::reflect::FromJson(cmd["hold_frames"], hold, {}, error) || hold < 1 || hold > 600))
        return Fail("key: hold_frames must be a whole number from 1 to 600, got " +
                    DumpJson(cmd["hold_frames"]));
    // Down on one frame, held for `hold` frames, released on the next: a player's key press.
    engine().input().QueueKey(found->key, true);
    Frames(hold);
    engine().input().QueueKey(found->key, false);
    Frames(1);
    return Clock(Ok());
}

Json SimDriver::Swipe(const Json& cmd) {
    std::string dir, error;
    if (!TextField(cmd, "dir", dir, error)) return Fail("swipe: " + error);
    platform::Input& in = engine().input();
    const float w = static_cast<float>(in.screenWidth()), h = static_cast<float>(in.screenHeight());
    platform::Vec2 step{0, 0};
    // A quarter of the screen over four moves: well past the swipe threshold (about a tenth of
    // the screen along the swipe), and straight, so the main axis is never in doubt.
    if (dir == "left")
        step = {-w / 16, 0};
    else if (dir == "right")
        step = {w / 16, 0};
    else if (dir == "up")
        step = {0, -h / 16};  // pointer y grows downwards
    else if (dir == "down")
        step = {0, h / 16};
    else
        return Fail(fmt::format("swipe: unknown dir {} (left, right, up, down)", Quote(dir)));
    // Starts in the middle so no direction leaves the screen: 1600 pixels wide, a left swipe goes
    // from 800 to 400 in four steps of 100. With the press and the release it takes six frames.
    platform::Vec2 at{w / 2, h / 2};
    in.QueuePointer(0, at);
    Frames(1);
    for (int i = 0; i < 4; ++i) {
        at += step;
        in.QueuePointer(1, at);
        Frames(1);
    }
    in.QueuePointer(2, at);
    Frames(1);
    return Clock(Ok());
}

Json SimDriver::Pointer(const Json& cmd) {
    std::string phase, error;
    if (!TextField(cmd, "phase", phase, error)) return Fail("pointer: " + error);
    // 0, 1 and 2 are the codes Swipe and Click queue for down, move and up; -1 marks an unknown
    // phase.
    int code = phase == "down" ? 0 : phase == "move" ? 1 : phase == "up" ? 2 : -1;
    if (code < 0) return Fail(fmt::format("pointer: unknown phase {} (down, move, up)", Quote(phase)));
    double x = 0, y = 0;
    if (!cmd.contains("x") || !cmd.contains("y"))
        return Fail("pointer: give x and y in pixels (y down from the top)");
    if (!NumberField(cmd, "x", x, error) || !NumberField(cmd, "y", y, error))
        return Fail("pointer: " + error);
    // With frames 0 the event is only queued, and the first frame of a later command takes it. A
    // drag is built from several commands: a down, some moves, then an up.
    uint64_t frames = 1;
    if (cmd.contains("frames") && !platform::reflect::FromJson(cmd["frames"], frames, {}, error))
        return Fail("pointer: frames must be a whole number: " + error);
    if (frames > kMaxFramesPerCommand) return Fail("pointer: too many frames");
    engine().input().QueuePointer(code, {static_cast<float>(x), static_cast<float>(y)});
    Frames(frames);
    return Clock(Ok());
}

// ---- names --------------------------------------------------------------------------------

Json SimDriver::Get(const Json& cmd) {
    // When "names" is absent the empty Json is null and fails the list check below. The reference
    // is bound to a temporary, which lives as long as the reference does.
    const Json& names = cmd.contains("names") ? cmd["names"] : Json();
    if (!names.is_array() || names.empty())
        return Fail("get: names must be a non-empty list of names such as [\"Modules.speedGame\"]");
    Json values = Json::object();
    for (const Json& n : names) {
        if (!n.is_string()) return Fail("get: each name is text, got " + DescribeJson(n));
        const std::string& name = n.get_ref<const std::string&>();
        Registry::Result r = registry_.Read(engine(), name);
        // One name that cannot be read fails the whole command, so the caller never gets a partial
        // set of values. A name listed twice appears once.
        if (!r.ok()) return Fail("get: " + r.error);
        values[name] = std::move(r.value);
    }
    Json ok = Ok();
    ok["values"] = std::move(values);
    return ok;
}

Json SimDriver::Set(const Json& cmd) {
    std::string name, error;
    if (!TextField(cmd, "name", name, error)) return Fail("set: " + error);
    if (!cmd.contains("value")) return Fail("set: missing \"value\"");
    // No frame runs here, so game code that reacts in its update sees the new value only at the
    // next step.
    error = registry_.Write(engine(), name, cmd["value"]);
    if (!error.empty()) return Fail("set: " + error);
    return Ok();
}

Json SimDriver::Call(const Json& cmd) {
    std::string op, error;
    if (!TextField(cmd, "op", op, error)) return Fail("call: " + error);
    // An operation without arguments may leave "args" out; it is then called with an empty list.
    const Json args = cmd.contains("args") ? cmd["args"] : Json::array();
    Registry::Result r = registry_.Call(engine(), op, args);
    if (!r.ok()) return Fail("call: " + r.error);
    Json ok = Ok();
    ok["result"] = std::move(r.value);
    return ok;
}

Json SimDriver::Describe(const Json& cmd) {
    // Left empty when no class is given, which Registry::Describe takes as every class. It needs
    // no engine, so it works before boot.
    std::string cls;
    if (cmd.contains("class")) {
        std::string error;
        if (!TextField(cmd, "class", cls, error)) return Fail("describe: " + error);
    }
    Registry::Result r = registry_.Describe(cls);
    if (!r.ok()) return Fail("describe: " + r.error);
    Json ok = Ok();
    ok["classes"] = std::move(r.value);
    return ok;
}

Json SimDriver::LogLines(const Json&) {
    Json ok = Ok();
    ok["lines"] = logLines_;
    if (logDropped_) ok["dropped"] = logDropped_;
    // Reading empties the buffer, so each kept line is delivered once and the dropped count starts
    // again from 0.
    logLines_.clear();
    logDropped_ = 0;
    return ok;
}

// ---- the scene ----------------------------------------------------------------------------

namespace {

Json Position(const platform::GameObject& o) {
    const platform::Vec3 p = o.position();
    return Json::array({platform::reflect::FloatToJson(p.x), platform::reflect::FloatToJson(p.y),
                        platform::reflect::FloatToJson(p.z)});
}

// Gives the number of children but not the children, so a reply stays small; the caller goes
// deeper by sending a path back as "under".
Json DescribeObject(const platform::GameObject& o) {
    return Json{{"name", o.name()},
                {"path", o.Path()},
                {"active", o.activeInHierarchy()},
                {"activeSelf", o.activeSelf()},
                {"position", Position(o)},
                {"children", o.childCount()}};
}

// A path "a/b/c" from a root, else the first object of that name (active ones first).
platform::GameObject* FindObject(platform::Scene& scene, const std::string& name) {
    if (auto* o = scene.FindPath(name)) return o;
    // Text with a slash is taken as a path only, so a wrong path finds nothing rather than some
    // other object.
    if (name.find('/') != std::string::npos) return nullptr;
    if (auto* o = scene.FindActive(name)) return o;
    return scene.FindAny(name);
}

}  // namespace

Json SimDriver::Objects(const Json& cmd) {
    platform::Scene& scene = engine().scene();
    Json list = Json::array();
    Json ok = Ok();
    if (cmd.contains("under")) {
        std::string under, error;
        if (!TextField(cmd, "under", under, error)) return Fail("objects: " + error);
        platform::GameObject* parent = FindObject(scene, under);
        if (!parent) return Fail(fmt::format("objects: no object named {}", Quote(under)));
        // Direct children only, inactive ones included; the "active" field tells them apart.
        for (platform::GameObject* child : parent->children()) list.push_back(DescribeObject(*child));
        ok["under"] = DescribeObject(*parent);
    } else {
        for (platform::GameObject* root : scene.roots()) list.push_back(DescribeObject(*root));
    }
    ok["objects"] = std::move(list);
    return ok;
}

namespace {

// Every label with its font; a visible one also with the audit's findings (LabelAudit.h).
void CollectLabels(const platform::GameObject& o, Json& out, Json& findings) {
    // A destroyed object is passed over together with everything below it.
    if (o.destroyed()) return;
    if (const auto* label = o.GetComponent<platform::Label>()) {
        // A label switched off itself is as hidden as one on an inactive object. Hidden labels are
        // listed but not audited, so they have no "font" or "findings".
        const bool visible = o.activeInHierarchy() && label->enabled();
        Json entry{{"path", o.Path()},
                   {"text", label->text},
                   {"textKey", label->textKey},
                   {"role", label->fontRole == platform::FontRole::B ? "B" : "A"},
                   {"visible", visible}};
        if (visible) {
            const LabelAudit audit = AuditLabel(*label);
            entry["font"] = audit.font;
            entry["findings"] = audit.findings;
            // Each finding also goes into one flat list with its path, so a caller can check that
            // list alone instead of searching every label.
            for (const std::string& f : audit.findings)
                findings.push_back(Json{{"path", o.Path()}, {"finding", f}});
        }
        out.push_back(std::move(entry));
    }
    // Reached whether or not this object has a label or is visible, which is how hidden and deeply
    // nested labels get listed.
    for (const platform::GameObject* child : o.children()) CollectLabels(*child, out, findings);
}

}  // namespace

// Every label under an object (itself included), hidden ones too, in tree order.
Json SimDriver::Labels(const Json& cmd) {
    platform::Scene& scene = engine().scene();
    Json list = Json::array();
    Json findings = Json::array();
    if (cmd.contains("under")) {
        std::string under, error;
        if (!TextField(cmd, "under", under, error)) return Fail("labels: " + error);
        platform::GameObject* parent = FindObject(scene, under);
        if (!parent) return Fail(fmt::format("labels: no object named {}", Quote(under)));
        CollectLabels(*parent, list, findings);
    } else {
        for (platform::GameObject* root : scene.roots()) CollectLabels(*root, list, findings);
    }
    Json ok = Ok();
    ok["labels"] = std::move(list);
    ok["findings"] = std::move(findings);
    return ok;
}

// A click is a player's tap at the button's centre: pressed on one frame, released on the next,
// through the interface's own pointer handling. A button covered there by something else is not
// clicked; one outside any laid-out interface is clicked directly.
Json SimDriver::Click(const Json& cmd) {
    std::string name, error;
    if (!TextField(cmd, "name", name, error)) return Fail("click: " + error);
    const std::vector<platform::Button*> found = platform::FindClickableButtons(engine().scene(), name);
    if (found.empty()) return Fail(fmt::format("click: no active button {}", Quote(name)));
    // An ambiguous name is refused rather than guessed at. At most four paths are listed: with six
    // matches the message says 6 and shows the first four.
    if (found.size() > 1) {
        std::string paths;
        for (size_t i = 0; i < found.size() && i < 4; ++i)
            paths += (i ? ", " : "") + found[i]->gameObject().Path();
        return Fail(fmt::format("click: {} active buttons named {} ({}); give a path", found.size(),
                                Quote(name), paths));
    }
    platform::Button* button = found.front();
    // Copied before the click, because the click may close the page and destroy the button; the
    // reply uses this text and not the pointer.
    const std::string path = button->gameObject().Path();
    // Boxes are brought up to date first, since no frame may have run since something moved and
    // the tap is aimed at the box's centre.
    engine().ui().Layout();
    auto* rect = button->gameObject().GetComponent<platform::UiRect>();
    if (!rect || !rect->laidOut()) {
        // A direct click does not pass through the input service, so the recorder has to be told
        // of it by path.
        if (recorder_) recorder_->NoteClick(path);
        button->Click();
        Frames(1);
    } else {
        const platform::Vec2 at = rect->screenBox().centre();
        // Asks the interface which button a tap there would reach; anything but this one means the
        // tap would go elsewhere, so nothing is pressed.
        if (engine().ui().ButtonAt(at) != button) {
            platform::GameObject* over = engine().ui().TargetAt(at);
            return Fail(fmt::format("click: button {} is covered at its centre ({}, {}) by {}", Quote(path),
                                    at.x, at.y,
                                    over ? Quote(over->Path()) : std::string("nothing that reaches it")));
        }
        platform::Input& in = engine().input();
        in.QueuePointer(0, at);
        Frames(1);
        in.QueuePointer(2, at);
        Frames(1);
    }
    Json ok = Ok();
    ok["path"] = path;
    return Clock(std::move(ok));
}

// Counts the entries of after that are new since before, given a list that loses entries at the
// front and gains them at the back. It looks for the longest end of before that is also the start
// of after: A B C followed by B C D overlaps by two, so one is new.
size_t ChunksLaidBetween(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // Starts from the longest possible overlap so that repeated entries are not counted as new: A
    // A followed by A A gives 0, where starting from the shortest would give more. With nothing in
    // common the empty overlap matches and all of after counts.
    for (size_t overlap = std::min(before.size(), after.size());; --overlap) {
        if (std::equal(before.end() - static_cast<std::ptrdiff_t>(overlap), before.end(), after.begin()))
            return after.size() - overlap;
        if (overlap == 0) return after.size();
    }
}

}  // namespace zentharo
