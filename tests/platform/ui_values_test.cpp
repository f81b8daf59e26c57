// Interface values the rules read back: fill amounts clamp to 0..1 when written (so a ring that
// loses 0.003 a frame reaches exactly 0), labels keep rich text exactly as written, and the
// renderer's reading of the tags shows escaped outside text literally.
#include <gtest/gtest.h>

#include <limits>

#include "support/EngineFixture.h"

namespace zentharo::test {
namespace {

using platform::Color;
using platform::Label;
using platform::Picture;

class UiValuesTest : public EngineTest {};

TEST_F(UiValuesTest, FillAmountClampsWhenWritten) {
    Picture* p = scene().CreateObject("fillcircle")->AddComponent<Picture>();
    const std::pair<float, float> cases[] = {
        {-0.1f, 0.0f},
        {1.1f, 1.0f},
        {0.25f, 0.25f},
        {1.0f, 1.0f},
        {0.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (auto [written, read] : cases) {
        p->SetFillAmount(written);
        EXPECT_EQ(p->fillAmount(), read) << "written " << written;
    }
}

TEST_F(UiValuesTest, RingLosingAStepEachFrameReadsExactlyZeroAtItsEnd) {
    Picture* p = scene().CreateObject("fillcircle")->AddComponent<Picture>();
    p->SetFillAmount(1);
    for (int i = 0; i < 333; ++i) p->SetFillAmount(p->fillAmount() - 0.003f);
    EXPECT_GT(p->fillAmount(), 0.0f) << "one step left";
    p->SetFillAmount(p->fillAmount() - 0.003f);
    EXPECT_EQ(p->fillAmount(), 0.0f);
    p->SetFillAmount(1 - 0.003f * 334);  // the same end written in one go
    EXPECT_EQ(p->fillAmount(), 0.0f);
}

TEST_F(UiValuesTest, LabelKeepsRichTextExactlyThroughCopies) {
    const std::string texts[] = {
        "x2",
        "<color=#FFD800>x3</color> SCORE",
        "<color=red>Cancel</color>",
        "<b>unclosed <i>tags</b>",
        "a < b > c </color>",
        "Привет, 世界 <size=40>!</size>",
        "",
    };
    platform::GameObject* o = scene().CreateObject("textXPointPlay");
    Label* label = o->AddComponent<Label>();
    for (const std::string& t : texts) {
        label->text = t;
        platform::GameObject* copy = scene().Instantiate(*o);
        EXPECT_EQ(copy->GetComponent<Label>()->text, t);
        scene().Destroy(copy);
    }
}

TEST_F(UiValuesTest, RichTextRunsForTheRenderer) {
    using platform::ParseRichText;
    using platform::PlainText;
    const auto runs = ParseRichText("<color=#FF0000>x2</color> <b>score</b>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "x2");
    ASSERT_TRUE(runs[0].color);
    EXPECT_TRUE(platform::ColorsEqual(*runs[0].color, Color(1, 0, 0, 1)));
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_FALSE(runs[1].color);
    EXPECT_TRUE(runs[2].bold);

    const std::pair<const char*, const char*> shown[] = {
        {"<color=#0F08>a</color>b", "ab"},
        {"<color=zzz>a</color>", "<color=zzz>a</color>"},  // not a colour, so the close closes nothing
        {"</b>x<b", "</b>x<b"},
        {"<size=40>big</size>", "big"},
        {"<noparse><b></noparse>", "<b>"},
    };
    for (auto [text, plain] : shown) EXPECT_EQ(PlainText(text), plain) << text;
    EXPECT_EQ(PlainText("<b>x</b>", /*richText=*/false), "<b>x</b>");

    // A name from the server shows as typed, even one that tries to close the escape.
    for (const char* name : {"<color=red>Bob</color>", "</noparse><b>x", "<<>>"})
        EXPECT_EQ(PlainText(platform::EscapeRichText(name)), name);
}

TEST_F(UiValuesTest, ColoursCompareNearlyEqualAndParseFromTags) {
    const Color setA(0.2f, 0.6f, 1.0f, 1.0f);
    EXPECT_TRUE(platform::ColorsEqual(setA, Color(0.2f + 1e-7f, 0.6f, 1.0f, 1.0f)));
    EXPECT_FALSE(platform::ColorsEqual(setA, Color(0.21f, 0.6f, 1.0f, 1.0f)));
    EXPECT_TRUE(platform::ColorsEqual(*platform::ParseColor("#3399FF"), setA));
    EXPECT_FALSE(platform::ParseColor("#12345"));
    EXPECT_FALSE(platform::ParseColor("mauve"));
}

}  // namespace
}  // namespace zentharo::test
