/*
 * Turns an environment into a set of colours and noise settings, and those into the colour of any
 * point of its ground or globe. LookOf picks the look from the name, or from the number when no
 * word fits. GroundAt colours flat ground from noise; the globe bends that ground over a sphere
 * and adds ice caps and clouds. GlobeAt works a point out afresh, while a Globe samples the whole
 * map once and then only blends stored samples.
 */
#include "art/environment_looks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "art/noise.hpp"

namespace astrel::art {

namespace {

// Finds the word anywhere in the name, even inside a longer word. Only the name is lowered, so the
// word must be given in lower case.
bool Has(const std::string& name, const char* word) {
  std::string lower;
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower.find(word) != std::string::npos;
}

// The values are given by position, so they must keep to the order of the struct's fields, here
// and in the looks below.
EnvironmentLook Terran() {
  return {Rgb(10, 40, 110), Rgb(50, 130, 70), Rgb(120, 120, 70), Rgb(230, 230, 230), 0.5,
          Rgb(90, 160, 255), Rgb(240, 245, 255), false, true, 1, 11};
}
EnvironmentLook Ocean() {
  return {Rgb(5, 25, 90), Rgb(30, 110, 170), Rgb(160, 170, 120), Rgb(90, 130, 70), 0.8,
          Rgb(80, 170, 255), Rgb(235, 240, 255), false, false, 1, 12};
}
EnvironmentLook Desert() {
  return {Rgb(120, 70, 30), Rgb(200, 150, 80), Rgb(230, 190, 120), Rgb(250, 230, 180), 0,
          Rgb(230, 170, 100), 0, false, false, 1.2, 13};
}
EnvironmentLook Ice() {
  return {Rgb(90, 130, 170), Rgb(170, 200, 230), Rgb(220, 235, 250), Rgb(255, 255, 255), 0.2,
          Rgb(170, 220, 255), Rgb(250, 250, 255), false, true, 0.8, 14};
}
EnvironmentLook Volcanic() {
  return {Rgb(255, 120, 20), Rgb(60, 20, 15), Rgb(40, 30, 30), Rgb(90, 70, 60), 0.3,
          Rgb(255, 100, 40), 0, false, false, 0.9, 15};
}
EnvironmentLook Barren() {
  return {Rgb(50, 48, 46), Rgb(100, 96, 90), Rgb(140, 134, 126), Rgb(190, 186, 180), 0,
          0, 0, false, false, 0.7, 16};
}
EnvironmentLook Jungle() {
  return {Rgb(10, 50, 60), Rgb(20, 100, 40), Rgb(40, 140, 50), Rgb(110, 170, 70), 0.3,
          Rgb(120, 220, 160), Rgb(220, 240, 230), false, false, 1, 17};
}
EnvironmentLook Toxic() {
  return {Rgb(60, 70, 10), Rgb(130, 150, 30), Rgb(170, 170, 60), Rgb(210, 220, 120), 0.35,
          Rgb(190, 230, 60), Rgb(200, 220, 120), false, false, 1.1, 18};
}
EnvironmentLook Gas() {
  return {Rgb(120, 80, 50), Rgb(200, 150, 100), Rgb(230, 200, 160), Rgb(170, 110, 70), 0,
          Rgb(240, 200, 150), 0, true, false, 1, 19};
}

}  // namespace

// The first match wins, so the order of the tests matters: "Ice Giant" is a gas world and "Frozen
// Ocean" an ocean.
EnvironmentLook LookOf(const EnvironmentArt& e) {
  const std::string& n = e.Name;
  if (Has(n, "gas") || Has(n, "giant")) return Gas();
  if (Has(n, "ocean") || Has(n, "water") || Has(n, "sea")) return Ocean();
  if (Has(n, "desert") || Has(n, "arid") || Has(n, "sand") || Has(n, "dune")) return Desert();
  if (Has(n, "ice") || Has(n, "arctic") || Has(n, "frozen") || Has(n, "tundra") || Has(n, "glac")) return Ice();
  if (Has(n, "volcan") || Has(n, "lava") || Has(n, "inferno") || Has(n, "molten")) return Volcanic();
  if (Has(n, "barren") || Has(n, "rock") || Has(n, "dead") || Has(n, "asteroid") || Has(n, "moon")) return Barren();
  if (Has(n, "jungle") || Has(n, "swamp") || Has(n, "forest") || Has(n, "tropic")) return Jungle();
  if (Has(n, "toxic") || Has(n, "poison") || Has(n, "acid") || Has(n, "radiat")) return Toxic();
  if (Has(n, "terra") || Has(n, "earth") || Has(n, "gaia") || Has(n, "garden") || Has(n, "temperate")) return Terran();
  // The remainder can be negative in C++, so 8 is added and the remainder taken again: Id 1 and Id
  // 9 give Terran, Id 0 gives -1, then 7, Toxic. Gas is reached only by name.
  switch (((e.Id - 1) % 8 + 8) % 8) {
    case 0: return Terran();
    case 1: return Ocean();
    case 2: return Desert();
    case 3: return Ice();
    case 4: return Volcanic();
    case 5: return Barren();
    case 6: return Jungle();
    default: return Toxic();
  }
}

Colour GroundAt(const EnvironmentLook& look, double x, double y, double scale) {
  const double cell = 18 * look.Grain * scale;
  if (look.Bands) {
    const double wobble = FractalNoise(x, y * 4, cell * 2, 3, look.Seed) - 0.5;
    // The sine runs over y alone and makes the stripes; the wobble shifts its phase so that their
    // edges wave.
    const double band = 0.5 + 0.5 * std::sin((y / (cell * 0.7)) + wobble * 3);
    return Mix(Mix(look.Low, look.High, band), look.Peak, std::clamp(wobble * 2, 0.0, 1.0));
  }
  const double h = FractalNoise(x, y, cell, 5, look.Seed);
  // Noise below the shore height is sea, darker the lower it lies. A SeaLevel of 0.5 puts the
  // shore at 0.5 * 0.8 + 0.1 = 0.5; the second test keeps a world of level 0 dry, where the 0.1
  // alone would still leave pools.
  if (h < look.SeaLevel * 0.8 + 0.1 && look.SeaLevel > 0) {
    const double t = std::clamp(h / (look.SeaLevel * 0.8 + 0.1), 0.0, 1.0);
    return Mix(Scale(look.Deep, 0.8), look.Deep, t);
  }
  // Land reaches High at h = 0.6 and Peak at h = 0.8. With the shore at 0.5 it starts at t = 0.4,
  // two thirds of the way from Low to High.
  const double t = std::clamp((h - 0.3) / 0.5, 0.0, 1.0);
  return t < 0.6 ? Mix(look.Low, look.High, t / 0.6) : Mix(look.High, look.Peak, (t - 0.6) / 0.4);
}

namespace {

// The world's map at map coordinates (mx, my), about -63..63 each way.
Colour MapAt(const EnvironmentLook& look, double mx, double my) {
  // Undoes the arcsine of ToMap, giving back the height on the globe, -1 to 1, by which the caps
  // are placed.
  const double v = std::sin(my / 40);
  Colour c = GroundAt(look, mx + 100, my + 100, 0.6);
  if (look.IceCaps && std::abs(v) > 0.78 - 0.1 * (FractalNoise(mx, my, 8, 3, look.Seed + 5) - 0.5))
    c = Mix(c, Rgb(245, 250, 255), 0.85);
  // Colour 0 stands for a cloudless world, so black cannot be a cloud colour. Clouds come after
  // the caps in order to lie over them, and cover at most 85%.
  if (look.Cloud != 0) {
    const double cl = FractalNoise(mx * 1.3 + 50, my * 2.2, 14, 4, look.Seed + 9);
    c = Mix(c, look.Cloud, std::clamp((cl - 0.55) * 3, 0.0, 0.85));
  }
  return c;
}

// At the limb z is 0 and the angle a quarter turn, so the map ends at about 62.8; u = 0.5 on the
// equator gives 20.9. The max and the clamp keep points just outside the disc from yielding NaN.
void ToMap(double u, double v, double& mx, double& my) {
  // Spread the map over the sphere so features shrink toward the limb.
  const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
  mx = std::atan2(u, z) * 40;
  my = std::asin(std::clamp(v, -1.0, 1.0)) * 40;
}

}  // namespace

Colour GlobeAt(const EnvironmentLook& look, double u, double v) {
  double mx = 0, my = 0;
  ToMap(u, v, mx, my);
  return MapAt(look, mx, my);
}

// Samples lie at the centres of the map's squares, hence the halves; At has to use the same
// formula backwards.
Globe::Globe(const EnvironmentLook& look) : map_(static_cast<std::size_t>(kSide) * kSide) {
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i)
      map_[static_cast<std::size_t>(j) * kSide + i] =
          MapAt(look, (i + 0.5) / kSide * 2 * kExtent - kExtent, (j + 0.5) / kSide * 2 * kExtent - kExtent);
}

Colour Globe::At(double u, double v) const {
  double mx = 0, my = 0;
  ToMap(u, v, mx, my);
  // Taking off 0.5 puts sample 0 at exactly 0. The upper limit lies just under the last index, so
  // the whole part is at most kSide - 2 and a right-hand neighbour exists.
  const double fx = std::clamp((mx + kExtent) / (2 * kExtent) * kSide - 0.5, 0.0, kSide - 1.001);
  const double fy = std::clamp((my + kExtent) / (2 * kExtent) * kSide - 0.5, 0.0, kSide - 1.001);
  const int i = static_cast<int>(fx), j = static_cast<int>(fy);
  const int i1 = std::min(i + 1, kSide - 1), j1 = std::min(j + 1, kSide - 1);
  auto m = [&](int a, int b) { return map_[static_cast<std::size_t>(b) * kSide + a]; };
  const Colour top = Mix(m(i, j), m(i1, j), fx - i), bottom = Mix(m(i, j1), m(i1, j1), fx - i);
  return Mix(top, bottom, fy - j);
}

}  // namespace astrel::art
