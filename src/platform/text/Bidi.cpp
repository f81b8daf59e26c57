/*
 * Turns Unicode text between logical and on-screen order, and converts UTF-8 to and from code
 * points. A paragraph is first resolved to one embedding level per character plus its own
 * direction. That result is then passed, unchanged, to the step that cuts a line [start, end) into
 * same-level runs and orders them from left to right. For a line that is a paragraph by itself,
 * one call does both steps and also flattens the runs into characters. The functions share no
 * state; they are linked only by their arguments and results.
 */
#include "platform/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace zentharo::platform {

BidiParagraph BidiLevels(std::u32string_view paragraph, BaseDirection base) {
    BidiParagraph out;
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    out.levels.assign(paragraph.size(), 0);
    // Nothing can be detected in empty text, so Auto comes out left to right here.
    if (paragraph.empty()) {
        out.rightToLeft = base == BaseDirection::RightToLeft;
        return out;
    }
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    fribidi_get_bidi_types(text, length, types.data());
    fribidi_get_bracket_types(text, length, types.data(), brackets.data());
    // This is both input and output: FriBidi replaces ON with the direction it resolved, which is
    // read back below.
    FriBidiParType direction = base == BaseDirection::RightToLeft   ? FRIBIDI_PAR_RTL
                               : base == BaseDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                    : FRIBIDI_PAR_ON;
    std::vector<FriBidiLevel> levels(paragraph.size(), 0);
    // A return of 0 means failure. The whole paragraph then gets one level, 1 for a right-to-left
    // base and otherwise 0, so callers still have a level for each character.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        out.rightToLeft = base == BaseDirection::RightToLeft;
        std::fill(out.levels.begin(), out.levels.end(), out.rightToLeft ? 1 : 0);
        return out;
    }
    out.rightToLeft = FRIBIDI_IS_RTL(direction);
    for (size_t i = 0; i < paragraph.size(); ++i) out.levels[i] = static_cast<uint8_t>(levels[i]);
    return out;
}

std::vector<BidiRun> VisualRuns(std::u32string_view paragraph, const BidiParagraph& bidi, size_t start,
                                size_t end) {
    std::vector<BidiRun> runs;
    end = std::min(end, paragraph.size());
    if (start >= end) return runs;
    const uint8_t base = bidi.rightToLeft ? 1 : 0;
    // Works on a copy because the trailing reset below holds for this line only. The levels must
    // come from this same paragraph: end is clamped to the text's length, not to theirs.
    std::vector<uint8_t> levels(bidi.levels.begin() + static_cast<std::ptrdiff_t>(start),
                                bidi.levels.begin() + static_cast<std::ptrdiff_t>(end));
    // Trailing whitespace goes back to the paragraph's level.
    for (size_t i = levels.size(); i-- > 0;) {
        // The scan runs backwards and stops at the first visible character. In a left-to-right
        // paragraph, a space ending a line inside Arabic has level 1 and would land left of the
        // words; at level 0 it stays at the right end.
        const FriBidiCharType type = fribidi_get_bidi_type(paragraph[start + i]);
        if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(type)) break;
        levels[i] = base;
    }
    // Runs of one level in logical order, then reversed from the highest level down to the lowest odd one.
    for (size_t i = 0; i < levels.size();) {
        size_t j = i + 1;
        while (j < levels.size() && levels[j] == levels[i]) ++j;
        runs.push_back({start + i, start + j, levels[i]});
        i = j;
    }
    // With no odd level, lowestOdd stays 255 and the reversal loop never runs.
    uint8_t highest = 0, lowestOdd = 255;
    for (const BidiRun& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    // Example: four characters at level 1 then two digits at level 2 give runs [0,4) and [4,6).
    // Level 2 reverses one run alone, which changes nothing; level 1 reverses both, so the digits
    // come first.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return runs;
}

std::u32string VisualOrder(std::u32string_view line, BaseDirection base) {
    const BidiParagraph bidi = BidiLevels(line, base);
    std::u32string out;
    for (const BidiRun& run : VisualRuns(line, bidi, 0, line.size())) {
        if (!run.rightToLeft()) {
            out.append(line.substr(run.start, run.end - run.start));
            continue;
        }
        // The test comes before the decrement, so the unsigned index ends correctly even when the
        // run starts at 0.
        for (size_t i = run.end; i-- > run.start;) {
            FriBidiChar mirrored = line[i];
            fribidi_get_mirror_char(line[i], &mirrored);
            out.push_back(static_cast<char32_t>(mirrored));
        }
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Example: D8 B3 keeps 0x18 from the lead byte, then (0x18 << 6) | 0x33 gives U+0633.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (bad) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so the bytes after it are decoded afresh: E2 41 42 gives
            // U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound only; the string grows when characters need more than one byte.
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace zentharo::platform
