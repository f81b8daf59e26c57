// Binding a page's code to its layout by path: references and button operations that are there
// bind; every missing path is one line naming the layout file and the path, and the rest still
// binds.
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "platform/ui/UiBinder.h"
#include "support/EngineFixture.h"

namespace zentharo::platform {
namespace {

// Each test starts from one small tree, with Title and Box under Page, a Button on Box and Text
// below it, plus a Controller outside the page that carries a recorder. A binder takes a root and
// a layout name, resolves paths below that root, and either fills a reference or ties a button to
// an operation on a target object. A click then runs from the button to the recorder and into the
// shared journal. Failed paths gather in errors(), and also in a log when one was passed in.
class UiBinderTest : public test::EngineTest {
  protected:
    UiBinderTest() {
        root = scene().CreateObject("Page");
        scene().CreateObject("Title", root);
        GameObject* box = scene().CreateObject("Box", root);
        box->AddComponent<Button>();
        scene().CreateObject("Text", box);
        recorder = scene().CreateObject("Controller")->AddComponent<test::Recorder>(&journal, "page");
    }
    GameObject* root = nullptr;
    std::vector<std::string> journal;
    test::Recorder* recorder = nullptr;
};

TEST_F(UiBinderTest, PathsThatAreThereBindAndWire) {
    UiBinder bind(root, "ui/page.json");
    ObjectRef title, text;
    EXPECT_EQ(bind.Bind("Title", title), root->FindPath("Title"));
    EXPECT_EQ(title.Get(), root->FindPath("Title"));
    bind.Bind("Box/Text", text);
    EXPECT_EQ(text.Get(), root->FindPath("Box/Text"));
    // The operation is given by name and reaches the recorder on the target object. The journal
    // entry joins the recorder's own tag with that name, so "page" and "Ping" give "page:Ping".
    Button* box = bind.Wire("Box", "Ping", &recorder->gameObject());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Click());
    EXPECT_EQ(journal.back(), "page:Ping");
    EXPECT_TRUE(bind.errors().empty());
}

TEST_F(UiBinderTest, EveryMissingPathIsOneLineNamingTheFileAndThePath) {
    struct Case {
        const char* what;
        const char* path;
        bool button;
        const char* line;
    };
    // An empty path counts as missing and does not stand for the root. Title exists but has no
    // Button, and gets the same message as a path that leads nowhere.
    const Case cases[] = {
        {"no such object", "Subtitle", false, "ui/page.json: no \"Subtitle\""},
        {"no such child", "Box/Missing", false, "ui/page.json: no \"Box/Missing\""},
        {"an empty path", "", false, "ui/page.json: no \"\""},
        {"no such button", "ButtonClose", true, "ui/page.json: no button \"ButtonClose\""},
        {"there, but not a button", "Title", true, "ui/page.json: no button \"Title\""},
    };
    for (const Case& c : cases) {
        Log log;
        UiBinder bind(root, "ui/page.json", &log);
        // Starting from a filled reference makes the null check below prove that Bind cleared it.
        ObjectRef ref(root);
        if (c.button) {
            EXPECT_EQ(bind.Wire(c.path, "Ping", nullptr), nullptr) << c.what;
        } else {
            EXPECT_EQ(bind.Bind(c.path, ref), nullptr) << c.what;
            EXPECT_EQ(ref.Get(), nullptr) << c.what << ": a missing reference is emptied";
        }
        EXPECT_EQ(bind.errors(), std::vector<std::string>{c.line}) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        // The log line is only searched for the message, so it may carry more text around it,
        // while errors() has to match exactly.
        EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << c.what;
    }
}

TEST_F(UiBinderTest, ALayoutThatWasNotBuiltMissesEveryPathAndTheRestStillBinds) {
    UiBinder none(nullptr, "ui/refused.json");
    ObjectRef title;
    none.Bind("Title", title);
    none.Wire("Box", "Ping", nullptr);
    // Errors are listed in the order of the calls, and a null root is reported path by path.
    EXPECT_EQ(none.errors(), (std::vector<std::string>{"ui/refused.json: no \"Title\"",
                                                       "ui/refused.json: no button \"Box\""}));

    UiBinder some(root, "ui/page.json");
    ObjectRef a, b, c;
    some.Bind("Title", a);
    some.Bind("Nope", b);
    some.Bind("Box/Text", c);
    EXPECT_TRUE(a.Get() && c.Get());
    EXPECT_EQ(some.errors().size(), 1u);
}

}  // namespace
}  // namespace zentharo::platform
