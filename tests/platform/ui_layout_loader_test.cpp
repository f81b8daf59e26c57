// Interface layouts: a layout builds its tree with the parts it names (sliders, scroll lists and
// repeated rows among them), a bad one builds nothing and names the file, the JSON path and the
// field in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiLayout.h"
#include "support/EngineFixture.h"

namespace zentharo::platform {
namespace {

using Json = nlohmann::json;
using UiLayoutLoader = test::EngineTest;

// The tests hand JSON to the layout builder, parsed in place or read from files in a temporary
// directory, and examine the result it returns: a root on success, an error text on refusal. Built
// trees are checked by following paths from the root to an object and reading its components. Most
// refusals are paired with the scene's object count from just before the call, which shows that no
// half-built objects stay behind. Repeated rows come from the layout itself and later from
// AddRows, and both share one template, one numbering and one spacing.
TEST_F(UiLayoutLoader, ALayoutBuildsItsTreeWithItsParts) {
    // Two inputs here do not come through unchanged. Play's picture does not ask for raycast, yet
    // the button beside it turns that on, and Dialog's fill amount of 1.5 lies past the full value
    // of 1.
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
    UiLayoutLoad load = BuildUiLayout(scene(), layout, "test.json", nullptr);
    ASSERT_NE(load.root, nullptr) << load.error;
    GameObject* page = load.root;
    EXPECT_EQ(page->GetComponent<Canvas>()->sortOrder, 2);
    EXPECT_TRUE(page->FindPath("Backdrop")->GetComponent<Picture>()->raycastTarget);
    auto* play = page->FindPath("Play");
    ASSERT_TRUE(play->GetComponent<Button>());
    EXPECT_TRUE(play->GetComponent<Picture>()->raycastTarget) << "a button's picture catches presses";
    EXPECT_EQ(play->GetComponent<UiRect>()->size, Vec2(300, 90));
    // The layout gives a single anchor pair, and it has to arrive in anchorMax.
    EXPECT_EQ(play->GetComponent<UiRect>()->anchorMax, Vec2(0.5f, 0));
    EXPECT_EQ(play->GetComponent<UiRect>()->position, Vec2(0, 200));
    auto* caption = page->FindPath("Play/Caption")->GetComponent<Label>();
    EXPECT_EQ(caption->text, "TAP");
    EXPECT_EQ(caption->fontRole, FontRole::B);
    EXPECT_EQ(caption->alignment, TextAlign::UpperLeft);
    GameObject* dialog = page->FindPath("Dialog");
    // An inactive object is still built with all its parts and can still be found by path, so the
    // checks on its picture and animator below work while it is hidden.
    EXPECT_FALSE(dialog->activeSelf());
    // Too large a fill is brought back into range and accepted, whereas an out-of-range slider
    // value or colour makes the whole layout fail.
    EXPECT_FLOAT_EQ(dialog->GetComponent<Picture>()->fillAmount(), 1) << "fill is clamped";
    ASSERT_TRUE(dialog->GetComponent<Animator>());
    EXPECT_EQ(dialog->GetComponent<Animator>()->updateMode, AnimatorUpdateMode::Unscaled);
    EXPECT_TRUE(page->FindPath("Swipes")->GetComponent<PointerArea>());
    // The load also returns the animator tables, keyed by the names used in the layout.
    EXPECT_EQ(load.animators.count("dialog"), 1u);
}

TEST_F(UiLayoutLoader, ABadLayoutBuildsNothingAndSaysWhere) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths count children from 0, so the misspelt field in the second child is reported under
    // /root/children/1. The path ends at the offending field itself, even when that field is
    // unknown. The animator case gives only the start of its message, which leaves the wording
    // after the table's path open.
    const Case cases[] = {
        {R"({"root": {"name": "P", "label": {"size": "big"}}})",
         "bad.json: /root/label/size: expected a whole number"},
        {R"({"root": {"name": "P", "children": [{"name": "A"}, {"nmae": "B"}]}})",
         "bad.json: /root/children/1/nmae: unknown field"},
        {R"({"root": {"name": "P", "picture": {"colour": [2, 0, 0]}}})",
         "bad.json: /root/picture/colour: expected a colour of 3 or 4 numbers from 0 to 1"},
        {R"({"root": {"name": "a/b"}})", "bad.json: /root/name: expected a name without \"/\""},
        {R"({"root": {"name": "P", "animator": "none"}})",
         "bad.json: /root/animator: no table \"none\" in /animators"},
        {R"({"animators": {"x": {"states": [{"name": "A", "next": "B"}]}}, "root": {"name": "P"}})",
         "bad.json: /animators/x"},
        {R"({"root": {"name": "P", "rect": {"size": [1]}}})",
         "bad.json: /root/rect/size: expected 2 numbers"},
        {R"({"about": "no root"})", "bad.json: /root: missing"},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so the count is taken anew for each of them.
        const size_t before = scene().objectCount();
        UiLayoutLoad load = BuildUiLayout(scene(), Json::parse(c.json), "bad.json", nullptr);
        EXPECT_EQ(load.root, nullptr) << c.json;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // "begins with" check. Text after the expected part is allowed.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << c.json << " -> " << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(scene().objectCount(), before) << "nothing built: " << c.json;
    }
    UiLayoutLoad missing = LoadUiLayout(scene(), "/no/such/layout.json", nullptr);
    EXPECT_EQ(missing.root, nullptr);
    // A file that cannot be read has no place inside it to point to, so the message holds just the
    // file name and the reason.
    EXPECT_EQ(missing.error, "/no/such/layout.json: cannot be read");
}

TEST_F(UiLayoutLoader, SlidersScrollListsAndRepeatedRows) {
    // Row stands between Head and Foot so that the place of its copies can be checked, and it has
    // a button and a child label so that a copy of the top object alone would be noticed.
    const Json layout = Json::parse(R"({"root": {"name": "Page", "children": [
        {"name": "Volume", "rect": {"size": [300, 40]}, "slider": {"value": 0.25, "interactable": false}},
        {"name": "List", "rect": {"size": [400, 500]},
         "scrollList": {"content": "Content", "horizontal": false, "inertia": false, "decelerationRate": 0.5},
         "children": [{"name": "Content", "rect": {"size": [400, 1400]}, "repeat": {"template": "Row", "count": 3, "step": [0, -100]},
                       "children": [{"name": "Head"},
                                    {"name": "Row", "rect": {"position": [0, -20], "size": [400, 90]}, "button": {},
                                     "children": [{"name": "Text", "label": {"text": "row"}}]},
                                    {"name": "Foot"}]}]}]}})");
    UiLayoutLoad load = BuildUiLayout(scene(), layout, "list.json", nullptr);
    ASSERT_NE(load.root, nullptr) << load.error;
    auto* volume = load.root->FindPath("Volume")->GetComponent<Slider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->value(), 0.25f);
    EXPECT_FALSE(volume->interactable);
    auto* list = load.root->FindPath("List")->GetComponent<ScrollList>();
    ASSERT_NE(list, nullptr);
    // The content is named in the layout by its child's name, and the list has to end up holding
    // that very object.
    EXPECT_EQ(list->contentObject(), load.root->FindPath("List/Content"));
    EXPECT_FALSE(list->horizontal);
    // The layout does not mention vertical, so this checks the default, next to horizontal, which
    // was switched off explicitly.
    EXPECT_TRUE(list->vertical);
    EXPECT_FALSE(list->inertia);
    EXPECT_FLOAT_EQ(list->decelerationRate, 0.5f);

    // The template is kept hidden in its place; its copies follow it, numbered and stepped.
    GameObject* content = load.root->FindPath("List/Content");
    std::vector<std::string> names;
    for (GameObject* c : content->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Head", "Row", "Row0", "Row1", "Row2", "Foot"}));
    EXPECT_FALSE(content->FindPath("Row")->activeSelf());
    EXPECT_TRUE(content->FindPath("Row2")->activeSelf());
    // A copy sits at the template's position plus its number times the step: -20 + 2 * -100 =
    // -220. Row0 therefore lies exactly where the hidden template is.
    EXPECT_EQ(content->FindPath("Row2")->GetComponent<UiRect>()->position, Vec2(0, -220));
    EXPECT_EQ(content->FindPath("Row1/Text")->GetComponent<Label>()->text, "row");

    // Rows added at run time go on from the last one, through the scroll list or its content.
    std::vector<GameObject*> more = AddRows(*load.root->FindPath("List"), 2);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0]->name(), "Row3");
    EXPECT_EQ(more[1]->name(), "Row4");
    EXPECT_TRUE(more[1]->activeSelf());
    // The numbering and the spacing both carry on after the three rows from the layout: Row4 lies
    // at -20 + 4 * -100 = -420.
    EXPECT_EQ(more[1]->GetComponent<UiRect>()->position, Vec2(0, -420));
    EXPECT_TRUE(more[1]->GetComponent<Button>());
    EXPECT_EQ(content->FindPath("Row4/Text")->GetComponent<Label>()->text, "row");
    EXPECT_TRUE(AddRows(*content, 0).empty());
    EXPECT_TRUE(AddRows(*load.root->FindPath("Volume"), 3).empty()) << "no template: nothing added";
}

