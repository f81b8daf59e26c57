// The first-run lesson: each step advances only on its expected action, sets the overlay's text
// and arrow for the next one, and the lesson ends after the hoverboard (no head start owned) or
// after the head start.
#include "HeroFixture.h"
#include "game/lang/AllLanguages.h"
#include "platform/ui/Label.h"

namespace zentharo::test {
namespace {

class HeroTutorial : public HeroTest {
  protected:
    void SetUp() override {
        lang::LoadLanguages(ZENTHARO_CONTENT_DIR);  // the hints' texts
        StartRun();
        Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
        panel = scene().CreateObject("PanelGameGuide");
        text = scene().CreateObject("TextGuide", panel)->AddComponent<platform::Label>();
        arrow = scene().CreateObject("ArrowGuide", panel);
        for (const char* key : {"KeyLeft", "KeyRight", "KeyUp", "KeyDown", "KeySpace"})
            scene().CreateObject(key, panel)->SetActive(false);
        Modules::panelGameGuide = panel;
    }
    // Lets a lane change, jump or roll finish so the next action is not refused for that.
    void Settle() {
        ASSERT_TRUE(TickUntil([&] { return !hero->mesStartMove && Standing() && !hero->isDown; }, 300));
    }
    platform::GameObject* panel = nullptr;
    platform::Label* text = nullptr;
    platform::GameObject* arrow = nullptr;
};

TEST_F(HeroTutorial, EachStepWaitsForItsActionAndSetsTheNextHint) {
    struct Step {
        const char* name;
        std::function<void(HeroController&)> wrong, right;
        int stepAfter;
        const char* text;
        float arrowZ;     // negative: no arrow
        const char* key;  // the key picture shown on a desktop
    };
    const Step steps[] = {
        {"swipe left", [](HeroController& h) { h.MoveRight(true); },
         [](HeroController& h) { h.MoveLeft(true); }, 1, "Swipe right", 180, "KeyRight"},
        {"swipe right", [](HeroController& h) { h.MoveUp(true); },
         [](HeroController& h) { h.MoveRight(true); }, 2, "Swipe up", 270, "KeyUp"},
        {"swipe up", [](HeroController& h) { h.MoveDown(true); }, [](HeroController& h) { h.MoveUp(true); },
         3, "Swipe down", 90, "KeyDown"},
        // Until the flying camera flies, its catch step is passed as soon as it is reached.
        {"swipe down", [](HeroController& h) { h.MoveLeft(true); },
         [](HeroController& h) { h.MoveDown(true); }, 5, "Double tap to\nuse <color=lime>HOVERBOARD</color>",
         -1, "KeySpace"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = Modules::stepGuide;
        s.wrong(*hero);
        EXPECT_EQ(Modules::stepGuide, before) << "the wrong action does not advance";
        Settle();
        s.right(*hero);
        EXPECT_EQ(Modules::stepGuide, s.stepAfter);
        EXPECT_EQ(text->text, s.text);
        if (s.arrowZ >= 0) {
            EXPECT_NEAR(arrow->localEulerAngles().z, s.arrowZ, 1e-3);
        }
        EXPECT_FALSE(arrow->activeSelf()) << "a desktop shows keys, not the arrow";
        for (const char* key : {"KeyLeft", "KeyRight", "KeyUp", "KeyDown", "KeySpace"})
            EXPECT_EQ(panel->FindDescendant(key)->activeSelf(), std::string(key) == s.key) << key;
        Settle();
    }
    EXPECT_FALSE(Modules::useSkis) << "the hoverboard waits for its step";
}

TEST_F(HeroTutorial, HoverboardEndsTheLessonWithoutAHeadStart) {
    Modules::stepGuide = 5;
    Modules::totalHeadStart = 0;
    hero->UseSkis();
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_TRUE(Modules::useDouble) << "double coins start";
    EXPECT_FALSE(panel->activeSelf()) << "the overlay closes";
    EXPECT_TRUE(engine.store().HasKey("SaveGameGuide"));
}

TEST_F(HeroTutorial, WithAHeadStartTheLessonEndsOnlyWhenItIsUsed) {
    Modules::stepGuide = 5;
    Modules::totalHeadStart = 1;
    Modules::allowUseHoverbike = false;
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::allowUseHoverbike) << "the cable ride is allowed";
    EXPECT_EQ(text->text, "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon");
    hero->UpdateGuide(GuideAction::useHeadStart);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HeroTutorial, NothingAdvancesOnceTheLessonIsOver) {
    Modules::gameGuide = "NO";
    hero->MoveLeft(true);
    EXPECT_EQ(Modules::stepGuide, 0);
}

}  // namespace
}  // namespace zentharo::test
