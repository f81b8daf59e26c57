#pragma once

#include <SDL.h>

namespace zentharo::desktop {

// F11: the window between full screen and its windowed place. SDL asks the window manager for
// full screen; on an X server without one (a bare Xvfb, a kiosk) nobody answers that request, so
// the window is moved and sized over the display here, and put back on the way out.
class FullscreenSwitch {
  public:
    // A window made in full screen is laid over the display at once; out of it, it takes
    // windowedW x windowedH, centred.
    FullscreenSwitch(SDL_Window* window, int windowedW, int windowedH);

    void Toggle();

  private:
    // Without a window manager: over the display, or back to windowed_.
    void PlaceUnmanaged(bool full);

    SDL_Window* window_;
    SDL_Rect windowed_{0, 0, 0, 0};  // where the window stood before full screen
    bool windowedPlaced_ = false;    // windowed_ has a position (not when made in full screen)
};

}  // namespace zentharo::desktop
