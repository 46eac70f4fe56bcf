// Icon32.bmp: building pictures, environment pictures and ground tiles,
// hull size icons, and the game's own cells (selection frame, fleet,
// "Create New Design", no-drop sign).
#include <cmath>
#include <set>

#include "art/art_sheets.hpp"
#include "art/building_pictures.hpp"
#include "art/cell_likeness.hpp"
#include "art/environment_looks.hpp"
#include "art/noise.hpp"
#include "art/shapes.hpp"
#include "art/sprite.hpp"

namespace astrel::art {

namespace {

using namespace palette;

void EnvironmentPicture(Surface& s, int x, int y, const EnvironmentArt& e) {
  const EnvironmentLook look = LookOf(e);
  Fill(s, {x, y, 32, 32}, Space);
  StarField(s, {x, y, 32, 32}, 25, 400 + static_cast<std::uint32_t>(e.Id));
  Sphere(s, x + 16, y + 16, 13, [&](double u, double v) { return GlobeAt(look, u, v); }, look.Air);
}

void GroundTile(Surface& s, int x, int y, const EnvironmentArt& e) {
  const EnvironmentLook look = LookOf(e);
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const double h = TileNoise(i, j, 16, 32, 4, look.Seed);
      const double fine = TileNoise(i, j, 4, 32, 2, look.Seed + 3) - 0.5;
      // On banded worlds the sine turns about twice over the 32 rows (0.39 x 32 is close to 4 pi),
      // so the stripes nearly meet where one tile joins the next, and h makes them waver.
      // Elsewhere h up to 0.25 gives Low and from 0.875 gives High.
      Colour c = look.Bands ? Mix(look.Low, look.High, 0.5 + 0.5 * std::sin(j * 0.39 + h * 4))
                            : Mix(look.Low, look.High, std::clamp((h - 0.25) * 1.6, 0.0, 1.0));
      if (look.SeaLevel > 0.6 && h < 0.45) c = Mix(look.Deep, look.Low, h);  // shallows on sea worlds
      // The look is recognised by its exact Deep colour, so a change to that orange where the look
      // is made would silently drop this glow. It comes after the shallows and overrides them; h *
      // 3 stays below 1, as h = 0.2 goes 0.6 of the way from yellow to dark red.
      if (look.Deep == Rgb(255, 120, 20) && h < 0.33) c = Mix(Rgb(255, 200, 60), Rgb(200, 60, 10), h * 3);
      c = Scale(c, 0.78 + 0.35 * fine);
      s.Set(x + i, y + j, c);
    }
}

// Hull silhouettes grow with the hull size.
void HullIcon(Surface& s, int x, int y, int size) {
  Fill(s, {x, y, 32, 32}, Space);
  StarField(s, {x, y, 32, 32}, 20, 900 + static_cast<std::uint32_t>(size));
  const int n = std::clamp(size, 1, 6);
  // Size 1 gives a hull 15.2 long and 3.8 to each side of the spine, size 6 one of 31.2 and 10.3.
  // That nearly fills the 32 columns, so a higher clamp needs smaller factors.
  const double length = 12 + 3.2 * n, half = 2.5 + 1.3 * n;
  const double x0 = x + 16 - length / 2, cy = y + 16;
  for (int col = 0; col < static_cast<int>(length); ++col) {
    const double t = col / length;
    // Full breadth for the first 70 percent, then an even taper to 15 percent at the nose: t =
    // 0.85 leaves 0.575 of half.
    const double h = t < 0.7 ? half : half * (1 - (t - 0.7) / 0.3 * 0.85);
    // The casts cut toward zero, which keeps the rows even about the spine: h = 3.8 covers -3 to
    // 3.
    for (int row = static_cast<int>(-h); row <= static_cast<int>(h); ++row)
      Plot(s, static_cast<int>(x0) + col, static_cast<int>(cy) + row,
           Mix(Rgb(200, 210, 230), Rgb(70, 80, 100), (row + h) / (2 * h + 1)));
  }
  if (n >= 3) {  // wings for the larger hulls
    ThickLine(s, x0 + length * 0.25, cy - half, x0 + length * 0.05, cy - half - n, 2, Rgb(150, 160, 180));
    ThickLine(s, x0 + length * 0.25, cy + half, x0 + length * 0.05, cy + half + n, 2, Rgb(120, 130, 150));
  }
  HLine(s, static_cast<int>(x0 + 2), static_cast<int>(cy), static_cast<int>(length * 0.7), Rgb(240, 245, 255));
  Glow(s, x0 - 1, cy, 4 + n * 0.5, Rgb(90, 200, 255), 0.9);
  Plot(s, static_cast<int>(x0 + length * 0.72), static_cast<int>(cy) - 1, Rgb(120, 220, 255));
}

// Built as a sprite of its own because the frame needs a mask, which StampMasked puts in the row
// below. Each turn of the loop lights one pixel on both arms of all four corners.
void SelectionFrame(Surface& s) {
  Surface f = NewSprite(32, 32);
  Outline(f, {0, 0, 32, 32}, Rgb(40, 140, 200));
  Outline(f, {1, 1, 30, 30}, Rgb(20, 70, 110));
  for (int i = 0; i < 8; ++i)
    for (auto [px, py] : {std::pair{i, 0}, {0, i}, {31 - i, 0}, {31, i}, {i, 31}, {0, 31 - i},
                          {31 - i, 31}, {31, 31 - i}}) {
      f.Set(px, py, Rgb(140, 240, 255));
      // The same pixel moved one step inward from the edge it lies on: (5, 0) gives (5, 1) and the
      // corner (31, 31) gives (30, 30). Both coordinates end up within 1 to 30, so the bright
      // outer pixels are never overwritten.
      f.Set(px == 0 ? 1 : (px == 31 ? 30 : px), py == 0 ? 1 : (py == 31 ? 30 : py), Rgb(80, 200, 240));
    }
  StampMasked(s, 96, 0, 96, 32, f);
}

void FleetPicture(Surface& s) {
  const int x = 352;
  Fill(s, {x, 0, 32, 32}, Space);
  StarField(s, {x, 0, 32, 32}, 30, 352);
  // Draws a ship from its stern at cx to a point on the right. At scale 1.3 it is 13 columns long
  // and starts 3 rows to each side of cy, shrinking with each step; the odd height 2 * h + 1 keeps
  // it centred.
  auto ship = [&](int cx, int cy, double scale) {
    for (int col = 0; col < static_cast<int>(10 * scale); ++col) {
      const int h = std::max(0, static_cast<int>((3 * scale) * (1 - col / (10.0 * scale))));
      VLine(s, cx + col, cy - h, 2 * h + 1, Mix(Rgb(210, 220, 240), Rgb(90, 100, 130), col / (10 * scale)));
    }
    Glow(s, cx - 1, cy, 3 * scale, Rgb(90, 200, 255), 0.9);
  };
  ship(x + 12, 15, 1.3);
  ship(x + 5, 7, 0.9);
  ship(x + 5, 24, 0.9);
}

void NewDesignPicture(Surface& s, const Lettering&) {
  const Rect r{384, 0, 32, 32};
  GradientDown(s, r, Rgb(20, 50, 110), Rgb(10, 26, 70));
  // The last grid lines fall on 31, the cell's edge, so the outline has to be drawn after them.
  for (int i = 3; i < 32; i += 4) {
    HLine(s, r.X, i, 32, Rgb(40, 80, 150));
    VLine(s, r.X + i, 0, 32, Rgb(40, 80, 150));
  }
  Outline(s, r, Rgb(140, 190, 255));
  // A faint hull outline and a bright plus.
  Line(s, r.X + 5, 22, r.X + 20, 22, Rgb(170, 210, 255));
  Line(s, r.X + 20, 22, r.X + 27, 18, Rgb(170, 210, 255));
  Line(s, r.X + 5, 14, r.X + 20, 14, Rgb(170, 210, 255));
  Line(s, r.X + 20, 14, r.X + 27, 18, Rgb(170, 210, 255));
  VLine(s, r.X + 5, 14, 9, Rgb(170, 210, 255));
  Fill(s, {r.X + 12, 3, 3, 9}, Rgb(120, 255, 140));
  Fill(s, {r.X + 9, 6, 9, 3}, Rgb(120, 255, 140));
}

void NoDropSign(Surface& s) {
  Surface sign = NewSprite(32, 32);
  Disc(sign, 16, 16, 13, Rgb(230, 40, 30));
  Disc(sign, 16, 16, 9.5, kClear, 1);
  ThickLine(sign, 9, 9, 23, 23, 3.5, Rgb(230, 40, 30));
  // Discs over kClear only take whole pixels; the hole is cut by hand.
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      // Distances are taken from pixel centres: d from the middle of the sign, along from the
      // diagonal bar. Pixel (20, 12) has d and along near 5.7, so it is cleared, while (16, 16)
      // lies on the bar and stays.
      const double d = std::hypot(i + 0.5 - 16, j + 0.5 - 16);
      const double along = std::abs((i + 0.5 - 16) - (j + 0.5 - 16)) / std::sqrt(2.0);
      if (d < 9.5 && along > 2) sign.Set(i, j, kClear);
      if (d >= 9.5 && d < 13) sign.Set(i, j, Mix(Rgb(255, 90, 70), Rgb(170, 20, 20), (j) / 32.0));
    }
  StampMasked(s, 640, 0, 640, 32, sign);
}

