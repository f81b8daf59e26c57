/*
 * Turns one frame of pointer and key state into calls on a HeroInputActions receiver. ReadFrame
 * scales the swipe distances to the screen, then runs press, hold and release in that order, and
 * the keys last. The three pointer handlers share startPos, firstSwipe and oldSwipe, so a press
 * must come before the holds measured from it. HeroInputForHero is a receiver that passes the
 * moves on to one hero.
 */
#include "game/run/HeroInput.h"

#include "game/state/Modules.h"

#include <cmath>

#include "game/run/HeroController.h"
#include "platform/input/Input.h"

namespace zentharo {

using platform::Key;
using platform::Vec2;

// Keeps a swipe the same share of the screen on each display: at 1080 x 1920 with the default
// distances, 50 x 1080 / 480 = 112.5 across and 50 x 1920 / 800 = 120 down. A reference side of
// zero or less falls back to 480 or 800, which also avoids dividing by zero.
Vec2 HeroInput::Thresholds(int screenWidth, int screenHeight, Vec2 referenceSize) const {
    const float refW = referenceSize.x > 0 ? referenceSize.x : 480.0f;
    const float refH = referenceSize.y > 0 ? referenceSize.y : 800.0f;
    return {minSwipeDistX * static_cast<float>(screenWidth) / refW,
            minSwipeDistY * static_cast<float>(screenHeight) / refH};
}

// Leaves pressDown and oldTimeTap alone, because the release between two taps comes through here
// and must not break the double tap.
void HeroInput::Disarm() {
    firstSwipe = false;
    oldSwipe.clear();
}

void HeroInput::ReadFrame(const platform::Input& input, double now, float timeScale, Vec2 referenceSize,
                          HeroInputActions& actions) {
    if (timeScale == 0) {
        Disarm();
        return;
    }
    const Vec2 threshold = Thresholds(input.screenWidth(), input.screenHeight(), referenceSize);
    if (input.PointerDown()) InputButtonDown(input.PointerPosition(), now, actions);
    if (input.PointerHeld() || input.PointerDown())
        InputButtonStay(input.PointerPosition(), threshold, actions);
    if (input.PointerUp()) InputButtonUp();

    if (input.KeyDown(Key::Escape)) {
        actions.BackKey();
    } else if (input.KeyDown(Key::Up) || input.KeyDown(Key::W)) {
        actions.MoveUp(true);
    } else if (input.KeyDown(Key::Down) || input.KeyDown(Key::S)) {
        actions.MoveDown(true);
    } else if (input.KeyDown(Key::Left) || input.KeyDown(Key::A)) {
        actions.MoveLeft(true);
    } else if (input.KeyDown(Key::Right) || input.KeyDown(Key::D)) {
        actions.MoveRight(true);
    } else if (input.KeyDown(Key::Space)) {
        actions.UseHoverboard();
    }
}

void HeroInput::InputButtonDown(Vec2 position, double now, HeroInputActions& actions) {
    startPos = position;
    firstSwipe = true;
    // A hit clears pressDown, so a third quick tap opens a new pair: taps at 1.0, 1.2 and 1.3 s
    // use the board once, at 1.2.
    if (pressDown > 0 && now - oldTimeTap <= kDoubleTapTime) {
        pressDown = 0;
        actions.UseHoverboard();
    } else {
        pressDown = 1;
        oldTimeTap = now;
    }
}

void HeroInput::InputButtonStay(Vec2 position, Vec2 threshold, HeroInputActions& actions) {
    if (!firstSwipe) return;
    const Vec2 d = position - startPos;
    // The flag is set when no swipe was made since the pointer was last released.
    const bool checkMoreMove = oldSwipe.empty();
    // Only the longer axis is tested. If it is still too short, firstSwipe stays set and the same
    // press is measured again next frame.
    if (std::fabs(d.x) > std::fabs(d.y)) {
        if (std::fabs(d.x) <= threshold.x) return;
        firstSwipe = false;
        if (d.x < 0) {
            oldSwipe = "left";
            actions.MoveLeft(checkMoreMove);
        } else {
            oldSwipe = "right";
            actions.MoveRight(checkMoreMove);
        }
    } else {
        if (std::fabs(d.y) <= threshold.y) return;
        firstSwipe = false;
        // Screen y grows downwards: a pointer moving up the screen is a swipe up.
        if (d.y < 0) {
            oldSwipe = "up";
            actions.MoveUp(checkMoreMove);
        } else {
            oldSwipe = "down";
            actions.MoveDown(checkMoreMove);
        }
    }
}

void HeroInput::InputButtonUp() {
    Disarm();
}

void HeroInputForHero::MoveLeft(bool checkMoreMove) {
    hero_.MoveLeft(checkMoreMove);
}
void HeroInputForHero::MoveRight(bool checkMoreMove) {
    hero_.MoveRight(checkMoreMove);
}
void HeroInputForHero::MoveUp(bool checkMoreMove) {
    hero_.MoveUp(checkMoreMove);
}
void HeroInputForHero::MoveDown(bool checkMoreMove) {
    hero_.MoveDown(checkMoreMove);
}
// Without the main screen there is no purchase offer: a board is used only when one is owned.
void HeroInputForHero::UseHoverboard() {
    // The second condition lets the call through while a board is in use, even when the stock is
    // down to zero.
    if (Modules::totalSkis >= 1 || Modules::useSkis) hero_.UseSkis();
}
void HeroInputForHero::BackKey() {}

}  // namespace zentharo
