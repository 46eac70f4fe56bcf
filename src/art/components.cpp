// Components.bmp: one 32-pixel picture per component Graphic, drawn by the
// component's type (engines, beams, armour, ...).
#include <cmath>
#include <set>

#include "art/art_sheets.hpp"
#include "art/cell_likeness.hpp"
#include "art/noise.hpp"
#include "art/shapes.hpp"

namespace astrel::art {

namespace {

using namespace palette;

// Each type's drawer calls this first, because the gradient covers the whole 32 by 32 cell and
// would hide anything put there earlier. The tint enters only the gradient's top (18%) and the
// bevel's first colour (30%), so the cells differ in hue but share one dark foot.
void Backing(Surface& s, int x, Colour tint) {
  const Rect r{x, 0, 32, 32};
  GradientDown(s, r, Mix(Rgb(20, 26, 40), tint, 0.18), Rgb(8, 10, 18));
  Bevel(s, r, Mix(Rgb(70, 80, 100), tint, 0.3), Rgb(4, 6, 10), 1);
}

void HullMaterial(Surface& s, int x, std::uint32_t seed) {
  Backing(s, x, Rgb(160, 160, 170));
  // The seed comes from the column, so a cell gets the same metal, somewhere between blue-grey and
  // tan, each time the sheet is drawn.
  const Colour metal = Mix(Rgb(120, 130, 150), Rgb(170, 150, 120), HashUnit(3, 3, seed));
  // Blocks of 8 at a pitch of 9 leave a one-pixel seam; the last starts at x + 21 and ends at x +
  // 28, inside the cell.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) Block(s, {x + 3 + 9 * i, 3 + 9 * j, 8, 8}, Scale(metal, 0.9 + 0.1 * ((i + j) % 2)));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) Plot(s, x + 4 + 9 * i, 4 + 9 * j, Rgb(230, 230, 240));
}

void Beam(Surface& s, int x, std::uint32_t seed) {
  // The seed settles red or green once, and backing, ray and glow all follow it.
  const Colour ray = HashUnit(1, 2, seed) < 0.5 ? Rgb(255, 60, 60) : Rgb(80, 255, 120);
  Backing(s, x, ray);
  Block(s, {x + 3, 12, 14, 9}, Rgb(140, 150, 170));
  Fill(s, {x + 16, 14, 5, 5}, Rgb(100, 110, 130));
  ThickLine(s, x + 21, 16.5, x + 30, 16.5, 2.2, ray);
  Glow(s, x + 21, 16.5, 6, ray, 1);
  HLine(s, x + 21, 16, 9, Mix(ray, Rgb(255, 255, 255), 0.6));
}

// The seed has no use here but must stay in the signature, since DrawComponents calls all drawers
// through one function pointer type. Two projectile cells therefore come out the same until
// DistinctCells marks the later one.
void Projectile(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(200, 170, 90));
  Dome(s, x + 12, 24, 8, Rgb(150, 150, 140));
  Fill(s, {x + 14, 13, 15, 3}, Rgb(190, 190, 180));
  HLine(s, x + 14, 13, 15, Rgb(230, 230, 220));
  Fill(s, {x + 3, 24, 20, 4}, Rgb(100, 100, 95));
  for (int i = 0; i < 3; ++i) Disc(s, x + 6 + 5 * i, 29, 1.3, Rgb(230, 190, 80));
}

void MissileWeapon(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(230, 120, 60));
  for (int i = 0; i < 2; ++i) {
    const int y = 9 + 12 * i;
    Fill(s, {x + 6, y, 18, 4}, Rgb(230, 230, 240));
    HLine(s, x + 6, y, 18, Rgb(255, 255, 255));
    // The nose tapers to the right in columns of 4, 3 and 2 rows; k / 2 in whole numbers lowers
    // only the last of them, by one row.
    for (int k = 0; k < 3; ++k) VLine(s, x + 24 + k, y + k / 2, 4 - k, Rgb(220, 60, 50));
    VLine(s, x + 6, y - 2, 8, Rgb(200, 70, 50));
    Glow(s, x + 4, y + 2, 4, Rgb(255, 160, 60), 0.9);
  }
}

void ColonyPod(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(80, 200, 160));
  Fill(s, {x + 4, 22, 24, 5}, Rgb(130, 140, 160));
  Dome(s, x + 16, 22, 11, Rgb(120, 210, 230));
  Block(s, {x + 9, 15, 4, 7}, Rgb(220, 220, 230));
  Block(s, {x + 15, 12, 4, 10}, Rgb(230, 230, 240));
  Block(s, {x + 21, 16, 3, 6}, Rgb(210, 210, 220));
  Plot(s, x + 11, 14, Rgb(255, 255, 255));
}

void Armour(Surface& s, int x, std::uint32_t seed) {
  Backing(s, x, Rgb(150, 150, 160));
  const Colour plate = Mix(Rgb(150, 160, 180), Rgb(110, 120, 110), HashUnit(4, 4, seed));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 3; ++i) {
      // Odd rows move half a plate to the right, like brickwork. Their last plate starts at x + 2
      // + 18 + 4 = x + 24 and ends at x + 31, the cell's last column, so a larger shift would run
      // into the next picture.
      const int off = (j % 2) * 4;
      Block(s, {x + 2 + 9 * i + off - 4 * (j % 2 && i == 0 ? 0 : 0), 3 + 7 * j, 8, 6}, plate);
    }
}

void Shield(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(80, 160, 255));
  Ring(s, x + 16, 16, 11, 2, Rgb(100, 200, 255));
  Ring(s, x + 16, 16, 7, 1, Rgb(60, 140, 230), 0.8);
  Glow(s, x + 16, 16, 13, Rgb(40, 120, 255), 0.5);
  Disc(s, x + 16, 16, 3, Rgb(200, 240, 255));
}

