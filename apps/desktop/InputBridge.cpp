#include "InputBridge.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/Button.h"

namespace zentharo::desktop {

namespace {
using platform::Key;
using platform::Vec2;
// SDL reports an axis as -32768 to 32767, so a push counts from about 61 percent of the way and
// ends below about 27 percent.
constexpr Sint16 kStickOn = 20000, kStickOff = 9000;  // hysteresis, so one push is one swipe
}  // namespace

// Closes the pads still attached. One unplugged earlier was closed and erased in Handle, so no
// handle is closed twice.
InputBridge::~InputBridge() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

// The size is kept here as well as passed on, because finger positions and swipe lengths are
// worked out from it.
void InputBridge::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
    input_.SetScreenSize(width, height);
}

// True means the type belongs to input, even when the event itself was dropped, such as a right
// click or a second finger. Only types without a case give false.
bool InputBridge::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id. The finger cases handle the
            // touch itself, so letting these through would queue each tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            // Remembered so that the release below is matched to a press, and so that Pump holds
            // back queued swipes.
            mouseDown_ = true;
            focus_.SetShown(false);
            input_.QueuePointer(0, Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // Moves without a press still move the pointer, so buttons show their hover.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // A real move of the mouse (not the one a window gets when it appears) hides the focus.
            if (std::abs(e.motion.xrel) + std::abs(e.motion.yrel) > 2) focus_.SetShown(false);
            input_.QueuePointer(1, Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A left release whose press was not recorded here is dropped, so the game gets no
            // mouse release without its press.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return true;
            mouseDown_ = false;
            input_.QueuePointer(2, Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
            // One finger is the pointer; others are ignored until it lifts.
            if (fingerDown_) return true;
            fingerDown_ = true;
            focus_.SetShown(false);
            // The id ties later moves and the lift to this finger; a second finger carries another
            // id and fails the comparison below.
            finger_ = e.tfinger.fingerId;
            // SDL gives touch positions as fractions of the window, so they are multiplied by the
            // drawable size and skip Pixels. With a width of 540, an x of 0.25 becomes 135.
            input_.QueuePointer(
                0, Vec2(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            return true;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return true;
            input_.QueuePointer(
                1, Vec2(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            return true;
        case SDL_FINGERUP:
            // The flag is tested as well as the id because finger_ keeps its old value after the
            // lift.
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return true;
            fingerDown_ = false;
            input_.QueuePointer(
                2, Vec2(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(e.key.keysym.sym, e.key.keysym.mod, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // In this event the number is a device index, which is what opening needs. A pad that
            // fails to open gives null and is not stored, so the list holds only open pads.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here the same field is an instance id, not an index, hence the lookup. It gives null
            // for a pad that is not open, and the search then finds nothing, as the list holds no
            // null.
            SDL_GameController* gone = SDL_GameControllerFromInstanceID(e.cdevice.which);
            auto it = std::find(controllers_.begin(), controllers_.end(), gone);
            if (it != controllers_.end()) {
                SDL_GameControllerClose(*it);
                controllers_.erase(it);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Controller(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Stick(e.caxis);
            return true;
        default:
            return false;
    }
}

bool InputBridge::FocusKey(SDL_Keycode key, Uint16 modifiers) {
    using platform::FocusMove;
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            focus_.Move(FocusMove::Left);
            return true;
        case SDLK_RIGHT:
        case SDLK_d:
            focus_.Move(FocusMove::Right);
            return true;
        case SDLK_UP:
        case SDLK_w:
            focus_.Move(FocusMove::Up);
            return true;
        case SDLK_DOWN:
        case SDLK_s:
            focus_.Move(FocusMove::Down);
            return true;
        case SDLK_TAB:
            focus_.Move((modifiers & KMOD_SHIFT) ? FocusMove::Previous : FocusMove::Next);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            PressFocus();
            return true;
        default:
            return false;
    }
}

void InputBridge::PressFocus() {
    // With no button marked yet, Enter marks the screen's main button and presses it at once
    // (play on the menu), as a player expects of the first key.
    if (!focus_.Focused()) focus_.Press();
    if (const platform::Button* b = focus_.Focused(); b && onFocusPress && b->CanClick()) onFocusPress(*b);
    focus_.Press();
}

void InputBridge::OnKey(SDL_Keycode key, Uint16 modifiers, bool pressed, bool repeat) {
    if (pressed) focus_.SetShown(true);
    // Outside a run the moving keys work the focus; a held key repeats the move, as in lists.
    if (pressed && !runMode_) {
        const bool confirm = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
        const bool arrow = key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
        const bool pages = (confirm && pageKeys_.hold) || (arrow && pageKeys_.arrows);
        if (confirm && repeat && !pages) return;  // one press, one click
        if (!pages && FocusKey(key, modifiers)) return;
    }
    if (repeat) return;  // held keys stay held; a repeat is not a new press
    platform::Key k;
    switch (key) {
        case SDLK_LEFT:
            k = Key::Left;
            break;
        case SDLK_RIGHT:
            k = Key::Right;
            break;
        case SDLK_UP:
            k = Key::Up;
            break;
        case SDLK_DOWN:
            k = Key::Down;
            break;
        case SDLK_w:
            k = Key::W;
            break;
        case SDLK_a:
            k = Key::A;
            break;
        case SDLK_s:
            k = Key::S;
            break;
        case SDLK_d:
            k = Key::D;
            break;
        case SDLK_SPACE:
            k = Key::Space;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            k = Key::Escape;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            k = Key::Enter;
            break;
        case SDLK_F11:
            k = Key::F11;
            break;
        case SDLK_F12:
            k = Key::F12;
            break;
        default:
            return;
    }
    input_.QueueKey(k, pressed);
}

void InputBridge::PadKey(platform::Key key, bool pressed) {
    input_.QueueKey(key, pressed);
}

void InputBridge::Direct(Direction direction, bool pressed) {
    // A held arrow is released in any mode, so none stays held once the page is gone.
    static constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down};
    const unsigned bit = 1u << static_cast<unsigned>(direction);
    if (!pressed) {
        if (padArrows_ & bit) PadKey(kKeys[static_cast<int>(direction)], false);
        padArrows_ &= ~bit;
        return;
    }
    if (!runMode_ && pageKeys_.arrows) {
        PadKey(kKeys[static_cast<int>(direction)], true);
        padArrows_ |= bit;
        return;
    }
    if (runMode_) {
        QueueSwipe(direction);
        return;
    }
    using platform::FocusMove;
    static constexpr FocusMove kMoves[] = {FocusMove::Left, FocusMove::Right, FocusMove::Up, FocusMove::Down};
    focus_.Move(kMoves[static_cast<int>(direction)]);
}

void InputBridge::Controller(const SDL_ControllerButtonEvent& e, bool pressed) {
    if (pressed) focus_.SetShown(true);
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_A:
            // Jump in a run, confirm elsewhere. A release always reaches the game, so a press
            // made in a run never stays held after a dialog opened.
            if (!pressed) {
                PadKey(Key::Up, false);
                if (aHoldsSpace_) PadKey(Key::Space, false);
                aHoldsSpace_ = false;
            } else if (runMode_) {
                PadKey(Key::Up, true);
            } else if (pageKeys_.hold) {
                PadKey(Key::Space, true);
                aHoldsSpace_ = true;
            } else {
                PressFocus();
            }
            break;
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y:
            if (runMode_ || pageKeys_.hold || !pressed) PadKey(Key::Space, pressed);
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START:
            PadKey(Key::Escape, pressed);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            Direct(Direction::Left, pressed);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            Direct(Direction::Right, pressed);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            Direct(Direction::Up, pressed);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            Direct(Direction::Down, pressed);
            break;
        default:
            break;
    }
}

void InputBridge::Stick(const SDL_ControllerAxisEvent& e) {
    auto direction = [](Sint16 value, int current) {
        if (value > kStickOn) return 1;
        if (value < -kStickOn) return -1;
        if (value > -kStickOff && value < kStickOff) return 0;
        return current;
    };
    // A push moves once; where the page holds the arrows, the stick holds one while pushed.
    auto push = [this](int from, int to, Direction less, Direction more) {
        if (to == from) return;
        if (from != 0) Direct(from < 0 ? less : more, false);
        if (to != 0) {
            focus_.SetShown(true);
            Direct(to < 0 ? less : more, true);
        }
    };
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int d = direction(e.value, stickX_);
        push(stickX_, d, Direction::Left, Direction::Right);
        stickX_ = d;
    } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int d = direction(e.value, stickY_);  // SDL's y grows downwards
        push(stickY_, d, Direction::Up, Direction::Down);
        stickY_ = d;
    }
}

void InputBridge::QueueSwipe(Direction direction) {
    // From the middle of the lower half (the run's touch area), a fifth of the screen long:
    // far past any swipe threshold, short of the screen's edge.
    const Vec2 start(static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.7f);
    // Measured on the shorter side so that it fits either orientation. At 540 by 960 the start is
    // (270, 672) and the reach 108, so a swipe up ends at (270, 564) and one down at (270, 780).
    const float reach = static_cast<float>(std::min(width_, height_)) * 0.2f;
    Vec2 end = start;
    switch (direction) {
        case Direction::Left:
            end.x -= reach;
            break;
        case Direction::Right:
            end.x += reach;
            break;
        case Direction::Up:
            end.y -= reach;
            break;
        case Direction::Down:
            end.y += reach;
            break;
    }
    // The end point is queued twice, as a move and then as the release, so the full distance is
    // seen before the pointer lifts.
    swipeSteps_.push_back({0, start});
    swipeSteps_.push_back({1, end});
    swipeSteps_.push_back({2, end});
}

// Hands over one step per call, so two swipes queued together take six calls and keep their order.
void InputBridge::Pump() {
    // A real press in progress takes precedence; a queued swipe waits for it.
    if (swipeSteps_.empty() || mouseDown_ || fingerDown_) return;
    const Step step = swipeSteps_.front();
    swipeSteps_.pop_front();
    input_.QueuePointer(step.phase, step.position);
}

}  // namespace zentharo::desktop
