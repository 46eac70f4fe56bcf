/*
 * Draws small solid shapes with the painter's brushes: shaded boxes, half spheres, scattered
 * window lights and grainy pads, later strokes covering earlier ones. It also tests names for
 * given words.
 */
#include "art/shapes.hpp"

#include <cctype>
#include <cmath>

#include "art/noise.hpp"

namespace astrel::art {

void Block(Surface& s, Rect r, Colour c) {
  if (r.W <= 0 || r.H <= 0) return;
  GradientDown(s, r, Scale(c, 1.05), Scale(c, 0.75));
  HLine(s, r.X, r.Y, r.W, Mix(c, Rgb(255, 255, 255), 0.45));
  VLine(s, r.X, r.Y, r.H, Scale(c, 1.2));
  // A quarter of the width, but at least one pixel so that narrow blocks keep a shaded side: W 3
  // gives 1, W 16 gives 4.
  const int side = std::max(1, r.W / 4);
  Fill(s, {r.Right() - side, r.Y + 1, side, r.H - 1}, Scale(c, 0.55));
  HLine(s, r.X, r.Bottom() - 1, r.W, Scale(c, 0.35));
}

void Dome(Surface& s, double cx, double base, double radius, Colour c) {
  Surface half(static_cast<int>(2 * radius + 4), static_cast<int>(radius + 3));
  for (auto& p : half.Pixels) p = kClear;
  // The centre keeps its fraction of a pixel inside the scratch cell: cx 16.5 and radius 10 put
  // the cell at x 5 and the centre at 11.5.
  const double ox = cx - std::floor(cx - radius - 1), oy = radius + 1;
  Sphere(half, ox, oy, radius, [c](double, double) { return c; }, 0, 1.1);
  const int x0 = static_cast<int>(std::floor(cx - radius - 1)), y0 = static_cast<int>(base - radius - 1);
  // Stopping above base cuts the sphere off at its middle.
  for (int y = 0; y < half.Height && y0 + y < base; ++y)
    for (int x = 0; x < half.Width; ++x) {
      const Colour p = half.Get(x, y);
      if (p != kClear) Plot(s, x0 + x, y0 + y, p);
    }
}

void Windows(Surface& s, Rect r, Colour lit, std::uint32_t seed) {
  for (int y = r.Y + 2; y < r.Bottom() - 1; y += 3)
    for (int x = r.X + 1; x < r.Right() - 1; x += 2)
      if (HashUnit(x, y, seed) < 0.55) Plot(s, x, y, Scale(lit, 0.7 + 0.5 * HashUnit(y, x, seed)));
}

void Pad(Surface& s, Rect cell) {
  Fill(s, cell, Rgb(26, 30, 40));
  for (int y = cell.Y; y < cell.Bottom(); ++y)
    for (int x = cell.X; x < cell.Right(); ++x) {
      const double n = HashUnit(x, y, 77) - 0.5;
      Plot(s, x, y, Scale(s.Get(x, y), 1 + 0.25 * n));
    }
  Bevel(s, cell, Rgb(62, 70, 88), Rgb(10, 12, 18), 1);
}

// Only the name is lowered, so the words must be given in lower case.
bool NameHas(const std::string& name, std::initializer_list<const char*> words) {
  std::string lower;
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace astrel::art
