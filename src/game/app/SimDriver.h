#pragma once
// The headless driver's protocol engine: one JSON command in, one JSON reply out. zentharo-sim
// feeds it lines from stdin or a script; tests call it in process through the same HandleLine,
// so both go down one code path. It owns the running Game (made by `boot`, ended and made again
// over the same settings store by `relaunch`), a fixed frame time, and the profile file (a fresh
// temporary one, removed with the driver, unless a path is given). The protocol is in docs/sim.md.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/Game.h"
#include "game/app/Registry.h"
#include "game/replay/ReplayRecorder.h"

namespace zentharo {

namespace platform {
class CurlHttp;
}

struct SimOptions {
    static constexpr double kMinFrameTime = 1e-4;
    std::string profilePath;  // the settings store file; empty: a fresh temporary one
    uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;  // seconds per frame, as fed to Game::Frame
    std::string contentDir = ZENTHARO_CONTENT_DIR;
    double bootSeconds = 60;             // how long boot and relaunch wait for the menu
    bool logToStderr = false;            // also print the game's log lines on stderr
    bool autopilot = false;              // the autopilot plays from the first boot on
    platform::SqliteStoreOptions store;  // how long a save waits for another process's lock
    // The game server's base address ("http://127.0.0.1:PORT"); empty: no network, every request
    // fails as when it is down.
    std::string server;
    // The boot and loading scenes before the main one, as on the desktop (GameOptions::bootScenes).
    bool bootScenes = false;
    // The chunks from the server's bundle (implies bootScenes); cached beside the profile.
    bool bundle = false;
    // Records the session from the first boot into this replay file (docs/replays.md).
    std::string recordFile;
    std::string language;  // --lang: a short code for every launch; empty: the profile's choice
};

class SimDriver {
  public:
    using Json = nlohmann::json;

    explicit SimDriver(SimOptions options, Registry registry = GameRegistry());
    ~SimDriver();
    SimDriver(const SimDriver&) = delete;
    SimDriver& operator=(const SimDriver&) = delete;

    // One line in, one reply line out (no newline). Blank lines and lines starting with '#' are
    // skipped and give "". Never throws; a bad line gets {"ok":false,"error":...}.
    std::string HandleLine(std::string_view line);
    // The same for a parsed command.
    Json Execute(const Json& command);

    bool quitRequested() const { return quit_; }
    bool hadError() const { return hadError_; }
    bool autopilotOn() const { return autopilot_; }
    // The running game; null before boot.
    Game* game() { return game_.get(); }
    Registry& registry() { return registry_; }
    const SimOptions& options() const { return options_; }
    const std::string& profilePath() const { return profilePath_; }

    // The one check that the main screen shows the menu: the main-screen page is live and the
    // shared state says menu. "" when it does, else why not. `worthWaiting` is false when
    // stepping cannot change the answer (the page's class does not exist in this build).
    std::string MenuCheck(bool* worthWaiting = nullptr);

  private:
    using Handler = Json (SimDriver::*)(const Json&);
    struct Command {
        std::string_view name;
        Handler run;
        std::vector<std::string_view> fields;  // accepted besides "cmd" and "id"
        bool needsGame;
    };
    static const std::vector<Command>& Commands();

    Json Boot(const Json&);
    Json Step(const Json&);
    Json Until(const Json&);
    Json KeyPress(const Json&);
    Json Swipe(const Json&);
    Json Pointer(const Json&);
    Json Click(const Json&);
    Json Get(const Json&);
    Json Set(const Json&);
    Json Call(const Json&);
    Json Objects(const Json&);
    Json Labels(const Json&);
    Json Describe(const Json&);
    Json LogLines(const Json&);
    Json Relaunch(const Json&);
    Json Quit(const Json&);
    Json ClockCommand(const Json&);
    Json Autopilot(const Json&);
    Json Fake(const Json&);
    Json Hash(const Json&);
    Json Record(const Json&);
    Json FakeAds(const Json& cmd, const std::string& answer);

    // Makes and launches a game over the profile, then waits for the menu (unless told not to).
    Json StartGame(bool waitForMenu = true);
    void EndGame();
    // Writes the recording under way to its file and ends it; the reply says what was written.
    Json StopRecording();
    void SetClockSeconds(double seconds);
    void Frames(uint64_t n);
    Json Clock(Json reply) const;  // adds frame and time
    platform::Engine& engine() { return game_->engine(); }

    SimOptions options_;
    Registry registry_;
    std::string profilePath_;
    std::string tempFolder_;  // made for a temporary profile; removed at the end
    std::unique_ptr<Game> game_;
    platform::CurlHttp* curl_ = nullptr;  // the game's HTTP client when it talks to a real server
    std::vector<std::string> logLines_;
    uint64_t logDropped_ = 0;
    bool quit_ = false;
    bool hadError_ = false;
    bool autopilot_ = false;              // kept across relaunches
    std::optional<double> clockSeconds_;  // the local time the session set, kept across relaunches
    std::string recordFile_;              // the next launch is recorded into it
    std::unique_ptr<ReplayRecorder> recorder_;
    std::string contentHash_;
};

// Chunks laid between two looks at the track's visible codes (TerrainController.visibleCodes): the
// list is a window sliding forward, chunks leaving at the back and laid at the front, so the new
// list adds what follows the longest end of the old one that it starts with. An unchanged list
// adds nothing; when two overlaps fit the longer one is taken, so the count never runs ahead.
// Exact when the looks come at most one frame apart (one chunk is laid per frame at most).
size_t ChunksLaidBetween(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace zentharo
