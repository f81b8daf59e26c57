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

void FullscreenSwitch::Toggle() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    if (HasWindowManager(display)) return;
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) return;
    if (!full) {
        XMoveResizeWindow(display, xwindow, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                          static_cast<unsigned>(bounds.h));
        XRaiseWindow(display, xwindow);
    } else {
        // Started in full screen: back to SDL's windowed size, centred.
        SDL_Rect back = windowed_;
        if (back.w <= 0 || back.h <= 0) {
            SDL_GetWindowSize(window_, &back.w, &back.h);
            back.x = bounds.x + (bounds.w - back.w) / 2;
            back.y = bounds.y + (bounds.h - back.h) / 2;
        }
        XMoveResizeWindow(display, xwindow, back.x, back.y, static_cast<unsigned>(back.w),
                          static_cast<unsigned>(back.h));
    }
    XFlush(display);
}

}  // namespace zentharo::desktop
