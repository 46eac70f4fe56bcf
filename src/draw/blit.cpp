/*
 * Each axis of a blit is clipped on its own, and the two resulting spans select the pixels to copy
 * or combine. Blit works out the spans once, chooses where the source rows come from (the surface
 * itself, or a temporary copy when both surfaces are the same), and hands them to a row loop built
 * separately for each mode. BlitMasked is two such blits whose order matters.
 */
#include "draw/blit.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace astrel {
namespace {

// One axis of a blit after clipping: where it starts in each surface and
// how long it is. Worked in 64 bits so no argument can overflow.
struct Span {
  long long Dst = 0;
  long long Src = 0;
  long long Length = 0;
};

// Cutting the front off one side moves the other by the same amount, so each remaining pixel keeps
// its partner. With dst -3, src 0, length 10 and sizes 100 and 8, three pixels go, giving src 3
// and length 7; the end of the source then leaves 5.
Span ClipSpan(long long dst, long long src, long long length, long long dstSize,
              long long srcSize) {
  if (src < 0) {
    dst -= src;
    length += src;
    src = 0;
  }
  // This step can only raise src, so the zero or more reached above still holds.
  if (dst < 0) {
    src -= dst;
    length += dst;
    dst = 0;
  }
  length = std::min({length, srcSize - src, dstSize - dst});
  // A span wholly outside ends up with length 0, but its starts may still lie outside, so Blit
  // tests the length before using them.
  return {dst, src, std::max(length, 0LL)};
}

template <BlitMode Mode>
void CombineRows(Surface& dst, long long dstX, long long dstY, const std::uint32_t* from,
                 std::size_t fromStride, std::size_t n, long long rows) {
  for (long long r = 0; r < rows; ++r, from += fromStride) {
    std::uint32_t* to = dst.Row(static_cast<int>(dstY + r)) + dstX;
    if constexpr (Mode == BlitMode::Copy) {
      std::memmove(to, from, n * sizeof(std::uint32_t));
    } else {
      // The rows never overlap (a blit within one surface copies its source
      // first), which lets the compiler combine many pixels at once.
      std::uint32_t* __restrict out = to;
      const std::uint32_t* __restrict in = from;
      if constexpr (Mode == BlitMode::And) {
        for (std::size_t i = 0; i < n; ++i) out[i] &= in[i];
      } else {
        for (std::size_t i = 0; i < n; ++i) out[i] |= in[i];
      }
    }
  }
}

void CombineRows(BlitMode mode, Surface& dst, long long dstX, long long dstY,
                 const std::uint32_t* from, std::size_t fromStride, std::size_t n, long long rows) {
  switch (mode) {
    case BlitMode::Copy:
      return CombineRows<BlitMode::Copy>(dst, dstX, dstY, from, fromStride, n, rows);
    case BlitMode::And:
      return CombineRows<BlitMode::And>(dst, dstX, dstY, from, fromStride, n, rows);
    case BlitMode::Or:
      return CombineRows<BlitMode::Or>(dst, dstX, dstY, from, fromStride, n, rows);
  }
}

}  // namespace

void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
          BlitMode mode) {
  if (w <= 0 || h <= 0 || !dst.HasPixels() || !src.HasPixels()) return;
  const Span cols = ClipSpan(x, sx, w, dst.Width, src.Width);
  const Span rows = ClipSpan(y, sy, h, dst.Height, src.Height);
  if (cols.Length == 0 || rows.Length == 0) return;
  const auto n = static_cast<std::size_t>(cols.Length);

  if (&dst == &src) {
    // Overlapping rectangles of one surface: take the source first.
    std::vector<std::uint32_t> copy(n * static_cast<std::size_t>(rows.Length));
    for (long long r = 0; r < rows.Length; ++r)
      std::memcpy(copy.data() + r * n, src.Row(static_cast<int>(rows.Src + r)) + cols.Src,
                  n * sizeof(std::uint32_t));
    CombineRows(mode, dst, cols.Dst, rows.Dst, copy.data(), n, n, rows.Length);
    return;
  }
  // The stride is the full source width although only n pixels of each row are used.
  CombineRows(mode, dst, cols.Dst, rows.Dst, src.Row(static_cast<int>(rows.Src)) + cols.Src,
              static_cast<std::size_t>(src.Width), n, rows.Length);
}

void BlitMasked(Surface& dst, int x, int y, int w, int h, const Surface& src, int maskX,
                int maskY, int spriteX, int spriteY) {
  // In the other order the black of the mask would wipe out the sprite just drawn.
  Blit(dst, x, y, w, h, src, maskX, maskY, BlitMode::And);
  Blit(dst, x, y, w, h, src, spriteX, spriteY, BlitMode::Or);
}

}  // namespace astrel
