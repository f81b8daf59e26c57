#pragma once
// The language at start-up: the system language's code (the country detection's table), replaced
// by the saved choice when there is one; its position in listLangShort when that language is
// supported, else English (0). Codes that are no language of the game ("US") give English.
#include <string_view>

namespace zentharo::lang {

int ChooseStartLanguage(std::string_view systemCode, std::string_view savedCode);
// The position of a short code ("SA") in listLangShort, upper or lower case; -1 when none.
int LanguageIndexOf(std::string_view code);

}  // namespace zentharo::lang
