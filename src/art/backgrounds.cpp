// The screens' backgrounds: the star field behind the map, the fleet
// screen's columns, the research laboratory with its five tubes, the plain
// background of the reports and combat screens, and the splash.
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/mainbut_colours.hpp"
#include "art/noise.hpp"

namespace astrel::art {

namespace {

using namespace palette;

void DeepSpace(Surface& s, std::uint32_t seed, double nebula) {
  const Rect all{0, 0, s.Width, s.Height};
  GradientDown(s, all, Rgb(6, 8, 22), Rgb(2, 3, 10));
  Nebula(s, all, Rgb(90, 40, 140), 140, 0.55 * nebula, seed);
  Nebula(s, all, Rgb(30, 80, 150), 100, 0.45 * nebula, seed + 1);
  Nebula(s, all, Rgb(150, 60, 70), 70, 0.25 * nebula, seed + 2);
  StarField(s, all, 6, seed + 3);
}

// A column darkened like smoked glass, so that text on it reads well.
void Shade(Surface& s, Rect r, double keep, Colour tint) {
  for (int y = r.Y; y < r.Bottom(); ++y)
    for (int x = r.X; x < r.Right(); ++x) s.Set(x, y, Add(Scale(s.Get(x, y), keep), tint));
}

}  // namespace

Surface DrawStarMapBackground() {
  Surface s(kScreenW, kScreenH);
  DeepSpace(s, 101, 1.0);
  Glow(s, 120, 300, 160, Rgb(60, 30, 90), 0.35);
  Glow(s, 380, 90, 120, Rgb(20, 60, 110), 0.3);
  // A faint survey grid across the map.
  for (int x = 0; x < 480; x += 40)
    for (int y = 0; y < kScreenH; ++y)
      if (y % 2 == 0) s.Set(x, y, Add(s.Get(x, y), Rgb(14, 22, 40)));
  for (int y = 0; y < kScreenH; y += 40)
    for (int x = 0; x < 480; ++x)
      if (x % 2 == 0) s.Set(x, y, Add(s.Get(x, y), Rgb(14, 22, 40)));
  Shade(s, {490, 0, 150, kScreenH}, 0.35, Rgb(6, 10, 22));
  return s;
}

Surface DrawFleetBackground() {
  Surface s(kScreenW, kScreenH);
  DeepSpace(s, 202, 0.7);
  Shade(s, {0, 17, 200, kScreenH - 17}, 0.45, Rgb(6, 10, 20));
  Shade(s, {210, 0, 200, kScreenH}, 0.4, Rgb(8, 12, 24));
  Shade(s, {420, 0, 220, kScreenH}, 0.35, Rgb(6, 10, 22));
  return s;
}

Surface DrawResearchBackground() {
  Surface s(kScreenW, kScreenH);
  GradientDown(s, {0, 0, kScreenW, kScreenH}, Rgb(10, 16, 30), Rgb(4, 6, 12));
  // Fine lab tiling.
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x)
      if (x % 16 == 0 || y % 16 == 0) s.Set(x, y, Add(s.Get(x, y), Rgb(8, 12, 20)));
  for (const FieldPanel& p : kFieldPanels) {
    // The panel's inside, where the project list is printed.
    Fill(s, {p.X + 2, p.Y + 2, 147, 148}, Rgb(6, 10, 20));
    for (int y = p.Y + 2; y < p.Y + 150; y += 2) HLine(s, p.X + 2, y, 147, Rgb(8, 13, 25));
    // The tube: glass standing on the panel foot, open at the top.
    const int bx = p.X + 151, by = p.Y + 152;
    Fill(s, {bx, by - 165, 17, 168}, kTubeBack);
    for (int y = by - 160; y <= by; ++y) {
      s.Set(bx + 1, y, kTubeGlass);
      s.Set(bx + 15, y, Scale(kTubeGlass, 0.6));
      for (int x = 2; x <= 14; ++x) s.Set(bx + x, y, kTubeInside);
      s.Set(bx + 4, y, Rgb(30, 42, 60));  // a glint down the glass
    }
    HLine(s, bx, by - 161, 17, Rgb(170, 200, 230));
    HLine(s, bx, by - 162, 17, Rgb(90, 110, 140));
    // Rack behind the tube foot.
    Fill(s, {bx - 1, by + 1, 19, 4}, Rgb(60, 70, 90));
    HLine(s, bx - 1, by + 1, 19, Rgb(120, 140, 170));
  }
  return s;
}

Surface DrawFullBackground() {
  Surface s(kScreenW, kScreenH);
  DeepSpace(s, 303, 0.6);
  Shade(s, {0, 0, kScreenW, kScreenH}, 0.6, Rgb(4, 6, 14));
  return s;
}

Surface DrawUnknownPlanetSurface() {
  Surface s(kScreenW, kScreenH);
  DeepSpace(s, 404, 0.4);
  // An unsurveyed world: a dark disc behind a veil of sensor noise.
  Sphere(s, 448, 190, 150, [](double u, double v) {
    const double n = FractalNoise(u * 60 + 80, v * 60 + 80, 12, 4, 405);
    return Mix(Rgb(20, 24, 34), Rgb(50, 56, 70), n);
  }, Rgb(30, 60, 90), 0.35);
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const double n = HashUnit(x, y, 406);
      if (y % 3 == 0) s.Set(x, y, Scale(s.Get(x, y), 0.7));
      if (n > 0.985) s.Set(x, y, Add(s.Get(x, y), Rgb(40, 60, 70)));
    }
  Shade(s, {0, 0, 262, kScreenH}, 0.5, Rgb(4, 8, 16));
  return s;
}

}  // namespace astrel::art
