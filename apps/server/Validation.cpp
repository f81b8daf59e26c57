/*
 * Stateless checks and conversions for text from requests. Names are walked one code point at a
 * time, through DecodeUtf8 and then IsControl, while the other checks compare single bytes against
 * ASCII ranges. A refused value comes back as nullopt or false, so callers must test the result
 * before using it.
 */
#include "Validation.h"

#include <cstdio>

namespace zentharo::server {

std::optional<std::int64_t> ParseStrictInt(std::string_view text, std::int64_t lo, std::int64_t hi) {
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the multiplication below cannot
    // overflow.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

namespace {

// Decodes one UTF-8 sequence at text[i]; returns its length and the code point, or 0 when invalid
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, and is
    // refused as overlong.
    char32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::optional<std::string> CleanName(std::string_view name) {
    std::string out;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < name.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(name, i, cp);
        if (len == 0) return std::nullopt;
        if (cp != U';' && cp != U',' && !IsControl(cp)) {
            out.append(name.substr(i, len));
            ++codePoints;
        }
        i += len;
    }
    // Counted after filtering, so 40 code points of which 8 are ";" still pass. A name with
    // nothing left is returned as an empty string, not as a refusal.
    if (codePoints > kMaxNameCodePoints) return std::nullopt;
    return out;
}

std::optional<std::string> CheckAvatar(std::string_view avatar) {
    if (avatar == "Null") return std::string(avatar);
    if (avatar.size() > kMaxAvatarLength) return std::nullopt;
    if (!avatar.starts_with("http://") && !avatar.starts_with("https://")) return std::nullopt;
    for (char c : avatar) {
        // Bytes above 0x7F fail whether char is signed (negative, so below the space) or unsigned
        // (above "~").
        if (c <= ' ' || c > '~' || c == ';') return std::nullopt;
    }
    return std::string(avatar);
}

std::optional<std::string> CheckCountry(std::string_view country) {
    if (country == "Null") return std::string(country);
    if (country.size() != 2) return std::nullopt;
    std::string out;
    for (char c : country) {
        // Upper-casing comes before the range test, so "gb" gives "GB". Only the form is checked:
        // "ZZ" passes too.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
        out += c;
    }
    return out;
}

bool IsValidDeviceId(std::string_view id) {
    if (id.empty() || id.size() > kMaxDeviceIdLength || id == "Null") return false;
    for (char c : id) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

std::string ShortHash(std::string_view text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : text) {
        // The cast keeps bytes above 0x7F from being sign-extended into the upper bits of the
        // hash.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", h);
    return buf;
}

std::string SanitiseForLog(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (char c : text.substr(0, maxLength)) out += (c >= ' ' && c <= '~') ? c : '?';
    // The dots come on top of maxLength: 60 characters cut at 48 give 51.
    if (text.size() > maxLength) out += "...";
    return out;
}

std::vector<std::string> SplitFields(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        // After a trailing separator start equals the text's size, which substr allows, so "a;"
        // yields "a" and "".
        start = at + 1;
    }
}

}  // namespace zentharo::server
