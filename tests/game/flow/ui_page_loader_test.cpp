// Interface layouts from content/ui/: a layout builds its tree with the parts it names, a bad one
// builds nothing and names the file, the JSON path and the field; the game's own layouts load and
// the main page finds every part it binds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/flow/UiPageLoader.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"
#include "support/MainSceneFixture.h"

namespace zentharo::test {
namespace {

using Json = nlohmann::json;
using UiPageLoader = EngineTest;

// The layout is parsed from a literal, so no content file is needed. Several values are there to
// show what the loader adds or corrects: Play's picture has no raycast field, Dialog's fill amount
// lies above 1, and Dialog names its animator by its key in the top-level table.
TEST_F(UiPageLoader, ALayoutBuildsItsTreeWithItsParts) {
    const Json layout = Json::parse(R"({
      "animators": {"dialog": {"updateMode": "unscaled", "states": [{"name": "Open"}]}},
      "root": {"name": "Page", "canvas": {"sortOrder": 2}, "children": [
        {"name": "Backdrop", "rect": {"stretch": true}, "picture": {"colour": [0, 0, 0, 0.5], "raycast": true}},
        {"name": "Play", "rect": {"anchor": [0.5, 0], "size": [300, 90], "position": [0, 200]},
         "picture": {"colour": [0, 1, 0]}, "button": {},
         "children": [{"name": "Caption", "rect": {"stretch": true},
                       "label": {"text": "TAP", "size": 30, "align": "upperLeft", "role": "B"}}]},
        {"name": "Dialog", "active": false, "animator": "dialog",
         "picture": {"fill": {"method": "radial360", "amount": 1.5}}},
        {"name": "Swipes", "rect": {"stretch": true}, "pointerArea": {}}
      ]}})");
    // A failed build returns a null root with the reason in load.error, so the root must be
    // asserted before anything is looked up below it.
    UiPageLoad load = BuildUiPage(scene(), layout, "test.json", nullptr);
    ASSERT_NE(load.root, nullptr) << load.error;
    platform::GameObject* page = load.root;
    EXPECT_EQ(page->GetComponent<platform::Canvas>()->sortOrder, 2);
    EXPECT_TRUE(page->FindPath("Backdrop")->GetComponent<platform::Picture>()->raycastTarget);
    auto* play = page->FindPath("Play");
    ASSERT_TRUE(play->GetComponent<platform::Button>());
    // Backdrop gets this flag from its own raycast field; Play's picture sets none, so here it
    // comes from having a button on the same node.
    EXPECT_TRUE(play->GetComponent<platform::Picture>()->raycastTarget) << "a button's picture catches presses";
    EXPECT_EQ(play->GetComponent<platform::UiRect>()->size, platform::Vec2(300, 90));
    EXPECT_EQ(play->GetComponent<platform::UiRect>()->anchorMax, platform::Vec2(0.5f, 0));
    EXPECT_EQ(play->GetComponent<platform::UiRect>()->position, platform::Vec2(0, 200));
    auto* caption = page->FindPath("Play/Caption")->GetComponent<platform::Label>();
    EXPECT_EQ(caption->text, "TAP");
    EXPECT_EQ(caption->fontRole, platform::FontRole::B);
    EXPECT_EQ(caption->alignment, platform::TextAlign::UpperLeft);
    platform::GameObject* dialog = page->FindPath("Dialog");
    EXPECT_FALSE(dialog->activeSelf());
    // The layout asks for 1.5 and 1 comes back.
    EXPECT_FLOAT_EQ(dialog->GetComponent<platform::Picture>()->fillAmount(), 1) << "fill is clamped";
    ASSERT_TRUE(dialog->GetComponent<platform::Animator>());
    EXPECT_EQ(dialog->GetComponent<platform::Animator>()->updateMode, platform::AnimatorUpdateMode::Unscaled);
    EXPECT_TRUE(page->FindPath("Swipes")->GetComponent<platform::PointerArea>());
    // The loaded animators are keyed by the name the layout gives them, the same name a node uses
    // in its animator field.
    EXPECT_EQ(load.animators.count("dialog"), 1u);
}

TEST_F(UiPageLoader, ABadLayoutBuildsNothingAndSaysWhere) {
    // The error field is the start of the expected message, not always all of it: the /animators/x
    // case stops at the path and leaves the wording after it open.
    struct Case {
        const char* json;
        const char* error;
    };
    // Child positions in a path count from 0, so the misspelt field of B, the second child, is
    // reported under /root/children/1.
    const Case cases[] = {
        {R"({"root": {"name": "P", "label": {"size": "big"}}})", "bad.json: /root/label/size: expected a whole number"},
        {R"({"root": {"name": "P", "children": [{"name": "A"}, {"nmae": "B"}]}})",
         "bad.json: /root/children/1/nmae: unknown field"},
        {R"({"root": {"name": "P", "picture": {"colour": [2, 0, 0]}}})",
         "bad.json: /root/picture/colour: expected a colour of 3 or 4 numbers from 0 to 1"},
        {R"({"root": {"name": "a/b"}})", "bad.json: /root/name: expected a name without \"/\""},
        {R"({"root": {"name": "P", "animator": "none"}})", "bad.json: /root/animator: no table \"none\" in /animators"},
        {R"({"animators": {"x": {"states": [{"name": "A", "next": "B"}]}}, "root": {"name": "P"}})", "bad.json: /animators/x"},
        {R"({"root": {"name": "P", "rect": {"size": [1]}}})", "bad.json: /root/rect/size: expected 2 numbers"},
        {R"({"about": "no root"})", "bad.json: /root: missing"},
    };
    for (const Case& c : cases) {
        // Counted afresh for each case, so that objects left behind by a half-built tree show up.
        // In the second case the valid child A comes before the faulty one, and it must not stay
        // in the scene either.
        const size_t before = scene().objectCount();
        UiPageLoad load = BuildUiPage(scene(), Json::parse(c.json), "bad.json", nullptr);
        EXPECT_EQ(load.root, nullptr) << c.json;
        // Searching backwards from position 0 can match only at the very start: the result is 0
        // when the message begins with the expected text and npos otherwise.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << c.json << " -> " << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(scene().objectCount(), before) << "nothing built: " << c.json;
    }
    // A file that cannot be read fails before there is any JSON, so the message has the file's
    // path but no path inside the layout.
    UiPageLoad missing = LoadUiPage(scene(), "/no/such/layout.json", nullptr);
    EXPECT_EQ(missing.root, nullptr);
    EXPECT_EQ(missing.error, "/no/such/layout.json: cannot be read");
}

TEST_F(UiPageLoader, TheGamesLayoutsLoad) {
    for (const char* file : {"page_main.json", "page_placeholder.json"}) {
        UiPageLoad load = LoadUiPage(scene(), std::string(ZENTHARO_CONTENT_DIR) + "/ui/" + file, nullptr);
        EXPECT_NE(load.root, nullptr) << load.error;
    }
}

using MainPageLayout = MainSceneTest;

TEST_F(MainPageLayout, ThePageFindsEveryPartItBindsAndPlaysWithoutAWarning) {
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(Page().bindErrors.empty()) << Page().bindErrors.front();
    PlayUntilControl();
    TickSeconds(2);
    // Click() also fails for a button that is missing or not clickable, so each step proves that
    // the one before left the interface in the right state. It runs one frame after the press.
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonResume"));
    // 210 frames at 60 Hz pass after the resume before the pause button is pressed again.
    TickSeconds(3.5);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonHome"));
    // This button sits under Menu, so the click also shows that leaving through the pause dialog
    // made the menu usable again.
    ASSERT_TRUE(Click("Menu/Buttons/ButtonShop"));
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    // Click() looks paths up from the main page's uiRoot; this path starts at containShopItem, so
    // the button is found and pressed directly, and the frame Click() would add is run by hand.
    platform::GameObject* home = Modules::containShopItem->FindPath("PagePlaceholder/ButtonHome");
    ASSERT_TRUE(home && home->GetComponent<platform::Button>()->Click());
    Tick(1);
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    // Calls into parts that are not in the game name themselves; nothing else may warn.
    for (const std::string& line : engine().log().Lines())
        EXPECT_TRUE(line.rfind("info: ", 0) == 0 || line.find(": not built, the call does nothing") != std::string::npos)
            << line;
}

}  // namespace
}  // namespace zentharo::test
