// Pointer routing: a press goes to the top-most element under it and from there to the nearest
// control; a button clicks on release over itself; hidden, switched-off and non-interactable
// buttons click nothing; the press a control takes is marked as consumed for the swipe code.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Button;
using platform::Canvas;
using platform::GameObject;
using platform::Picture;
using platform::UiRect;
using platform::Vec2;

// Notes only the operations sent to it by name.
class ClickListener : public platform::BehaviourT<ClickListener> {
  public:
    int clicks = 0;
    void ClickPlayGame() { ++clicks; }
    std::span<const platform::NamedOp> NamedOps() const override {
        static const platform::NamedOp ops[] = {ZT_OP(ClickListener, ClickPlayGame)};
        return ops;
    }
};

class UiPointerTest : public EngineTest {
  protected:
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override {
        engine.input().SetScreenSize(480, 800);  // one pixel per reference unit
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A box whose top-left corner is at (x, y) in screen pixels.
    UiRect* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        UiRect* r = scene().CreateObject(name, parent ? parent : canvas)->AddComponent<UiRect>();
        r->SetAnchor({0, 1});
        r->pivot = {0, 1};
        r->size = {w, h};
        r->position = {x, -y};
        if (parent) {  // children are placed from their parent's corner
            engine.ui().Layout();
            const Vec2 corner = parent->GetComponent<UiRect>()->screenBox().min;
            r->position = {x - corner.x, -(y - corner.y)};
        }
        return r;
    }
    Button* MakeButton(const std::string& name, float x, float y, float w, float h,
                       GameObject* parent = nullptr) {
        Button* b = Box(name, parent, x, y, w, h)->gameObject().AddComponent<Button>();
        b->onClick.push_back([this, name] { clicks.push_back(name); });
        return b;
    }
    void Press(Vec2 p) {
        engine.input().QueuePointer(0, p);
        Tick();
    }
    void Move(Vec2 p) {
        engine.input().QueuePointer(1, p);
        Tick();
    }
    void Release(Vec2 p) {
        engine.input().QueuePointer(2, p);
        Tick();
    }
    void Tap(Vec2 p) {
        engine.input().QueuePointer(0, p);
        engine.input().QueuePointer(2, p);
        Tick();
    }
};

