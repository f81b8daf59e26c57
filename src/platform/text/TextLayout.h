#pragma once
// Lays out a label's text: the font the label names (a fontconfig pattern with its language),
// the rich-text runs, line breaks in logical order at spaces (and between CJK characters), each
// line reordered for right-to-left runs, aligned in its box (a right-to-left paragraph mirrors
// left and right). The desktop draws the pieces; the label audit and the checks read them.
#include <string>
#include <vector>

#include "platform/text/FontFinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

struct TextLayoutRequest {
    std::vector<RichRun> runs;
    std::string font;  // fontconfig pattern; empty: Noto Sans, bold for role A
    FontRole role = FontRole::A;
    float sizePixels = 24;
    float pixelsPerUnit = 1;  // scales the rich-text <size=N> of a run
    Color colour{1, 1, 1, 1};
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    float width = 0, height = 0;  // the box, pixels
};

// One piece of a line: text of one face, size, colour and direction, in logical order (the
// shaper draws a right-to-left piece from right to left). x and y are its top-left corner from
// the box's top-left corner.
struct TextPiece {
    std::string text;
    FontFace face;
    int sizePixels = 0;
    bool rightToLeft = false;
    std::string script;    // ISO 15924 ("Arab", "Latn", ...)
    std::string language;  // the pattern's language
    Color colour{1, 1, 1, 1};
    float x = 0, y = 0, width = 0;
};

struct TextLayout {
    std::vector<TextPiece> pieces;  // each line's pieces left to right, lines top to bottom
    int lines = 0;
    bool rightToLeft = false;  // the first paragraph runs right to left (it holds right-to-left text)
    float width = 0, height = 0;
    FontFace face;  // the pattern's face
    std::u32string
        standIns;  // characters the pattern's face lacks that a stand-in font draws (Latin in Arabic)
    std::u32string missing;  // characters no font has: drawn as boxes
};

TextLayout LayoutText(const TextLayoutRequest& request);
// The pattern a label is drawn with: its font, else the role's default.
std::string LabelFontPattern(const std::string& font, FontRole role);

}  // namespace zentharo::platform
