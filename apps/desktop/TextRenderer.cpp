/*
 * Turns styled text runs into textured quads: fontconfig chooses the font files, SDL_ttf shapes
 * and draws, and one GL texture holds the results. Init comes first, with a GL context current.
 * Layout then finds or builds a text's pieces with BuildLayout, and Rendered finds or draws each
 * piece in the atlas. Fonts, matches, layouts and atlas entries are cached under their own keys,
 * so unchanged text costs little more than lookups. EndFrame advances the frame count by which old
 * layouts are dropped.
 */
#include "TextRenderer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zentharo::desktop {

namespace {

using platform::Color;
using platform::FontRole;
using platform::TextAlign;
using platform::UiBox;
using platform::Vec2;

// Decodes one UTF-8 character at text[i], advancing i; bad bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell how many bytes follow: 110 means one, 1110 two, 11110 three.
    // Other bytes from 0x80 up give -1 and are stepped over one at a time, so the caller's loop
    // always moves on.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits, and each later byte adds six more. For C3 A9, 0xC3 & 0x1F
    // is 3, and (3 << 6) | 0x29 is 0xE9.
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        if (i + static_cast<size_t>(k) >= text.size()) {
            i = text.size();
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0;
}

// The script of a character that decides shaping; null for characters every script shares.
const char* ScriptOf(uint32_t cp) {
    // The tags are the four-letter script codes that Prepare passes to SDL_ttf. BuildLayout starts
    // a new token when the tag changes, and marks Arab and Hebr as right to left.
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
        (cp >= 0xFE70 && cp <= 0xFEFF))
        return "Arab";
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if (cp >= 0x0E00 && cp <= 0x0E7F) return "Thai";
    if (cp >= 0x0900 && cp <= 0x097F) return "Deva";
    if (cp >= 0x0400 && cp <= 0x04FF) return "Cyrl";
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF)) return "Hang";
    if ((cp >= 0x3040 && cp <= 0x30FF)) return "Kana";
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) return "Hani";
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F)) return "Latn";
    return nullptr;
}

std::string FontKey(const char* file, int index) {
    return std::string(file) + "|" + std::to_string(index);
}

// Fontconfig answers with the nearest font it has, so a family that is not installed can still
// give the key of a substitute. The key is empty when nothing matches. The pattern stays the
// caller's to destroy.
std::string MatchedKey(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string key;
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            key = FontKey(reinterpret_cast<const char*>(file), index);
        }
        FcPatternDestroy(match);
    }
    return key;
}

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

}  // namespace

TextRenderer::TextRenderer() = default;

// Fonts are closed before TTF_Quit, as SDL_ttf needs, and the nulls left by failed opens are
// passed over. The GL context must still be current for the texture to be deleted.
TextRenderer::~TextRenderer() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
    if (texture_) glDeleteTextures(1, &texture_);
}

bool TextRenderer::Init(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("text: ") + TTF_GetError();
        return false;
    }
    // Set at once, so the destructor shuts SDL_ttf down even when a later step of Init fails.
    ttfStarted_ = true;
    if (!FcInit()) {
        error = "text: fontconfig did not start";
        return false;
    }
    TextRequest probe;
    const std::string& path = PathFor(probe, false, false);
    if (path.empty() || !Font(path, 16)) {
        error = "text: no font found (install fonts-noto-core)";
        return false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ResetAtlas();
    return true;
}

std::string TextRenderer::FindFamily(const std::string& family, bool bold, bool italic) const {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    std::string key = MatchedKey(pattern);
    FcPatternDestroy(pattern);
    return key;
}

// An empty family means Noto Sans. The answer is cached under a key such as "Noto Sans|bi", even
// when it is empty, so fontconfig is asked once for each look.
const std::string& TextRenderer::PathFor(const TextRequest& request, bool bold, bool italic) {
    // Role B is the heading font: the same family, bold.
    const bool b = bold || request.role == FontRole::B;
    const std::string family = request.family.empty() ? std::string("Noto Sans") : request.family;
    const std::string key = family + (b ? "|b" : "|") + (italic ? "i" : "");
    auto it = families_.find(key);
    if (it == families_.end()) it = families_.emplace(key, FindFamily(family, b, italic)).first;
    return it->second;
}

// Finds a font for a character that the run's own font lacks. The cache is by character alone, so
// runs of different styles share the answer. An empty answer is cached too and leaves the
// character in its own font.
const std::string& TextRenderer::FallbackFor(uint32_t codepoint) {
    auto it = fallbacks_.find(codepoint);
    if (it != fallbacks_.end()) return it->second;
    std::string key;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans"));
    key = MatchedKey(pattern);
    FcCharSetDestroy(set);
    FcPatternDestroy(pattern);
    // Only a font that really has the character is worth switching to.
    if (!key.empty()) {
        TTF_Font* font = Font(key, 16);
        if (!font || !TTF_GlyphIsProvided32(font, codepoint)) key.clear();
    }
    return fallbacks_.emplace(codepoint, key).first->second;
}

