/*
 * Matches a language code against the table of short codes and settles the start-up language from
 * it.
 */
#include "game/lang/LanguageChoice.h"

#include <cctype>

#include "game/lang/AllLanguages.h"

namespace zentharo::lang {

int LanguageIndexOf(std::string_view code) {
    for (size_t i = 0; i < AllLanguages::listLangShort.size(); ++i) {
        const std::string_view known = AllLanguages::listLangShort[i];
        if (known.size() != code.size()) continue;
        bool same = true;
        // Only the given code is raised to capitals, so "sa" matches "SA".
        for (size_t k = 0; k < code.size() && same; ++k)
            same = std::toupper(static_cast<unsigned char>(code[k])) == known[k];
        if (same) return static_cast<int>(i);
    }
    return -1;
}

int ChooseStartLanguage(std::string_view systemCode, std::string_view savedCode) {
    // A saved code replaces the system's even when it is unknown; the result is then English, not
    // the system language.
    const int index = LanguageIndexOf(savedCode.empty() ? systemCode : savedCode);
    const auto& support = AllLanguages::listSupport;
    const bool supported =
        index >= 0 && static_cast<size_t>(index) < support.size() && support[static_cast<size_t>(index)];
    return supported ? index : 0;
}

}  // namespace zentharo::lang
