// Keyboard and gamepad focus: which buttons it can reach (only the top-most page's, as a tap would),
// where each arrow takes it on a menu-like layout, reading order for Tab, the main button a first
// key lands on, a press that clicks only a button the player has seen marked, and a focus that
// follows dialogs opening and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiFocus.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Button;
using platform::Canvas;
using platform::FocusMove;
using platform::GameObject;
using platform::Picture;
using platform::UiFocus;
using platform::UiRect;

class UiFocusTest : public EngineTest {
  protected:
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override {
        engine.input().SetScreenSize(480, 800);  // one pixel per reference unit
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A box with its top-left corner at (x, y) in screen pixels, directly under the canvas.
    UiRect* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        UiRect* r = scene().CreateObject(name, parent ? parent : canvas)->AddComponent<UiRect>();
        r->SetAnchor({0, 1});
        r->pivot = {0, 1};
        r->size = {w, h};
        r->position = {x, -y};
        return r;
    }
    Button* MakeButton(const std::string& name, float x, float y, float w, float h,
                       GameObject* parent = nullptr) {
        Button* b = Box(name, parent, x, y, w, h)->gameObject().AddComponent<Button>();
        b->onClick.push_back([this, name] { clicks.push_back(name); });
        return b;
    }
    static std::vector<std::string> Names(const std::vector<Button*>& buttons) {
        std::vector<std::string> out;
        for (const Button* b : buttons) out.push_back(b->gameObject().name());
        return out;
    }
    static std::string NameOf(const Button* b) { return b ? b->gameObject().name() : "(none)"; }

    // A menu: a wide play button over two rows of three, and a small settings button top right.
    void MakeMenu() {
        MakeButton("Settings", 420, 20, 40, 40);
        MakeButton("Play", 100, 500, 300, 80);  // its middle a little right of the middle column's
        const char* row1[] = {"Hero", "Shop", "Top"};
        const char* row2[] = {"Setup", "Mission", "Word"};
        for (int i = 0; i < 3; ++i) {
            MakeButton(row1[i], 30.0f + 150.0f * static_cast<float>(i), 600, 120, 80);
            MakeButton(row2[i], 30.0f + 150.0f * static_cast<float>(i), 700, 120, 80);
        }
    }
    // A dialog over everything: a full-screen backdrop that takes presses, and its two buttons.
    GameObject* MakeDialog() {
        GameObject* dialog = &Box("Dialog", nullptr, 0, 0, 480, 800)->gameObject();
        dialog->AddComponent<Picture>();
        MakeButton("Resume", 140, 300, 200, 90, dialog);
        MakeButton("Home", 140, 420, 200, 60, dialog);
        return dialog;
    }
};

TEST_F(UiFocusTest, ReachesOnlyButtonsATapWouldClickInReadingOrder) {
    MakeMenu();
    UiFocus focus(engine.ui());
    EXPECT_EQ(Names(focus.Candidates()), (std::vector<std::string>{"Settings", "Play", "Hero", "Shop", "Top",
                                                                   "Setup", "Mission", "Word"}));

    // Hidden, not interactable, switched off, off the screen or covered: out of reach.
    scene().FindAny("Hero")->SetActive(false);
    scene().FindAny("Shop")->GetComponent<Button>()->interactable = false;
    scene().FindAny("Top")->GetComponent<Button>()->SetEnabled(false);
    MakeButton("OffScreen", 500, 100, 60, 60);
    Box("Cover", nullptr, 0, 690, 200, 100)->gameObject().AddComponent<Picture>();  // over Setup
    EXPECT_EQ(Names(focus.Candidates()), (std::vector<std::string>{"Settings", "Play", "Mission", "Word"}));

    // An open dialog's backdrop leaves only the dialog's own buttons.
    MakeDialog();
    EXPECT_EQ(Names(focus.Candidates()), (std::vector<std::string>{"Resume", "Home"}));
}