TEST_F(UiPointerTest, TopMostOfOverlappingButtonsGetsTheClick) {
    Button* a = MakeButton("A", 100, 100, 200, 100);
    Button* b = MakeButton("B", 150, 120, 200, 100);  // a later sibling: drawn over A
    Tap({200, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    Tap({120, 110});  // only A is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));

    b->gameObject().SetSiblingIndex(0);  // now A is drawn last
    clicks.clear();
    Tap({200, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    // A child is drawn over its parent; a picture on a button passes its press to the button.
    MakeButton("A/inner", 110, 110, 40, 40, &a->gameObject());
    Box("A/icon", &a->gameObject(), 250, 150, 40, 40)->gameObject().AddComponent<Picture>();
    clicks.clear();
    Tap({120, 120});
    Tap({260, 160});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A/inner", "A"}));
}

TEST_F(UiPointerTest, HiddenSwitchedOffOrNonInteractableButtonGetsNoClick) {
    struct Case {
        const char* what;
        void (*change)(Button& top, GameObject& canvas);
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"top hidden: the one below gets it",
         [](Button& t, GameObject&) { t.gameObject().SetActive(false); },
         {"below"}},
        {"top switched off", [](Button& t, GameObject&) { t.SetEnabled(false); }, {"below"}},
        {"top not interactable: it holds the press",
         [](Button& t, GameObject&) { t.interactable = false; },
         {}},
        {"canvas hidden", [](Button&, GameObject& c) { c.SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* group = scene().CreateObject("group", canvas);
        group->AddComponent<UiRect>()->Stretch();
        MakeButton("below", 0, 0, 100, 100, group);
        Button* top = MakeButton("top", 0, 0, 100, 100, group);
        clicks.clear();
        c.change(*top, *canvas);
        Tap({50, 50});
        EXPECT_EQ(clicks, c.clicked);
        scene().Destroy(group);
        canvas->SetActive(true);
        Tick();
    }
}

TEST_F(UiPointerTest, DialogBackdropKeepsPressesOffThePageBehind) {
    MakeButton("pause", 0, 0, 100, 100);
    Box("dialog", nullptr, 0, 0, 480, 800)->gameObject().AddComponent<Picture>();
    Press({50, 50});
    EXPECT_TRUE(engine.ui().PointerOverUi());
    EXPECT_FALSE(engine.ui().ConsumedPointer()) << "a picture is no control: a swipe may start on it";
    Release({50, 50});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(engine.ui().ButtonAt({50, 50}), nullptr);
}

TEST_F(UiPointerTest, ClickFiresOnReleaseOverTheButtonThatWasPressed) {
    MakeButton("A", 0, 0, 100, 100);
    MakeButton("B", 200, 0, 100, 100);
    Press({50, 50});
    Release({250, 50});  // released over another button: neither clicks
    EXPECT_TRUE(clicks.empty());

    Press({50, 50});
    Move({250, 50});
    Move({60, 60});  // back over A before letting go
    EXPECT_TRUE(clicks.empty()) << "nothing until the release";
    Release({60, 60});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(UiPointerTest, PressOnAControlIsConsumedFromPressToReleaseEvenWithTheClockFrozen) {
    engine.time().SetTimeScale(0);
    MakeButton("A", 0, 0, 100, 100);
    Press({50, 50});
    EXPECT_TRUE(engine.ui().ConsumedPointer());
    Move({400, 400});  // a swipe that began on the button
    EXPECT_TRUE(engine.ui().ConsumedPointer());
    EXPECT_FALSE(engine.ui().PointerOverUi());
    Release({50, 50});
    EXPECT_TRUE(engine.ui().ConsumedPointer()) << "the release frame still belongs to the button";
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    Tick();
    EXPECT_FALSE(engine.ui().ConsumedPointer());

    Press({300, 300});  // the game area
    EXPECT_FALSE(engine.ui().ConsumedPointer());
    EXPECT_FALSE(engine.ui().PointerOverUi());
    Release({300, 500});
}

TEST_F(UiPointerTest, DirectClickRunsHandlersThenTheNamedOperation) {
    Button* b = MakeButton("play", 0, 0, 100, 100);
    ClickListener* l = b->gameObject().AddComponent<ClickListener>();
    b->clickOperation = "ClickPlayGame";
    b->onClick.push_back([&] { EXPECT_EQ(l->clicks, 0) << "handlers first"; });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
    EXPECT_EQ(l->clicks, 1);

    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    b->gameObject().SetActive(false);
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(l->clicks, 1);

    // A copy keeps the operation, not the handlers of the code that built the original.
    b->gameObject().SetActive(true);
    l->clicks = 0;
    GameObject* copy = scene().Instantiate(b->gameObject(), canvas);
    EXPECT_TRUE(copy->GetComponent<Button>()->Click());
    EXPECT_EQ(copy->GetComponent<ClickListener>()->clicks, 1);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
}

TEST_F(UiPointerTest, HigherCanvasTakesThePointerFirst) {
    GameObject* overlay = scene().CreateObject("Overlay");
    overlay->AddComponent<Canvas>()->sortOrder = 10;
    UiRect* r = scene().CreateObject("close", overlay)->AddComponent<UiRect>();
    r->Stretch();
    r->gameObject().AddComponent<Button>()->onClick.push_back([this] { clicks.push_back("overlay"); });
    canvas->GetComponent<Canvas>()->sortOrder = 0;
    MakeButton("page", 0, 0, 100, 100);  // created later, but on the lower canvas
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"overlay"});
}

TEST_F(UiPointerTest, SliderFollowsTheDragAndReportsChanges) {
    UiRect* r = Box("sensitivity", nullptr, 100, 100, 200, 20);
    auto* s = r->gameObject().AddComponent<platform::Slider>();
    std::vector<float> seen;
    s->onValueChanged.push_back([&](float v) { seen.push_back(v); });
    Press({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_TRUE(engine.ui().ConsumedPointer());
    Move({260, 110});
    Move({500, 110});  // past the end
    Release({500, 110});
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.8f, 1.0f}));
    s->SetValue(-3);
    EXPECT_EQ(s->value(), 0.0f);
    s->SetValueWithoutNotify(0.925f);
    EXPECT_EQ(s->value(), 0.925f);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(UiPointerTest, ScrollListDragMovesItsContentAndCancelsTheButtonUnderIt) {
    UiRect* view = Box("list", nullptr, 0, 100, 300, 100);
    auto* list = view->gameObject().AddComponent<platform::ScrollList>();
    list->vertical = false;
    list->inertia = false;
    UiRect* content = Box("content", &view->gameObject(), 0, 100, 900, 100);
    for (int i = 0; i < 6; ++i)
        MakeButton("item" + std::to_string(i), 150.0f * i, 100, 140, 100, &content->gameObject());
    Tap({320, 150});  // item2 lies outside the viewport: clipped, not pressed
    EXPECT_TRUE(clicks.empty());

    Press({250, 150});  // on item1
    Move({200, 150});
    Move({150, 150});
    Release({150, 150});
    EXPECT_TRUE(clicks.empty()) << "a drag is not a click";
    EXPECT_FLOAT_EQ(list->contentOffset().x, content->position.x);
    EXPECT_FLOAT_EQ(content->position.x, -100);
    Tap({250, 150});  // item2 has scrolled into view
    EXPECT_EQ(clicks, std::vector<std::string>{"item2"});

    Press({250, 150});
    Move({-2000, 150});  // far past the end: the content still covers the viewport
    Release({-2000, 150});
    EXPECT_FLOAT_EQ(content->position.x, -600);
}

TEST_F(UiPointerTest, RelaunchDropsAPressInProgress) {
    MakeButton("A", 0, 0, 100, 100);
    Press({50, 50});
    engine.ResetWorld();
    engine.input().SetScreenSize(480, 800);
    canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    MakeButton("B", 0, 0, 100, 100);
    Release({50, 50});  // the release of a press from before the relaunch
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(engine.ui().ConsumedPointer());
    Tap({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace zentharo::test
