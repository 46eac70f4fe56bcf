#pragma once
// A data folder of small stand-in pictures, for tests of screens and switches
// that load backgrounds but do not care what they show.
#include <filesystem>
#include <string>
#include <vector>

#include "draw/bmp.hpp"
#include "state/surface.hpp"
#include "support/process_folder.hpp"

namespace astrel::testing {

inline std::string StandInPictureFolder(const std::vector<std::string>& extraNames = {}) {
  namespace fs = std::filesystem;
  static const ProcessFolder folder("astrel-pictures");
  const fs::path& dir = folder.Path();
  std::vector<std::string> names = {"Astrel.bmp",  "MainBut.bmp", "Icon16.bmp",     "Icon32.bmp",
                                    "Icon64.bmp",  "Weapon.bmp",  "Ship1.bmp",      "Components.bmp",
                                    "planet00.bmp", "Fleet.bmp",  "TestTube.bmp",   "background full.bmp",
                                    "Splash.bmp"};
  names.insert(names.end(), extraNames.begin(), extraNames.end());
  Surface picture(4, 3);
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) picture.Pixels[i] = 0x102030u * (i + 1);
  for (const std::string& name : names) WriteBmp((dir / name).string(), picture);
  return dir.string();
}

}  // namespace astrel::testing
