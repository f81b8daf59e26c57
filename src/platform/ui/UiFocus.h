#pragma once
// Keyboard and gamepad focus over the interface: which button Enter (or a gamepad's A) presses.
//
// The buttons focus can reach are the ones a tap at their centre would click now
// (UiSystem::ReachableButtons): so only the top-most open page or dialog takes part, since its
// backdrop covers what lies behind it. Arrows move to the nearest button in that direction
// (nearer the line of the move is better), Next and Previous walk them in reading order and
// wrap. With nothing focused, any move focuses the page's main button: the largest one, the
// first in reading order among equals. Press clicks the focused button as a tap would.
//
// The app owns one and drives it from its key and gamepad events; the focus is kept only while
// the player uses keys (SetShown), so pointer play shows no ring. Refresh, once a frame, moves
// a focus whose button went out of reach (its dialog closed, a new page opened) to the main
// button of what is on top now.
#include <vector>

#include "platform/Math.h"
#include "platform/scene/ObjectRef.h"

namespace zentharo::platform {

class Button;
class UiSystem;

enum class FocusMove : uint8_t { Up, Down, Left, Right, Next, Previous };

class UiFocus {
  public:
    explicit UiFocus(UiSystem& ui) : ui_(ui) {}
    UiFocus(const UiFocus&) = delete;
    UiFocus& operator=(const UiFocus&) = delete;

    // The reachable buttons in reading order (rows from the top, left to right in a row).
    std::vector<Button*> Candidates();
    // The button focus goes to first: the largest reachable one; null when none.
    Button* MainButton();

    // Moves the focus (or places it on the main button when none is focused); the focused
    // button after the move, null when nothing can be focused.
    Button* Move(FocusMove move);
    // Clicks the focused button. With nothing focused the main button is focused instead and
    // nothing is clicked, so a key never presses a button the player has not seen marked.
    bool Press();
    // The focused button while it is reachable, else null.
    Button* Focused();
    void Clear();

    // Keys in use: the focus is kept and follows the pages. Off (the pointer moved): cleared.
    void SetShown(bool shown);
    bool shown() const { return shown_; }
    // Once a frame: drops a focus that went out of reach and, while shown, focuses the main
    // button of what is on top now.
    void Refresh();

  private:
    void Focus(Button* button);
    Button* Current() const;

    UiSystem& ui_;
    ObjectRef focused_;
    bool shown_ = false;
};

}  // namespace zentharo::platform
