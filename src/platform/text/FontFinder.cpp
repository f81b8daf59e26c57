/*
 * Resolves fontconfig patterns, or single characters, to a font file and the index of a face
 * inside it. Both lookups build an FcPattern and pass it to Match, which lets fontconfig choose
 * the nearest font and copies the answer into a FontFace. Find then checks whether the family it
 * asked for was delivered, and ForCharacter checks that the delivered face covers the character.
 * Answers, empty ones included, stay in maps keyed by the request, and one mutex guards the maps,
 * the reported families and the report callback.
 */
#include "platform/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cstdio>

#include <fmt/format.h>

namespace zentharo::platform {

namespace {

// Works byte by byte. The cast to unsigned char matters because std::tolower is undefined for
// negative values, which UTF-8 bytes have where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The match's face, and whether one of its families is `family`.
FontFace Match(FcPattern* pattern, const std::string& family, bool& hasFamily) {
    // Both substitutions must come before FcFontMatch: they apply the configuration's rules and
    // fill in defaults for properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontFace face;
    // An empty family asks for nothing by name, so it counts as present even when no match comes
    // back.
    hasFamily = family.empty();
    if (!match) return face;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face.file = reinterpret_cast<const char*>(file);
        face.index = index;
    }
    FcChar8* name = nullptr;
    // A font can list several family names, for instance in different languages. The first becomes
    // the face's family, but a hit on any of them counts, without regard to case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (i == 0) face.family = reinterpret_cast<const char*>(name);
        if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) hasFamily = true;
    }
    // The file and name pointers point into the match, so it is released only after their text has
    // been copied.
    FcPatternDestroy(match);
    return face;
}

}  // namespace

FontFinder& FontFinder::Shared() {
    static FontFinder finder;
    return finder;
}

FontFinder::FontFinder() {
    // When fontconfig fails to start, both lookups skip their search and return empty faces.
    started_ = FcInit() != 0;
}

void FontFinder::SetReport(std::function<void(const std::string&)> report) {
    std::lock_guard lock(mutex_);
    report_ = std::move(report);
}

FontFace FontFinder::Find(std::string_view patternText, bool bold, bool italic) {
    const std::string text(patternText.empty() ? kDefaultFontPattern : patternText);
    // Bold and italic are part of the key: "Noto Sans" gives "Noto Sans|" when plain, "Noto
    // Sans|b" when bold and "Noto Sans|bi" when both.
    const std::string key = text + (bold ? "|b" : "|") + (italic ? "i" : "");
    std::lock_guard lock(mutex_);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    FontFace face;
    if (started_) {
        if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()))) {
            // The family is read before Match runs, because substitution there can add other
            // families to this same pattern.
            std::string family;
            FcChar8* name = nullptr;
            if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch)
                family = reinterpret_cast<const char*>(name);
            if (bold) {
                // Adding a weight appends to the existing values, so the pattern's own weight,
                // such as "regular", is deleted first; otherwise it would stay ahead of bold.
                // Slant is handled alike.
                FcPatternDel(pattern, FC_WEIGHT);
                FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
            }
            if (italic) {
                FcPatternDel(pattern, FC_SLANT);
                FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
            }
            bool hasFamily = false;
            face = Match(pattern, family, hasFamily);
            FcPatternDestroy(pattern);
            // The insert succeeds only the first time a family is seen, so its other patterns and
            // styles do not repeat the message.
            if (!hasFamily && reported_.insert(Lower(family)).second) {
                const char* package =
                    Lower(family).find("cjk") != std::string::npos ? "fonts-noto-cjk" : "fonts-noto-core";
                const std::string line =
                    face.empty() ? fmt::format("font: \"{}\" is not installed ({}), and no font stands in",
                                               family, package)
                                 : fmt::format("font: \"{}\" is not installed ({}); \"{}\" stands in", family,
                                               package, face.family);
                // The callback runs with mutex_ held, and that mutex is not recursive, so a
                // callback must not call back into the finder.
                if (report_)
                    report_(line);
                else
                    std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
    }
    faces_.emplace(key, face);
    return face;
}

FontFace FontFinder::ForCharacter(char32_t codepoint, std::string_view language, bool bold) {
    // U+3042 for "ja" in bold has the key "12354|ja|b".
    const std::string key =
        std::to_string(static_cast<uint32_t>(codepoint)) + "|" + std::string(language) + (bold ? "|b" : "|");
    std::lock_guard lock(mutex_);
    if (auto it = characters_.find(key); it != characters_.end()) return it->second;
    FontFace face;
    if (started_) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, codepoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans"));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        if (!language.empty()) {
            // The copy supplies the terminating zero that a string_view does not promise.
            const std::string lang(language);
            FcLangSet* langs = FcLangSetCreate();
            FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
            FcPatternAddLangSet(pattern, FC_LANG, langs);
            FcLangSetDestroy(langs);
        }
        bool unused = false;
        face = Match(pattern, "", unused);
        // Only a face whose character set really has the character is worth switching to.
        FcCharSetDestroy(set);
        FcPatternDestroy(pattern);
        if (!face.empty()) {
            // FcFontMatch returns the nearest font even if it lacks the character. This query
            // names the exact file and index, so the list holds the character set of the chosen
            // face itself.
            FcPattern* query = FcPatternBuild(nullptr, FC_FILE, FcTypeString, face.file.c_str(), FC_INDEX,
                                              FcTypeInteger, face.index, static_cast<char*>(nullptr));
            FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, static_cast<char*>(nullptr));
            FcFontSet* found = FcFontList(nullptr, query, objects);
            bool has = false;
            for (int i = 0; found && i < found->nfont && !has; ++i) {
                FcCharSet* chars = nullptr;
                if (FcPatternGetCharSet(found->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch)
                    has = FcCharSetHasChar(chars, codepoint);
            }
            if (found) FcFontSetDestroy(found);
            FcObjectSetDestroy(objects);
            FcPatternDestroy(query);
            if (!has) face = FontFace{};
        }
    }
    characters_.emplace(key, face);
    return face;
}

std::string PatternLanguage(std::string_view pattern) {
    // In "Noto Sans:lang=ja:bold" the tag is found at 9, the rest from 15 is "ja:bold", and the
    // cut at the next colon leaves "ja".
    const size_t at = pattern.find(":lang=");
    if (at == std::string_view::npos) return {};
    const std::string_view rest = pattern.substr(at + 6);
    return std::string(rest.substr(0, rest.find(':')));
}

bool IsRightToLeftLanguage(std::string_view language) {
    // Only the part before the first '-' or '_' is compared, so "ar-EG" and "he_IL" count as "ar"
    // and "he".
    const std::string lang = Lower(language.substr(0, language.find_first_of("-_")));
    return lang == "ar" || lang == "he" || lang == "fa" || lang == "ur" || lang == "yi";
}

}  // namespace zentharo::platform
