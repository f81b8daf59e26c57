#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Bidi.h"
#include "platform/text/Shaper.h"

namespace zentharo::platform {

namespace {

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0;
}

// Format and joining controls have no glyph of their own.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF;
}

// Ideographs and kana break anywhere; Hangul and the rest at spaces.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Closing punctuation never starts a line.
bool NoBreakBefore(char32_t cp) {
    // Applied when segments are cut: such a character is attached to the segment before it, so a
    // line break cannot fall between them.
    static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'）', U'」',
                                            U'』', U'】', U'〉', U'》', U'：', U'；', U'ー', U'・',
                                            U'…',  U'ゃ', U'ゅ', U'ょ', U'っ', U'ャ', U'ュ', U'ョ',
                                            U'ッ', U'!',  U'?',  U'.',  U',',  U')',  U':',  U';'};
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

// Returns null for characters that settle no script here, such as digits, spaces and common
// punctuation; callers then look at other characters.
const char* ScriptOf(char32_t cp) {
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
        (cp >= 0xFE70 && cp <= 0xFEFF))
        return "Arab";
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if (cp >= 0x0400 && cp <= 0x04FF) return "Cyrl";
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
        return "Hang";
    if (cp >= 0x3040 && cp <= 0x309F) return "Hira";
    if (cp >= 0x30A0 && cp <= 0x30FF) return "Kana";
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) return "Hani";
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F) ||
        (cp >= 0x1E00 && cp <= 0x1EFF))
        return "Latn";
    return nullptr;
}

