#pragma once
// A replay played in the window: `zentharo --replay FILE`, and the attract mode's showing of the
// player's best run. The part before the run is played at once without drawing; then the run
// plays at its recorded pace. Space pauses, the left and right arrows (or - and +) choose the
// speed from 0.25x to 8x, Escape or closing the window ends it; the window's title shows the frame.
#include <SDL.h>

#include <string>

#include "game/replay/ReplayFile.h"

namespace zentharo::desktop {

struct ReplayWindowOptions {
    std::string contentDir;
    float bend = 0.0008f;
    bool attract = false;  // the first key, click, touch or button ends it for the player; it loops
};

enum class ReplayWindowEnd { Closed, Finished, HandedOver, Refused };

// Plays until the replay ends (it stays on its last frame until Escape), the window closes, or in
// attract mode until the player's first input. Prints the final frame, score and checks.
ReplayWindowEnd PlayReplayInWindow(SDL_Window* window, const Replay& replay,
                                   const ReplayWindowOptions& options);

}  // namespace zentharo::desktop
