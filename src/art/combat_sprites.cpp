// Weapon.bmp and Ship1.bmp: eight frames each, a bolt of fire and a hull,
// turning by an eighth of a circle from frame to frame, at the data set's
// offsets.
#include <cmath>

#include "art/art_sheets.hpp"

namespace astrel::art {

namespace {

constexpr double kPi = 3.14159265358979;

void Frames(Surface& sheet, const Offset (&offsets)[8], void (*frame)(Surface&, double, double, double)) {
  for (int n = 0; n < 8; ++n) {
    const double a = n * kPi / 4;
    frame(sheet, offsets[n].X + kCombatFrame / 2.0, offsets[n].Y + kCombatFrame / 2.0, a);
  }
}

void Bolt(Surface& s, double cx, double cy, double a) {
  const double dx = std::cos(a), dy = std::sin(a);
  Glow(s, cx, cy, 10, Rgb(255, 120, 40), 0.7);
  ThickLine(s, cx - 8 * dx, cy - 8 * dy, cx + 8 * dx, cy + 8 * dy, 3, Rgb(255, 170, 60));
  ThickLine(s, cx - 5 * dx, cy - 5 * dy, cx + 7 * dx, cy + 7 * dy, 1.4, Rgb(255, 250, 210));
}

void Hull(Surface& s, double cx, double cy, double a) {
  const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx;
  auto at = [&](double along, double side, double& x, double& y) {
    x = cx + along * dx + side * nx;
    y = cy + along * dy + side * ny;
  };
  double x0, y0, x1, y1;
  at(-9, 0, x0, y0);
  Glow(s, x0, y0, 6, Rgb(90, 200, 255), 0.9);
  at(-7, 0, x0, y0);
  at(11, 0, x1, y1);
  ThickLine(s, x0, y0, x1, y1, 7, Rgb(150, 160, 185));
  at(-6, -6, x0, y0);
  at(2, -2, x1, y1);
  ThickLine(s, x0, y0, x1, y1, 2.5, Rgb(120, 130, 155));
  at(-6, 6, x0, y0);
  at(2, 2, x1, y1);
  ThickLine(s, x0, y0, x1, y1, 2.5, Rgb(120, 130, 155));
  at(-5, 0, x0, y0);
  at(9, 0, x1, y1);
  ThickLine(s, x0, y0, x1, y1, 2, Rgb(230, 236, 250));
  at(5, 0, x0, y0);
  Plot(s, static_cast<int>(x0), static_cast<int>(y0), Rgb(120, 220, 255));
}

}  // namespace

Surface DrawWeaponSheet(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Weapon, ctx.Catalog);
  Surface sheet(size.W, size.H);
  Frames(sheet, ctx.Catalog.WeaponOffsets, Bolt);
  return sheet;
}

Surface DrawShip1Sheet(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Ship1, ctx.Catalog);
  Surface sheet(size.W, size.H);
  Frames(sheet, ctx.Catalog.Ship1Offsets, Hull);
  return sheet;
}

}  // namespace astrel::art
