#pragma once
// The interface's icons: the SVG files of one folder (content/ui/icons), each named by the picture
// it draws (IconCoin.svg draws the picture "IconCoin"), rendered by librsvg once at start into one
// texture with mipmaps, so an icon costs no draw call of its own.
#include <string>
#include <unordered_map>
#include <vector>

#include "Gl.h"
#include "platform/ui/UiTypes.h"

namespace zentharo::desktop {

class SvgIcons {
  public:
    struct Entry {
        platform::Vec2 uv0, uv1;  // the drawn part of the icon's cell (top-left, bottom-right)
        float aspect = 1;         // width over height
    };

    SvgIcons() = default;
    ~SvgIcons();
    SvgIcons(const SvgIcons&) = delete;
    SvgIcons& operator=(const SvgIcons&) = delete;

    // Needs a current context. Each file that cannot be read or drawn adds one line to `problems`
    // and is left out; a missing folder leaves no icons.
    void Load(const std::string& folder, std::vector<std::string>& problems);
    const Entry* Find(const std::string& name) const;
    GLuint texture() const { return texture_; }
    size_t size() const { return entries_.size(); }

    static constexpr int kCell = 128;
    static constexpr int kColumns = 16, kRows = 8;

  private:
    GLuint texture_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace zentharo::desktop
