// The desktop's keys and gamepad, fed as SDL events (no device or display needed): in a run the
// D-pad makes swipes released one step a frame and A jumps; on pages the same controls and the
// keyboard's arrows, Tab and Enter work the interface's focus, so a screen is played without a
// pointer; B and Escape stay the game's back key in both; the mouse hides the focus. A page that
// reads keys itself gets them held: the wheel's space and Enter (and A, X, Y), the scratch card's
// arrows (and the D-pad and stick), released even after the page has gone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "../InputBridge.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace zentharo::desktop {
namespace {

using platform::Button;
using platform::Key;

class InputBridgeTest : public ::testing::Test {
  protected:
    platform::Engine engine;
    platform::UiFocus focus{engine.ui()};
    InputBridge bridge{engine.input(), focus};
    std::vector<std::string> clicks;

    void SetUp() override {
        bridge.SetScreenSize(480, 800);
        platform::GameObject* canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        // A column of two buttons, the upper one larger (the page's main button).
        MakeButton(*canvas, "Play", 90, 300, 300, 100);
        MakeButton(*canvas, "Shop", 140, 450, 200, 60);  // clear of where gamepad swipes start
    }
    void TearDown() override { engine.ResetWorld(); }
    void MakeButton(platform::GameObject& canvas, const std::string& name, float x, float y, float w,
                    float h) {
        auto* r = engine.scene().CreateObject(name, &canvas)->AddComponent<platform::UiRect>();
        r->SetAnchor({0, 1});
        r->pivot = {0, 1};
        r->size = {w, h};
        r->position = {x, -y};
        auto* b = r->gameObject().AddComponent<Button>();
        b->onClick.push_back([this, name] { clicks.push_back(name); });
    }
    void Pad(SDL_GameControllerButton button, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        bridge.Handle(e);
    }
    void Tap(SDL_GameControllerButton button) {
        Pad(button, true);
        Pad(button, false);
    }
    void KeyEdge(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        bridge.Handle(e);
    }
    void KeyPress(SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        bridge.Handle(e);
        e.type = SDL_KEYUP;
        bridge.Handle(e);
    }
    // One frame of input as the app runs it: the queued swipe step, then the engine's frame.
    void Frame() {
        bridge.Pump();
        engine.Frame(1.0 / 60);
    }
    std::string Focused() {
        Button* b = focus.Focused();
        return b ? b->gameObject().name() : "(none)";
    }
};

TEST_F(InputBridgeTest, InARunTheDpadSwipesAndAJumps) {
    bridge.SetRunMode(true);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // Down, move and release on three frames, leftwards from the lower half's middle.
    Frame();
    const platform::Input& in = engine.input();
    EXPECT_TRUE(in.PointerDown());
    const platform::Vec2 start = in.PointerPosition();
    EXPECT_FLOAT_EQ(start.x, 240);
    EXPECT_GT(start.y, 400);
    Frame();
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_LT(in.PointerPosition().x, start.x - 50);
    Frame();
    EXPECT_TRUE(in.PointerUp());
    Frame();
    EXPECT_FALSE(in.PointerHeld());

    Pad(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_TRUE(in.KeyDown(Key::Up)) << "A is the jump (the up key) in a run";
    Pad(SDL_CONTROLLER_BUTTON_A, false);
    Frame();
    EXPECT_FALSE(in.KeyHeld(Key::Up));
    Tap(SDL_CONTROLLER_BUTTON_X);
    Frame();
    EXPECT_TRUE(in.KeyDown(Key::Space)) << "X uses a board";
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Focused(), "(none)");
}

TEST_F(InputBridgeTest, OnAPageTheGamepadWorksTheFocus) {
    bridge.SetRunMode(false);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "Play") << "the first move lands on the main button";
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "Shop");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
    // No swipe and no jump reached the game.
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(engine.input().PointerDown());
        EXPECT_FALSE(engine.input().KeyDown(Key::Up));
    }
    // The stick moves the focus once per push.
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    for (Sint16 v : {-25000, -30000, 0}) {
        stick.caxis.value = v;
        bridge.Handle(stick);
    }
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(InputBridgeTest, BAndEscapeAreTheBackKeyInBothModes) {
    for (bool run : {true, false}) {
        SCOPED_TRACE(run ? "run" : "page");
        bridge.SetRunMode(run);
        Tap(SDL_CONTROLLER_BUTTON_B);
        Frame();
        EXPECT_TRUE(engine.input().KeyDown(Key::Escape));
        KeyPress(SDLK_ESCAPE);
        Frame();
        EXPECT_TRUE(engine.input().KeyDown(Key::Escape));
    }
}

