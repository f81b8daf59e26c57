#pragma once
// SHA-256 of a byte string (libcrypto), as 32 raw bytes or 64 lower-case hex digits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zentharo::platform {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

}  // namespace zentharo::platform
