#pragma once
// The apps' --lang CODE: one of the game's short codes, upper or lower case (written back upper
// case); anything else is refused with the list.
#include <CLI/CLI.hpp>

#include <cctype>
#include <string>

#include "game/lang/AllLanguages.h"
#include "game/lang/LanguageChoice.h"

namespace zentharo {

inline CLI::Validator LanguageCodeValidator() {
    return CLI::Validator(
        [](std::string& code) -> std::string {
            if (lang::LanguageIndexOf(code) < 0) {
                std::string known;
                for (std::string_view c : lang::AllLanguages::listLangShort)
                    known += (known.empty() ? "" : ", ") + std::string(c);
                return "must be one of " + known;
            }
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return {};
        },
        "CODE");
}

}  // namespace zentharo
