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

// Four pixels in one word of the vector registers every target of the game
// has (SSE2, NEON); loaded and stored through memcpy, so any pixel may
// start one.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));

Pixels4 Load4(const std::uint32_t* p) {
  Pixels4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Store4(std::uint32_t* p, Pixels4 v) { std::memcpy(p, &v, sizeof v); }

// out = (out & mask) | sprite over n pixels, four at a time; And and Or are
// the same with no sprite or an all-set mask. The rows never overlap (a
// blit within one surface copies its source first).
template <BlitMode Mode>
void CombineRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    if constexpr (Mode == BlitMode::And) Store4(out + i, Load4(out + i) & Load4(in + i));
    else Store4(out + i, Load4(out + i) | Load4(in + i));
  }
  for (; i < n; ++i) {
    if constexpr (Mode == BlitMode::And) out[i] &= in[i];
    else out[i] |= in[i];
  }
}

void MaskRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict mask,
             const std::uint32_t* __restrict sprite, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) Store4(out + i, (Load4(out + i) & Load4(mask + i)) | Load4(sprite + i));
  for (; i < n; ++i) out[i] = (out[i] & mask[i]) | sprite[i];
}

template <BlitMode Mode>
void CombineRows(Surface& dst, long long dstX, long long dstY, const std::uint32_t* from,
                 std::size_t fromStride, std::size_t n, long long rows) {
  for (long long r = 0; r < rows; ++r, from += fromStride) {
    std::uint32_t* to = dst.Row(static_cast<int>(dstY + r)) + dstX;
    if constexpr (Mode == BlitMode::Copy) std::memmove(to, from, n * sizeof(std::uint32_t));
    else CombineRow<Mode>(to, from, n);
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
  // Mask and sprite in one pass over the destination when both land on the
  // same pixels, as they do unless one of them runs off its sheet.
  if (w > 0 && h > 0 && dst.HasPixels() && src.HasPixels() && &dst != &src) {
    const Span maskCols = ClipSpan(x, maskX, w, dst.Width, src.Width);
    const Span maskRows = ClipSpan(y, maskY, h, dst.Height, src.Height);
    const Span spriteCols = ClipSpan(x, spriteX, w, dst.Width, src.Width);
    const Span spriteRows = ClipSpan(y, spriteY, h, dst.Height, src.Height);
    const bool sameCols = maskCols.Dst == spriteCols.Dst && maskCols.Length == spriteCols.Length;
    const bool sameRows = maskRows.Dst == spriteRows.Dst && maskRows.Length == spriteRows.Length;
    if (sameCols && sameRows) {
      if (maskCols.Length == 0 || maskRows.Length == 0) return;
      const auto n = static_cast<std::size_t>(maskCols.Length);
      for (long long r = 0; r < maskRows.Length; ++r) {
        MaskRow(dst.Row(static_cast<int>(maskRows.Dst + r)) + maskCols.Dst,
                src.Row(static_cast<int>(maskRows.Src + r)) + maskCols.Src,
                src.Row(static_cast<int>(spriteRows.Src + r)) + spriteCols.Src, n);
      }
      return;
    }
  }
  Blit(dst, x, y, w, h, src, maskX, maskY, BlitMode::And);
  Blit(dst, x, y, w, h, src, spriteX, spriteY, BlitMode::Or);
}

Rect MaskedInk(const Surface& src, int w, int h, int maskX, int maskY, int spriteX, int spriteY) {
  constexpr std::uint32_t kWhite = 0x00FFFFFF;
  auto at = [&](long long x, long long y, std::uint32_t offSheet) {
    return x >= 0 && y >= 0 && x < src.Width && y < src.Height && src.HasPixels()
               ? src.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.Width) +
                            static_cast<std::size_t>(x)]
               : offSheet;
  };
  int left = w, right = -1, top = h, bottom = -1;
  for (int oy = 0; oy < h; ++oy)
    for (int ox = 0; ox < w; ++ox) {
      const std::uint32_t mask = at(static_cast<long long>(maskX) + ox, static_cast<long long>(maskY) + oy, kWhite);
      const std::uint32_t sprite = at(static_cast<long long>(spriteX) + ox, static_cast<long long>(spriteY) + oy, 0);
      if ((mask & kWhite) == kWhite && sprite == 0) continue;
      left = std::min(left, ox);
      right = std::max(right, ox);
      top = std::min(top, oy);
      bottom = std::max(bottom, oy);
    }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace astrel
