#include "Fullscreen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zentharo::desktop {

namespace {

// A window manager that follows the desktop conventions names its check window on the root
// window; without one, a full-screen request is a message nobody reads.
bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return named;
}

}  // namespace

FullscreenSwitch::FullscreenSwitch(SDL_Window* window, int windowedW, int windowedH)
    : window_(window), windowed_{0, 0, windowedW, windowedH} {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) PlaceUnmanaged(true);
}

void FullscreenSwitch::Toggle() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        windowedPlaced_ = true;
    }
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    PlaceUnmanaged(!full);
}

void FullscreenSwitch::PlaceUnmanaged(bool full) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    if (HasWindowManager(display)) return;
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) return;
    SDL_Rect to = bounds;
    if (!full) {
        to = windowed_;
        if (!windowedPlaced_) {
            // Made in full screen: the windowed size, centred.
            to.x = bounds.x + (bounds.w - to.w) / 2;
            to.y = bounds.y + (bounds.h - to.h) / 2;
        }
        // SDL's own size follows the window back (its windowed size may be the display's).
        SDL_SetWindowSize(window_, to.w, to.h);
    }
    XMoveResizeWindow(display, xwindow, to.x, to.y, static_cast<unsigned>(to.w), static_cast<unsigned>(to.h));
    if (full) XRaiseWindow(display, xwindow);
    XFlush(display);
}

}  // namespace zentharo::desktop