// Opens a face once per size and keeps it until the destructor. The key "a.ttc|2" at 24 is cached
// as "a.ttc|2@24" and opened as face 2 of a.ttc. A failed open is cached as null and not tried
// again, so callers must check.
TTF_Font* TextRenderer::Font(const std::string& key, int size) {
    const std::string cacheKey = key + "@" + std::to_string(size);
    auto it = fonts_.find(cacheKey);
    if (it != fonts_.end()) return it->second;
    const size_t bar = key.rfind('|');
    const std::string file = key.substr(0, bar);
    const long index = bar == std::string::npos ? 0 : std::strtol(key.c_str() + bar + 1, nullptr, 10);
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, index);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(cacheKey, font);
    return font;
}

// Direction and script are settings of the font itself, which texts of different styles share.
// This must run before each measuring or drawing, or the last style's settings would still apply.
void TextRenderer::Prepare(TTF_Font* font, const Style& style) const {
    TTF_SetFontDirection(font, style.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, style.script);
}

// Works in four passes: split into tokens, measure them, assign them to lines, then place them as
// pieces. Positions are relative to the box's top left corner, so the result can be reused when
// the box moves.
void TextRenderer::BuildLayout(const TextRequest& request, float boxWidth, float boxHeight,
                               std::vector<Piece>& out) {
    struct Token {
        std::string text;
        Style style;
        Color colour;
        bool space = false, newline = false;
        int width = 0, ascent = 0, skip = 0;
    };
    std::vector<Token> tokens;

    // Split the runs into words, spaces and line ends, each in the font that has its characters.
    for (const platform::RichRun& run : request.runs) {
        // A run's own size is in units: 20 at 1.5 pixels per unit gives 30. A run without one
        // takes the request's size, already in pixels. Both are held to 4 to 300.
        const float px =
            run.size > 0 ? static_cast<float>(run.size) * request.pixelsPerUnit : request.sizePixels;
        const int size = std::clamp(static_cast<int>(std::lround(px)), 4, 300);
        const std::string& base = PathFor(request, run.bold, run.italic);
        TTF_Font* baseFont = Font(base, size);
        if (!baseFont) continue;
        const Color colour = run.color ? *run.color : request.colour;
        size_t i = 0;
        while (i < run.text.size()) {
            const size_t start = i;
            const uint32_t cp = NextCodepoint(run.text, i);
            if (cp == '\r') continue;
            if (cp == '\n') {
                Token t;
                t.newline = true;
                tokens.push_back(std::move(t));
                continue;
            }
            const bool space = IsSpace(cp);
            std::string path = base;
            const char* script = ScriptOf(cp);
            // Spaces skip this test, so a space missing from the base font does not switch fonts.
            // Other characters without a fallback stay in the base font.
            if (!space && !TTF_GlyphIsProvided32(baseFont, cp)) {
                const std::string& fallback = FallbackFor(cp);
                if (!fallback.empty()) path = fallback;
            }
            Token* last = tokens.empty() ? nullptr : &tokens.back();
            // Characters join the token before them when they share its kind and font; shared
            // characters (digits, punctuation) take the script of the word they are in.
            if (last && !last->newline && last->space == space && last->style.path == path &&
                last->style.size == size && last->colour == colour &&
                (!script || std::strcmp(last->style.script, script) == 0 || space)) {
                last->text.append(run.text, start, i - start);
                continue;
            }
            if (last && !last->newline && !space && !last->space && !script && last->style.path == path &&
                last->style.size == size && last->colour == colour) {
                last->text.append(run.text, start, i - start);
                continue;
            }
            Token t;
            t.text.assign(run.text, start, i - start);
            t.space = space;
            t.style.path = path;
            t.style.size = size;
            if (script) std::memcpy(t.style.script, script, 5);
            t.style.rtl = script && (std::strcmp(script, "Arab") == 0 || std::strcmp(script, "Hebr") == 0);
            t.colour = colour;
            tokens.push_back(std::move(t));
        }
    }
    // Whole tokens are measured, since shaping and kerning can make a word's width differ from the
    // sum of its characters. A token without a font keeps width 0 and is left out when placing.
    for (Token& t : tokens) {
        if (t.newline) continue;
        TTF_Font* font = Font(t.style.path, t.style.size);
        if (!font) continue;
        Prepare(font, t.style);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, t.text.c_str(), &w, &h);
        t.width = w;
        t.ascent = TTF_FontAscent(font);
        t.skip = TTF_FontLineSkip(font);
    }

    // Lines: break before a word that would pass the box's width.
    struct Line {
        size_t first = 0, end = 0;
        int width = 0, ascent = 0, skip = 0;
    };
    std::vector<Line> lines;
    Line line;
    int x = 0;
    const int maxWidth = static_cast<int>(boxWidth);
    const int defaultSkip = TTF_FontLineSkip(
        Font(PathFor(request, false, false), std::max(4, static_cast<int>(request.sizePixels))));
    // Each token's x from the start of its line; -1 marks a space that is dropped.
    std::vector<int> xs(tokens.size(), 0);
    auto finish = [&](size_t end) {
        line.end = end;
        if (line.skip == 0) line.skip = defaultSkip;
        lines.push_back(line);
        line = Line{};
        line.first = end;
        x = 0;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.newline) {
            finish(i);
            line.first = i + 1;
            continue;
        }
        if (t.space && x == 0) {  // no spaces at the start of a wrapped line
            xs[i] = -1;
            continue;
        }
        // In a box 100 wide with x at 80, a word of 30 would reach 110, so it opens a new line.
        // The test for x > 0 lets a word wider than the box stay where it is and overrun, with no
        // empty line before it.
        if (!t.space && request.wrap && x > 0 && x + t.width > maxWidth) finish(i);
        xs[i] = x;
        x += t.width;
        // The width ends at the last word, so spaces before a break do not shift centred or
        // right-aligned text.
        if (!t.space) line.width = x;
        line.ascent = std::max(line.ascent, t.ascent);
        line.skip = std::max(line.skip, t.skip);
    }
    finish(tokens.size());

    int total = 0;
    for (const Line& l : lines) total += l.skip;
    float y = std::floor((boxHeight - static_cast<float>(total)) * AlignY(request.alignment));
    for (const Line& l : lines) {
        const float lineX = std::floor((boxWidth - static_cast<float>(l.width)) * AlignX(request.alignment));
        // One left-to-right word is enough to lay the line out from the left; it is mirrored only
        // when its words are all right to left.
        bool rtl = l.end > l.first;
        for (size_t i = l.first; i < l.end; ++i)
            if (!tokens[i].newline && !tokens[i].space && !tokens[i].style.rtl) rtl = false;
        const size_t firstPiece = out.size();
        for (size_t i = l.first; i < l.end; ++i) {
            const Token& t = tokens[i];
            if (t.newline || xs[i] < 0 || t.width == 0) continue;
            TTF_Font* font = Font(t.style.path, t.style.size);
            const float px = rtl ? static_cast<float>(l.width - xs[i] - t.width) : static_cast<float>(xs[i]);
            // Lines up the baselines: with a line ascent of 20, a font whose ascent is 14 starts 6
            // lower.
            const float py = y + static_cast<float>(l.ascent - (font ? TTF_FontAscent(font) : l.ascent));
            // Neighbours of one look are drawn as one run, so shaping and kerning span them.
            if (out.size() > firstPiece && !rtl) {
                Piece& prev = out.back();
                if (prev.style == t.style && prev.colour == t.colour && prev.y == py) {
                    // The joined piece keeps its first x. Mirrored lines do not join, since there
                    // the next token lies to the left of the last one.
                    prev.text += t.text;
                    continue;
                }
            }
            out.push_back({t.text, t.style, t.colour, lineX + px, py});
        }
        // Trailing spaces need no drawing.
        for (size_t p = firstPiece; p < out.size(); ++p) {
            std::string& text = out[p].text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
        }
        y += static_cast<float>(l.skip);
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const Piece& p) { return p.text.empty(); }),
              out.end());
}

