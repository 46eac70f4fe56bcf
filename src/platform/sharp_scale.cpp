#include "platform/sharp_scale.hpp"

#include <algorithm>
#include <cstring>

#include "platform/integer_scale.hpp"

namespace astrel {
namespace {

// One row mixed from two: a plain loop over rows that do not overlap, which
// the compiler may turn into vector code.
void MixRows(const std::uint32_t* __restrict upper, const std::uint32_t* __restrict lower,
             std::uint32_t* __restrict to, std::size_t n, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  for (std::size_t x = 0; x < n; ++x) {
    const std::uint32_t a = upper[x], b = lower[x];
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8;
    const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x008000u) >> 8;
    to[x] = (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
  }
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::Taps(int canvasLength, int pictureLength) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(pictureLength, 0)));
  if (canvasLength <= 0 || pictureLength <= 0) return taps;
  const std::int64_t c = canvasLength, n = pictureLength;
  for (std::int64_t i = 0; i < n; ++i) {
    // Window pixel i covers [i, i + 1) * c / n of the canvas; in units of
    // 1 / n canvas pixels that is [i * c, (i + 1) * c).
    const std::int64_t start = i * c, end = (i + 1) * c;
    const std::int64_t from = std::min(start / n, c - 1);
    const std::int64_t boundary = (from + 1) * n;
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.From = static_cast<int>(from);
    if (end > boundary && from + 1 < c) {
      // A reduced canvas (a window smaller than it) may cover more than two
      // canvas pixels with one window pixel; the first two stand for them.
      tap.Weight = static_cast<int>(std::min<std::int64_t>(256, ((end - boundary) * 256 + c / 2) / c));
    }
  }
  return taps;
}

void PictureScaler::Prepare(int canvasWidth, int canvasHeight, const Placement& p) {
  width_ = std::max(canvasWidth, 0);
  height_ = std::max(canvasHeight, 0);
  place_ = p;
  columns_.clear();
  rows_.clear();
  if (p.Whole == 0) {
    columns_ = Taps(width_, p.Width);
    rows_ = Taps(height_, p.Height);
  }
}

void PictureScaler::WidenRow(const std::uint32_t* from, std::uint32_t* to) const {
  const std::size_t n = columns_.size();
  const Tap* taps = columns_.data();
  for (std::size_t x = 0; x < n; ++x) {
    const Tap t = taps[x];
    const std::uint32_t a = from[t.From];
    // A weight of 0 mixes in nothing of the next pixel, which is then the
    // pixel itself at the canvas's last column.
    const std::uint32_t b = from[t.From + (t.Weight > 0)];
    const std::uint32_t w = static_cast<std::uint32_t>(t.Weight), keep = 256 - w;
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w + 0x800080u) >> 8;
    const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * w + 0x008000u) >> 8;
    to[x] = (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
  }
}

void PictureScaler::Draw(const std::uint32_t* canvas, int firstRow, int endRow, std::uint8_t* target,
                         std::size_t pitch, int* bandTop, int* bandEnd) {
  *bandTop = *bandEnd = 0;
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, height_);
  if (firstRow >= endRow || width_ <= 0 || place_.Width <= 0 || place_.Height <= 0) return;
  std::uint8_t* origin = target + static_cast<std::size_t>(place_.Y) * pitch +
                         static_cast<std::size_t>(place_.X) * sizeof(std::uint32_t);
  if (place_.Whole > 0) {
    ScaleRows(canvas, width_, firstRow, endRow, place_.Whole, origin, pitch);
    *bandTop = place_.Y + firstRow * place_.Whole;
    *bandEnd = place_.Y + endRow * place_.Whole;
    return;
  }
  // The window rows that show any of the changed canvas rows.
  const int n = static_cast<int>(rows_.size());
  int top = 0;
  while (top < n && rows_[top].From < firstRow && !(rows_[top].Weight > 0 && rows_[top].From + 1 >= firstRow)) ++top;
  int end = top;
  while (end < n && rows_[end].From < endRow) ++end;
  if (top >= end) return;
  // Each canvas row they read, widened once.
  const int firstRead = rows_[top].From;
  const int lastRead = std::min(rows_[end - 1].From + 1, height_ - 1);
  const std::size_t w = columns_.size();
  widened_.resize(static_cast<std::size_t>(lastRead - firstRead + 1) * w);
  for (int r = firstRead; r <= lastRead; ++r)
    WidenRow(canvas + static_cast<std::size_t>(r) * width_, widened_.data() + static_cast<std::size_t>(r - firstRead) * w);
  for (int y = top; y < end; ++y) {
    const Tap& t = rows_[y];
    auto* to = reinterpret_cast<std::uint32_t*>(origin + static_cast<std::size_t>(y) * pitch);
    const std::uint32_t* upper = widened_.data() + static_cast<std::size_t>(t.From - firstRead) * w;
    if (t.Weight == 0 || t.From + 1 > lastRead) {
      std::memcpy(to, upper, w * sizeof(std::uint32_t));
      continue;
    }
    MixRows(upper, upper + w, to, w, static_cast<std::uint32_t>(t.Weight));
  }
  *bandTop = place_.Y + top;
  *bandEnd = place_.Y + end;
}

}  // namespace astrel
