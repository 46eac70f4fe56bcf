#pragma once
// The canvas drawn at its placement in a window: a whole factor enlarges
// every pixel to a square block (integer_scale); a fractional one is as if
// the canvas were enlarged by the next whole factor with square pixels and
// then reduced once, with filtering, to the picture's size. Every canvas
// pixel so covers the same area of the window; only the window pixels that
// straddle two canvas pixels mix them, by how much of each they cover. The
// pixels stay crisp and equal at any size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_fit.hpp"

namespace astrel {

class PictureScaler {
 public:
  // Prepares the scaling of a canvas of canvasWidth by canvasHeight to p.
  void Prepare(int canvasWidth, int canvasHeight, const Placement& p);
  const Placement& Place() const { return place_; }

  // Draws what canvas rows [firstRow, endRow) show into the target, whose
  // rows are `pitch` bytes apart and which is at least as large as the
  // placement reaches. `canvas` holds every row of the canvas, without gaps.
  // Returns the band of target rows written, [*bandTop, *bandEnd).
  void Draw(const std::uint32_t* canvas, int firstRow, int endRow, std::uint8_t* target, std::size_t pitch,
            int* bandTop, int* bandEnd);

 private:
  struct Tap {
    int From = 0;     // the canvas pixel (column or row) the window pixel starts in
    int Weight = 0;   // 0..256: how much of the next canvas pixel it covers
  };
  static std::vector<Tap> Taps(int canvasLength, int pictureLength);
  void WidenRow(const std::uint32_t* from, std::uint32_t* to) const;

  int width_ = 0, height_ = 0;
  Placement place_;
  std::vector<Tap> columns_, rows_;
  std::vector<std::uint32_t> widened_;  // canvas rows at the picture's width
};

// Two pixels 0x00RRGGBB mixed: weight 0 gives a, 256 gives b. Inline: the
// scaler calls it for about half of a fractional picture's pixels.
inline std::uint32_t MixPixels(std::uint32_t a, std::uint32_t b, int weight) {
  const std::uint32_t w = static_cast<std::uint32_t>(weight < 0 ? 0 : weight > 256 ? 256 : weight);
  const std::uint32_t keep = 256 - w;
  // Red and blue side by side, 16 bits apart, then green: no channel spills
  // into the next one, and each rounds to the nearest.
  const std::uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w + 0x800080u) >> 8;
  const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * w + 0x008000u) >> 8;
  return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

}  // namespace astrel
