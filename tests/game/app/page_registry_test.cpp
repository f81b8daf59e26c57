// The page registry: a page is its layout file and one registry line. A test page from the
// fixtures is registered here, opened and bound; every game page's layout loads, and the game's
// pages bind every part without a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/PageRegistry.h"
#include "game/flow/support/MainSceneFixture.h"
#include "platform/ui/Ui.h"
#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::GameObject;

// The test page's controller: a title it writes, the rows it fills, and a close control.
class TestPage : public platform::BehaviourT<TestPage> {
  public:
    // AttachTestPage fills these: root directly with the holder, title and list by name through
    // the site's binder.
    platform::ObjectRef root, title, list;
    int closes = 0;
    void Awake() override {
        // Without a bound title, or without a Label on it, nothing is written, so a binding that
        // failed shows up in the test as the wrong text.
        if (auto* label = title ? title->GetComponent<platform::Label>() : nullptr) label->text = "TEST";
    }
    // This hides the holder, and with it the whole page. The count rises even when root is empty,
    // so the test can tell a click that arrived from a page that was merely hidden.
    void Close() {
        ++closes;
        if (GameObject* r = root.Get()) r->SetActive(false);
    }
    std::span<const platform::NamedOp> NamedOps() const override {
        // The table is static because the returned span only points at it; a local array would be
        // gone once the method returned.
        static const platform::NamedOp ops[] = {ZT_OP(TestPage, Close)};
        return ops;
    }
};

void AttachTestPage(PageSite& site) {
    // The component goes on the camera, and the close button is later wired to that same object,
    // where the "Close" operation is then found by name.
    auto* page = site.camera->AddComponent<TestPage>();
    page->root = site.holder;
    site.bind.Bind("Title", page->title);
    site.bind.Bind("List", page->list);
    site.bind.Wire("ButtonClose", "Close", site.camera);
}

using PageRegistry = EngineTest;

