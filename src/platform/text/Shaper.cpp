/*
 * Shapes UTF-8 text with HarfBuzz and answers questions about width, line metrics and character
 * coverage. Open creates the HarfBuzz objects of a face on first use and keeps them; the other
 * methods that take a face reach it through Open, directly or by way of Shape. Fonts are scaled to
 * their own units per em, so results come back in font units and are multiplied by pixels / upem.
 * One mutex guards the faces and the width cache, and Open expects its caller to hold it.
 */
#include "platform/text/Shaper.h"

#include <hb.h>

#include <algorithm>

namespace zentharo::platform {

// Owns one reference to each HarfBuzz object. With ok false the font pointer may be null, so
// callers test ok before using it.
struct Shaper::Face {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    float upem = 1000;
    bool ok = false;
    ~Face() {
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
        if (blob) hb_blob_destroy(blob);
    }
};

bool ShapedRun::HasMissing() const {
    return std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
}

Shaper& Shaper::Shared() {
    static Shaper shaper;
    return shaper;
}

// Defined here because destroying the unique_ptr<Face> entries needs the complete Face type, which
// the header only declares.
Shaper::~Shaper() = default;

Shaper::Face* Shaper::Open(const FontFace& face) {
    const std::string key = face.Key();
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    auto f = std::make_unique<Face>();
    // An empty or unreadable face is stored too, with ok false, so its file is not tried again.
    if (!face.empty()) {
        f->blob = hb_blob_create_from_file_or_fail(face.file.c_str());
        if (f->blob) {
            f->face = hb_face_create(f->blob, static_cast<unsigned>(face.index));
            // The lower bound of 1 keeps the later division by upem valid.
            f->upem = static_cast<float>(std::max(1u, hb_face_get_upem(f->face)));
            f->font = hb_font_create(f->face);
            hb_font_set_scale(f->font, static_cast<int>(f->upem), static_cast<int>(f->upem));
            // HarfBuzz gives an empty face rather than null for data it cannot use, so the glyph
            // count is what tells whether the face is usable.
            f->ok = hb_face_get_glyph_count(f->face) > 0;
        }
    }
    return faces_.emplace(key, std::move(f)).first->second.get();
}

bool Shaper::CanOpen(const FontFace& face) {
    std::lock_guard lock(mutex_);
    return Open(face)->ok;
}

ShapedRun Shaper::Shape(const FontFace& face, float pixels, std::string_view utf8, bool rightToLeft,
                        std::string_view script, std::string_view language) {
    ShapedRun out;
    std::lock_guard lock(mutex_);
    Face* f = Open(face);
    if (!f->ok || utf8.empty()) {
        // Without a face every character is missing.
        if (!utf8.empty()) out.glyphs.assign(1, 0);
        return out;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script.size() == 4) hb_buffer_set_script(buffer, hb_script_from_string(script.data(), 4));
    if (!language.empty())
        hb_buffer_set_language(buffer,
                               hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in only what is still unset, so the direction, and any script or language given above,
    // stay as they are.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(f->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = pixels / f->upem;
    hb_position_t advance = 0;
    out.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        out.glyphs.push_back(info[i].codepoint);
        out.clusters.push_back(info[i].cluster);
        advance += pos[i].x_advance;
    }
    // Advances are summed in font units and scaled once: 1500 units at 24 pixels with 1000 units
    // per em make 36 pixels.
    out.width = static_cast<float>(advance) * scale;
    hb_buffer_destroy(buffer);
    return out;
}

float Shaper::Width(const FontFace& face, float pixels, std::string_view utf8, bool rightToLeft,
                    std::string_view script, std::string_view language) {
    std::string key = face.Key();
    key += '|';
    // Sizes are keyed in eighths of a pixel, rounded down: 24 and 24.1 both give 192 and share one
    // width.
    key += std::to_string(static_cast<int>(pixels * 8));
    key += rightToLeft ? "|r|" : "|l|";
    key += script;
    key += '|';
    key += language;
    key += '|';
    key += utf8;
    {
        std::lock_guard lock(mutex_);
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    }
    // The lock is released before this call because Shape takes the same mutex. Two threads may
    // measure the same text at once; emplace then keeps the first entry.
    const float width = Shape(face, pixels, utf8, rightToLeft, script, language).width;
    std::lock_guard lock(mutex_);
    // Bounds the cache by dropping everything once it holds more than 50000 entries.
    if (widths_.size() > 50000) widths_.clear();
    widths_.emplace(std::move(key), width);
    return width;
}

void Shaper::ClearWidths() {
    std::lock_guard lock(mutex_);
    widths_.clear();
}

FontMetrics Shaper::Metrics(const FontFace& face, float pixels) {
    std::lock_guard lock(mutex_);
    Face* f = Open(face);
    FontMetrics m;
    // Without a usable face the metrics are estimated from the size, so lines still have a height:
    // 24 pixels give 19.2, 4.8 and 28.8.
    if (!f->ok) {
        m.ascent = pixels * 0.8f;
        m.descent = pixels * 0.2f;
        m.lineHeight = pixels * 1.2f;
        return m;
    }
    hb_font_extents_t extents{};
    hb_font_get_h_extents(f->font, &extents);
    const float scale = pixels / f->upem;
    m.ascent = static_cast<float>(extents.ascender) * scale;
    // HarfBuzz gives the descender as negative below the baseline, so the sign is turned to make
    // descent positive.
    m.descent = static_cast<float>(-extents.descender) * scale;
    m.lineHeight = m.ascent + m.descent + static_cast<float>(extents.line_gap) * scale;
    return m;
}

bool Shaper::HasCharacter(const FontFace& face, char32_t codepoint) {
    std::lock_guard lock(mutex_);
    Face* f = Open(face);
    hb_codepoint_t glyph = 0;
    return f->ok && hb_font_get_nominal_glyph(f->font, codepoint, &glyph) && glyph != 0;
}

}  // namespace zentharo::platform