void ResearchPicture(Surface& s, int x) {
  Fill(s, {x, 0, 32, 32}, Rgb(10, 16, 30));
  Outline(s, {x, 0, 32, 32}, Rgb(60, 90, 140));
  Fill(s, {x + 13, 4, 6, 12}, Rgb(150, 180, 210));
  // The flask widens by one pixel on each side per row, from 6 pixels at row 16 to 28 at row 27,
  // which just stays inside the outline.
  for (int j = 0; j < 12; ++j) HLine(s, x + 13 - j, 16 + j, 6 + 2 * j, Mix(Rgb(80, 230, 140), Rgb(20, 120, 70), j / 12.0));
  HLine(s, x + 12, 4, 8, Rgb(220, 230, 250));
}

}  // namespace

Surface DrawIcon32(const ArtContext& ctx) {
  const ArtCatalog& c = ctx.Catalog;
  const SheetSize size = SizeOfSheet(Sheet::Icon32, c);
  Surface sheet(size.W, size.H);
  Fill(sheet, {0, 32, size.W, 32}, Rgb(255, 255, 255));  // rows of masks: clear by default
  // The columns of the game's own four cells, taken in advance so that no catalog entry draws
  // there. They must match the fixed positions of the pictures drawn last: 96, 352, 384 and 640
  // divided by 32.
  std::set<int> drawn = {3, 11, 12, 20};
  // True just once for a column that lies on the sheet; a negative, outlying or repeated one is
  // skipped. The first claim wins, so the order of the loops below decides who gets a shared
  // column: hulls, buildings, environment pictures, ground tiles, then research.
  auto claim = [&](int col) { return col >= 0 && 32 * col < size.W && drawn.insert(col).second; };
  for (const NamedCell& h : c.HullIcons)
    if (claim(h.Column)) HullIcon(sheet, 32 * h.Column, 0, h.Type > 0 ? h.Type : h.Column);
  DistinctCells buildings;
  for (const NamedCell& b : c.Buildings)
    if (claim(b.Column)) buildings.Drawn(sheet, 32 * b.Column, DrawBuildingPicture(sheet, 32 * b.Column, 0, b));
  for (const EnvironmentArt& e : c.Environments)
    if (claim(e.Graphic32)) EnvironmentPicture(sheet, 32 * e.Graphic32, 0, e);
  for (const EnvironmentArt& e : c.Environments)
    if (claim(e.MapTile32)) GroundTile(sheet, 32 * e.MapTile32, 0, e);
  for (int col : c.ResearchIcon32)
    if (claim(col)) ResearchPicture(sheet, 32 * col);
  SelectionFrame(sheet);
  FleetPicture(sheet);
  NewDesignPicture(sheet, ctx.Letters);
  NoDropSign(sheet);
  return sheet;
}

}  // namespace astrel::art
