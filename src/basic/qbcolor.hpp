#pragma once
// The game's 16 colours, by index, as 0x00RRGGBB pixels.
#include <cstdint>

namespace astrel {

// Indices 0..15: black, blue, green, cyan, red, magenta, brown, light grey,
// dark grey, light blue, light green, light cyan, light red, light magenta,
// yellow, white. Any other index wraps around the palette (index & 15, so
// 16 is black again and -1 is white) rather than failing mid-frame.
std::uint32_t QBColor(int index);

// The palette indices the screens name.
enum PaletteIndex : int {
  kBlack = 0,
  kLightGreen = 10,
  kLightRed = 12,
  kYellow = 14,
  kWhite = 15,
};

}  // namespace astrel