void Computer(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(80, 220, 120));
  Fill(s, {x + 8, 8, 16, 16}, Rgb(30, 40, 50));
  Outline(s, {x + 8, 8, 16, 16}, Rgb(120, 140, 150));
  // The legs are 4 pixels long and stop right at the chip's edges: rows 4 to 7 above it, rows 24
  // to 27 below, and the same columns at the sides.
  for (int i = 0; i < 5; ++i) {
    VLine(s, x + 10 + 3 * i, 4, 4, Rgb(220, 190, 90));
    VLine(s, x + 10 + 3 * i, 24, 4, Rgb(220, 190, 90));
    HLine(s, x + 4, 10 + 3 * i, 4, Rgb(220, 190, 90));
    HLine(s, x + 24, 10 + 3 * i, 4, Rgb(220, 190, 90));
  }
  Fill(s, {x + 12, 12, 8, 8}, Rgb(60, 200, 120));
  Plot(s, x + 13, 13, Rgb(200, 255, 220));
}

void EngineSpecial(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(120, 120, 255));
  Ring(s, x + 16, 16, 9, 3, Rgb(150, 160, 190));
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159 / 4;
    ThickLine(s, x + 16 + 5 * std::cos(a), 16 + 5 * std::sin(a), x + 16 + 12 * std::cos(a),
              16 + 12 * std::sin(a), 1.3, Rgb(190, 200, 230));
  }
  Disc(s, x + 16, 16, 3.5, Rgb(140, 120, 255));
  Glow(s, x + 16, 16, 7, Rgb(160, 140, 255), 0.9);
}

void Engine(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(90, 190, 255));
  Block(s, {x + 14, 9, 14, 14}, Rgb(150, 160, 180));
  // Column i is 12 + i rows tall and starts i / 2 rows higher, so the bell opens evenly to the
  // left: rows 10 to 21 at i = 0, rows 7 to 25 at i = 7.
  for (int i = 0; i < 8; ++i) VLine(s, x + 14 - i, 10 - i / 2, 12 + i, Mix(Rgb(120, 130, 150), Rgb(70, 80, 100), i / 8.0));
  for (int i = 0; i < 6; ++i) Glow(s, x + 5 - i, 16, 7 - i, Rgb(90, 200, 255), 0.8);
  Disc(s, x + 6, 16, 3, Rgb(220, 250, 255));
}

void WeaponSpecial(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(255, 200, 60));
  Ring(s, x + 16, 16, 10, 1.5, Rgb(255, 200, 60));
  HLine(s, x + 4, 16, 24, Rgb(255, 200, 60));
  VLine(s, x + 16, 4, 24, Rgb(255, 200, 60));
  Disc(s, x + 16, 16, 2.5, Rgb(255, 90, 60));
}

void LaunchBay(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(160, 160, 200));
  Fill(s, {x + 4, 8, 24, 16}, Rgb(30, 36, 50));
  Outline(s, {x + 4, 8, 24, 16}, Rgb(170, 180, 200));
  for (int i = 0; i < 6; ++i) Plot(s, x + 6 + 4 * i, 23, Rgb(255, 200, 80));
  // Whole-number division makes three steps, 5, 3 and 1 rows tall, centred on row 16: a dart
  // pointing right.
  for (int col = 0; col < 8; ++col) VLine(s, x + 14 + col, 14 + col / 3, 5 - 2 * (col / 3), Rgb(210, 220, 240));
}

void Transport(Surface& s, int x, std::uint32_t) {
  Backing(s, x, Rgb(200, 160, 100));
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) Block(s, {x + 4 + 12 * i, 5 + 12 * j, 11, 10}, Rgb(190, 140, 80));
  HLine(s, x + 4, 27, 24, Rgb(120, 120, 130));
}

}  // namespace

Surface DrawComponents(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Components, ctx.Catalog);
  Surface sheet(size.W, size.H);
  Fill(sheet, {0, 0, size.W, size.H}, Rgb(8, 10, 18));
  using Draw = void (*)(Surface&, int, std::uint32_t);
  // The position in this table is the component's Type, 0 to 12, so the order must not change on
  // its own.
  const Draw byType[13] = {HullMaterial, Beam,   Projectile, MissileWeapon, ColonyPod, Armour,   Shield,
                           Computer,     EngineSpecial, Engine, WeaponSpecial, LaunchBay, Transport};
  std::set<int> drawn;
  // Components of one type share a look; one that would pass for another is marked.
  DistinctCells pictures;
  for (const NamedCell& k : ctx.Catalog.Components) {
    // The first component to name a column decides its picture. The range tests stand before the
    // insert, so a column outside the sheet is neither drawn nor remembered.
    if (k.Column < 0 || 32 * k.Column >= size.W || !drawn.insert(k.Column).second) continue;
    // A type outside the table gets the computer picture, number 7.
    const int type = k.Type >= 0 && k.Type < 13 ? k.Type : 7;
    byType[type](sheet, 32 * k.Column, static_cast<std::uint32_t>(k.Column * 13 + 5));
    // This must follow the drawing, as it compares finished pixels with all earlier cells. Marks
    // are counted per type.
    pictures.Drawn(sheet, 32 * k.Column, type);
  }
  // Research icons take only the columns no component has claimed.
  for (int col : ctx.Catalog.ResearchIconComp)
    if (32 * col < size.W && drawn.insert(col).second) Computer(sheet, 32 * col, 0);
  return sheet;
}

}  // namespace astrel::art
