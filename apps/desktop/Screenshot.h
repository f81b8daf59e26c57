#pragma once
// Screenshots: the framebuffer just drawn, written as a PNG (stb_image_write). F12 saves into the
// user's data folder (beside the profile), --screenshot-after to a file the caller names.
#include <string>

namespace zentharo::desktop {

// Reads the current framebuffer (width x height) and writes it to path. False with the reason.
bool SaveScreenshot(const std::string& path, int width, int height, std::string& error);

// A new file name under <data folder>/screenshots, the folder made if needed.
std::string NextScreenshotPath(const std::string& dataFolder);

}  // namespace zentharo::desktop
