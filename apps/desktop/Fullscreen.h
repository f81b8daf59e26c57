#pragma once

#include <SDL.h>

namespace zentharo::desktop {

// F11: the window between full screen and its windowed place. SDL asks the window manager for
// full screen; on an X server without one (a bare Xvfb, a kiosk) nobody answers that request, so
// the window is moved and sized over the display here, and put back on the way out.
class FullscreenSwitch {
  public:
    explicit FullscreenSwitch(SDL_Window* window) : window_(window) {}

    void Toggle();

  private:
    SDL_Window* window_;
    SDL_Rect windowed_{0, 0, 0, 0};  // where the window stood before full screen; w 0 when unknown
};

}  // namespace zentharo::desktop
