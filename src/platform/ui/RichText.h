#pragma once
// Rich-text tags of labels. Labels keep their text exactly as written, tags included (the rules
// read labels back and compare them); the renderer asks for the runs to draw. Tags understood:
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=#RGBA>, <color=name> (the usual engine's
// colour names), </color>, <b>, </b>, <i>, </i>, <size=N>, </size>, and <noparse>...</noparse>
// whose content is shown as written. Anything else that looks like a tag is shown as written.
// EscapeRichText makes outside text (a player's name from the server) show literally.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiTypes.h"

namespace zentharo::platform {

struct RichRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own size
};

// Adjacent text with the same look forms one run; with rich text off the whole text is one run.
std::vector<RichRun> ParseRichText(std::string_view text, bool richText = true);
// The text as shown, without its tags.
std::string PlainText(std::string_view text, bool richText = true);
// Every '<' shown as a character rather than opening a tag.
std::string EscapeRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name; none when not a colour.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace zentharo::platform
