#pragma once
// Bitmaps already decoded, by the path they were read from: entering a screen
// again copies its background from here instead of decoding the file anew.
// A file that changed on disk (its time or size) is decoded again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "state/surface.hpp"

namespace astrel {

struct DecodedPicture {
  bool Known = false;  // the file's time and size could be read
  std::filesystem::file_time_type Written{};
  std::uintmax_t Bytes = 0;
  Surface Picture;  // Width, Height and Pixels
};

struct PictureCache {
  std::map<std::string, DecodedPicture> ByPath;
};

}  // namespace astrel
