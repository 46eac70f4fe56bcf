#pragma once
// PNG files for the desktop icons, written through libpng.
#include <string>

#include "art/app_icon.hpp"

namespace astrel::art {

// Writes the icon as an 8-bit RGBA PNG; throws std::runtime_error naming the file.
void WritePng(const std::string& path, const AppIcon& icon);

}  // namespace astrel::art
