#pragma once
// Records a launched game into a Replay: the frame times, the input queued for each frame, the
// buttons clicked directly, the replies of the network, the clock's readings, the profile values
// the game read before writing them, and a state hash every 60 frames. The services the game takes
// from outside are wrapped (WrapStore, WrapHttp, WrapClock) before the game launches; the game
// behaves exactly as without the recorder, except that the clock reads in whole seconds.
#include <functional>
#include <memory>
#include <string>

#include "game/replay/FrameHook.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/RunWatch.h"
#include "platform/http/Http.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

class ReplayRecorder final : public FrameHook {
  public:
    // `contentHash` from ContentHash of the content folder the game reads.
    ReplayRecorder(platform::Engine& engine, std::string contentHash, uint64_t seed);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    std::unique_ptr<platform::SettingsStore> WrapStore(std::unique_ptr<platform::SettingsStore> store);
    std::unique_ptr<platform::HttpClient> WrapHttp(std::unique_ptr<platform::HttpClient> http);
    std::unique_ptr<platform::Clock> WrapClock(std::unique_ptr<platform::Clock> clock);
    void AddOption(std::string key, std::string value);
    // Reads the device and the screen; call once the services are set, before Game::Launch.
    void Begin();

    // Done between frames by the app, outside the input queue.
    void NoteClick(const std::string& buttonPath);
    void NotePause();

    double BeforeFrame(double dt) override;
    void AfterFrame() override;

    uint64_t frames() const;
    // The replay so far: a run under way is closed at this frame, and the state hash of this frame
    // is added when the last one is older.
    Replay Snapshot() const;
    // Called when a run ends (the menu is back after play), with the replay's runs so far.
    std::function<void(const ReplayRun&)> onRunEnded;

    struct State;

  private:
    platform::Engine& engine_;
    std::shared_ptr<State> state_;
    RunWatch runs_;
};

}  // namespace zentharo
