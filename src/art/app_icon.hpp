#pragma once
// The game's icon for the desktop menu and the window list: a ringed planet
// with a fleet passing it, on a dark rounded tile. It is drawn from shapes,
// not scaled from one picture, so every size is sharp.
#include <array>
#include <cstdint>
#include <vector>

namespace astrel::art {

// The sizes a desktop looks for, in pixels.
inline constexpr std::array<int, 5> kAppIconSizes{16, 32, 48, 64, 128};

struct AppIcon {
  int Size = 0;
  std::vector<std::uint32_t> Pixels;  // 0xAARRGGBB, row after row; alpha 0 is see-through
};

// The icon at size by size pixels (a size below 1 gives an empty icon).
AppIcon DrawAppIcon(int size);

}  // namespace astrel::art
