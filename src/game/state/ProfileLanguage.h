#pragma once
// What the profile load needs from the language tables and from the system-language table of the
// country detection: the languages' short codes and enabled flags, each language's "no name" text,
// and the system language turned into a two-letter code. The language and country code install
// their tables here once (they are the same on every launch); with none installed, the codes are
// the language order, every language is enabled, there is no "no name" text and no system language
// maps to a code.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo {

struct ProfileLanguage {
    ProfileLanguage() = delete;

    // The short codes of the language order, index 0 English.
    static std::vector<std::string> DefaultLangShort() {
        return {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    }
    static std::string NoCountryCode(std::string_view) { return "Null"; }

    // Tables, not state: the same on every launch, so a relaunch keeps what was installed.
    static inline std::vector<std::string> listLangShort = DefaultLangShort();
    static inline std::vector<bool> listSupport = std::vector<bool>(DefaultLangShort().size(), true);
    static inline std::vector<std::string> topNoName;
    static inline std::function<std::string(std::string_view systemLanguage)> toCountryCode = NoCountryCode;
    // A short code chosen on the command line (--lang): it wins over the system language and the
    // saved choice for this launch, and is not saved.
    static inline std::string forcedLanguage;

    // Back to the built-in tables (tests that installed their own).
    static void ResetToInitialValues() {
        listLangShort = DefaultLangShort();
        listSupport.assign(listLangShort.size(), true);
        topNoName.clear();
        toCountryCode = NoCountryCode;
        forcedLanguage.clear();
    }
};

}  // namespace zentharo
