#pragma once
// Shaping with HarfBuzz: a run of text in one face, size and direction becomes glyphs and their
// advances. The layout measures with it, the label audit looks for glyph 0 (a character the face
// lacks) and the desktop draws the same runs. Faces are opened once and kept.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFinder.h"

namespace zentharo::platform {

struct FontMetrics {
    float ascent = 0, descent = 0, lineHeight = 0;  // pixels; descent positive downwards
};

struct ShapedRun {
    std::vector<uint32_t> glyphs;    // glyph ids, in visual order
    std::vector<uint32_t> clusters;  // byte offset of each glyph's text in the run
    float width = 0;                 // pixels
    // Whether a glyph is 0: a character the face does not have.
    bool HasMissing() const;
};

class Shaper {
  public:
    static Shaper& Shared();
    ~Shaper();

    // Script: an ISO 15924 tag ("Arab") or empty to let HarfBuzz guess; language: a BCP 47 tag.
    ShapedRun Shape(const FontFace& face, float pixels, std::string_view utf8, bool rightToLeft,
                    std::string_view script = {}, std::string_view language = {});
    // The width alone; cached, since the layout measures the same words again and again.
    float Width(const FontFace& face, float pixels, std::string_view utf8, bool rightToLeft,
                std::string_view script = {}, std::string_view language = {});
    FontMetrics Metrics(const FontFace& face, float pixels);
    bool HasCharacter(const FontFace& face, char32_t codepoint);
    bool CanOpen(const FontFace& face);
    // Forgets the measured widths (a benchmark's cold start).
    void ClearWidths();

  private:
    struct Face;
    Shaper() = default;
    Face* Open(const FontFace& face);
    std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, float> widths_;
};

}  // namespace zentharo::platform
