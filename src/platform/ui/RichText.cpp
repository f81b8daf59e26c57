/*
 * Turns tagged label text into runs of one look each. The parser gathers characters in a pending
 * buffer; an accepted tag first flushes that buffer under the current style and only then changes
 * the style. Colours and sizes nest on stacks, bold and italic in counters. PlainText joins the
 * same runs, so it drops exactly the tags the parser accepts.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdint>

namespace zentharo::platform {

namespace {

// The opening name is compared with the inside of a tag, the closing one with the raw text,
// brackets included, because tags are not split out while noparse is on.
constexpr std::string_view kNoParseOpen = "noparse";
constexpr std::string_view kNoParseClose = "</noparse>";

// rgba holds red in the top byte and alpha in the lowest, the order in which FromRgba unpacks it.
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};
// The colour names of the usual engine's rich text.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(uint32_t v) {
    return Color(static_cast<float>((v >> 24) & 0xff) / 255.0f, static_cast<float>((v >> 16) & 0xff) / 255.0f,
                 static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f);
}

// Only a matching pair of quotes is removed. A lone or mismatched quote stays in the value, which
// then fails as a colour or a size, so the tag is shown as text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool SameLook(const RichRun& a, const RichRun& b) {
    const bool sameColor = a.color.has_value() == b.color.has_value() && (!a.color || *a.color == *b.color);
    return sameColor && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

// Made for a single Run, which moves the runs out. It only views the text, so the caller's
// characters must outlive it.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<RichRun> Run() {
        size_t i = 0;
        while (i < text_.size()) {
            const char c = text_[i];
            if (c != '<') {
                pending_ += c;
                ++i;
                continue;
            }
            // Inside noparse only the exact closing tag has a meaning. Without one, the rest of
            // the text is literal.
            if (noParse_) {
                if (text_.substr(i, kNoParseClose.size()) == kNoParseClose) {
                    noParse_ = false;
                    i += kNoParseClose.size();
                } else {
                    pending_ += c;
                    ++i;
                }
                continue;
            }
            // A tag ends at the first '>' after its '<'. When Tag refuses, only the '<' is kept
            // and scanning resumes right after it: "a<<b>c" gives "a<" and then a bold "c".
            const size_t close = text_.find('>', i + 1);
            if (close != std::string_view::npos && Tag(text_.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            pending_ += c;  // not a tag: shown as written
            ++i;
        }
        Flush();
        return std::move(runs_);
    }

  private:
    // Applies a tag; false when it is not one (or closes nothing), so it shows as text.
    bool Tag(std::string_view tag) {
        if (tag == kNoParseOpen) return Change([&] { noParse_ = true; });
        if (tag == "b") return Change([&] { ++bold_; });
        if (tag == "i") return Change([&] { ++italic_; });
        // A closing tag with nothing open returns false before Change runs, so it shows as text
        // and the counter cannot drop below zero.
        if (tag == "/b") return bold_ > 0 && Change([&] { --bold_; });
        if (tag == "/i") return italic_ > 0 && Change([&] { --italic_; });
        if (tag == "/color") return !colors_.empty() && Change([&] { colors_.pop_back(); });
        if (tag == "/size") return !sizes_.empty() && Change([&] { sizes_.pop_back(); });
        if (tag.starts_with("color=")) {
            const std::optional<Color> c = ParseColor(Unquote(tag.substr(6)));
            return c && Change([&] { colors_.push_back(*c); });
        }
        if (tag.starts_with("size=")) {
            const std::string_view v = Unquote(tag.substr(5));
            // At most four digits are accepted, so n stays within 9999 and cannot overflow.
            if (v.empty() || v.size() > 4) return false;
            int n = 0;
            for (char d : v) {
                if (!std::isdigit(static_cast<unsigned char>(d))) return false;
                n = n * 10 + (d - '0');
            }
            return n > 0 && Change([&] { sizes_.push_back(n); });
        }
        return false;
    }

    template <class F>
    bool Change(F&& apply) {
        // The pending text was read under the old style, so it must become a run before apply
        // changes that style.
        Flush();
        apply();
        return true;
    }

    void Flush() {
        if (pending_.empty()) return;
        RichRun run;
        run.text = std::move(pending_);
        // A moved-from string has an unspecified value, so it is cleared before it is used again.
        pending_.clear();
        if (!colors_.empty()) run.color = colors_.back();
        run.bold = bold_ > 0;
        run.italic = italic_ > 0;
        run.size = sizes_.empty() ? 0 : sizes_.back();
        // Style changes that cancel out do not split the text: "a<b></b>c" ends as the single run
        // "ac".
        if (!runs_.empty() && SameLook(runs_.back(), run))
            runs_.back().text += run.text;
        else
            runs_.push_back(std::move(run));
    }

    std::string_view text_;
    std::vector<RichRun> runs_;
    std::string pending_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    int bold_ = 0, italic_ = 0;
    bool noParse_ = false;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        // Names must match exactly, lower case included: "Red" is not found.
        for (const NamedColor& n : kNamedColors)
            if (n.name == text) return FromRgba(n.rgba);
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    uint32_t v = 0;
    if (hex.size() == 3 || hex.size() == 4) {
        // Short form: each digit doubled (#F80 is #FF8800).
        for (char c : hex) v = (v << 8) | static_cast<uint32_t>(HexDigit(c) * 17);
        // Three digits carry no alpha, so an opaque ff is shifted in: #F80 becomes ff8800ff.
        if (hex.size() == 3) v = (v << 8) | 0xff;
        return FromRgba(v);
    }
    if (hex.size() == 6 || hex.size() == 8) {
        for (char c : hex) v = (v << 4) | static_cast<uint32_t>(HexDigit(c));
        if (hex.size() == 6) v = (v << 8) | 0xff;
        return FromRgba(v);
    }
    return std::nullopt;
}

std::vector<RichRun> ParseRichText(std::string_view text, bool richText) {
    // With rich text off the tags stay in the run as ordinary characters; empty text gives no run
    // in either mode.
    if (!richText) {
        if (text.empty()) return {};
        RichRun run;
        run.text = std::string(text);
        return {run};
    }
    return Parser(text).Run();
}

std::string PlainText(std::string_view text, bool richText) {
    std::string out;
    for (const RichRun& r : ParseRichText(text, richText)) out += r.text;
    return out;
}

// Each '<' gets its own noparse pair, so a "</noparse>" in the input also comes out literally: its
// '<' is wrapped, and the "/noparse>" left after the pair no longer starts with a bracket.
std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

}  // namespace zentharo::platform
