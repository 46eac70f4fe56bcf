/*
 * Walks the longer axis one pixel at a time and computes the position on the shorter axis afresh
 * for each step, without carrying an error term. That independence lets DrawLine start in the
 * middle of a line: StepsInside first narrows the steps to those inside the surface along the long
 * axis, and the pixels drawn are the same as in a full walk.
 */
#include "draw/line.hpp"

#include <algorithm>
#include <cstdint>

#include "basic/qbcolor.hpp"

namespace astrel {
namespace {

// The steps i in 0..length at which start + direction * i lies in 0..size-1.
bool StepsInside(long long start, int direction, long long length, long long size,
                 long long& first, long long& last) {
  // Start -5, direction 1, length 20 and size 10 give steps 5 to 14, which are positions 0 to 9.
  if (direction >= 0) {
    first = std::max(0LL, -start);
    last = std::min(length, size - 1 - start);
  } else {
    first = std::max(0LL, start - (size - 1));
    last = std::min(length, start);
  }
  return first <= last;
}

}  // namespace

void DrawLine(Surface& surface, int x1, int y1, int x2, int y2, int qbcolor) {
  if (!surface.HasPixels()) return;
  const std::uint32_t colour = QBColor(qbcolor);
  // The difference of two ints may not fit in an int, hence the widening first.
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const long long ax = dx < 0 ? -dx : dx;
  const long long ay = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool alongX = ax >= ay;
  // The long axis steps one pixel at a time; the short one follows the
  // nearest pixel: offset(i) = floor((2 * i * shortLen + longLen) / (2 * longLen)).
  const long long longLen = alongX ? ax : ay;
  const long long shortLen = alongX ? ay : ax;
  const long long longStart = alongX ? x1 : y1;
  const long long shortStart = alongX ? y1 : x1;
  const int longDir = alongX ? sx : sy;
  const int shortDir = alongX ? sy : sx;
  const long long longSize = alongX ? surface.Width : surface.Height;
  const long long shortSize = alongX ? surface.Height : surface.Width;

  long long first = 0, last = 0;
  if (!StepsInside(longStart, longDir, longLen, longSize, first, last)) return;
  for (long long i = first; i <= last; ++i) {
    long long offset = 0;
    // When both ends coincide there is a single step, and dividing by longLen would fail.
    if (longLen > 0) {
      // The product can reach about 2 to the power 65, hence 128 bits. For longLen 4 and shortLen
      // 2, step 1 gives (4 + 4) / 8 = 1.
      const __int128 numerator = static_cast<__int128>(2) * i * shortLen + longLen;
      offset = static_cast<long long>(numerator / (2 * static_cast<__int128>(longLen)));
    }
    const long long along = longStart + longDir * i;
    const long long across = shortStart + shortDir * offset;
    // Only the long axis was clipped; a line may still enter the surface later, so the walk goes
    // on.
    if (across < 0 || across >= shortSize) continue;
    const int px = static_cast<int>(alongX ? along : across);
    const int py = static_cast<int>(alongX ? across : along);
    surface.Pixels[static_cast<std::size_t>(py) * surface.Width + px] = colour;
  }
}

}  // namespace astrel
