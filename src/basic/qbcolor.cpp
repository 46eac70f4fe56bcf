/*
 * Turns an index into a pixel colour by table lookup, keeping its low four bits, so 17 gives entry
 * 1.
 */
#include "basic/qbcolor.hpp"

#include <array>

namespace astrel {

std::uint32_t QBColor(int index) {
  static constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
  };
  return kPalette[static_cast<unsigned>(index) & 15u];
}

}  // namespace astrel
