// The desktop's system language from its locale: LC_ALL over LC_MESSAGES over LANG, and the
// locale's language as the English name the country detection's table knows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/device/Locale.h"

namespace zentharo::platform {
namespace {

TEST(LanguageOfLocale, NamesTheLanguage) {
    // The name must come out the same with or without an encoding (".KOI8-R") or a modifier
    // ("@euro"). Chinese alone needs the region too: zh_CN and zh_TW give different names. The
    // last four rows, an unlisted language code among them, fall back to "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"ar_SA.UTF-8", "Arabic"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR", "Korean"},
        {"zh_CN.UTF-8", "Chinese (simplified)"},
        {"zh_TW.UTF-8", "Chinese (traditional)"},
        {"vi_VN", "Vietnamese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"de_DE@euro", "German"},
        {"el_GR.UTF-8", "Greek"},
        {"en_US.UTF-8", "English"},
        {"C", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

TEST(LocaleFromEnvironment, TakesTheFirstOneSet) {
    // value is a copy because a later setenv may invalidate the pointer getenv returned. set tells
    // a variable that was empty from one that was absent, so each can be put back as it was.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    Saved saved[] = {{"LC_ALL", "", false}, {"LC_MESSAGES", "", false}, {"LANG", "", false}};
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name)) s.value = v, s.set = true;
    // The variables are set from the weakest to the strongest, so each new value must win over
    // those already there.
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LC_MESSAGES", "", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(LocaleFromEnvironment(), "fr_FR.UTF-8") << "an empty LC_MESSAGES is not set";
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(LocaleFromEnvironment(), "ja_JP.UTF-8");
    setenv("LC_ALL", "ar_SA.UTF-8", 1);
    EXPECT_EQ(LocaleFromEnvironment(), "ar_SA.UTF-8");
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line and the
    // process gets its own locale back.
    for (const Saved& s : saved) s.set ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
}

}  // namespace
}  // namespace zentharo::platform
