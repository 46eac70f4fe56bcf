/*
 * Turns lattice points into repeatable pseudo-random numbers and blends them into smooth fields.
 * Hash feeds HashUnit, whose values at the four corners of a lattice cell are eased and
 * interpolated by ValueNoise and PeriodicValue; FractalNoise and TileNoise sum octaves of those
 * and divide by the weight used. SampledField runs a given function over a coarse grid in its
 * constructor, and At reads only that grid.
 */
#include "art/noise.hpp"

#include <algorithm>
#include <cmath>

namespace astrel::art {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double HashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Dropping 8 bits leaves 24, so the largest result is 16777215 / 16777216, still below 1.
  return (Hash(x, y, seed) >> 8) / 16777216.0;
}

double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
  if (cell <= 0) return 0;
  const double fx = x / cell, fy = y / cell;
  // Floor, not a plain cast, keeps negative coordinates in the right cell: x = -3 with cell 10
  // gives ix = -1 and tx = 0.7.
  const double ix = std::floor(fx), iy = std::floor(fy);
  const auto x0 = static_cast<std::int32_t>(ix), y0 = static_cast<std::int32_t>(iy);
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = HashUnit(x0, y0, seed), b = HashUnit(x0 + 1, y0, seed);
  const double c = HashUnit(x0, y0 + 1, seed), d = HashUnit(x0 + 1, y0 + 1, seed);
  const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, double cell, int octaves, std::uint32_t seed) {
  double sum = 0, weight = 0, amplitude = 1;
  // Octaves finer than half a pixel are skipped, and weight counts only those added: cell 2 with 5
  // octaves sums three, over 1.75.
  for (int i = 0; i < octaves && cell >= 0.5; ++i) {
    sum += ValueNoise(x, y, cell, seed + 7919u * static_cast<std::uint32_t>(i)) * amplitude;
    weight += amplitude;
    amplitude *= 0.5;
    cell *= 0.5;
  }
  return weight > 0 ? sum / weight : 0;
}

}  // namespace astrel::art

namespace astrel::art {

namespace {

double PeriodicValue(double x, double y, int cell, int period, std::uint32_t seed) {
  const int n = std::max(1, period / std::max(1, cell));
  const double fx = x / cell, fy = y / cell;
  const double ix = std::floor(fx), iy = std::floor(fy);
  // The remainder of a negative number is negative in C++, hence the second step: with n = 4,
  // corner -1 becomes 3 and corner 4 becomes 0, so opposite edges share their values.
  auto wrap = [n](double v) { return static_cast<std::int32_t>(((static_cast<long long>(v) % n) + n) % n); };
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = HashUnit(wrap(ix), wrap(iy), seed), b = HashUnit(wrap(ix + 1), wrap(iy), seed);
  const double c = HashUnit(wrap(ix), wrap(iy + 1), seed), d = HashUnit(wrap(ix + 1), wrap(iy + 1), seed);
  const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace

double TileNoise(double x, double y, int cell, int period, int octaves, std::uint32_t seed) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int i = 0; i < octaves && cell >= 1; ++i) {
    sum += PeriodicValue(x, y, cell, period, seed + 104729u * static_cast<std::uint32_t>(i)) * amplitude;
    weight += amplitude;
    amplitude *= 0.5;
    cell /= 2;
  }
  return weight > 0 ? sum / weight : 0;
}

}  // namespace astrel::art

namespace astrel::art {

SampledField::SampledField(int x0, int y0, int w, int h, int step,
                           const std::function<double(double, double)>& f)
    : x0_(x0), y0_(y0), step_(std::max(1, step)) {
  // Two extra columns give the last pixel a right-hand neighbour: w = 10 and step = 4 sample at 0,
  // 4, 8 and 12, and x = 9 blends the last two.
  columns_ = std::max(1, w) / step_ + 2;
  rows_ = std::max(1, h) / step_ + 2;
  samples_.resize(static_cast<std::size_t>(columns_) * rows_);
  for (int j = 0; j < rows_; ++j)
    for (int i = 0; i < columns_; ++i)
      samples_[static_cast<std::size_t>(j) * columns_ + i] = f(x0_ + i * step_, y0_ + j * step_);
}

double SampledField::At(int x, int y) const {
  // The last offset that still has a sample to its right and below; At holds outside points to
  // this range so that upper[1] and lower[1] stay inside the array.
  const int maxX = (columns_ - 1) * step_ - 1, maxY = (rows_ - 1) * step_ - 1;
  int dx = x - x0_, dy = y - y0_;
  dx = dx < 0 ? 0 : (dx > maxX ? maxX : dx);
  dy = dy < 0 ? 0 : (dy > maxY ? maxY : dy);
  const int i = dx / step_, j = dy / step_;
  const double tx = double(dx % step_) / step_, ty = double(dy % step_) / step_;
  const double* upper = samples_.data() + static_cast<std::size_t>(j) * columns_ + i;
  const double* lower = upper + columns_;
  const double top = upper[0] + (upper[1] - upper[0]) * tx;
  const double bottom = lower[0] + (lower[1] - lower[0]) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace astrel::art
