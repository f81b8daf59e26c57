#pragma once
// The texts the interface shows, by entry name, in the language in use (the language tables,
// AllLanguages.h). An unknown name reads as the name itself, so a wrong entry is visible on screen.
#include <cstdint>
#include <string>
#include <string_view>

namespace zentharo::lang {

// The language in use: the game's shared record installs its language index here once.
void BindLanguageIndex(const int32_t* index);
int CurrentLanguage();

std::string LangText(std::string_view key);
// Any table entry by name (AllLanguages' texts and LanguageTask's) in a given language.
const std::string& EntryText(std::string_view key, int language);
// The first-run lesson's hints (the same table).
std::string GuideText(std::string_view key);

}  // namespace zentharo::lang