// The cache key holds what BuildLayout depends on, with sizes rounded, but not the box's position,
// so text that only moves keeps its layout. The font size counts in quarter pixels: 15.5 becomes
// 62.
void TextRenderer::Layout(const TextRequest& request, const UiBox& box, std::vector<TextQuad>& out) {
    std::string key;
    key.reserve(64);
    key += std::to_string(static_cast<int>(request.role)) + "|" + request.family + "|" +
           std::to_string(std::lround(request.sizePixels * 4)) + "|" +
           std::to_string(std::lround(request.pixelsPerUnit * 100)) + "|" +
           std::to_string(std::lround(box.size.x)) + "|" + std::to_string(std::lround(box.size.y)) + "|" +
           std::to_string(static_cast<int>(request.alignment)) + (request.wrap ? "w" : "n");
    char colourText[64];
    std::snprintf(colourText, sizeof colourText, "|%.3f,%.3f,%.3f,%.3f", request.colour.x, request.colour.y,
                  request.colour.z, request.colour.w);
    key += colourText;
    for (const platform::RichRun& run : request.runs) {
        // The separator keeps run borders in the key, so "ab" then "c" differs from "a" then "bc".
        key += '\x1f';
        key += run.text;
        key += run.bold ? 'b' : '-';
        key += run.italic ? 'i' : '-';
        key += std::to_string(run.size);
        if (run.color) {
            std::snprintf(colourText, sizeof colourText, "%.3f,%.3f,%.3f,%.3f", run.color->x, run.color->y,
                          run.color->z, run.color->w);
            key += colourText;
        }
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        CachedLayout layout;
        BuildLayout(request, box.size.x, box.size.y, layout.pieces);
        it = layouts_.emplace(std::move(key), std::move(layout)).first;
    }
    it->second.usedFrame = frame_;
    const Vec2 origin(std::floor(box.min.x), std::floor(box.min.y));
    for (const Piece& piece : it->second.pieces) {
        const AtlasEntry* e = Rendered(piece);
        if (!e) continue;
        const float inv = 1.0f / kAtlasSize;
        TextQuad q;
        q.box.min = origin + Vec2(std::floor(piece.x), std::floor(piece.y));
        q.box.size = Vec2(static_cast<float>(e->w), static_cast<float>(e->h));
        q.uv0 = Vec2(static_cast<float>(e->x), static_cast<float>(e->y)) * inv;
        q.uv1 = Vec2(static_cast<float>(e->x + e->w), static_cast<float>(e->y + e->h)) * inv;
        q.colour = piece.colour;
        out.push_back(q);
    }
}

