#pragma once
// Turns SDL's events into the engine's input queue. The mouse and touch become the pointer
// (press, move, release; y down from the top, in drawable pixels, the space the interface lays
// out in), so a drag is the swipe the rules read; the keys of the game (arrows, WASD, space,
// Escape as back, Enter) are queued as keys. A gamepad plays through SDL's game-controller API:
// the D-pad and the left stick make swipes, A is space and Enter (jump, confirm), B is Escape.
//
// A swipe needs the pointer to be seen down, moved and released on separate frames, so gamepad
// swipes are queued as steps and released one per frame (Pump).
#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/input/Input.h"

namespace zentharo::desktop {

class InputBridge {
  public:
    explicit InputBridge(platform::Input& input) : input_(input) {}
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // Window pixels to drawable pixels (they differ on high-density screens).
    void SetScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void SetScreenSize(int width, int height);

    // Handles one event; true when it was input.
    bool Handle(const SDL_Event& event);
    // Once a frame, before the game's frame: releases the next step of a queued gamepad swipe.
    void Pump();

    enum class Direction { Left, Right, Up, Down };
    void QueueSwipe(Direction direction);

  private:
    void OnKey(SDL_Keycode key, bool pressed, bool repeat);
    void Controller(const SDL_ControllerButtonEvent& e, bool pressed);
    void Stick(const SDL_ControllerAxisEvent& e);
    platform::Vec2 Pixels(float x, float y) const { return {x * scaleX_, y * scaleY_}; }

    platform::Input& input_;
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
    int stickX_ = 0, stickY_ = 0;  // -1, 0, 1: the stick's current direction, for edges
};

}  // namespace zentharo::desktop
