/*
 * Loads the language columns and fills the ProfileLanguage tables from them. Gaps are gathered
 * into one warning per language, while load errors are returned for the caller to report.
 */
#include "game/app/LanguageWiring.h"

#include <map>

#include <fmt/format.h>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageChoice.h"
#include "game/online/GetCountryPlayer.h"
#include "game/state/Modules.h"
#include "game/state/ProfileLanguage.h"
#include "platform/Engine.h"

namespace zentharo {

std::vector<std::string> InstallGameLanguages(platform::Engine& engine, const std::string& contentDir) {
    // The engine is looked up at each report and not captured, so a miss after a relaunch reaches
    // the engine bound then, and one with no engine bound is dropped.
    lang::SetLanguageReport([](const std::string& line) {
        if (platform::Engine* e = Modules::engine()) e->log().Warning(line);
    });
    lang::LanguageLoad load = lang::LoadLanguages(contentDir);
    for (const std::string& line : load.notes) engine.log().Info(line);
    // What each column lacks, one line per language (the label audit lists them one by one).
    std::map<std::string, std::pair<int, std::string>> missing;
    for (const std::string& line : load.missing) {
        // The code is the part before the first colon, so a line starting "SA:" is counted under
        // "SA".
        const std::string code = line.substr(0, line.find(':'));
        auto& [count, first] = missing[code];
        if (count++ == 0) first = line;
    }
    // Only languages whose column is present are warned about here.
    for (const auto& [code, entry] : missing)
        if (load.present[static_cast<size_t>(lang::LanguageIndexOf(code))])
            engine.log().Warning(fmt::format("language {}: {} entries missing, English shown (first: {})",
                                             code, entry.first, entry.second));

    ProfileLanguage::listLangShort.assign(lang::AllLanguages::listLangShort.begin(),
                                          lang::AllLanguages::listLangShort.end());
    ProfileLanguage::listSupport = lang::AllLanguages::listSupport;
    // Cleared first because the loop appends; a second launch would otherwise double the list and
    // break its indexing by language.
    ProfileLanguage::topNoName.clear();
    for (int i = 0; i < lang::kLanguageCount; ++i)
        ProfileLanguage::topNoName.push_back(lang::AllLanguages::Text("topNoName", i));
    ProfileLanguage::toCountryCode = [](std::string_view language) { return ToCountryCode(language); };
    return load.errors;
}

}  // namespace zentharo
