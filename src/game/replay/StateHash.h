#pragma once
// A hash of the game's state, cheap enough to take every 60 frames: the shared record's run
// values, the hero's transform and clip, the chunks laid, the chaser, the random generator's
// state and the clock. Two plays that agree on it have, as far as anyone can tell, not departed.
#include <cstdint>

namespace zentharo::platform {
class Engine;
}

namespace zentharo {

uint64_t StateHash(platform::Engine& engine);

}  // namespace zentharo
