/*
 * Cuts the game's shared status into runs: Step, called after each frame, opens a run on play and
 * closes it on menu, and RunsAt and best add the open run to the finished ones.
 */
#include "game/replay/RunWatch.h"

#include <algorithm>

#include "game/state/Modules.h"

namespace zentharo {

std::optional<ReplayRun> RunWatch::Step(uint64_t frames) {
    const StatusGame s = Modules::statusGame;
    if (!inRun_) {
        if (s != StatusGame::play) return std::nullopt;
        inRun_ = true;
        current_ = {frames, frames, 0};
    }
    current_.endFrame = frames;
    current_.score = std::max(current_.score, static_cast<double>(Modules::scorePlayer));
    // Any status but menu keeps the run open, so leaving play for another screen doesn't split it.
    if (s != StatusGame::menu) return std::nullopt;
    inRun_ = false;
    ended_.push_back(current_);
    return current_;
}

std::vector<ReplayRun> RunWatch::RunsAt(uint64_t frames) const {
    std::vector<ReplayRun> out = ended_;
    if (inRun_) {
        ReplayRun open = current_;
        open.endFrame = frames;
        out.push_back(open);
    }
    return out;
}

double RunWatch::best() const {
    double b = inRun_ ? current_.score : 0;
    for (const ReplayRun& r : ended_) b = std::max(b, r.score);
    return b;
}

}  // namespace zentharo
