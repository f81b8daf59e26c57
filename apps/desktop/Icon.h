#pragma once
// The game's icon, drawn by code (no image file in the source tree): a rounded orange tile with a
// three-lane track running to the horizon and a gold coin over it. The window takes it at start;
// `zentharo --write-icon PATH` writes it as a PNG for the desktop entry's install.
#include <cstdint>
#include <string>
#include <vector>

namespace zentharo::desktop {

// size x size RGBA pixels, rows from the top.
std::vector<uint8_t> DrawIcon(int size);
// Writes the icon as a PNG; false with the reason.
bool WriteIconPng(const std::string& path, int size, std::string& error);

}  // namespace zentharo::desktop
