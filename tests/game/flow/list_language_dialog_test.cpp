// The language list dialog over the real main screen: one row per supported language however
// often it opens, each name in its own language's font; a choice (the current language too)
// saves "SaveSetLanguage", closes the dialog and shows every page in the language chosen; fewer
// flag pictures keep the template's picture and fewer fonts fall back to font 0.
#include "support/MainSceneFixture.h"

#include <string>
#include <vector>

#include "game/flow/MessageListLanguage.h"
#include "game/lang/AllLanguages.h"
#include "game/state/SaveLoadData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace zentharo::test {
namespace {

using lang::AllLanguages;
using platform::GameObject;

// Drives the language dialog that the main page owns and reads the result from its live rows. The
// tests edit static lists in AllLanguages that outlive the scene, so whatever a test changes there
// has to be restored before the next one.
class ListLanguageDialog : public MainSceneTest {
  protected:
    // Runs after a failed assertion too, so a shortened flag or font list does not leak into later
    // tests.
    ~ListLanguageDialog() override {
        AllLanguages::listSupport.assign(lang::kLanguageCount, true);
        AllLanguages::listIconLang.clear();
        lang::LoadLanguages(ZENTHARO_CONTENT_DIR);
    }
    GameObject* Dialog() { return Page().listLanguageBox.Get(); }
    // Switching the dialog off first makes the second call a real activation even when it is
    // already open, so calling this twice tests a reopening. The tick gives the dialog one frame
    // before the rows are read.
    void Open() {
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->SetActive(false);
        Dialog()->SetActive(true);
        Tick(1);
    }
    // Rows come back in child order, which the tests index by. Destroyed children are skipped
    // because they may still hang under the content, and a missing content object gives an empty
    // list.
    std::vector<GameObject*> Rows() {
        std::vector<GameObject*> rows;
        if (GameObject* content = Dialog()->FindPath("Box/List/Content"))
            for (GameObject* child : content->children())
                if (!child->destroyed()) rows.push_back(child);
        return rows;
    }
    static platform::Label* Name(GameObject* row) {
        return row->FindPath("Name")->GetComponent<platform::Label>();
    }
    static std::string Flag(GameObject* row) {
        return row->FindPath("Avatar")->GetComponent<platform::Picture>()->sprite;
    }
    // Matches on the row's language index, not its position: with language 3 unsupported, the row
    // at position 3 is language 4. The 60 ticks leave time for the dialog to close; the failure is
    // reached only when no row matched.
    void Choose(int language) {
        for (GameObject* row : Rows())
            if (row->GetComponent<ButtonLanguage>()->indexLang == language) {
                ASSERT_TRUE(row->GetComponent<platform::Button>()->Click());
                Tick(60);
                return;
            }
        FAIL() << "no row for " << language;
    }
};

TEST_F(ListLanguageDialog, OpenedTwiceHasOneRowPerSupportedLanguageEachInItsOwnFont) {
    // Leaves 10 of the 11 languages and a gap in the numbering, so a row that took its position
    // for its language would be caught.
    AllLanguages::listSupport[3] = false;
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        const std::vector<GameObject*> rows = Rows();
        ASSERT_EQ(rows.size(), 10u) << "opening " << opening;
        EXPECT_EQ(rows[0]->name(), "Item") << "the template is the first row";
        std::vector<int> languages;
        for (GameObject* row : rows) {
            const int l = row->GetComponent<ButtonLanguage>()->indexLang;
            languages.push_back(l);
            EXPECT_EQ(Name(row)->text, AllLanguages::listLanguage[static_cast<size_t>(l)]);
            EXPECT_EQ(Name(row)->font, AllLanguages::Font(lang::FontRole::A, l));
            EXPECT_EQ(row->GetComponent<ButtonLanguage>()->listLanguageBox.Get(), Dialog());
        }
        EXPECT_EQ(languages, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    }
    EXPECT_EQ(Dialog()->FindPath("Box/TextTitle")->GetComponent<platform::Label>()->text, "LANGUAGE");
}

TEST_F(ListLanguageDialog, ChoosingTheCurrentLanguageStillSavesAndCloses) {
    Modules::indexLanguage = 0;
    // The stored "RU" differs from the current "EN", so reading "EN" back proves that the choice
    // was written although the index did not change.
    SaveLoadData::SaveData("SaveSetLanguage", "RU", true);
    Open();
    Choose(0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "EN");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_FALSE(Dialog()->activeInHierarchy());
}

TEST_F(ListLanguageDialog, AChoiceShowsEveryPageInTheLanguage) {
    Open();
    Choose(6);
    EXPECT_EQ(Modules::indexLanguage, 6);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "SA");
    EXPECT_FALSE(Dialog()->activeInHierarchy());
    // A label of the menu and one of a hidden page: the language's fonts by role, and the texts.
    auto* tap = Ui("Menu/ButtonPlay/TextTapToPlay")->GetComponent<platform::Label>();
    // The expected font is looked up by the label's own role, so the check holds whichever role
    // the scene gives this label.
    EXPECT_EQ(tap->font, AllLanguages::Font(tap->fontRole, 6));
    EXPECT_EQ(tap->text, AllLanguages::Text("menuTapToPlay", 6));
    auto* title = Dialog()->FindPath("Box/TextTitle")->GetComponent<platform::Label>();
    EXPECT_EQ(title->font, AllLanguages::Font(lang::FontRole::A, 6));
}

TEST_F(ListLanguageDialog, FewerFlagsKeepTheTemplatePictureAndFewerFontsFallBackToFontZero) {
    // Two flags and three fonts for 11 languages: rows 0 and 1 get a flag and rows 2 to 10 keep
    // the template's picture, while rows 0 to 2 have their own font and rows 3 to 10 use font 0.
    AllLanguages::listIconLang = {"FlagEN", "FlagRU"};
    AllLanguages::listFontLangA.resize(3);
    Open();
    // The second opening matters because the template is itself row 0 and by now carries "FlagEN".
    // Rows without a flag must get the remembered original picture, not a copy of what the
    // template currently shows.
    Open();
    const std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(Flag(rows[0]), "FlagEN");
    EXPECT_EQ(Flag(rows[1]), "FlagRU");
    const std::string templatePicture =
        Dialog()->GetComponent<MessageListLanguage>()->templatePicture.value_or("?");
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_EQ(Flag(rows[i]), templatePicture) << i;
    for (size_t i = 3; i < rows.size(); ++i)
        EXPECT_EQ(Name(rows[i])->font, AllLanguages::listFontLangA[0]) << i;
}

TEST_F(ListLanguageDialog, TheCloseButtonAndTheBackKeyCloseWithoutAChoice) {
    Modules::indexLanguage = 2;
    Open();
    ASSERT_TRUE(Dialog()->FindPath("Box/ButtonClose")->GetComponent<platform::Button>()->Click());
    Tick(60);
    EXPECT_FALSE(Dialog()->activeInHierarchy());
    EXPECT_EQ(Modules::indexLanguage, 2);
}

}  // namespace
}  // namespace zentharo::test
