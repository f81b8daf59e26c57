#pragma once
// Checks on the text that arrives in request forms. Every function returns the accepted value or
// nothing; none throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::server {

// Digits only (no sign, space or leading "+"), at most 18 of them, and within [lo, hi].
// The pieces of text between each sep, empty pieces kept ("a;;b" is three, "" is one).
std::vector<std::string> SplitFields(std::string_view text, char sep);

std::optional<std::int64_t> ParseStrictInt(std::string_view text, std::int64_t lo, std::int64_t hi);

inline constexpr std::size_t kMaxNameCodePoints = 32;
inline constexpr std::size_t kMaxAvatarLength = 256;
inline constexpr std::size_t kMaxDeviceIdLength = 128;

// A display name as it is stored: valid UTF-8 is required; ";", ",", line breaks and every other
// control character are dropped; the rest may hold at most kMaxNameCodePoints code points.
std::optional<std::string> CleanName(std::string_view name);

// "Null", or an http:// or https:// address of at most kMaxAvatarLength printable ASCII characters
// without ";" or spaces.
std::optional<std::string> CheckAvatar(std::string_view avatar);

// "Null", or two ASCII letters (returned upper-cased).
std::optional<std::string> CheckCountry(std::string_view country);

// A device identifier: 1 .. kMaxDeviceIdLength printable ASCII characters, not "Null".
bool IsValidDeviceId(std::string_view id);

// A short, stable stand-in for a device id in the logs (8 hex digits); the id itself is never logged.
std::string ShortHash(std::string_view text);

// Text fit for a log line: printable ASCII kept, everything else as "?", cut to maxLength.
std::string SanitiseForLog(std::string_view text, std::size_t maxLength = 48);

}  // namespace zentharo::server