TEST_F(UiLayoutLoader, AnAnimatorTableMayBeAFileBesideTheLayout) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "ui_layout_animators";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(dir / "open.json") << R"({"updateMode": "unscaled", "states": [{"name": "Open"}]})";
    std::ofstream(dir / "broken.json") << R"({"states": [{"name": "A", "next": "B"}]})";
    // The table is given as a bare file name, which is looked up in the directory of page.json and
    // not in the working directory.
    std::ofstream(dir / "page.json") << R"({"animators": {"open": "open.json"},
                                            "root": {"name": "P", "animator": "open"}})";
    UiLayoutLoad load = LoadUiLayout(scene(), (dir / "page.json").string(), nullptr);
    ASSERT_NE(load.root, nullptr) << load.error;
    EXPECT_EQ(load.root->GetComponent<Animator>()->updateMode, AnimatorUpdateMode::Unscaled);

    // No bad.json is ever written. The layout is passed as JSON, and this path serves to find the
    // tables beside it and to begin the error messages.
    const std::string file = (dir / "bad.json").string();
    // The three tables fail in different ways: a file that does not exist, a file whose state
    // leads on to a state "B" it does not have, and an empty name.
    for (const char* table : {"none.json", "broken.json", ""}) {
        // The doubled braces matter: nlohmann::json makes an object from a list only when each
        // element is a pair that starts with a string. With one brace fewer, "x" and the table
        // name would become a plain array.
        const Json bad = {{"animators", {{"x", table}}}, {"root", {{"name", "P"}}}};
        UiLayoutLoad refused = BuildUiLayout(scene(), bad, file, nullptr);
        EXPECT_EQ(refused.root, nullptr) << table;
        // The message names the layout and the entry that refers to the table, even when the fault
        // lies within the table's own file.
        EXPECT_EQ(refused.error.rfind(file + ": /animators/x: ", 0), 0u) << refused.error;
        EXPECT_EQ(refused.error.find('\n'), std::string::npos);
    }
}

