// Icon64.bmp: the planets of the report lists, one per environment and
// size (column 4 x environment + size - 1), and the journal's event picture.
#include <set>

#include "art/art_sheets.hpp"
#include "art/environment_looks.hpp"
#include "art/noise.hpp"

namespace astrel::art {

namespace {

using namespace palette;

// The radius is 18.5, 24 and 29.5 for sizes 1 to 3, and larger sizes stay at 29.5 so that the
// globe fits its cell. The glow goes down first, since the sphere has to cover its middle. Both
// seeds come from x, which gives each column a different sky.
void PlanetPicture(Surface& s, int x, const EnvironmentArt& e, int size) {
  const Rect cell{x, 0, 64, 64};
  Fill(s, cell, Space);
  Nebula(s, cell, Rgb(40, 30, 90), 24, 0.5, 600 + static_cast<std::uint32_t>(x));
  StarField(s, cell, 12, 601 + static_cast<std::uint32_t>(x));
  const EnvironmentLook look = LookOf(e);
  const double radius = 13 + 5.5 * std::clamp(size, 0, 3);
  Glow(s, x + 32, 32, radius + 6, look.Air, 0.35);
  Sphere(s, x + 32, 32, radius, [&](double u, double v) { return GlobeAt(look, u, v); }, look.Air);
}

// A relay dish sending its news: the same picture for every event.
void EventPicture(Surface& s) {
  const int x = 64;
  const Rect cell{x, 0, 64, 64};
  GradientDown(s, cell, Rgb(10, 16, 40), Rgb(4, 6, 16));
  StarField(s, cell, 15, 64);
  Sphere(s, x + 14, 60, 26, [](double u, double v) {
    return Mix(Rgb(40, 90, 160), Rgb(60, 140, 90), std::clamp(0.5 + u - v * 0.2, 0.0, 1.0));
  }, Rgb(90, 170, 255));
  ThickLine(s, x + 34, 44, x + 40, 30, 2.5, Rgb(170, 180, 200));
  Ellipse(s, x + 42, 24, 12, 6, Rgb(210, 220, 240));
  Ellipse(s, x + 42, 23, 9, 3.5, Rgb(120, 130, 160));
  Line(s, x + 42, 24, x + 50, 12, Rgb(220, 230, 250));
  // The rings have radii 4, 8 and 12 and grow fainter outward; the widest just reaches the top of
  // the cell.
  for (int i = 0; i < 3; ++i) Ring(s, x + 50, 12, 4 + 4 * i, 1, Rgb(120, 230, 255), 0.9 - 0.25 * i);
  Glow(s, x + 50, 12, 6, Rgb(160, 240, 255), 1);
}

}  // namespace

Surface DrawIcon64(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Icon64, ctx.Catalog);
  Surface sheet(size.W, size.H);
  Fill(sheet, {0, 0, size.W, size.H}, Space);
  // Column 1 belongs to the event picture, so a planet that works out to it, such as Id 0 with
  // size 2, is left out. Id 3 with size 2 gives column 13, at x = 832. A column already drawn
  // keeps its first planet.
  std::set<int> drawn = {1};
  for (const EnvironmentArt& e : ctx.Catalog.Environments)
    for (int planetSize : ctx.Catalog.PlanetSizes) {
      const int col = 4 * e.Id + planetSize - 1;
      if (col >= 0 && 64 * col < size.W && drawn.insert(col).second) PlanetPicture(sheet, 64 * col, e, planetSize);
    }
  EventPicture(sheet);
  return sheet;
}

}  // namespace astrel::art
