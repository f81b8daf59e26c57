/*
 * Draws text as textured quads from one atlas, with two caches in front of it. Layout keys a
 * request by its content and box size and reuses the positioned pieces; Rendered keys each piece
 * by font, size, script, direction and text and reuses its pixels. A piece seen for the first time
 * is rendered in white, packed into the atlas and uploaded. When the atlas is full it is wiped and
 * refilled on demand, while the layouts survive because they hold text and positions, not uvs.
 * Init must succeed before Layout is called, and EndFrame advances the frame counter that ages the
 * layouts.
 */
#include "TextRenderer.h"

#include "platform/text/FontFinder.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zentharo::desktop {

namespace {

using platform::UiBox;
using platform::Vec2;

}  // namespace

TextRenderer::TextRenderer() = default;

// Fonts are closed before TTF_Quit, since SDL_ttf must still be running to free them. The flag
// keeps TTF_Quit from running when TTF_Init failed.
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
    ttfStarted_ = true;
    const platform::FontFace face = platform::FontFinder::Shared().Find(platform::kDefaultFontPattern);
    // Opening the default face at size 16 proves that the file is usable, so a missing font is
    // reported at start.
    if (face.empty() || !Font(face.Key(), 16)) {
        error = "text: no font found (install fonts-noto-core)";
        return false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // This only reserves storage; ResetAtlas below gives it its first contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ResetAtlas();
    return true;
}

// The key is a file path and a face index joined by '|', so "a.ttc|2" opens face 2 of a.ttc. The
// last bar is the one that counts, and without a bar the index is 0. A failed open is cached as
// null, so the file is not tried again for every piece.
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

// One font object serves all pieces of the same file and size, so direction and script must be set
// again before each render.
void TextRenderer::Prepare(TTF_Font* font, const Style& style) const {
    TTF_SetFontDirection(font, style.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, style.script);
}

void TextRenderer::BuildLayout(const TextRequest& request, float boxWidth, float boxHeight,
                               std::vector<Piece>& out) {
    platform::TextLayoutRequest r;
    r.runs = request.runs;
    r.font = request.family;
    r.role = request.role;
    r.sizePixels = request.sizePixels;
    r.pixelsPerUnit = request.pixelsPerUnit;
    r.colour = request.colour;
    r.alignment = request.alignment;
    r.wrap = request.wrap;
    r.width = boxWidth;
    r.height = boxHeight;
    for (const platform::TextPiece& p : platform::LayoutText(r).pieces) {
        Piece piece;
        piece.text = p.text;
        piece.style.path = p.face.Key();
        piece.style.size = p.sizePixels;
        std::memset(piece.style.script, 0, sizeof piece.style.script);
        // Script tags are four letters; the zero fill above pads a shorter one.
        std::memcpy(piece.style.script, p.script.c_str(), std::min<size_t>(p.script.size(), 4));
        piece.style.rtl = p.rightToLeft;
        piece.colour = p.colour;
        piece.x = p.x;
        piece.y = p.y;
        out.push_back(std::move(piece));
    }
}

void TextRenderer::Layout(const TextRequest& request, const UiBox& box, std::vector<TextQuad>& out) {
    // Sizes are rounded in the key, so tiny differences share a layout: 16.0 and 16.1 pixels both
    // give 64 quarter-pixels, while 16.2 gives 65. The box's position is left out, so text that
    // only moves keeps its layout. Colour is included because the pieces store it.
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
    // Origin and piece offsets are both floored and the quad takes the bitmap's own size, which
    // suits the atlas's nearest filtering.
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

// Returns the piece's place in the atlas, or null when it cannot be opened, rendered or packed.
// Colour is not part of the key: the bitmap is white and the quad's colour tints it, so one entry
// serves every colour. A reset discards the entries, so Layout copies what it needs before asking
// for the next piece.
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
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    // On little-endian machines this packed format lies in memory as R, G, B, A, the order the
    // upload below expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // A longer run is cut off at the atlas's size; the two spare texels leave room for the gap
    // Pack adds.
    const int w = std::min(rgba->w, kAtlasSize - 2), h = std::min(rgba->h, kAtlasSize - 2);
    int x = 0, y = 0;
    if (!Pack(w, h, x, y)) {
        // Quads already handed out point into the current picture, so the callback runs before it
        // is wiped.
        if (beforeReset_) beforeReset_();
        ResetAtlas();
        if (!Pack(w, h, x, y)) {
            SDL_FreeSurface(rgba);
            return nullptr;
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows of the surface can be wider than w, through padding or the cut above, so GL is told the
    // real row length in pixels. It goes back to 0 afterwards because the setting would affect
    // later uploads too.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    AtlasEntry entry{x, y, w, h, frame_};
    return &entries_.emplace(std::move(key), entry).first->second;
}

// Fills the atlas in shelves, left to right, with one texel between neighbours. After a reset a
// 100 x 20 run lands at (5, 0), the next on that shelf starts at x = 106, and the following shelf
// at y = 21 if nothing taller joined. False means no height is left.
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
    // The cached positions describe pixels about to be overwritten, so they must go together with
    // the picture.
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
    // Packing starts one texel right of the 4 x 4 white block, and the shelf height of 4 keeps the
    // next shelf below it.
    shelfX_ = 5;
    shelfY_ = 0;
    shelfH_ = 4;
}

// Up to 512 layouts nothing is dropped. Beyond that, a layout last used in frame 100 can go once
// the counter reaches 161.
void TextRenderer::EndFrame() {
    ++frame_;
    // Layouts of texts not shown for a while (a score that moved on) are dropped.
    if (layouts_.size() > 512) {
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = frame_ - it->second.usedFrame > 60 ? layouts_.erase(it) : std::next(it);
    }
}

}  // namespace zentharo::desktop
