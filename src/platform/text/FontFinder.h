#pragma once
// Fonts by fontconfig pattern: "Noto Sans:bold:lang=vi", "Noto Sans CJK KR:regular:lang=ko". The
// pattern's language picks the face of a collection that draws that language's regional forms.
// A pattern whose family is not installed still gets the face fontconfig offers instead, and the
// missing family is reported once.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace zentharo::platform {

struct FontFace {
    std::string file;
    int index = 0;  // the face inside a collection (.ttc)
    std::string family;
    bool empty() const { return file.empty(); }
    std::string Key() const { return file + "|" + std::to_string(index); }
    bool operator==(const FontFace& o) const { return file == o.file && index == o.index; }
};

// The font used when a pattern is empty.
inline constexpr std::string_view kDefaultFontPattern = "Noto Sans";

class FontFinder {
  public:
    static FontFinder& Shared();

    // The face for a pattern, made bold or italic for a rich-text run; empty when fontconfig has
    // no font at all.
    FontFace Find(std::string_view pattern, bool bold = false, bool italic = false);
    // A face that has the character, for the pattern's language and weight; empty when no font has it.
    FontFace ForCharacter(char32_t codepoint, std::string_view language, bool bold = false);
    // Where "font not installed" lines go (once per family); stderr when not set.
    void SetReport(std::function<void(const std::string&)> report);

  private:
    FontFinder();
    std::mutex mutex_;
    std::map<std::string, FontFace, std::less<>> faces_;
    std::map<std::string, FontFace, std::less<>> characters_;
    std::set<std::string, std::less<>> reported_;
    std::function<void(const std::string&)> report_;
    bool started_ = false;
};

// The language a pattern names (":lang=ja" gives "ja"); empty when none.
std::string PatternLanguage(std::string_view pattern);
// Languages written right to left (Arabic, Hebrew, Persian, Urdu).
bool IsRightToLeftLanguage(std::string_view language);

}  // namespace zentharo::platform
