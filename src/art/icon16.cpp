// Icon16.bmp: the 16-pixel icons. Masked sprites have their mask in the
// row below; the plain buttons (arrows, previous and next, size) have their
// pressed look there instead.
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/sprite.hpp"

namespace astrel::art {

namespace {

using namespace palette;

void Masked(Surface& sheet, int column, const Surface& sprite) {
  StampMasked(sheet, 16 * column, 0, 16 * column, 16, sprite);
}

// The round-cornered button behind the arrows; pressed, it is sunk and its
// sign moves one pixel down and right.
Surface SmallButton(bool pressed) {
  Surface b(16, 16);
  Fill(b, {0, 0, 16, 16}, Rgb(6, 8, 14));
  const Rect face{1, 1, 14, 14};
  if (pressed) {
    GradientDown(b, face, Rgb(20, 40, 70), Rgb(40, 80, 120));
    Bevel(b, face, Rgb(8, 12, 20), Rgb(90, 170, 220), 1);
  } else {
    GradientDown(b, face, Rgb(80, 110, 160), Rgb(30, 44, 72));
    Bevel(b, face, Rgb(170, 200, 240), Rgb(14, 20, 34), 1);
  }
  for (auto [x, y] : {std::pair{1, 1}, {14, 1}, {1, 14}, {14, 14}}) b.Set(x, y, Rgb(6, 8, 14));
  return b;
}

// A filled triangle pointing up, down, left or right, centred in the cell.
void Arrow(Surface& s, char way, int shift, Colour c) {
  for (int i = 0; i < 5; ++i)
    for (int j = -i; j <= i; ++j) {
      int x = 0, y = 0;
      switch (way) {
        case 'u': x = 7 + j; y = 5 + i; break;
        case 'd': x = 7 + j; y = 10 - i; break;
        case 'l': x = 5 + i; y = 7 + j; break;
        default: x = 10 - i; y = 7 + j; break;
      }
      s.Set(x + shift, y + shift, c);
    }
}

void PlainButtons(Surface& sheet) {
  const struct {
    int Column;
    char Way;
  } arrows[] = {{5, 'u'}, {6, 'd'}, {7, 'l'}, {8, 'r'}};
  for (auto a : arrows)
    for (int pressed = 0; pressed < 2; ++pressed) {
      Surface b = SmallButton(pressed != 0);
      Arrow(b, a.Way, pressed, Rgb(10, 14, 24));
      Arrow(b, a.Way, pressed - 1, pressed ? Rgb(160, 230, 255) : Rgb(240, 248, 255));
      StampOver(sheet, 16 * a.Column, 16 * pressed, b, 0);
    }
  // The size button: three bars of growing length.
  for (int pressed = 0; pressed < 2; ++pressed) {
    Surface b = SmallButton(pressed != 0);
    for (int i = 0; i < 3; ++i) HLine(b, 4 + pressed, 5 + 3 * i + pressed, 4 + 2 * i, Rgb(240, 248, 255));
    StampOver(sheet, 16 * 19, 16 * pressed, b, 0);
  }
}

void Markers(Surface& sheet) {
  // Selection marker of a planet: a ring of light with four ticks, centred
  // where the planet sprite (drawn 2 pixels further right and down) is.
  Surface ring = NewSprite(16, 16);
  Ring(ring, 8, 8, 6.5, 1.3, Rgb(90, 230, 255));
  for (auto [x, y] : {std::pair{8, 0}, {8, 15}, {0, 8}, {15, 8}}) ring.Set(x, y, Rgb(200, 250, 255));
  Masked(sheet, 0, ring);
  // Fleet selection marker: amber corner brackets around the fleet icon,
  // which it is drawn 2 pixels left of and 3 above. The box is wider than
  // high and ends above row 11, so that it frames the ship without
  // covering the planet's name printed just under a fleet in orbit.
  Surface box = NewSprite(16, 16);
  for (int i = 0; i < 4; ++i)
    for (auto [x, y] : {std::pair{0 + i, 1}, {0, 1 + i}, {15 - i, 1}, {15, 1 + i}, {0 + i, 10},
                        {0, 10 - i}, {15 - i, 10}, {15, 10 - i}})
      box.Set(x, y, Amber);
  Masked(sheet, 4, box);
}

void Planet(Surface& sheet) {
  Surface p = NewSprite(16, 16);
  Sphere(p, 6, 6, 4.6, [](double u, double v) {
    return Mix(Rgb(70, 140, 220), Rgb(90, 200, 140), std::clamp(0.5 + u * 0.6 - v * 0.3, 0.0, 1.0));
  }, Rgb(120, 200, 255));
  Masked(sheet, 1, p);
}

// A small arrow-headed ship pointing right, centred at (6, 3): the map
// finds a fleet in the top rows of its cell (1..4, columns 1..9), and a
// fleet in orbit sits 6 rows above its planet's name, so the ship keeps
// to rows 0..6 and the name stays readable under it.
void FleetIcon(Surface& sheet, int column, Colour hull) {
  constexpr int kMid = 3;
  Surface f = NewSprite(16, 16);
  for (int x = 1; x <= 11; ++x) {
    const int half = x < 4 ? 3 : (11 - x) * 3 / 7;
    for (int y = kMid - half; y <= kMid + half; ++y)
      f.Set(x, y, Mix(Scale(hull, 1.3), Scale(hull, 0.6), (y - kMid + 3) / 6.0));
  }
  HLine(f, 3, kMid, 7, Mix(hull, Rgb(255, 255, 255), 0.6));  // the spine catches the light
  f.Set(0, kMid - 1, Amber);
  f.Set(0, kMid + 1, Amber);
  f.Set(0, kMid, Rgb(255, 240, 170));
  Masked(sheet, column, f);
}

void DefenceUnit(Surface& sheet) {
  Surface d = NewSprite(16, 16);
  Disc(d, 3, 3, 1.8, Rgb(220, 230, 255));
  d.Set(3, 0, Rgb(120, 200, 255));
  d.Set(0, 3, Rgb(120, 200, 255));
  d.Set(5, 3, Rgb(120, 200, 255));
  d.Set(3, 5, Rgb(120, 200, 255));
  Masked(sheet, 16, d);
}

// The status markers of a building cell sit in its top left corner and
// are at most 10 pixels wide, as they are placed 10 pixels apart.
void StatusMarkers(Surface& sheet) {
  Surface noPower = NewSprite(16, 16);
  Disc(noPower, 5, 6, 5, Rgb(40, 0, 0));
  Ring(noPower, 5, 6, 4.3, 1.2, Rgb(255, 60, 50));
  for (auto [x, y] : {std::pair{6, 2}, {5, 3}, {5, 4}, {4, 5}, {5, 6}, {6, 6}, {5, 7}, {5, 8}, {4, 9}})
    noPower.Set(x, y, Rgb(255, 230, 60));
  Masked(sheet, 18, noPower);

  Surface build = NewSprite(16, 16);  // a hammer
  Fill(build, {1, 1, 7, 3}, Rgb(220, 220, 235));
  HLine(build, 1, 1, 7, Rgb(255, 255, 255));
  Fill(build, {4, 4, 2, 7}, Rgb(200, 140, 60));
  VLine(build, 4, 4, 7, Rgb(240, 180, 90));
  Outline(build, {0, 0, 9, 5}, Rgb(30, 30, 40));
  Masked(sheet, 35, build);

  Surface smoke = NewSprite(16, 16);
  Disc(smoke, 3.5, 7, 2.8, Rgb(110, 120, 60));
  Disc(smoke, 6.5, 5, 3.2, Rgb(140, 150, 70));
  Disc(smoke, 4.5, 3, 2.4, Rgb(170, 170, 90));
  Plot(smoke, 5, 2, Rgb(210, 210, 130));
  Masked(sheet, 36, smoke);

  Surface wrench = NewSprite(16, 16);  // a spanner across the corner
  ThickLine(wrench, 2.5, 8.5, 7, 4, 2.2, Rgb(200, 210, 230));
  Ring(wrench, 7.5, 3.5, 2.2, 1.6, Rgb(230, 236, 250));
  Masked(sheet, 37, wrench);
}

void SliderAndLocks(Surface& sheet) {
  for (int locked = 0; locked < 2; ++locked) {
    Surface knob = NewSprite(16, 16);
    const Colour c = locked ? Rgb(120, 126, 140) : Rgb(120, 200, 255);
    GradientDown(knob, {1, 1, 7, 14}, Mix(c, Rgb(255, 255, 255), 0.4), Scale(c, 0.5));
    Outline(knob, {0, 0, 9, 16}, Rgb(10, 14, 24));
    for (int y = 6; y <= 9; y += 3) HLine(knob, 2, y, 5, Scale(c, 0.35));
    Masked(sheet, locked ? 24 : 20, knob);
  }
  for (int locked = 0; locked < 2; ++locked) {
    Surface lock = NewSprite(16, 16);
    Fill(lock, {0, 0, 12, 11}, Rgb(10, 14, 24));
    Outline(lock, {0, 0, 12, 11}, locked ? Rgb(230, 170, 60) : Rgb(100, 130, 170));
    // The padlock: a body and a shackle, open (lifted to the right) or shut.
    Fill(lock, {3, 5, 6, 4}, locked ? Rgb(240, 190, 70) : Rgb(150, 170, 200));
    const int lift = locked ? 0 : 1;
    VLine(lock, 4, 3 - lift, 2 + lift * (1 - locked), locked ? Rgb(240, 190, 70) : Rgb(150, 170, 200));
    HLine(lock, 4, 2 - lift, 4, locked ? Rgb(240, 190, 70) : Rgb(150, 170, 200));
    VLine(lock, 7, 3 - lift, locked ? 2 : 1, locked ? Rgb(240, 190, 70) : Rgb(150, 170, 200));
    lock.Set(6, 6, Rgb(20, 20, 30));
    Masked(sheet, locked ? 23 : 22, lock);
  }
  Surface bubble = NewSprite(16, 16);
  for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {0, 2}, {3, 1}, {3, 2}, {1, 3}, {2, 3}})
    bubble.Set(x, y, Rgb(200, 255, 220));
  bubble.Set(1, 1, Rgb(255, 255, 255));
  Masked(sheet, 21, bubble);
}