TEST_F(UiFocusTest, ArrowsGoToTheNearestButtonInLine) {
    MakeMenu();
    UiFocus focus(engine.ui());
    struct Step {
        FocusMove move;
        const char* lands;
    };
    // The first key lands on the main (largest) button; moves with nothing ahead stay put.
    const Step steps[] = {
        {FocusMove::Down, "Play"},   {FocusMove::Down, "Shop"},      {FocusMove::Right, "Top"},
        {FocusMove::Left, "Shop"},   {FocusMove::Left, "Hero"},      {FocusMove::Left, "Hero"},
        {FocusMove::Down, "Setup"},  {FocusMove::Down, "Setup"},     {FocusMove::Right, "Mission"},
        {FocusMove::Right, "Word"},  {FocusMove::Up, "Top"},         {FocusMove::Up, "Play"},
        {FocusMove::Up, "Settings"}, {FocusMove::Right, "Settings"}, {FocusMove::Down, "Play"},
    };
    for (const Step& s : steps) {
        const std::string landed = NameOf(focus.Move(s.move));
        EXPECT_EQ(landed, s.lands) << "move " << static_cast<int>(s.move);
        EXPECT_TRUE(scene().FindAny(s.lands)->GetComponent<Button>()->focused());
    }
    // Only one button carries the mark.
    int marked = 0;
    for (Button* b : focus.Candidates()) marked += b->focused() ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, TabWalksReadingOrderAndWraps) {
    MakeMenu();
    UiFocus focus(engine.ui());
    focus.Move(FocusMove::Next);  // nothing focused: the main button
    EXPECT_EQ(NameOf(focus.Focused()), "Play");
    std::vector<std::string> walked;
    for (int i = 0; i < 8; ++i) walked.push_back(NameOf(focus.Move(FocusMove::Next)));
    EXPECT_EQ(walked, (std::vector<std::string>{"Hero", "Shop", "Top", "Setup", "Mission", "Word", "Settings",
                                                "Play"}));
    EXPECT_EQ(NameOf(focus.Move(FocusMove::Previous)), "Settings");
    EXPECT_EQ(NameOf(focus.Move(FocusMove::Previous)), "Word");
}

TEST_F(UiFocusTest, PressClicksOnlyAMarkedButton) {
    MakeMenu();
    UiFocus focus(engine.ui());
    EXPECT_FALSE(focus.Press());  // the first press marks the main button and clicks nothing
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(NameOf(focus.Focused()), "Play");
    EXPECT_TRUE(focus.Press());
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

    // A focused button that became unclickable is not pressed; the mark moves on.
    scene().FindAny("Play")->GetComponent<Button>()->interactable = false;
    EXPECT_FALSE(focus.Press());
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_NE(NameOf(focus.Focused()), "Play");
    EXPECT_FALSE(scene().FindAny("Play")->GetComponent<Button>()->focused());
}

TEST_F(UiFocusTest, FocusFollowsDialogsWhileKeysAreInUse) {
    MakeMenu();
    UiFocus focus(engine.ui());
    focus.Move(FocusMove::Down);
    focus.Move(FocusMove::Down);
    ASSERT_EQ(NameOf(focus.Focused()), "Shop");

    GameObject* dialog = MakeDialog();
    focus.Refresh();
    EXPECT_EQ(NameOf(focus.Focused()), "Resume");
    EXPECT_FALSE(scene().FindAny("Shop")->GetComponent<Button>()->focused());
    EXPECT_EQ(NameOf(focus.Move(FocusMove::Down)), "Home");
    EXPECT_EQ(NameOf(focus.Move(FocusMove::Left)), "Home");  // the page behind is out of reach

    dialog->SetActive(false);
    focus.Refresh();
    EXPECT_EQ(NameOf(focus.Focused()), "Play");

    // Pointer play: the mark goes and stays away, even when the page changes.
    focus.SetShown(false);
    EXPECT_EQ(focus.Focused(), nullptr);
    dialog->SetActive(true);
    focus.Refresh();
    EXPECT_EQ(focus.Focused(), nullptr);
    for (Button* b : focus.Candidates()) EXPECT_FALSE(b->focused());
}

TEST_F(UiFocusTest, NothingToFocusIsHarmless) {
    UiFocus focus(engine.ui());
    EXPECT_EQ(focus.Move(FocusMove::Up), nullptr);
    EXPECT_EQ(focus.Move(FocusMove::Next), nullptr);
    EXPECT_FALSE(focus.Press());
    focus.Refresh();
    EXPECT_EQ(focus.Focused(), nullptr);

    // The focused button destroyed: the focus reads empty, nothing dangles.
    Button* only = MakeButton("Only", 10, 10, 50, 50);
    ASSERT_EQ(focus.Move(FocusMove::Down), only);
    scene().Destroy(&only->gameObject());
    Tick();
    EXPECT_EQ(focus.Focused(), nullptr);
    EXPECT_FALSE(focus.Press());
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace zentharo::test
