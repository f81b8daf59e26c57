/*
 * Reads back the current framebuffer into a PNG and picks time-stamped file names for such
 * pictures. The two functions share no state: a caller can take a name from NextScreenshotPath and
 * hand it to SaveScreenshot, which makes the folder. The pixels are read with GL, so a context
 * must be current.
 */
#include "Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zentharo::desktop {

bool SaveScreenshot(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing drawn yet";
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom-up; a PNG's top-down. The alpha left by blending is not the picture's.
    std::vector<uint8_t> rows(pixels.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
        const uint8_t* from = pixels.data() + static_cast<size_t>(height - 1 - y) * stride;
        uint8_t* to = rows.data() + static_cast<size_t>(y) * stride;
        for (size_t i = 0; i < stride; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            to[i + 3] = 255;
        }
    }
    // An error in making the folder is not reported by itself: the write below then fails and
    // gives the reason.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string NextScreenshotPath(const std::string& dataFolder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / "screenshots";
    std::filesystem::path candidate = folder / (std::string("zentharo-") + stamp + ".png");
    // Further shots within the same second get -2, -3 and so on, so that an existing picture keeps
    // its name.
    for (int n = 2; std::filesystem::exists(candidate); ++n)
        candidate = folder / (std::string("zentharo-") + stamp + "-" + std::to_string(n) + ".png");
    return candidate.string();
}

}  // namespace zentharo::desktop
