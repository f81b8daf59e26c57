#pragma once
// Text for the interface: laid out by the engine's text layout (platform/text: the label's font
// pattern through fontconfig, Noto by default, role A bold and role B regular; lines broken in
// logical order and reordered right to left by FriBiDi; a character the font lacks drawn with the
// font fontconfig offers for it), each piece shaped and drawn by SDL_ttf (HarfBuzz inside it:
// Arabic joins, right-to-left pieces), and kept in one texture atlas that the interface draws from
// in a single pass.
//
// Shaping needs whole runs, so the atlas caches shaped runs (a word or a line of one style)
// rather than single glyphs; layouts of a label are cached too, so a label that does not change
// costs a hash look-up a frame. When the atlas is full the owner is asked to draw what it has
// queued, and the atlas starts again.
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Gl.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::desktop {

// One textured rectangle of text, in screen pixels (y down).
struct TextQuad {
    platform::UiBox box;
    platform::Vec2 uv0, uv1;
    platform::Color colour;
};

// What to lay out: the runs of a label (or a plain text) in a box.
struct TextRequest {
    std::vector<platform::RichRun> runs;
    platform::FontRole role = platform::FontRole::A;
    std::string family;  // the label's font pattern; empty: the role's default
    float sizePixels = 24;
    float pixelsPerUnit = 1;  // scales the rich-text <size=N> of a run
    platform::Color colour{1, 1, 1, 1};
    platform::TextAlign alignment = platform::TextAlign::UpperLeft;
    bool wrap = true;
};

class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Needs a current context. False (with the reason) when no font can be found or opened.
    bool Init(std::string& error);
    GLuint atlas() const { return texture_; }
    // A fully white texel of the atlas, for untextured rectangles.
    platform::Vec2 whiteUv() const { return {1.5f / kAtlasSize, 1.5f / kAtlasSize}; }
    // Called before the atlas is cleared, so queued quads can be drawn while still valid.
    void SetBeforeReset(std::function<void()> callback) { beforeReset_ = std::move(callback); }

    // Appends the quads of the text laid out in `box`.
    void Layout(const TextRequest& request, const platform::UiBox& box, std::vector<TextQuad>& out);
    void EndFrame();

    static constexpr int kAtlasSize = 1024;

  private:
    struct Style {
        std::string path;
        int size = 0;
        char script[5] = "Latn";  // HarfBuzz script tag of the run
        bool rtl = false;
        bool operator==(const Style&) const = default;
    };
    struct Piece {  // a piece of a laid-out line, offsets from the box's top-left corner
        std::string text;
        Style style;
        platform::Color colour;
        float x = 0, y = 0;
    };
    struct CachedLayout {
        std::vector<Piece> pieces;
        uint64_t usedFrame = 0;
    };
    struct AtlasEntry {
        int x = 0, y = 0, w = 0, h = 0;
        uint64_t usedFrame = 0;
    };

    TTF_Font* Font(const std::string& path, int size);
    void Prepare(TTF_Font* font, const Style& style) const;
    void BuildLayout(const TextRequest& request, float boxWidth, float boxHeight, std::vector<Piece>& out);
    const AtlasEntry* Rendered(const Piece& piece);
    bool Pack(int w, int h, int& x, int& y);
    void ResetAtlas();

    GLuint texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::unordered_map<std::string, AtlasEntry> entries_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, TTF_Font*> fonts_;
    std::function<void()> beforeReset_;
    uint64_t frame_ = 1;
    bool ttfStarted_ = false;
};

}  // namespace zentharo::desktop
