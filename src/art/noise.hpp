#pragma once
// Seeded, repeatable noise: every picture comes out the same on every build.
#include <cstdint>

namespace astrel::art {

// A well-mixed 32-bit hash of three integers.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Hash as a number in [0, 1).
double HashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1) with features about `cell` pixels apart.
double ValueNoise(double x, double y, double cell, std::uint32_t seed);

// Several octaves of value noise, halving the feature size each time.
double FractalNoise(double x, double y, double cell, int octaves, std::uint32_t seed);

}  // namespace astrel::art

namespace astrel::art {

// Value noise that repeats every `period` pixels both ways (period a
// multiple of `cell`), for ground tiles that join without seams.
double TileNoise(double x, double y, int cell, int period, int octaves, std::uint32_t seed);

}  // namespace astrel::art

#include <functional>
#include <vector>

namespace astrel::art {

// A smooth field sampled every `step` pixels over a w by h area from
// (x0, y0) and read back with linear interpolation: the big, soft noises
// (nebulae, ground colours) cost a fraction of evaluating them per pixel.
class SampledField {
 public:
  SampledField(int x0, int y0, int w, int h, int step, const std::function<double(double, double)>& f);
  double At(int x, int y) const;

 private:
  int x0_, y0_, step_, columns_, rows_;
  std::vector<double> samples_;
};

}  // namespace astrel::art
