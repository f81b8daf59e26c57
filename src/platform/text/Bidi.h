#pragma once
// Right-to-left text with FriBiDi. A paragraph gets its embedding levels once (digits and Latin
// words inside Arabic keep their own left-to-right order); each line, broken in logical order,
// is then reordered on its own into runs from left to right.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::platform {

enum class BaseDirection { Auto, LeftToRight, RightToLeft };

struct BidiParagraph {
    std::vector<uint8_t> levels;  // one per character
    bool rightToLeft = false;     // the paragraph's own direction
};

// A run of one line in visual order: characters [start, end) of the paragraph, all at one level.
struct BidiRun {
    size_t start = 0, end = 0;
    uint8_t level = 0;
    bool rightToLeft() const { return (level & 1) != 0; }
};

// Auto takes the direction of the first strong character (left to right when there is none).
BidiParagraph BidiLevels(std::u32string_view paragraph, BaseDirection base);
// The runs of the line [start, end), left to right on screen; whitespace at the line's end takes
// the paragraph's direction.
std::vector<BidiRun> VisualRuns(std::u32string_view paragraph, const BidiParagraph& levels, size_t start,
                                size_t end);
// The characters of one line as they stand on screen from left to right (right-to-left runs
// reversed, their brackets mirrored).
std::u32string VisualOrder(std::u32string_view line, BaseDirection base);

// UTF-8 to code points and back (bad bytes read as U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace zentharo::platform
