#pragma once
// Input for one frame: the pointer (press, hold, release, position in pixels, y down from the top),
// keys pressed, held and released, and the screen size. Backends (desktop, headless driver) queue
// events between frames; BeginFrame turns them into this frame's state.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace zentharo::platform {

enum class Key : uint8_t { Left, Right, Up, Down, W, A, S, D, Space, Escape, Enter, F11, F12, Count };

class Input {
  public:
    // This frame's state.
    bool PointerDown() const { return pointerDown_; }  // pressed this frame
    bool PointerHeld() const { return pointerHeld_; }  // held (including the frame it was pressed)
    bool PointerUp() const { return pointerUp_; }      // released this frame
    Vec2 PointerPosition() const { return pointerPos_; }
    bool KeyDown(Key k) const { return keys_[Index(k)].down; }
    bool KeyHeld(Key k) const { return keys_[Index(k)].held; }
    bool KeyUp(Key k) const { return keys_[Index(k)].up; }
    bool AnyKeyDown() const;
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // Backend side: queue events; they apply at the next BeginFrame, in order. A press and a
    // release queued for the same frame count as one tap (down and up in that frame).
    void QueuePointer(int phase, Vec2 position);  // 0 down, 1 move, 2 up
    void QueueKey(Key k, bool pressed);
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void BeginFrame();
    void Reset();

    // The events queued for the next frame by the backend (not the tap releases BeginFrame carries
    // over itself), in order: what a replay records.
    struct Queued {
        bool pointer;   // else a key
        uint8_t code;   // pointer phase or key
        bool pressed;   // keys
        Vec2 position;  // pointer
    };
    std::vector<Queued> QueuedEvents() const;

  private:
    struct KeyState {
        bool down = false, held = false, up = false;
    };
    struct Event {
        uint8_t kind;
        uint8_t phaseOrKey;
        bool pressed;
        Vec2 pos;
    };
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
    std::vector<Event> queue_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPos_{0, 0};
    int width_ = 540, height_ = 960;
};

}  // namespace zentharo::platform
