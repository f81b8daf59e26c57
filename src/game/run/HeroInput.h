#pragma once
// Reads the player's swipes and keys and turns them into the hero's moves. The main screen owns
// one and calls ReadFrame once a frame (the touch area's press, hold and release, then the keys);
// HeroInputForHero sends the moves straight to a hero, for a hero without the main screen (tests,
// benchmarks).
//
// A press records the start point and arms one swipe; while held, once the pointer has moved more
// than the threshold along its main axis (horizontal when |dx| > |dy|, a tie is vertical), one move
// is issued and the swipe is disarmed until the next press. Thresholds are minSwipeDistX x screen
// width / 480 and minSwipeDistY x screen height / 800. Two presses within 0.25 s of game time use
// the hoverboard. A frozen clock or a release disarms the swipe.
#include <string>

#include "platform/Math.h"

namespace zentharo::platform {
class Input;
}

namespace zentharo {

class HeroController;

// Where the reader sends what it read.
class HeroInputActions {
  public:
    virtual ~HeroInputActions() = default;
    virtual void MoveLeft(bool checkMoreMove) = 0;
    virtual void MoveRight(bool checkMoreMove) = 0;
    virtual void MoveUp(bool checkMoreMove) = 0;
    virtual void MoveDown(bool checkMoreMove) = 0;
    virtual void UseHoverboard() = 0;
    virtual void BackKey() = 0;  // Escape: pause in a run, settings in the menu
};

class HeroInput {
  public:
    float minSwipeDistX = 50, minSwipeDistY = 50;
    static constexpr float kDoubleTapTime = 0.25f;

    // Swipe state, as the main screen keeps it.
    platform::Vec2 startPos{0, 0};
    bool firstSwipe = false;
    int pressDown = 0;
    double oldTimeTap = 0;
    std::string oldSwipe;  // "up", "down", "left", "right" after a swipe; "" after a release

    // One frame: a frozen clock disarms the swipe and reads nothing; otherwise the pointer (press,
    // hold, release) and then one key, first match: Escape, up/W, down/S, left/A, right/D, space.
    // referenceSize is Modules.KTCScenes (480 x 800).
    void ReadFrame(const platform::Input& input, double now, float timeScale, platform::Vec2 referenceSize,
                   HeroInputActions& actions);

    // The touch area's events.
    void InputButtonDown(platform::Vec2 position, double now, HeroInputActions& actions);
    void InputButtonStay(platform::Vec2 position, platform::Vec2 threshold, HeroInputActions& actions);
    void InputButtonUp();

    platform::Vec2 Thresholds(int screenWidth, int screenHeight, platform::Vec2 referenceSize) const;
    void Disarm();
};

// Sends the moves to one hero; the main screen's own hoverboard offer and pause are not there.
class HeroInputForHero final : public HeroInputActions {
  public:
    explicit HeroInputForHero(HeroController& hero) : hero_(hero) {}
    void MoveLeft(bool checkMoreMove) override;
    void MoveRight(bool checkMoreMove) override;
    void MoveUp(bool checkMoreMove) override;
    void MoveDown(bool checkMoreMove) override;
    void UseHoverboard() override;
    void BackKey() override;

  private:
    HeroController& hero_;
};

}  // namespace zentharo
