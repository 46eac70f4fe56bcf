#pragma once
// A picture of 32-bit pixels (0x00RRGGBB) with the text state of a drawing
// surface: the window canvas, the back buffer and the sprite sheets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct Surface {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;      // what is shown now, row after row
  std::vector<std::uint32_t> Background;  // what ClearSurface brings back; empty = black

  // Text state.
  int FontPixels = 11;  // 11 for the back buffer, 13 for the window
  Integer ForeColor = 0;
  bool Bold = false;
  int TextX = 0;
  int TextY = 0;

  Surface() = default;
  Surface(int w, int h, int fontPixels = 11)
      : Width(w > 0 ? w : 0),
        Height(h > 0 ? h : 0),
        Pixels(static_cast<std::size_t>(Width) * Height, 0),
        FontPixels(fontPixels) {}

  // True when the pixel buffer really holds Width by Height pixels; every
  // drawing operation treats any other surface as empty.
  bool HasPixels() const {
    return Width > 0 && Height > 0 && Pixels.size() >= static_cast<std::size_t>(Width) * Height;
  }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height && HasPixels();
  }
  std::uint32_t Get(int x, int y) const {
    return Contains(x, y) ? Pixels[static_cast<std::size_t>(y) * Width + x] : 0;
  }
  void Set(int x, int y, std::uint32_t c) {
    if (Contains(x, y)) Pixels[static_cast<std::size_t>(y) * Width + x] = c;
  }
  std::uint32_t* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width; }
  const std::uint32_t* Row(int y) const {
    return Pixels.data() + static_cast<std::size_t>(y) * Width;
  }
};

}  // namespace astrel
