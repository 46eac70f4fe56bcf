/*
 * Builds each picture from simple shapes at fixed offsets from (x, y), the top left corner of a
 * cell about 32 pixels wide and high. Shapes are painted from back to front, so the order of the
 * calls decides what covers what. The seed matters only for the windows of two buildings; the
 * other painters leave it unnamed and draw the same picture each time. VariantMark reads back what
 * is on the surface, so it has to run after the picture it marks.
 */
#include "art/advanced_buildings.hpp"

#include "art/noise.hpp"
#include "art/shapes.hpp"

namespace astrel::art {

void ColonyBase(Surface& s, int x, int y, std::uint32_t) {
  // A landing pad with a lander, a habitat dome and a mast.
  Ellipse(s, x + 10, y + 26, 8, 2.5, Rgb(90, 95, 110));
  Ellipse(s, x + 10, y + 26, 6, 1.5, Rgb(230, 200, 60));
  // The lander narrows by a pixel on both sides every second row: widths 7, 7, 5, 5, 3, 3, 1, all
  // centred on x + 10.
  for (int row = 0; row < 7; ++row) HLine(s, x + 7 + row / 2, y + 17 + row, 6 - row / 2 * 2 + 1, Rgb(200, 205, 215));
  Line(s, x + 6, y + 24, x + 8, y + 21, Rgb(160, 160, 170));
  Line(s, x + 14, y + 24, x + 12, y + 21, Rgb(160, 160, 170));
  Dome(s, x + 23, y + 27, 7, Rgb(120, 200, 150));
  HLine(s, x + 16, y + 27, 14, Rgb(70, 90, 80));
  VLine(s, x + 27, y + 6, 14, Rgb(190, 190, 200));
  Disc(s, x + 27, y + 5, 1.5, Rgb(255, 90, 70));
}

void Arcology(Surface& s, int x, int y, std::uint32_t seed) {
  // One stepped city-pyramid, lit floor by floor.
  for (int step = 0; step < 5; ++step) {
    // The floors are 26, 21, 16, 11 and 6 wide. Each top lies 4 above the last, the height of a
    // block, so the floors stack without a gap.
    const int w = 26 - 5 * step, top = y + 24 - 4 * step;
    Block(s, {x + 16 - w / 2, top, w, 4}, Mix(Rgb(120, 160, 200), Rgb(200, 220, 240), step / 5.0));
    for (int i = 1; i < w - 1; i += 3)
      if (HashUnit(i, step, seed) > 0.35) Plot(s, x + 16 - w / 2 + i, top + 2, Rgb(255, 230, 140));
  }
  VLine(s, x + 16, y + 2, 6, Rgb(230, 240, 255));
  Glow(s, x + 16, y + 2, 4, Rgb(140, 220, 255), 0.8);
}

void FusionReactor(Surface& s, int x, int y, std::uint32_t) {
  // A torus with its plasma glowing inside.
  Block(s, {x + 4, y + 22, 24, 6}, Rgb(100, 100, 120));
  Ring(s, x + 16, y + 14, 10, 4, Rgb(150, 160, 190));
  Ring(s, x + 16, y + 14, 10, 1.5, Rgb(210, 220, 240));
  Glow(s, x + 16, y + 14, 9, Rgb(200, 80, 255), 1.0);
  Disc(s, x + 16, y + 14, 2.5, Rgb(255, 210, 255));
}

void DefencePlatform(Surface& s, int x, int y, std::uint32_t) {
  // A station in orbit: a hub, two panel wings and a turret.
  for (int i = 0; i < 2; ++i) {
    // The wings cover x + 2 to x + 10 and x + 21 to x + 29; the strut drawn after them fills the
    // ten columns between, and the hub then hides its middle.
    const Rect wing{x + 2 + 19 * i, y + 11, 9, 10};
    GradientDown(s, wing, Rgb(70, 100, 200), Rgb(30, 40, 100));
    Outline(s, wing, Rgb(160, 170, 220));
  }
  HLine(s, x + 11, y + 16, 10, Rgb(180, 180, 190));
  Disc(s, x + 16, y + 16, 5, Rgb(170, 175, 185));
  Disc(s, x + 16, y + 16, 2.5, Rgb(230, 80, 60));
  ThickLine(s, x + 16, y + 11, x + 16, y + 3, 1.6, Rgb(220, 220, 230));
  Glow(s, x + 16, y + 3, 3, Rgb(255, 80, 60), 0.7);
}

void ResearchInstitute(Surface& s, int x, int y, std::uint32_t seed) {
  // A tall tower with an observatory dome, beside a low hall.
  Block(s, {x + 4, y + 20, 12, 8}, Rgb(120, 110, 160));
  Block(s, {x + 17, y + 9, 9, 19}, Rgb(150, 140, 190));
  Windows(s, {x + 17, y + 10, 7, 17}, Rgb(200, 160, 255), seed);
  Dome(s, x + 21, y + 9, 5, Rgb(220, 210, 250));
  Line(s, x + 21, y + 6, x + 27, y + 2, Rgb(60, 50, 80));
  // The shifted seed keeps the hall from being given the same window seed as the tower.
  Windows(s, {x + 4, y + 21, 10, 6}, Rgb(200, 160, 255), seed + 3);
}

void OrbitalShipyard(Surface& s, int x, int y, std::uint32_t) {
  // A ring frame in space with a hull floating inside.
  Ring(s, x + 16, y + 16, 12, 2, Rgb(230, 190, 70));
  for (int i = 0; i < 4; ++i) {
    // Lamps go clockwise from the top, (0, -12), (12, 0), (0, 12), (-12, 0), so they sit on the
    // ring of radius 12.
    const int dx = i % 2 == 0 ? 0 : (i == 1 ? 12 : -12), dy = i % 2 == 1 ? 0 : (i == 0 ? -12 : 12);
    Disc(s, x + 16 + dx, y + 16 + dy, 2, Rgb(255, 230, 120));
  }
  for (int col = 0; col < 14; ++col) {
    // The hull is 7 high up to column 9, then tapers to the bow on the right: 5, 5, 3, 3.
    const int half = col < 9 ? 3 : 3 - (col - 8) / 2;
    VLine(s, x + 9 + col, y + 16 - half, 2 * half + 1, Mix(Rgb(210, 220, 240), Rgb(100, 110, 130), col / 14.0));
  }
}

void StockExchange(Surface& s, int x, int y, std::uint32_t) {
  // A board of rising bars with the trend line over it.
  Fill(s, {x + 3, y + 4, 26, 24}, Rgb(20, 40, 30));
  Outline(s, {x + 3, y + 4, 26, 24}, Rgb(120, 200, 140));
  const int heights[] = {5, 8, 7, 12, 15, 19};
  for (int i = 0; i < 6; ++i) Fill(s, {x + 5 + 4 * i, y + 26 - heights[i], 3, heights[i]}, Rgb(60, 200, 100));
  // The trend line has fixed ends and is not worked out from the heights, so changed bars need it
  // moved by hand.
  Line(s, x + 5, y + 19, x + 27, y + 6, Rgb(255, 220, 80));
  Plot(s, x + 27, y + 6, Rgb(255, 255, 200));
}

void PrecursorRuins(Surface& s, int x, int y, std::uint32_t) {
  // A dark monolith with glowing glyphs between broken pillars.
  Fill(s, {x + 12, y + 4, 8, 24}, Rgb(40, 30, 60));
  Outline(s, {x + 12, y + 4, 8, 24}, Rgb(120, 90, 170));
  for (int i = 0; i < 4; ++i) HLine(s, x + 14, y + 8 + 5 * i, 4, Rgb(120, 255, 220));
  Glow(s, x + 16, y + 14, 8, Rgb(80, 220, 200), 0.5);
  Block(s, {x + 3, y + 16, 5, 12}, Rgb(150, 140, 120));
  Block(s, {x + 24, y + 20, 5, 8}, Rgb(150, 140, 120));
}

void VariantMark(Surface& s, int x, int y, int n) {
  if (n < 1) return;
  const Colour tints[] = {Rgb(255, 120, 60), Rgb(80, 200, 255), Rgb(200, 90, 255), Rgb(120, 255, 120)};
  // Tints repeat after four: n = 5 has the tint of n = 1 and is told apart by its five pips.
  const Colour tint = tints[(n - 1) % 4];
  for (int py = y + 2; py < y + 30; ++py)
    for (int px = x + 2; px < x + 30; ++px) s.Set(px, py, Mix(s.Get(px, py), tint, 0.35));
  // Pips come after the tint so that they keep their own colours. They stop at six because a
  // seventh frame would end at x + 30, outside the tinted square.
  for (int i = 0; i < n && i < 6; ++i) {
    Fill(s, {x + 3 + 4 * i, y + 3, 3, 3}, Rgb(255, 230, 90));
    Outline(s, {x + 2 + 4 * i, y + 2, 5, 5}, Rgb(40, 30, 10));
  }
}

}  // namespace astrel::art
