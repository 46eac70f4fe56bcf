// The frame around the view: the line under the menu bar, the bar's
// background, the side and bottom borders and the pieces that join them.
#include "art/art_sheets.hpp"
#include "art/noise.hpp"

namespace astrel::art {

namespace {

using namespace palette;

// Across a frame bar, 8 pixels: an edge line, light, metal, shade, edge.
// The same pattern serves the side borders (left to right) and the bottom
// border (top to bottom), so every joint between them matches.
constexpr Colour kAcrossBar[8] = {SteelEdge, SteelLight, Rgb(104, 122, 154), Rgb(92, 108, 138),
                                  Rgb(84, 100, 128), Rgb(70, 84, 110), SteelShade, SteelEdge};

Colour Streaked(Colour c, int along, int across, std::uint32_t seed) {
  if (c == SteelEdge) return c;  // edges stay crisp: they double as thin lines
  const double n = ValueNoise(along, across * 7.0, 11.0, seed) - 0.5;
  return Scale(c, 1 + 0.12 * n);
}

void DrawBorders(Surface& s) {
  for (int y = 55; y < 55 + 382; ++y)
    for (int i = 0; i < 8; ++i) {
      s.Set(i, y, Streaked(kAcrossBar[i], y, i, 11));
      s.Set(8 + i, y, Streaked(kAcrossBar[i], y, i, 12));
    }
  for (int x = 16; x < 640; ++x)
    for (int i = 0; i < 8; ++i) s.Set(x, 55 + i, Streaked(kAcrossBar[i], x, i, 13));
}

void DrawMenuBarBackground(Surface& s) {
  HLine(s, 0, 36, 640, SteelEdge);
  const Rect bar{0, 37, 290, 18};
  GradientDown(s, bar, Rgb(58, 70, 96), Rgb(16, 20, 32));
  for (int y = bar.Y; y < bar.Bottom(); ++y)
    for (int x = bar.X; x < bar.Right(); ++x) {
      const double n = ValueNoise(x * 0.12, y * 2.5, 1.0, 21) - 0.5;
      s.Set(x, y, Scale(s.Get(x, y), 1 + 0.18 * n));
    }
  HLine(s, 0, 37, 290, Rgb(92, 108, 140));
  HLine(s, 0, 54, 290, Rgb(8, 10, 16));
  // A groove and two rivets on the part that shows between the buttons.
  HLine(s, 70, 45, 38, Rgb(10, 12, 20));
  HLine(s, 70, 46, 38, Rgb(70, 84, 110));
  for (int x : {73, 104}) {
    Disc(s, x + 0.5, 41.5, 1.6, Rgb(130, 146, 176));
    Plot(s, x, 41, Rgb(210, 220, 240));
    Disc(s, x + 0.5, 50.5, 1.6, Rgb(130, 146, 176));
    Plot(s, x, 50, Rgb(210, 220, 240));
  }
  // Column 0 just under the line is the joint where a horizontal bar meets
  // a side border: it continues the bar's pattern.
  for (int i = 1; i < 8; ++i) s.Set(0, 36 + i, kAcrossBar[i]);
}

}  // namespace

void DrawFrameParts(Surface& sheet) {
  DrawMenuBarBackground(sheet);
  DrawBorders(sheet);
}

}  // namespace astrel::art
