#pragma once
// PNG files for the desktop icons and the software centres' screenshot,
// written through libpng.
#include <cstdint>
#include <string>
#include <vector>

#include "art/app_icon.hpp"

namespace astrel::art {

// Writes width by height 0xAARRGGBB pixels as an 8-bit RGBA PNG; throws
// std::runtime_error naming the file.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);
void WritePng(const std::string& path, const AppIcon& icon);

}  // namespace astrel::art
