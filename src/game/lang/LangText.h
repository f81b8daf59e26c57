#pragma once
// The texts the interface shows, by key, in the language in use. English is built in; a key with
// no text reads as the key itself, so a missing entry is visible on screen.
#include <string>
#include <string_view>

namespace zentharo::lang {

std::string LangText(std::string_view key);
// The first-run lesson's hints.
std::string GuideText(std::string_view key);

}  // namespace zentharo::lang
