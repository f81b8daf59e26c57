#pragma once
// Follows the runs of a session from the shared state after each frame: a run starts when the
// game is in play, ends when the menu is back, and scores its highest score.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/replay/ReplayFile.h"

namespace zentharo {

class RunWatch {
  public:
    // After frame `frames` (frames played so far); the run that ended then, if one did.
    std::optional<ReplayRun> Step(uint64_t frames);
    const std::vector<ReplayRun>& ended() const { return ended_; }
    // The ended runs and the one under way, closed at `frames`.
    std::vector<ReplayRun> RunsAt(uint64_t frames) const;
    double best() const;

  private:
    bool inRun_ = false;
    ReplayRun current_;
    std::vector<ReplayRun> ended_;
};

}  // namespace zentharo
