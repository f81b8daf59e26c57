#pragma once
// A replay played headless: a Game made for it, launched over the recorded profile and services,
// and its frames played as recorded, checking the state hashes on the way.
#include <cstdint>
#include <functional>
#include <string>

#include "game/replay/ReplayPlayer.h"

namespace zentharo {

struct PlaybackOptions {
    std::string contentDir = ZENTHARO_CONTENT_DIR;
    uint64_t untilFrame = 0;          // stop after this many frames (0: all of them)
    bool acceptOtherContent = false;  // play a replay of other content anyway, to see where it departs
    std::function<void(const ReplayPlayer::Check&)> onCheck;
};

struct PlaybackResult {
    std::string error;  // one line: the replay was refused or the game could not start
    uint64_t frames = 0;
    double gameSeconds = 0, wallSeconds = 0;
    double score = 0;             // the best run's score in the playback
    uint64_t finalHash = 0;       // the state hash after the last frame played
    uint64_t checks = 0;          // recorded hashes compared
    std::string departure;        // where it departed ("" when every check agreed)
    uint64_t departureFrame = 0;  // the first check that differed (0: none)
};

// "" when the replay was made with this content folder, else the one line that refuses it.
std::string CheckReplayContent(const Replay& replay, const std::string& contentDir);

PlaybackResult PlayReplayHeadless(const Replay& replay, const PlaybackOptions& options = {});

}  // namespace zentharo
