/*
 * Draws a picture from a short code: the code is checked, its hash picks a background and a figure
 * colour, and the pixels are painted and encoded to JPEG in memory. Only the two colours depend on
 * the code; the shape is fixed.
 */
#include "AvatarPicture.h"

#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "Validation.h"

namespace zentharo::server {

bool IsCharacterCode(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> AvatarJpeg(std::string_view code) {
    if (!IsCharacterCode(code)) return std::nullopt;
    constexpr int kSize = 128;
    // ShortHash has to return text that starts with a hex number, since stoul throws otherwise.
    const std::uint32_t h = static_cast<std::uint32_t>(std::stoul(ShortHash(code), nullptr, 16));
    // Seven bits per channel give 60 to 187.
    const std::uint8_t bg[3] = {static_cast<std::uint8_t>(60 + (h & 0x7F)),
                                static_cast<std::uint8_t>(60 + ((h >> 8) & 0x7F)),
                                static_cast<std::uint8_t>(60 + ((h >> 16) & 0x7F))};
    // Lighter than the background in each channel: 60 gives 235, and 187 gives 193.
    const std::uint8_t fg[3] = {static_cast<std::uint8_t>(255 - bg[0] / 3),
                                static_cast<std::uint8_t>(255 - bg[1] / 3),
                                static_cast<std::uint8_t>(255 - bg[2] / 3)};
    std::vector<std::uint8_t> pixels(kSize * kSize * 3);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int hx = x - 64, hy = y - 48;   // head
            const int bx = x - 64, by = y - 132;  // shoulders
            // A circle of radius 24, and an ellipse centred below the picture whose top shows from
            // row 81 down.
            const bool figure = hx * hx + hy * hy < 24 * 24 || (bx * bx) / 2 + by * by < 52 * 52;
            const std::uint8_t* c = figure ? fg : bg;
            auto* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 3)];
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
        }
    }
    std::string jpeg;
    // The encoder may hand over its output in several pieces, so the callback appends.
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &jpeg, kSize, kSize, 3, pixels.data(), 90);
    if (jpeg.empty()) return std::nullopt;
    return jpeg;
}

}  // namespace zentharo::server
