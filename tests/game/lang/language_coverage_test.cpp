// Every text of every column that has a file, laid out and shaped with each role's font of its
// language, has a glyph for every character (no glyph 0): the language's own letters from its own
// font, other scripts (a Latin name in an Arabic text) from the stand-in fontconfig offers. The
// fonts are installed; Japanese, Korean and Chinese each get their own CJK face, so shared
// characters take their regional forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/lang/AllLanguages.h"
#include "platform/text/Bidi.h"
#include "platform/text/FontFinder.h"
#include "platform/text/Shaper.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/RichText.h"

namespace zentharo::test {
namespace {

using lang::AllLanguages;

class LanguageCoverageTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { lang::LoadLanguages(ZENTHARO_CONTENT_DIR); }
};

TEST_P(LanguageCoverageTest, EveryTextHasEveryGlyphInBothRolesFonts) {
    const int l = GetParam();
    const lang::LanguageColumn& c = lang::InstalledLanguages()[static_cast<size_t>(l)];
    if (!c.loaded) GTEST_SKIP() << "no file for this column yet";
    std::vector<std::string> texts;
    for (const auto& [name, text] : c.texts) texts.push_back(text);
    for (const auto& [name, text] : c.effects) texts.push_back(text);
    for (const auto& [name, text] : c.tasks) texts.push_back(text);
    for (const auto& [name, records] : c.catalogues)
        texts.insert(texts.end(), records.begin(), records.end());
    texts.insert(texts.end(), c.taskContent.begin(), c.taskContent.end());
    texts.emplace_back(AllLanguages::listLanguage[static_cast<size_t>(l)]);
    for (const lang::FontRole role : {lang::FontRole::A, lang::FontRole::B}) {
        const std::string pattern = AllLanguages::Font(role, l);
        const platform::FontFace face = platform::FontFinder::Shared().Find(pattern);
        ASSERT_FALSE(face.empty()) << pattern;
        const std::string family = pattern.substr(0, pattern.find(':'));
        EXPECT_EQ(face.family, family) << pattern << ": the font is not installed";
        for (const std::string& text : texts) {
            // Laid out as a label shows it; every piece shaped with the face it is drawn in.
            platform::TextLayoutRequest request;
            request.runs = platform::ParseRichText(text);
            request.font = pattern;
            request.role = role;
            request.width = 400;
            const platform::TextLayout layout = platform::LayoutText(request);
            EXPECT_TRUE(layout.missing.empty()) << pattern << ": " << text;
            for (const platform::TextPiece& piece : layout.pieces) {
                const platform::ShapedRun run = platform::Shaper::Shared().Shape(
                    piece.face, 24, piece.text, piece.rightToLeft, piece.script, piece.language);
                EXPECT_FALSE(run.HasMissing()) << pattern << ": " << piece.text;
                // The language's own letters come from its own font; only other scripts stand in.
                // (Punctuation and digits inside a run take that run's script and may stand in.)
                const bool ownLetters = std::any_of(piece.text.begin(), piece.text.end(), [](char ch) {
                    return static_cast<unsigned char>(ch) >= 0x80;
                });
                if (ownLetters &&
                    (piece.script == "Arab" || piece.script == "Hani" || piece.script == "Hang" ||
                     piece.script == "Kana" || piece.script == "Hira" || piece.script == "Cyrl")) {
                    EXPECT_EQ(piece.face.family, face.family) << pattern << ": " << piece.text;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, LanguageCoverageTest, ::testing::Range(0, lang::kLanguageCount),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(AllLanguages::listLangShort[static_cast<size_t>(p.param)]);
                         });

TEST(LanguageFonts, JapaneseKoreanAndChineseGetTheirOwnCjkFaces) {
    // The faces the columns name (docs/content.md); the same character, three regional forms.
    auto& finder = platform::FontFinder::Shared();
    const platform::FontFace jp = finder.Find("Noto Sans CJK JP:bold:lang=ja");
    const platform::FontFace kr = finder.Find("Noto Sans CJK KR:bold:lang=ko");
    const platform::FontFace cn = finder.Find("Noto Sans CJK SC:bold:lang=zh-cn");
    EXPECT_EQ(jp.family, "Noto Sans CJK JP");
    EXPECT_EQ(kr.family, "Noto Sans CJK KR");
    EXPECT_EQ(cn.family, "Noto Sans CJK SC");
    EXPECT_FALSE(jp == kr);
    EXPECT_FALSE(kr == cn);
    EXPECT_FALSE(jp == cn);
    for (const platform::FontFace& f : {jp, kr, cn})
        EXPECT_TRUE(platform::Shaper::Shared().HasCharacter(f, U'語'));
    // Where the columns exist, they name these faces.
    lang::LoadLanguages(ZENTHARO_CONTENT_DIR);
    const std::pair<int, const platform::FontFace*> columns[] = {{7, &jp}, {8, &kr}, {9, &cn}};
    for (const auto& [l, face] : columns)
        if (lang::InstalledLanguages()[static_cast<size_t>(l)].loaded) {
            EXPECT_TRUE(finder.Find(AllLanguages::Font(lang::FontRole::A, l)) == *face) << l;
        }
}

}  // namespace
}  // namespace zentharo::test