// The digits 0..9, left-aligned in their cells, kDigitHeight rows high.
constexpr const char* kDigitRows[10][kDigitHeight] = {
    {".#####.", "##...##", "##...##", "##..###", "##.#.##", "###..##", "##...##", "##...##", "##...##", ".#####."},
    {"..##", ".###", "####", "..##", "..##", "..##", "..##", "..##", "..##", "..##"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".#####.", "##...##", ".....##", ".....##", "..####.", ".....##", ".....##", ".....##", "##...##", ".#####."},
    {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "##..##.", "#######", "....##.", "....##.", "....##."},
    {"#######", "##.....", "##.....", "######.", ".....##", ".....##", ".....##", ".....##", "##...##", ".#####."},
    {".#####.", "##...##", "##.....", "##.....", "######.", "##...##", "##...##", "##...##", "##...##", ".#####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", ".##..."},
    {".#####.", "##...##", "##...##", "##...##", ".#####.", "##...##", "##...##", "##...##", "##...##", ".#####."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", ".######", ".....##", ".....##", "##...##", ".#####."},
};

void Digits(Surface& sheet) {
  for (int d = 0; d < 10; ++d) {
    Surface digit = NewSprite(16, 16);
    for (int y = 0; y < kDigitHeight; ++y)
      for (int x = 0; kDigitRows[d][y][x] != '\0'; ++x)
        if (kDigitRows[d][y][x] == '#')
          digit.Set(x, y, Mix(Rgb(255, 255, 230), Rgb(255, 170, 40), y / 9.0));
    Masked(sheet, 25 + d, digit);
  }
}

}  // namespace

Surface DrawIcon16(const ArtContext& ctx) {
  const SheetSize size = SizeOfSheet(Sheet::Icon16, ctx.Catalog);
  Surface sheet(size.W, size.H);
  // Unused cells: a clear sprite over a white mask, harmless if ever drawn.
  Fill(sheet, {0, 16, size.W, 16}, Rgb(255, 255, 255));
  Markers(sheet);
  Planet(sheet);
  PlainButtons(sheet);
  FleetIcon(sheet, 10, Rgb(230, 70, 60));   // Terrans, in their red
  FleetIcon(sheet, 14, Rgb(70, 110, 255));  // Cretans, in their blue
  DefenceUnit(sheet);
  StatusMarkers(sheet);
  SliderAndLocks(sheet);
  Digits(sheet);
  return sheet;
}

}  // namespace astrel::art