// The returned pointer holds only until an atlas reset, which a later call can cause, so it must
// be used before the next piece is asked for. Null when the font, the drawing or the packing
// fails.
const TextRenderer::AtlasEntry* TextRenderer::Rendered(const Piece& piece) {
    std::string key = piece.style.path + "|" + std::to_string(piece.style.size) + "|" + piece.style.script +
                      "|" + (piece.style.rtl ? "r|" : "l|") + piece.text;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.usedFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(piece.style.path, piece.style.size);
    if (!font) return nullptr;
    Prepare(font, piece.style);
    // Drawn in white, with the colour left to the quad, so one entry serves every colour and the
    // key holds none.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    const int w = std::min(rgba->w, kAtlasSize - 2), h = std::min(rgba->h, kAtlasSize - 2);
    int x = 0, y = 0;
    if (!Pack(w, h, x, y)) {
        // The callback runs while the old pixels and entries still stand, the last moment at which
        // quads that use them can be drawn. A piece that does not fit even the emptied atlas is
        // given up.
        if (beforeReset_) beforeReset_();
        ResetAtlas();
        if (!Pack(w, h, x, y)) {
            SDL_FreeSurface(rgba);
            return nullptr;
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, so GL is told the real row length in pixels. It goes back to 0
    // afterwards because the setting would carry over to later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    AtlasEntry entry{x, y, w, h, frame_};
    return &entries_.emplace(std::move(key), entry).first->second;
}

// Fills the atlas in shelves from left to right, each as high as its tallest piece, with one texel
// between neighbours. A piece that would pass the right edge opens a new shelf below; false means
// that no height is left for it.
bool TextRenderer::Pack(int w, int h, int& x, int& y) {
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void TextRenderer::ResetAtlas() {
    entries_.clear();
    // Transparent white everywhere, so filtering at a run's edge never pulls in a dark fringe;
    // a white block in the corner serves untextured rectangles.
    std::vector<uint32_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0x00FFFFFFu);
    for (int yy = 0; yy < 4; ++yy)
        for (int xx = 0; xx < 4; ++xx)
            clear[static_cast<size_t>(yy) * kAtlasSize + static_cast<size_t>(xx)] = 0xFFFFFFFFu;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    // The first shelf starts past the white block, 4 texels and a gap of 1, and counts as 4 high
    // so that the next shelf clears the block.
    shelfX_ = 5;
    shelfY_ = 0;
    shelfH_ = 4;
}

// A layout's age is counted in calls of this: with more than 512 held, one last used at frame 100
// goes when the count reaches 161. Atlas entries are not dropped here; they stay until a reset.
void TextRenderer::EndFrame() {
    ++frame_;
    // Layouts of texts not shown for a while (a score that moved on) are dropped.
    if (layouts_.size() > 512) {
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = frame_ - it->second.usedFrame > 60 ? layouts_.erase(it) : std::next(it);
    }
}

}  // namespace zentharo::desktop
