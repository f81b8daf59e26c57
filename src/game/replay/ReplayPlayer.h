#pragma once
// Plays a Replay into a game: before the launch it gives the engine the recorded profile, device,
// screen, clock and network (Prepare); before each frame it queues the recorded input, clicks the
// recorded buttons and hands back the recorded frame time; after each frame it checks the state
// hash where one was recorded and keeps the first that disagrees.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/replay/FrameHook.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/RunWatch.h"

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

class ReplayPlayer final : public FrameHook {
  public:
    explicit ReplayPlayer(Replay replay);
    ~ReplayPlayer() override;
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Sets the engine's store, network, clock, device and screen size; before Game::Launch.
    void Prepare(platform::Engine& engine);

    double BeforeFrame(double dt) override;
    void AfterFrame() override;

    const Replay& replay() const { return replay_; }
    uint64_t frame() const { return frame_; }  // frames played
    bool finished() const { return frame_ >= replay_.frames(); }
    // The recorded time of the frames played so far.
    double seconds() const { return seconds_; }

    struct Check {
        uint64_t frame = 0;
        uint64_t recorded = 0, played = 0;
        bool agrees() const { return recorded == played; }
    };
    // Every check made, as it is made.
    std::function<void(const Check&)> onCheck;
    std::optional<Check> departure() const { return departure_; }
    // The one line that says where the playback departed ("" when it has not).
    std::string DepartureLine() const;
    const Check* lastCheck() const { return checks_ ? &last_ : nullptr; }
    uint64_t checks() const { return checks_; }
    // The best run's score seen in the playback.
    double score() const { return runs_.best(); }

    struct Services;

  private:
    Replay replay_;
    platform::Engine* engine_ = nullptr;
    std::shared_ptr<Services> services_;
    uint64_t frame_ = 0;
    size_t nextEvent_ = 0, nextHash_ = 0;
    double seconds_ = 0;
    std::optional<Check> departure_;
    uint64_t lastAgreed_ = 0;
    Check last_;
    uint64_t checks_ = 0;
    std::string missing_;  // a recorded click whose button was not there
    RunWatch runs_;
};

}  // namespace zentharo
