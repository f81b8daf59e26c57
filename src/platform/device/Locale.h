#pragma once
// The system language of a desktop: the locale the environment names (LC_ALL, then LC_MESSAGES,
// then LANG, the first one set), turned into the English language name the device reports
// ("Arabic", "Chinese (simplified)", ...); "Unknown" for "C", "POSIX", nothing or a language
// without a name here.
#include <string>
#include <string_view>

namespace zentharo::platform {

// "ar_SA.UTF-8" gives "Arabic", "zh_TW" "Chinese (traditional)", "pt_BR" "Portuguese".
std::string LanguageOfLocale(std::string_view locale);
// The locale of the environment as above (the process's own variables).
std::string LocaleFromEnvironment();

}  // namespace zentharo::platform