TEST_F(InputBridgeTest, KeysWorkTheFocusOnPagesAndMoveTheHeroInARun) {
    bridge.SetRunMode(false);
    KeyPress(SDLK_RETURN);  // the first key marks the main button and presses it
    EXPECT_EQ(Focused(), "Play");
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    clicks.clear();
    KeyPress(SDLK_TAB);
    EXPECT_EQ(Focused(), "Shop");
    KeyPress(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(Focused(), "Play");
    KeyPress(SDLK_s);  // W A S D move the focus too
    EXPECT_EQ(Focused(), "Shop");
    KeyPress(SDLK_SPACE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
    Frame();
    EXPECT_FALSE(engine.input().KeyDown(Key::Down));
    EXPECT_FALSE(engine.input().KeyDown(Key::Space));

    // The mouse moved: the ring goes.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 10;
    motion.motion.xrel = 30;
    bridge.Handle(motion);
    EXPECT_EQ(Focused(), "(none)");

    bridge.SetRunMode(true);
    KeyPress(SDLK_LEFT);
    Frame();
    EXPECT_TRUE(engine.input().KeyDown(Key::Left));
    EXPECT_EQ(Focused(), "(none)");
}

TEST_F(InputBridgeTest, APageThatReadsKeysGetsThemHeld) {
    // What a press reaches: the key the game sees held across frames, or a focus click.
    struct Case {
        const char* name;
        PageKeys keys;
        std::function<void(bool down)> press;
        Key held;
    };
    const Case cases[] = {
        {"space on the wheel", {.hold = true}, [this](bool d) { KeyEdge(SDLK_SPACE, d); }, Key::Space},
        {"Enter on the wheel", {.hold = true}, [this](bool d) { KeyEdge(SDLK_RETURN, d); }, Key::Enter},
        {"A on the wheel", {.hold = true}, [this](bool d) { Pad(SDL_CONTROLLER_BUTTON_A, d); }, Key::Space},
        {"X on the wheel", {.hold = true}, [this](bool d) { Pad(SDL_CONTROLLER_BUTTON_X, d); }, Key::Space},
        {"left on the card", {.arrows = true}, [this](bool d) { KeyEdge(SDLK_LEFT, d); }, Key::Left},
        {"D-pad up on the card",
         {.arrows = true},
         [this](bool d) { Pad(SDL_CONTROLLER_BUTTON_DPAD_UP, d); },
         Key::Up},
        {"the stick right on the card",
         {.arrows = true},
         [this](bool d) {
             SDL_Event stick{};
             stick.type = SDL_CONTROLLERAXISMOTION;
             stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
             stick.caxis.value = d ? 30000 : 0;
             bridge.Handle(stick);
         },
         Key::Right},
    };
    bridge.SetRunMode(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge.SetPageKeys(c.keys);
        c.press(true);
        Frame();
        EXPECT_TRUE(engine.input().KeyDown(c.held));
        Frame();
        EXPECT_TRUE(engine.input().KeyHeld(c.held)) << "held, not a click";
        EXPECT_EQ(Focused(), "(none)");
        // The page went while the key was down: its release still reaches the game.
        bridge.SetPageKeys({});
        c.press(false);
        Frame();
        EXPECT_TRUE(engine.input().KeyUp(c.held));
        Frame();
        EXPECT_FALSE(engine.input().KeyHeld(c.held));
    }
    EXPECT_TRUE(clicks.empty());
    // Without them the same presses work the focus again.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

}  // namespace
}  // namespace zentharo::desktop
