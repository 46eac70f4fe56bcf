#include "platform/integer_scale.hpp"

#include <cstring>

namespace astrel {
namespace {

// One destination row: each pixel `scale` times. Whole factors 2 and 3 have
// their own loops, which the compiler unrolls; they are the usual ones.
void WidenRow(const std::uint32_t* from, int width, int scale, std::uint32_t* to) {
  switch (scale) {
    case 2:
      for (int x = 0; x < width; ++x) to[2 * x] = to[2 * x + 1] = from[x];
      return;
    case 3:
      for (int x = 0; x < width; ++x) to[3 * x] = to[3 * x + 1] = to[3 * x + 2] = from[x];
      return;
    default:
      for (int x = 0; x < width; ++x)
        for (int i = 0; i < scale; ++i) *to++ = from[x];
      return;
  }
}

}  // namespace

void ScaleRows(const std::uint32_t* from, int width, int firstRow, int endRow, int scale, std::uint8_t* to,
               std::size_t toPitch) {
  if (width <= 0 || scale <= 0 || firstRow >= endRow) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * scale * sizeof(std::uint32_t);
  for (int y = firstRow; y < endRow; ++y) {
    const std::uint32_t* source = from + static_cast<std::size_t>(y) * width;
    std::uint8_t* first = to + static_cast<std::size_t>(y) * scale * toPitch;
    if (scale == 1) {
      std::memcpy(first, source, rowBytes);
      continue;
    }
    // The pitch of a window surface keeps its rows 4-byte aligned.
    WidenRow(source, width, scale, reinterpret_cast<std::uint32_t*>(first));
    for (int i = 1; i < scale; ++i) std::memcpy(first + i * toPitch, first, rowBytes);
  }
}

}  // namespace astrel
