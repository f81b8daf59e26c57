/*
 * Turns queued pointer and key events into per-frame state: down and up last one frame, held runs
 * from press to release. Events collect in queue_ until BeginFrame replays them in order, so it
 * must run before the frame's state is read. Kinds 0 and 1 are pointer and key input; kinds 2 and
 * 3 are releases postponed to the next frame.
 */
#include "platform/input/Input.h"

namespace zentharo::platform {

bool Input::AnyKeyDown() const {
    for (auto& k : keys_)
        if (k.down) return true;
    return pointerDown_;
}

void Input::QueuePointer(int phase, Vec2 position) {
    queue_.push_back({0, static_cast<uint8_t>(phase), phase != 2, position});
}

// The key becomes an unchecked array index in BeginFrame, so it must be below Key::Count.
void Input::QueueKey(Key k, bool pressed) {
    queue_.push_back({1, static_cast<uint8_t>(k), pressed, {}});
}

void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    for (auto& k : keys_) {
        k.down = false;
        k.up = false;
    }
    // A release queued after a press in the same frame still shows the press this frame; the
    // held flag clears from the next frame on.
    bool releaseHeld = false;
    std::array<bool, static_cast<size_t>(Key::Count)> keyRelease{};
    for (const Event& e : queue_) {
        if (e.kind == 0) {
            pointerPos_ = e.pos;
            if (e.phaseOrKey == 0) {
                pointerDown_ = true;
                pointerHeld_ = true;
                releaseHeld = false;
            } else if (e.phaseOrKey == 2) {
                pointerUp_ = true;
                if (pointerDown_)
                    releaseHeld = true;
                else
                    pointerHeld_ = false;
            }
        } else if (e.kind == 2) {
            if (!pointerDown_) pointerHeld_ = false;
        } else if (e.kind == 3) {
            if (!keys_[e.phaseOrKey].down) keys_[e.phaseOrKey].held = false;
        } else {
            auto& k = keys_[e.phaseOrKey];
            if (e.pressed) {
                // A repeated press of a key already held does not raise down again.
                if (!k.held) k.down = true;
                k.held = true;
                keyRelease[e.phaseOrKey] = false;
            } else {
                k.up = true;
                if (k.down)
                    keyRelease[e.phaseOrKey] = true;
                else
                    k.held = false;
            }
        }
    }
    // Cleared before postponed releases are added, so these lead the next queue: a new press of
    // that key then finds held false and counts as down.
    queue_.clear();
    // Taps that began and ended inside this frame: keep held for this frame, drop it next frame.
    if (releaseHeld) queue_.push_back({2, 0, false, pointerPos_});
    for (size_t i = 0; i < keyRelease.size(); ++i)
        if (keyRelease[i]) queue_.push_back({3, static_cast<uint8_t>(i), false, {}});
}

// Leaves the queue untouched and skips postponed releases, which are not real input.
std::vector<Input::Queued> Input::QueuedEvents() const {
    std::vector<Queued> out;
    for (const Event& e : queue_)
        if (e.kind <= 1) out.push_back({e.kind == 0, e.phaseOrKey, e.pressed, e.pos});
    return out;
}

// The last pointer position is kept.
void Input::Reset() {
    keys_ = {};
    queue_.clear();
    pointerDown_ = pointerHeld_ = pointerUp_ = false;
}

}  // namespace zentharo::platform
