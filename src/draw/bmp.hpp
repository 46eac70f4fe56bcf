#pragma once
// Bitmap files: the sprite sheets, the backgrounds and the screenshots.
#include <string>

#include "state/surface.hpp"

namespace astrel {

// The largest picture we agree to read, in pixels (and per side): far above
// any sheet of the game, far below what would exhaust memory.
constexpr int kMaxBmpSide = 16384;
constexpr long long kMaxBmpPixels = 16LL * 1024 * 1024;

// Reads an uncompressed 24- or 32-bit BMP (BI_RGB, or BI_BITFIELDS for
// 32-bit), rows bottom-up or top-down. On success the surface gets the
// picture's size and Pixels (Background and text state are left alone);
// on failure the surface is untouched, false is returned and *error (when
// given) says why, without the file name. Never reads outside the file, and
// reads only a regular file (a FIFO or a directory is refused at once).
bool ReadBmp(const std::string& path, Surface& surface, std::string* error);

// Reads only the headers: true when the file is a regular file holding a
// picture that ReadBmp would accept (as far as its headers and size tell).
bool CheckBmpFile(const std::string& path, std::string* error);

// Same as ReadBmp, from bytes already in memory.
bool DecodeBmp(const unsigned char* data, std::size_t size, Surface& surface, std::string* error);

// Writes the surface as a 24-bit bottom-up BMP. The same surface always
// gives the same bytes. Throws ResourceError naming the file when it
// cannot be written.
void WriteBmp(const std::string& path, const Surface& surface);

}  // namespace astrel
