// Reading the language files: any subset of the eleven may exist. A missing or bad file is one
// line and its column reads English; an entry a column lacks reads the English text and is
// listed; look-ups by position are guarded (past a catalogue's end an empty text, past the font
// list font 0, an index outside the table English).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/lang/AllLanguages.h"
#include "game/lang/LangText.h"

namespace zentharo::test {
namespace {

using lang::AllLanguages;

constexpr int kRU = 1, kFR = 2, kDE = 3, kSA = 6, kJP = 7;

class LanguageLoadTest : public ::testing::Test {
  protected:
    void SetUp() override { load = lang::LoadLanguages(std::string(ZENTHARO_FIXTURES_DIR) + "/lang_subset"); }
    // The game's own columns again for the tests after.
    void TearDown() override { lang::LoadLanguages(ZENTHARO_CONTENT_DIR); }
    bool Reported(const std::string& part) const {
        for (const std::string& line : load.errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool Missing(const std::string& part) const {
        for (const std::string& line : load.missing)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    lang::LanguageLoad load;
};

TEST_F(LanguageLoadTest, BadAndMissingFilesAreOneLineEachAndReadEnglish) {
    struct Case {
        const char* what;
        int language;
        const char* line;
    };
    const Case cases[] = {
        {"not JSON", kFR, "; English is shown for FR"},
        {"another language's code", kDE, "de.json: /language: expected \"DE\"; English is shown for DE"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Reported(c.line)) << c.what;
        EXPECT_FALSE(load.present[static_cast<size_t>(c.language)]) << c.what;
        EXPECT_EQ(AllLanguages::Text("menuTapToPlay", c.language), "Tap to play") << c.what;
    }
    // A language without a file yet is a note, not a fault.
    EXPECT_EQ(load.notes.size(), 6u);
    EXPECT_NE(std::find(load.notes.begin(), load.notes.end(),
                        std::string(ZENTHARO_FIXTURES_DIR) +
                            "/lang_subset/lang/jp.json: missing; English is shown for JP"),
              load.notes.end());
    EXPECT_FALSE(load.present[kJP]);
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", kJP), "Tap to play");
    EXPECT_TRUE(load.present[0]);
    EXPECT_TRUE(load.present[kRU]);
    // Inside a file that loads, a bad entry is one line and the rest of the column stays.
    EXPECT_TRUE(Reported("ru.json: /texts/menuBogus: unknown entry"));
    EXPECT_TRUE(Reported("sa.json: /texts/menuTapToPlay: expected text"));
    EXPECT_TRUE(load.present[kSA]);
    for (const std::string& line : load.errors) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(LanguageLoadTest, AnEntryAColumnLacksReadsEnglishAndIsListed) {
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", kRU), "Нажмите, чтобы играть");
    EXPECT_EQ(AllLanguages::Text("menuLanguage", kRU), "LANGUAGE");
    EXPECT_TRUE(Missing("RU: texts/menuLanguage missing"));
    EXPECT_TRUE(Missing("RU: catalogues/shopPackage has 1 records of 5"));
    EXPECT_TRUE(Missing("JP: no column, English is shown"));
    EXPECT_EQ(AllLanguages::Catalogue("shopPackage", 0, kRU), "МАЛЫЙ НАБОР");
    EXPECT_EQ(AllLanguages::Catalogue("shopPackage", 1, kRU), "BIG PACKAGE");
    EXPECT_EQ(lang::LanguageTask::Content(0, kRU), "Соберите 100 алмазов");
    EXPECT_EQ(lang::LanguageTask::Content(1, kRU), "Jump 20 times");
    EXPECT_EQ(lang::LanguageTask::Text("taskTitle", kRU), "TASKS LIST");
    EXPECT_EQ(AllLanguages::Effect("textGood", kRU), "GOOD!");
    EXPECT_EQ(AllLanguages::Text("menuInforDetail", kRU),
              "Zentharo is a fun, addicting, endless running game.");
}

TEST_F(LanguageLoadTest, LookUpsByPositionAreGuarded) {
    EXPECT_EQ(AllLanguages::Catalogue("shopPackage", 2, 0), "") << "past the catalogue's end";
    EXPECT_EQ(AllLanguages::Catalogue("heroInfoBoat", 0, 0), "") << "a catalogue the column lacks";
    EXPECT_EQ(lang::LanguageTask::Content(159, 0), "");
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", -1), "Tap to play") << "an index below the table";
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay", 11), "Tap to play") << "an index past the table";
    EXPECT_EQ(AllLanguages::Text("menuNoSuchEntry", 0), "menuNoSuchEntry") << "an unknown name shows itself";

    // The fonts: a file's own, else the language's built-in ones (a column without a file too);
    // a list shorter than the language falls back to font 0 of the role.
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::A, kSA), "Noto Sans Arabic:bold:lang=ar");
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::B, kRU), "Noto Sans:regular:lang=ru");
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::A, kJP), "Noto Sans CJK JP:bold:lang=ja");
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::B, kFR), "Noto Sans:regular:lang=fr");
    const auto saved = AllLanguages::listFontLangB;
    AllLanguages::listFontLangB.resize(2);
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::B, kSA), "Noto Sans:regular:lang=en");
    AllLanguages::listFontLangB.clear();
    EXPECT_EQ(AllLanguages::Font(lang::FontRole::B, kSA), "");
    AllLanguages::listFontLangB = saved;
}

TEST_F(LanguageLoadTest, TheTextsFollowTheLanguageInUse) {
    int32_t index = kRU;
    lang::BindLanguageIndex(&index);
    EXPECT_EQ(lang::LangText("menuTapToPlay"), "Нажмите, чтобы играть");
    index = 0;
    EXPECT_EQ(lang::LangText("menuTapToPlay"), "Tap to play");
    EXPECT_EQ(lang::LangText("playWinXTimes"), "WIN ? TIMES");
    lang::BindLanguageIndex(nullptr);
}

}  // namespace
}  // namespace zentharo::test
