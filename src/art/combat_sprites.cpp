// Weapon.bmp and Ship1.bmp: a shot and a hull for each of the eight
// headings, north first, then clockwise by an eighth of a turn.
#include <cmath>

#include "art/art_sheets.hpp"

namespace astrel::art {

namespace {

constexpr double kPi = 3.14159265358979;

double Heading(int n) { return -kPi / 2 + n * kPi / 4; }

// A 4-pixel shot: a white-hot head toward the heading, a red tail behind.
void Shot(Surface& s, int x0, double a) {
  const double dx = std::cos(a), dy = std::sin(a);
  for (int y = 0; y < kWeaponFrame; ++y)
    for (int x = 0; x < kWeaponFrame; ++x) {
      const double px = x + 0.5 - 2, py = y + 0.5 - 2;
      const double along = px * dx + py * dy, side = std::abs(-px * dy + py * dx);
      if (side > 0.9) continue;
      s.Set(x0 + x, y, along > 0.4 ? Rgb(255, 250, 210) : (along > -0.6 ? Rgb(255, 170, 60) : Rgb(170, 50, 20)));
    }
}

void Hull(Surface& s, double cx, double cy, double a) {
  const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
  auto at = [&](double along, double side) { return std::pair{cx + along * dx + side * nx, cy + along * dy + side * ny}; };
  auto stroke = [&](double a0, double s0, double a1, double s1, double width, Colour c) {
    const auto [x0, y0] = at(a0, s0);
    const auto [x1, y1] = at(a1, s1);
    ThickLine(s, x0, y0, x1, y1, width, c);
  };
  const auto [ex, ey] = at(-10, 0);
  Glow(s, ex, ey, 6, Rgb(90, 200, 255), 0.9);
  stroke(-8, 0, 11, 0, 7, Rgb(150, 160, 185));
  stroke(-7, -6, 2, -2, 2.5, Rgb(120, 130, 155));
  stroke(-7, 6, 2, 2, 2.5, Rgb(120, 130, 155));
  stroke(-5, 0, 9, 0, 2, Rgb(230, 236, 250));
  const auto [wx, wy] = at(5, 0);
  Plot(s, static_cast<int>(wx), static_cast<int>(wy), Rgb(120, 220, 255));
}

}  // namespace

Surface DrawWeaponSheet(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Weapon, ctx.Catalog);
  Surface sheet(size.W, size.H);
  for (int n = 0; n < 8; ++n) Shot(sheet, kWeaponFrame * n, Heading(n));
  return sheet;
}

Surface DrawShip1Sheet(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Ship1, ctx.Catalog);
  Surface sheet(size.W, size.H);
  for (int n = 0; n < 8; ++n) {
    // Each frame is drawn on its own so that no glow spills into a neighbour.
    Surface frame(kShipFrame, kShipFrame);
    Hull(frame, kShipFrame / 2.0, kShipFrame / 2.0, Heading(n));
    for (int y = 0; y < kShipFrame; ++y)
      for (int x = 0; x < kShipFrame; ++x) sheet.Set(kShipFrame * n + x, y, frame.Get(x, y));
  }
  return sheet;
}

}  // namespace astrel::art
