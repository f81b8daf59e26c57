// Right-to-left lines: the visual order of Arabic lines with digits, a Latin word and a colour
// span; numbers put into a "?" keep their order; a wrapped Arabic paragraph is broken in logical
// order and each line reordered on its own, right-aligned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text/Bidi.h"
#include "platform/text/TextLayout.h"

namespace zentharo::platform {
namespace {

const std::u32string kSalam = U"\u0633\u0644\u0627\u0645";  // سلام
const std::u32string kAlam = U"\u0639\u0627\u0644\u0645";   // عالم
const std::u32string kKalb = U"\u0643\u0644\u0628";         // كلب

std::u32string Reversed(std::u32string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

struct OrderCase {
    const char* name;
    std::u32string logical;
    std::u32string visual;
};

class VisualOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VisualOrderTest, OfAnArabicLine) {
    EXPECT_EQ(EncodeUtf8(VisualOrder(GetParam().logical, BaseDirection::RightToLeft)),
              EncodeUtf8(GetParam().visual));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VisualOrderTest,
    ::testing::Values(
        OrderCase{"Words", kSalam + U" " + kAlam, Reversed(kAlam) + U" " + Reversed(kSalam)},
        OrderCase{"Digits", kSalam + U" 5000", U"5000 " + Reversed(kSalam)},
        OrderCase{"DigitsInside", kSalam + U" 123 " + kAlam, Reversed(kAlam) + U" 123 " + Reversed(kSalam)},
        OrderCase{"LatinWord", kSalam + U" Zentharo " + kAlam,
                  Reversed(kAlam) + U" Zentharo " + Reversed(kSalam)},
        OrderCase{"TwoLatinWords", kSalam + U" Hunny Bunny", U"Hunny Bunny " + Reversed(kSalam)},
        OrderCase{"Brackets", kSalam + U" (" + kAlam + U")",
                  U"(" + Reversed(kAlam) + U") " + Reversed(kSalam)},
        OrderCase{"Latin", U"WIN 5 TIMES", U"WIN 5 TIMES"}),
    [](const ::testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

TextLayoutRequest Arabic(const std::string& text, float width) {
    TextLayoutRequest r;
    r.runs = ParseRichText(text);
    r.font = "Noto Sans Arabic:regular:lang=ar";
    r.sizePixels = 24;
    r.width = width;
    r.height = 200;
    r.alignment = TextAlign::UpperLeft;
    return r;
}

TEST(ArabicLayout, AColourSpanAndANumberKeepTheirPlaces) {
    const Color cyan{0, 0.956f, 1, 1};
    // "?" already replaced by the screen: the span holds the number.
    const std::string text = EncodeUtf8(kSalam) + " <color=#00F4FFFF>5000</color> " + EncodeUtf8(kAlam);
    const TextLayout layout = LayoutText(Arabic(text, 1000));
    ASSERT_TRUE(layout.rightToLeft);
    ASSERT_EQ(layout.lines, 1);
    std::vector<const TextPiece*> words;
    for (const TextPiece& p : layout.pieces)
        if (p.text.find_first_not_of(' ') != std::string::npos) words.push_back(&p);
    std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->x < b->x; });
    ASSERT_EQ(words.size(), 3u);
    // Left to right on screen: the last word, the number (in its colour, digits in order), the first word.
    EXPECT_NE(words[0]->text.find(EncodeUtf8(kAlam)), std::string::npos);
    EXPECT_EQ(words[1]->text, "5000");
    EXPECT_FALSE(words[1]->rightToLeft);
    EXPECT_NEAR(words[1]->colour.y, cyan.y, 0.01f);
    EXPECT_NE(words[2]->text.find(EncodeUtf8(kSalam)), std::string::npos);
    EXPECT_TRUE(words[2]->rightToLeft);
    EXPECT_TRUE(layout.missing.empty());
    // Right-aligned: the first word ends at the box's right edge.
    EXPECT_NEAR(words[2]->x + words[2]->width, 1000, 1.5f);
}

TEST(ArabicLayout, AWrappedParagraphIsReorderedLineByLine) {
    const std::u32string words[] = {kSalam, kAlam, kKalb, kSalam, kAlam, kKalb};
    std::u32string text;
    for (const std::u32string& w : words) text += (text.empty() ? U"" : U" ") + w;
    // Wide enough for about two words a line.
    const float oneWord = LayoutText(Arabic(EncodeUtf8(kSalam), 1000)).width;
    const TextLayout layout = LayoutText(Arabic(EncodeUtf8(text), oneWord * 2.6f));
    ASSERT_EQ(layout.lines, 3);
    // Per line, from top: the logical words in order read right to left.
    std::vector<std::vector<const TextPiece*>> lines;
    float lastY = -1e9f;
    for (const TextPiece& p : layout.pieces) {
        if (p.text.find_first_not_of(' ') == std::string::npos) continue;
        if (p.y > lastY + 1) lines.emplace_back(), lastY = p.y;
        lines.back().push_back(&p);
    }
    ASSERT_EQ(lines.size(), 3u);
    size_t next = 0;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->x > b->x; });  // right to left
        std::u32string read;
        for (const TextPiece* p : line) read += DecodeUtf8(p->text);
        std::u32string expected;
        for (size_t k = 0; k < 2; ++k) expected += words[next++];
        read.erase(std::remove(read.begin(), read.end(), U' '), read.end());
        EXPECT_EQ(EncodeUtf8(read), EncodeUtf8(expected));
        EXPECT_NEAR(line.front()->x + line.front()->width, oneWord * 2.6f, 1.5f) << "right-aligned";
    }
}

TEST(TextLayout, LatinWrapsAtSpacesAndCjkBetweenCharacters) {
    TextLayoutRequest r;
    r.runs = ParseRichText("Double tap to\nuse <color=lime>HOVERBOARD</color>");
    r.width = 1000;
    const TextLayout two = LayoutText(r);
    EXPECT_EQ(two.lines, 2) << "a line break is kept";
    EXPECT_FALSE(two.rightToLeft);
    r.runs = ParseRichText("日本語のテキストは文字の間で折り返します");
    r.font = "Noto Sans CJK JP:regular:lang=ja";
    r.width = 24 * 5.5f;
    const TextLayout cjk = LayoutText(r);
    EXPECT_GE(cjk.lines, 3);
    EXPECT_TRUE(cjk.missing.empty());
    for (const TextPiece& p : cjk.pieces) EXPECT_LE(p.x + p.width, r.width + 1) << p.text;
}

}  // namespace
}  // namespace zentharo::platform