// Each case one bad use of the list keys: one line, and nothing built.
TEST_F(UiLayoutLoader, BadSlidersScrollListsAndRepeatsSayWhere) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each text is only the root object and gets wrapped below, which is why the paths start with
    // /root. A wrong kind of value and a value out of range end differently: a count of 1.5 is
    // "expected a whole number", while -1 and 100000 also get the limits 0 to 500.
    const Case cases[] = {
        {R"({"name": "P", "slider": {"value": 2}})", "/root/slider/value: expected a number from 0 to 1"},
        {R"({"name": "P", "slider": {"value": "half"}})", "/root/slider/value: expected a number"},
        {R"({"name": "P", "slider": {"max": 1}})", "/root/slider/max: unknown field"},
        {R"({"name": "P", "slider": true})", "/root/slider: expected an object"},
        {R"({"name": "P", "scrollList": {"content": "Nope"}, "children": [{"name": "C"}]})",
         "/root/scrollList/content: no child \"Nope\""},
        {R"({"name": "P", "scrollList": {"vertical": 1}})",
         "/root/scrollList/vertical: expected true or false"},
        {R"({"name": "P", "scrollList": {"decelerationRate": 3}})",
         "/root/scrollList/decelerationRate: expected a number from 0 to 1"},
        {R"({"name": "P", "repeat": {"count": 2}, "children": [{"name": "Row"}]})",
         "/root/repeat/template: missing"},
        {R"({"name": "P", "repeat": {"template": "Row", "count": 2}})",
         "/root/repeat/template: no child \"Row\" to copy"},
        {R"({"name": "P", "repeat": {"template": "Row", "count": -1}, "children": [{"name": "Row"}]})",
         "/root/repeat/count: expected a whole number from 0 to 500"},
        {R"({"name": "P", "repeat": {"template": "Row", "count": 100000}, "children": [{"name": "Row"}]})",
         "/root/repeat/count: expected a whole number from 0 to 500"},
        {R"({"name": "P", "repeat": {"template": "Row", "count": 1.5}, "children": [{"name": "Row"}]})",
         "/root/repeat/count: expected a whole number"},
        {R"({"name": "P", "repeat": {"template": "Row", "step": [1]}, "children": [{"name": "Row"}]})",
         "/root/repeat/step: expected 2 numbers"},
        {R"({"name": "P", "repeat": "Row", "children": [{"name": "Row"}]})",
         "/root/repeat: expected an object"},
    };
    for (const Case& c : cases) {
        const size_t before = scene().objectCount();
        UiLayoutLoad load = BuildUiLayout(scene(), Json{{"root", Json::parse(c.json)}}, "bad.json", nullptr);
        EXPECT_EQ(load.root, nullptr) << c.json;
        // Here the whole message has to match, not just its beginning, so any change to the
        // wording of these errors must be made in the table too.
        EXPECT_EQ(load.error, std::string("bad.json: ") + c.error) << c.json;
        EXPECT_EQ(scene().objectCount(), before) << "nothing built: " << c.json;
    }
}

}  // namespace
}  // namespace zentharo::platform