TEST_F(PageRegistry, ATestPageIsItsLayoutAndOneLine) {
    const std::vector<PageEntry> pages = {
        {"TestPage", "ui/page_test.json", PageParent::Own, "", AttachTestPage},
    };
    PagesBuilt built = BuildPages(engine, ZENTHARO_FIXTURES_DIR, pages);
    // The message after an expectation is evaluated only when it fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(built.errors.empty()) << built.errors.front();
    GameObject* holder = scene().FindPath("TestPage");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->activeSelf()) << "a page of its own is built hidden";
    // Two objects are involved: the holder, named after the registry entry, and the layout's own
    // root PageTest beneath it. Ui returns the second.
    EXPECT_EQ(built.Ui("TestPage"), holder->FindPath("PageTest"));
    auto* page = holder->FindPath("MainCamera")->GetComponent<TestPage>();
    ASSERT_NE(page, nullptr);

    // Opened as the menu opens a page: its root shown.
    holder->SetActive(true);
    Tick(1);
    EXPECT_EQ(page->title->GetComponent<platform::Label>()->text, "TEST");
    GameObject* content = page->list->GetComponent<platform::ScrollList>()->contentObject();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->FindPath("Row4"));
    // The layout already brings rows up to Row4, and added rows carry on the numbering: three more
    // are Row5, Row6 and Row7.
    EXPECT_EQ(platform::AddRows(*page->list.Get(), 3).back()->name(), "Row7");
    EXPECT_FLOAT_EQ(built.Ui("TestPage")->FindPath("Volume")->GetComponent<platform::Slider>()->value(),
                    0.5f);

    // The click goes through the wiring made in AttachTestPage, so this checks the button, the
    // operation's name and its target together.
    ASSERT_TRUE(built.Ui("TestPage")->FindPath("ButtonClose")->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(page->closes, 1);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(PageRegistry, EachProblemIsOneLineAndTheOtherPagesStillBuild) {
    const std::string fixtures = ZENTHARO_FIXTURES_DIR;
    // The first two entries are good places for a page, the second inside the first one's list.
    // The others fail in turn on a missing page path, a missing object, a missing file and a name
    // already taken.
    const std::vector<PageEntry> pages = {
        {"TestPage", "ui/page_test.json", PageParent::Object, "Screen", nullptr},
        {"Panel", "ui/page_test.json", PageParent::Page, "TestPage/List/Content",
         [](PageSite& site) {
             // The layout has no "Subtitle", so this reference only serves to provoke the error.
             // "Title" does exist but is not a button, which gives the second one.
             platform::ObjectRef missing;
             site.bind.Bind("Subtitle", missing);
             site.bind.Wire("Title", "Close", nullptr);
         }},
        {"Lost", "ui/page_test.json", PageParent::Page, "TestPage/NoSuchPlace", nullptr},
        {"Stray", "ui/page_test.json", PageParent::Object, "NoSuchObject", nullptr},
        {"Missing", "ui/no_such_page.json", PageParent::Own, "", nullptr},
        {"TestPage", "ui/page_test.json", PageParent::Own, "", nullptr},
    };
    // The first entry hangs under this object, so it must exist before the pages are built.
    scene().CreateObject("Screen");
    PagesBuilt built = BuildPages(engine, fixtures, pages);
    const std::string file = fixtures + "/ui/page_test.json";
    // The lists are compared whole, so order counts: refused pages come first in the order of
    // their entries, then Panel's two binding problems, although Panel is the second entry.
    const std::vector<std::string> expected = {
        file + ": the page \"Lost\" has no parent \"TestPage/NoSuchPlace\"",
        file + ": the page \"Stray\" has no parent \"NoSuchObject\"",
        fixtures + "/ui/no_such_page.json: cannot be read",
        file + ": a second page \"TestPage\"",
        file + ": no \"Subtitle\"",
        file + ": no button \"Title\"",
    };
    EXPECT_EQ(built.errors, expected);
    // The name still leads to the first page; the refused duplicate has not replaced it.
    EXPECT_EQ(built.Ui("TestPage"), scene().FindPath("Screen/PageTest"));
    EXPECT_EQ(built.Ui("Panel"), scene().FindPath("Screen/PageTest/List/Content/PageTest"));
    EXPECT_EQ(built.Ui("Missing"), nullptr);
    EXPECT_EQ(scene().FindPath("Missing"), nullptr) << "a refused page leaves no root behind";
    for (const std::string& line : built.errors) EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(PageRegistry, EveryGamePageLayoutLoads) {
    for (const PageEntry& e : GamePages()) {
        // The result is only expected, not asserted, so one bad layout does not hide the problems
        // of the pages after it.
        platform::UiLayoutLoad load =
            platform::LoadUiLayout(scene(), std::string(ZENTHARO_CONTENT_DIR) + "/" + e.layout, nullptr);
        EXPECT_NE(load.root, nullptr) << e.name << ": " << load.error;
    }
}

using MainPageLayout = MainSceneTest;

// The log is read once at the end, so the tour through play, pause, home and shop decides which
// warnings can be caught. A new screen is covered only if a step here visits it.
TEST_F(MainPageLayout, ThePageFindsEveryPartItBindsAndPlaysWithoutAWarning) {
    EXPECT_TRUE(Page().bindErrors.empty()) << Page().bindErrors.front();
    PlayUntilControl();
    TickSeconds(2);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonResume"));
    TickSeconds(3.5);
    ASSERT_TRUE(Click("Play/ButtonPause"));
    ASSERT_TRUE(Click("Dialogs/PauseGame/Box/ButtonHome"));
    ASSERT_TRUE(Click("Menu/Buttons/ButtonShop"));
    EXPECT_TRUE(Modules::containShopItem->activeSelf());
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    // This button belongs to the shop's own container, so it is looked up from there and not
    // through the fixture's Click.
    platform::GameObject* home = Modules::containShopItem->FindPath("PageShopItems/ButtonHome");
    ASSERT_TRUE(home && home->GetComponent<platform::Button>()->Click());
    Tick(1);
    EXPECT_TRUE(Modules::containMainGame->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    // Calls into parts that are not in the game name themselves; nothing else may warn.
    for (const std::string& line : engine().log().Lines())
        EXPECT_TRUE(line.rfind("info: ", 0) == 0 ||
                    line.find(": not built, the call does nothing") != std::string::npos)
            << line;
}

}  // namespace
}  // namespace zentharo::test