// The share of the free width that goes to the left of a line: 0 for left, 0.5 for centre, 1 for
// right. AlignY does the same for the height above the text.
float AlignX(TextAlign a) {
    switch (a) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return 0.5f;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float AlignY(TextAlign a) {
    switch (a) {
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 0.5f;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

struct Style {
    Color colour;
    bool bold = false, italic = false;
    int size = 24;
};

// The three vectors grow together and stay equally long, so one index reads a character, its style
// and its face.
struct Glyphs {  // the characters of one paragraph with what draws them
    std::u32string text;
    std::vector<size_t> style;  // index into the styles
    std::vector<size_t> face;   // index into the faces
};

}  // namespace

std::string LabelFontPattern(const std::string& font, FontRole role) {
    if (!font.empty()) return font;
    // The default pattern names no language, so such a label is laid out with an empty language
    // and automatic direction.
    return std::string(kDefaultFontPattern) + (role == FontRole::A ? ":bold" : ":regular");
}

TextLayout LayoutText(const TextLayoutRequest& request) {
    TextLayout out;
    FontFinder& finder = FontFinder::Shared();
    Shaper& shaper = Shaper::Shared();
    const std::string pattern = LabelFontPattern(request.font, request.role);
    const std::string language = PatternLanguage(pattern);
    const BaseDirection base =
        IsRightToLeftLanguage(language) ? BaseDirection::RightToLeft : BaseDirection::Auto;
    out.face = finder.Find(pattern);

    std::vector<Style> styles;
    std::vector<FontFace> faces;
    // Equal faces must share one index, because later loops compare indices to decide where a
    // piece ends. A duplicate entry would split text that belongs together.
    auto faceIndex = [&](const FontFace& f) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == f) return i;
        faces.push_back(f);
        return faces.size() - 1;
    };

    // Paragraphs of characters, each with its style and the face that has it.
    std::vector<Glyphs> paragraphs(1);
    for (const RichRun& run : request.runs) {
        Style style;
        style.colour = run.color ? *run.color : request.colour;
        style.bold = run.bold;
        style.italic = run.italic;
        // A run's own size is in label units and is scaled, so 20 at 1.5 pixels per unit gives 30;
        // a run without a size takes the label's size, which is already in pixels.
        const float px =
            run.size > 0 ? static_cast<float>(run.size) * request.pixelsPerUnit : request.sizePixels;
        // Sizes become whole pixels between 4 and 300: 23.6 turns into 24 and 2 into 4. Measuring
        // and the finished pieces use this same value.
        style.size = std::clamp(static_cast<int>(std::lround(px)), 4, 300);
        styles.push_back(style);
        const FontFace runFace = finder.Find(pattern, run.bold, run.italic);
        const bool boldRun = run.bold || pattern.find(":bold") != std::string::npos;
        const size_t runFaceIndex = faceIndex(runFace);
        for (char32_t cp : DecodeUtf8(run.text)) {
            // Dropped so that "\r\n" makes one break, not a break and a stray character.
            if (cp == '\r') continue;
            // The newline itself is not stored. Two in a row, or one at the end, leave an empty
            // paragraph, which later becomes a blank line.
            if (cp == '\n') {
                paragraphs.emplace_back();
                continue;
            }
            size_t f = runFaceIndex;
            // Spaces and controls keep the run's face, so they neither start a search nor split a
            // piece.
            if (!IsSpace(cp) && !IsControl(cp) && !shaper.HasCharacter(runFace, cp)) {
                const FontFace fallback = finder.ForCharacter(cp, language, boldRun);
                const bool drawn = !fallback.empty() && shaper.HasCharacter(fallback, cp);
                if (drawn) f = faceIndex(fallback);
                std::u32string& list = drawn ? out.standIns : out.missing;
                // Each character is listed once, in order of first appearance.
                if (std::find(list.begin(), list.end(), cp) == list.end()) list.push_back(cp);
            }
            Glyphs& p = paragraphs.back();
            p.text.push_back(cp);
            p.style.push_back(styles.size() - 1);
            p.face.push_back(f);
        }
    }

    const FontMetrics baseMetrics = shaper.Metrics(out.face, request.sizePixels);
    struct Line {
        std::vector<TextPiece> pieces;
        float width = 0, ascent = 0, height = 0;
        bool rightToLeft = false;
    };
    std::vector<Line> lines;

    for (size_t pi = 0; pi < paragraphs.size(); ++pi) {
        const Glyphs& p = paragraphs[pi];
        // A right-to-left language's paragraph runs right to left when it has letters of its
        // script; one of digits, Latin or signs only ("<", "00000000") keeps its own order.
        const bool hasRtlLetters = std::any_of(p.text.begin(), p.text.end(), [](char32_t cp) {
            const char* script = ScriptOf(cp);
            return script && (std::string_view(script) == "Arab" || std::string_view(script) == "Hebr");
        });
        const BidiParagraph bidi = BidiLevels(p.text, hasRtlLetters ? base : BaseDirection::Auto);
        // Mirrored alignment only for a paragraph with right-to-left text in it: a number or a
        // Latin name keeps the place the layout gives it.
        const bool mirrored = bidi.rightToLeft && std::any_of(bidi.levels.begin(), bidi.levels.end(),
                                                              [](uint8_t level) { return (level & 1) != 0; });
        if (pi == 0) out.rightToLeft = mirrored;
        // Width of characters [a, b): pieces of one face, style and level, shaped as they stand.
        auto measure = [&](size_t a, size_t b) {
            float w = 0;
            for (size_t i = a; i < b;) {
                size_t j = i + 1;
                while (j < b && p.face[j] == p.face[i] && p.style[j] == p.style[i] &&
                       bidi.levels[j] == bidi.levels[i])
                    ++j;
                w += shaper.Width(faces[p.face[i]], static_cast<float>(styles[p.style[i]].size),
                                  EncodeUtf8(std::u32string_view(p.text).substr(i, j - i)),
                                  (bidi.levels[i] & 1) != 0, {}, language);
                i = j;
            }
            return w;
        };
        // Segments: a word with the spaces after it, or one CJK character.
        std::vector<std::pair<size_t, size_t>> segments;
        // "Hi あ、い" is cut into "Hi ", "あ、" and "い": the word takes its space, the comma stays with
        // the character before it, and a word also ends where a CJK character begins.
        for (size_t i = 0; i < p.text.size();) {
            size_t j = i;
            // The ideographic space U+3000 lies in the BreaksAnywhere range, so it is excluded
            // here and handled as a space.
            if (BreaksAnywhere(p.text[j]) && !IsSpace(p.text[j])) {
                ++j;
            } else {
                while (j < p.text.size() && !IsSpace(p.text[j]) && !(j > i && BreaksAnywhere(p.text[j]))) ++j;
            }
            while (j < p.text.size() && NoBreakBefore(p.text[j])) ++j;
            while (j < p.text.size() && IsSpace(p.text[j])) ++j;
            if (j == i) ++j;
            segments.emplace_back(i, j);
            i = j;
        }
        // Lines in logical order.
        std::vector<std::pair<size_t, size_t>> ranges;
        size_t lineStart = 0;
        float lineWidth = 0;
        for (const auto& [a, b] : segments) {
            // [a, solid) is the segment without its trailing spaces. Only this part has to fit, so
            // spaces may hang over the edge without forcing a break.
            size_t solid = b;
            while (solid > a && IsSpace(p.text[solid - 1])) --solid;
            const float solidWidth = measure(a, solid);
            // In a box of 100 with 60 used, a word of 38 with a space of 5 still fits, as 98 is
            // within the box; the line then stands at 103 and the next word wraps. The test a >
            // lineStart gives each line at least one segment, so a word wider than the box
            // overflows instead of leaving an empty line before it.
            if (request.wrap && a > lineStart && lineWidth + solidWidth > request.width) {
                ranges.emplace_back(lineStart, a);
                lineStart = a;
                lineWidth = 0;
            }
            lineWidth += solidWidth + measure(solid, b);
        }
        // Added unconditionally, so the last line is closed and an empty paragraph still yields
        // one line.
        ranges.emplace_back(lineStart, p.text.size());

        for (auto [a, b] : ranges) {
            Line line;
            line.rightToLeft = mirrored;
            while (b > a && IsSpace(p.text[b - 1])) --b;
            // Reordering comes after line breaking because visual order depends on which
            // characters share a line. The trailing spaces are already trimmed, so they do not
            // count in the width used for alignment.
            for (const BidiRun& run : VisualRuns(p.text, bidi, a, b)) {
                // Pieces of one look in logical order; a right-to-left run shows them right to left.
                std::vector<std::pair<size_t, size_t>> parts;
                for (size_t i = run.start; i < run.end;) {
                    size_t j = i + 1;
                    while (j < run.end && p.face[j] == p.face[i] && p.style[j] == p.style[i]) ++j;
                    parts.emplace_back(i, j);
                    i = j;
                }
                if (run.rightToLeft()) std::reverse(parts.begin(), parts.end());
                for (const auto& [i, j] : parts) {
                    const Style& style = styles[p.style[i]];
                    TextPiece piece;
                    piece.text = EncodeUtf8(std::u32string_view(p.text).substr(i, j - i));
                    piece.face = faces[p.face[i]];
                    piece.sizePixels = style.size;
                    piece.rightToLeft = run.rightToLeft();
                    piece.language = language;
                    piece.colour = style.colour;
                    // The first character with a known script decides for the piece: "12 км" skips
                    // the digits and the space and gives "Cyrl". A piece of digits or signs alone
                    // falls back on its direction.
                    for (size_t k = i; k < j && piece.script.empty(); ++k)
                        if (const char* s = ScriptOf(p.text[k])) piece.script = s;
                    if (piece.script.empty()) piece.script = piece.rightToLeft ? "Arab" : "Latn";
                    // The piece is shaped as a whole here, while wrapping added up separate
                    // segments, so the line's final width is summed from these values.
                    piece.width = shaper.Width(piece.face, static_cast<float>(style.size), piece.text,
                                               piece.rightToLeft, {}, language);
                    const FontMetrics m = shaper.Metrics(piece.face, static_cast<float>(style.size));
                    piece.x = line.width;
                    // Holds the piece's ascent until the last loop, since the line's greatest
                    // ascent is known only after all its pieces.
                    piece.y = m.ascent;  // the baseline's depth for now
                    line.width += piece.width;
                    line.ascent = std::max(line.ascent, m.ascent);
                    line.height = std::max(line.height, m.lineHeight);
                    line.pieces.push_back(std::move(piece));
                }
            }
            // A line without pieces takes the height of the label's base face and size, so blank
            // lines keep their space.
            if (line.height == 0) {
                line.ascent = baseMetrics.ascent;
                line.height = baseMetrics.lineHeight;
            }
            lines.push_back(std::move(line));
        }
    }

    float total = 0;
    for (const Line& l : lines) {
        total += l.height;
        out.width = std::max(out.width, l.width);
    }
    out.height = total;
    out.lines = static_cast<int>(lines.size());
    // Rounded down to whole pixels. Text taller than its box gives a negative start: 120 in a box
    // of 100, centred, begins at -10 and overflows equally above and below.
    float y = std::floor((request.height - total) * AlignY(request.alignment));
    for (Line& l : lines) {
        float ax = AlignX(request.alignment);
        // A mirrored line swaps left and right: a left-aligned line of 150 in a box of 200 gets a
        // share of 1 and starts at 50.
        if (l.rightToLeft && ax != 0.5f) ax = 1 - ax;
        const float x = std::floor((request.width - l.width) * ax);
        for (TextPiece& piece : l.pieces) {
            piece.x += x;
            // Pieces of different sizes share one baseline: with a line ascent of 30, a piece with
            // an ascent of 20 has its top 10 pixels below the line's top.
            piece.y = y + (l.ascent - piece.y);
            out.pieces.push_back(std::move(piece));
        }
        y += l.height;
    }
    return out;
}

}  // namespace zentharo::platform
