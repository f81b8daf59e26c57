#pragma once
// The stock avatar of a character, drawn by code: a 128 x 128 JPEG of a head-and-shoulders
// figure on a background whose colours come from the character code.
#include <optional>
#include <string>
#include <string_view>

namespace zentharo::server {

// A character code: 1 to 16 letters, digits, "-" or "_".
bool IsCharacterCode(std::string_view code);

// The JPEG bytes for that code (nothing for a code that IsCharacterCode refuses).
std::optional<std::string> AvatarJpeg(std::string_view code);

}  // namespace zentharo::server
