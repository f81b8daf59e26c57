// Interface layout: rectangles follow their anchors and pivots in the 480 x 800 reference space
// and scale to the screen; a parent's local scale carries its children with it.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Canvas;
using platform::GameObject;
using platform::UiBox;
using platform::UiRect;
using platform::Vec2;

class UiLayoutTest : public EngineTest {
  protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    UiRect* Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 size,
                    Vec2 pos) {
        UiRect* r = scene().CreateObject(name, parent)->AddComponent<UiRect>();
        r->SetAnchor(anchor);
        r->pivot = pivot;
        r->size = size;
        r->position = pos;
        return r;
    }
    static void ExpectBox(const UiBox& b, float x, float y, float w, float h) {
        EXPECT_NEAR(b.min.x, x, 1e-3f);
        EXPECT_NEAR(b.min.y, y, 1e-3f);
        EXPECT_NEAR(b.size.x, w, 1e-3f);
        EXPECT_NEAR(b.size.y, h, 1e-3f);
    }
};

struct ScreenCase {
    int width, height;
    float top[4];     // top centre, 20 below the edge, 200 x 80
    float corner[4];  // bottom right, 10 in from both edges, 100 x 50
    float centre[4];  // 100 x 100 in the middle
};

TEST_F(UiLayoutTest, RectanglesFollowTheirAnchorsAndScaleWithTheScreen) {
    UiRect* top = Element("top", canvas, {0.5f, 1}, {0.5f, 1}, {200, 80}, {0, -20});
    UiRect* corner = Element("corner", canvas, {1, 0}, {1, 0}, {100, 50}, {-10, 10});
    UiRect* centre = Element("centre", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    UiRect* full = scene().CreateObject("backdrop", canvas)->AddComponent<UiRect>();
    full->Stretch();
    const ScreenCase cases[] = {
        // The reference screen: one pixel per unit.
        {480, 800, {140, 20, 200, 80}, {370, 740, 100, 50}, {190, 350, 100, 100}},
        // The desktop window: 1.125 pixels per unit, the canvas 853.3 units high.
        {540,
         960,
         {157.5f, 22.5f, 225, 90},
         {416.25f, 892.5f, 112.5f, 56.25f},
         {213.75f, 423.75f, 112.5f, 112.5f}},
        // Landscape: the reference height fits (0.675), the canvas widens to 1422.2 units.
        {960,
         540,
         {412.5f, 13.5f, 135, 54},
         {885.75f, 499.5f, 67.5f, 33.75f},
         {446.25f, 236.25f, 67.5f, 67.5f}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine.input().SetScreenSize(c.width, c.height);
        Tick();
        ExpectBox(top->screenBox(), c.top[0], c.top[1], c.top[2], c.top[3]);
        ExpectBox(corner->screenBox(), c.corner[0], c.corner[1], c.corner[2], c.corner[3]);
        ExpectBox(centre->screenBox(), c.centre[0], c.centre[1], c.centre[2], c.centre[3]);
        ExpectBox(full->screenBox(), 0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
    }
}

TEST_F(UiLayoutTest, ChildrenArePlacedInTheirParentAndScaledWithIt) {
    engine.input().SetScreenSize(480, 800);
    UiRect* panel = Element("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400}, {0, 0});
    // Stretched across the panel with a 10-unit margin, and a badge at its top-left corner.
    UiRect* inner = scene().CreateObject("inner", &panel->gameObject())->AddComponent<UiRect>();
    inner->Stretch();
    inner->size = {-20, -20};
    UiRect* badge = Element("badge", &panel->gameObject(), {0, 1}, {0, 1}, {50, 50}, {10, -10});
    // An object with no rectangle of its own passes its parent's through.
    GameObject* group = scene().CreateObject("group", &panel->gameObject());
    UiRect* grouped = Element("grouped", group, {0, 0}, {0, 0}, {20, 20}, {0, 0});
    engine.ui().Layout();
    ExpectBox(panel->screenBox(), 90, 200, 300, 400);
    ExpectBox(inner->screenBox(), 100, 210, 280, 380);
    ExpectBox(badge->screenBox(), 100, 210, 50, 50);
    ExpectBox(grouped->screenBox(), 90, 580, 20, 20);

    // Doubled about its centre, the panel carries its children out with it.
    panel->gameObject().SetLocalScale({2, 2, 1});
    engine.ui().Layout();
    ExpectBox(panel->screenBox(), -60, 0, 600, 800);
    ExpectBox(badge->screenBox(), -40, 20, 100, 100);
    ExpectBox(badge->canvasBox(), -40, 680, 100, 100);  // reference units run up from the bottom
}

TEST_F(UiLayoutTest, ScaleModesAndInactiveBranches) {
    Canvas* c = canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->ScaleFactor(540, 960), 1.125f);
    c->scaleMode = platform::CanvasScaleMode::MatchWidthOrHeight;
    c->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(c->ScaleFactor(540, 960), 1.2f);
    c->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(c->ScaleFactor(540, 960), std::sqrt(1.125f * 1.2f), 1e-5f);
    EXPECT_FLOAT_EQ(c->ScaleFactor(0, 0), 1.0f) << "a window not yet sized";

    UiRect* hidden = Element("hidden", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    hidden->gameObject().SetActive(false);
    Tick();
    EXPECT_FALSE(hidden->laidOut());
    for (const platform::UiNode& n : engine.ui().DrawList()) EXPECT_NE(n.object, &hidden->gameObject());
}

}  // namespace
}  // namespace zentharo::test
