/*
 * Checks one label's plain text against the language tables and its laid-out glyphs against the
 * fonts, and turns each problem into a line of text. AuditLabel runs the checks independently, so
 * one label can give several findings. The placeholder test is shared: it screens the label first
 * and then each table text compared with it.
 */
#include "game/app/LabelAudit.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageEntries.h"
#include "platform/text/Bidi.h"
#include "platform/text/TextLayout.h"

namespace zentharo {

namespace {

// Decides whether a "?" after this character reads as punctuation. Every code point from 0x80 up
// counts as part of a word, so a question in a non-Latin script is not taken for a placeholder.
bool IsWordCharacter(char32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp >= 0x80 ||
           cp == '"' || cp == '\'' || cp == ')' || cp == '!' || cp == '.';
}

bool IsEntryName(const std::string& text) {
    auto in = [&](const auto& names) { return std::find(names.begin(), names.end(), text) != names.end(); };
    return lang::AllLanguages::IsText(text) || in(lang::kTaskEntries) || in(lang::kEffectEntries) ||
           std::any_of(lang::kCatalogueEntries.begin(), lang::kCatalogueEntries.end(),
                       [&](const lang::CatalogueEntry& c) { return c.name == text; });
}

// The table text with a "?" that the label shows as it stands, in any language; null if none.
const std::string* UnfilledEntry(const std::string& plain) {
    if (!HasPlaceholder(plain)) return nullptr;
    for (const lang::LanguageColumn& column : lang::InstalledLanguages())
        for (const auto* map : {&column.texts, &column.tasks})
            for (const auto& [name, text] : *map) {
                // Table texts are reduced to plain text before the comparison, as the label's was.
                // The match is by containment, so an unfilled text is found even inside a longer
                // label.
                const std::string shown = platform::PlainText(text);
                if (HasPlaceholder(shown) && plain.find(shown) != std::string::npos) return &name;
            }
    return nullptr;
}

}  // namespace

// Works on code points, so the character before the "?" is whole even when it takes several bytes.
// "WEEK: ?" gives true, since a space comes before the mark; "Ready?" gives false, since "y" does.
// A "?" at the very start counts as standing alone.
bool HasPlaceholder(const std::string& plainText) {
    const std::u32string text = platform::DecodeUtf8(plainText);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '?' && (i == 0 || !IsWordCharacter(text[i - 1]))) return true;
    return false;
}

LabelAudit AuditLabel(const platform::Label& label) {
    LabelAudit out;
    const std::string plain = label.PlainText();
    if (!label.textKey.empty() && plain.empty())
        out.findings.push_back(fmt::format("empty text where the layout shows \"{}\"", label.textKey));
    if (const std::string* entry = UnfilledEntry(plain))
        out.findings.push_back(fmt::format("a \"?\" of \"{}\" with no number put in", *entry));
    if (IsEntryName(plain)) out.findings.push_back(fmt::format("the entry name \"{}\" shown as text", plain));
    platform::TextLayoutRequest request;
    request.runs = label.Runs();
    request.font = label.font;
    request.role = label.fontRole;
    request.sizePixels = static_cast<float>(label.fontSize);
    // Without wrapping, the label's width plays no part: the layout is made only to learn the
    // chosen font and the missing glyphs.
    request.wrap = false;
    const platform::TextLayout layout = platform::LayoutText(request);
    out.font = layout.face.family;
    if (!layout.missing.empty()) {
        std::string codes;
        for (char32_t cp : layout.missing)
            codes += fmt::format("{}U+{:04X}", codes.empty() ? "" : " ", static_cast<uint32_t>(cp));
        out.findings.push_back(fmt::format("no font has a glyph for {} (\"{}\" and its stand-ins)", codes,
                                           out.font.empty() ? "none" : out.font));
    }
    return out;
}

}  // namespace zentharo
