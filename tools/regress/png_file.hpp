#pragma once
// The expected screenshots of the regression cases are kept as PNG: the
// same pixels as the replay's BMP shots, a tenth of the size.
#include <string>

#include "state/surface.hpp"

namespace astrel {

// Reads an 8-bit RGB or RGBA PNG into surface (0x00RRGGBB pixels). False,
// with the reason in *error, for anything else.
bool ReadPng(const std::string& path, Surface& surface, std::string* error);
// Writes the surface as an 8-bit RGB PNG; false, with the reason, when the
// file cannot be written.
bool WritePng(const std::string& path, const Surface& surface, std::string* error);

}  // namespace astrel
