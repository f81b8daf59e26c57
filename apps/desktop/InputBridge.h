#pragma once
// Turns SDL's events into the engine's input queue. The mouse and touch become the pointer
// (press, move, release; y down from the top, in drawable pixels, the space the interface lays
// out in), so a drag is the swipe the rules read. Keys and gamepads work in two modes:
//
// - In a run (SetRunMode(true)): the game's keys are queued as they are (arrows and W A S D
//   move, space uses a board, Escape pauses). A gamepad's D-pad and left stick make swipes,
//   A jumps (the up key), X and Y use a board (space), B, Back and Start are Escape.
// - Elsewhere (menus, dialogs, results): arrows, W A S D, the D-pad and the stick move the
//   interface's focus (UiFocus), Tab and Shift+Tab walk it, Enter, space and A press the focused
//   button; Escape, B, Back and Start stay the game's back key.
//
// A page that reads keys of its own says so (SetPageKeys): on the prize wheel space and Enter
// are the game's (held to spin harder) and the gamepad's A, X and Y hold space; on the scratch
// card the arrows and the D-pad are the game's, held to rub. Tab still walks the focus there.
//
// Key and gamepad use shows the focus; the mouse or a finger hides it. A swipe needs the pointer
// to be seen down, moved and released on separate frames, so gamepad swipes are queued as steps
// and released one per frame (Pump).
#include <SDL.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/UiFocus.h"

namespace zentharo::desktop {

// The keys the page on top reads itself (see above).
struct PageKeys {
    bool hold = false;    // space and Enter, and the gamepad's A, X and Y as space
    bool arrows = false;  // the arrow keys and the D-pad
};

class InputBridge {
  public:
    InputBridge(platform::Input& input, platform::UiFocus& focus) : input_(input), focus_(focus) {}
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // Window pixels to drawable pixels (they differ on high-density screens).
    void SetScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void SetScreenSize(int width, int height);
    // Whether the run takes the player's moves (see above); set before each frame's events.
    void SetRunMode(bool run) { runMode_ = run; }
    bool runMode() const { return runMode_; }
    // Outside a run: the keys the page on top reads itself; set before each frame's events.
    void SetPageKeys(PageKeys keys) { pageKeys_ = keys; }

    // Handles one event; true when it was input.
    bool Handle(const SDL_Event& event);
    // Once a frame, before the game's frame: releases the next step of a queued gamepad swipe.
    void Pump();

    enum class Direction { Left, Right, Up, Down };
    void QueueSwipe(Direction direction);

    // Told of each button about to be pressed through the focus (a click outside the input
    // queue, which a replay records).
    std::function<void(const platform::Button&)> onFocusPress;

  private:
    void PressFocus();
    void OnKey(SDL_Keycode key, Uint16 modifiers, bool pressed, bool repeat);
    bool FocusKey(SDL_Keycode key, Uint16 modifiers);  // true when the key worked the focus
    void Direct(Direction direction, bool pressed);    // a swipe in a run, a focus move elsewhere
    void PadKey(platform::Key key, bool pressed);
    void Controller(const SDL_ControllerButtonEvent& e, bool pressed);
    void Stick(const SDL_ControllerAxisEvent& e);
    platform::Vec2 Pixels(float x, float y) const { return {x * scaleX_, y * scaleY_}; }

    platform::Input& input_;
    platform::UiFocus& focus_;
    bool runMode_ = false;
    PageKeys pageKeys_;
    float scaleX_ = 1, scaleY_ = 1;
    int width_ = 540, height_ = 960;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    struct Step {
        int phase;
        platform::Vec2 position;
    };
    std::deque<Step> swipeSteps_;
    std::vector<SDL_GameController*> controllers_;
    bool aHoldsSpace_ = false;     // A went down as the wheel's hold
    unsigned padArrows_ = 0;       // the arrows the D-pad or stick holds down, by Direction bit
    int stickX_ = 0, stickY_ = 0;  // -1, 0, 1: the stick's current direction, for edges
};

}  // namespace zentharo::desktop
