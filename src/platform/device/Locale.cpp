/*
 * Reads the system locale and turns a locale name into the English name of its language. The two
 * public functions do not call each other: a caller passes the string from the environment to the
 * mapping, where an empty string ends as "Unknown".
 */
#include "platform/device/Locale.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace zentharo::platform {

namespace {

// The codes are lower case because they are compared with a lowered language part. The size must
// match the number of rows: a spare slot would hold an empty code, and an empty locale would match
// it and return "" instead of "Unknown".
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kLanguages = {{
    {"af", "Afrikaans"},      {"ar", "Arabic"},     {"eu", "Basque"},         {"be", "Belarusian"},
    {"bg", "Bulgarian"},      {"ca", "Catalan"},    {"cs", "Czech"},          {"da", "Danish"},
    {"nl", "Dutch"},          {"en", "English"},    {"et", "Estonian"},       {"fo", "Faroese"},
    {"fi", "Finnish"},        {"fr", "French"},     {"de", "German"},         {"el", "Greek"},
    {"he", "Hebrew"},         {"iw", "Hebrew"},     {"hu", "Hungarian"},      {"is", "Icelandic"},
    {"id", "Indonesian"},     {"in", "Indonesian"}, {"it", "Italian"},        {"ja", "Japanese"},
    {"ko", "Korean"},         {"lv", "Latvian"},    {"lt", "Lithuanian"},     {"nb", "Norwegian"},
    {"nn", "Norwegian"},      {"no", "Norwegian"},  {"pl", "Polish"},         {"pt", "Portuguese"},
    {"ro", "Romanian"},       {"ru", "Russian"},    {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},      {"es", "Spanish"},
    {"sv", "Swedish"},        {"th", "Thai"},       {"tr", "Turkish"},        {"uk", "Ukrainian"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, so bytes above 0x7F go through
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@-");
    const std::string language = Lower(locale.substr(0, end));
    if (language == "vi") return "Vietnamese";
    if (language == "zh") {
        // Without the npos check, end + 1 would wrap to 0 and rest would be the whole locale.
        // "zh_TW.UTF-8" gives "tw.utf-8" and is traditional; plain "zh" gives an empty rest and is
        // simplified.
        const std::string rest = Lower(end == std::string_view::npos ? "" : locale.substr(end + 1));
        const bool traditional = rest.rfind("tw", 0) == 0 || rest.rfind("hk", 0) == 0 ||
                                 rest.rfind("mo", 0) == 0 || rest.rfind("hant", 0) == 0;
        return traditional ? "Chinese (traditional)" : "Chinese (simplified)";
    }
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

std::string LocaleFromEnvironment() {
    // A variable that is set but empty counts as unset: with LC_ALL="" and LANG="de_DE" the result
    // is "de_DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace zentharo::platform
