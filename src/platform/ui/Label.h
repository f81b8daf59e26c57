#pragma once
// A text label. The text is kept exactly as written, rich-text tags included, because the rules
// read labels back as data (the score multiplier, prices, the shown like count, the cancel
// caption). The font role picks one of the language's two fonts (A, bold: titles, buttons and
// short labels; B, regular: notes, details and dialog bodies); font is that font as a fontconfig
// pattern ("Noto Sans CJK JP:bold:lang=ja") once the game sets one. textKey names the table text
// the label shows, so a change of language can apply it again. The renderer lays it out
// (platform/text/TextLayout.h) from Runs().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

enum class FontRole : uint8_t { A, B };

enum class TextAlign : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Label final : public ComponentT<Label> {
  public:
    std::string text;
    FontRole fontRole = FontRole::A;
    std::string font;     // empty: the role's default font
    std::string textKey;  // the table text shown; empty: the text is set by the page
    int fontSize = 24;    // reference units
    Color color{0, 0, 0, 1};
    TextAlign alignment = TextAlign::UpperLeft;
    bool richText = true;
    // A label does not catch the pointer unless asked: it never blocks the button under it.
    bool raycastTarget = false;

    std::vector<RichRun> Runs() const { return ParseRichText(text, richText); }
    std::string PlainText() const { return platform::PlainText(text, richText); }
};

}  // namespace zentharo::platform
