// The research screen's pieces on MainBut: the five panel titles, the
// panel feet with their slider grooves, and the test tube's liquid.
#include "art/art_sheets.hpp"
#include "art/mainbut_colours.hpp"
#include "art/sprite.hpp"

namespace astrel::art {

namespace {

using namespace palette;

constexpr Colour kFieldTint[5] = {Rgb(70, 120, 230), Rgb(60, 180, 100), Rgb(40, 170, 170),
                                  Rgb(220, 140, 50), Rgb(170, 90, 210)};

void DrawPanelTitle(Surface& s, const Lettering& letters, int k) {
  const Rect r{223, 210 + 17 * k, 151, 17};
  GradientDown(s, r, Scale(kFieldTint[k], 0.75), Scale(kFieldTint[k], 0.3));
  HLine(s, r.X, r.Y, r.W, Mix(kFieldTint[k], Rgb(255, 255, 255), 0.5));
  VLine(s, r.X, r.Y, r.H, SteelEdge);
  VLine(s, r.X + 1, r.Y + 1, r.H - 1, Rgb(76, 96, 134));
  VLine(s, r.Right() - 2, r.Y, r.H, SteelEdge);
  VLine(s, r.Right() - 1, r.Y + 1, r.H - 1, Rgb(76, 96, 134));
  TextStyle style;
  style.Bold = true;
  style.Ink = Rgb(255, 255, 255);
  style.Shadow = Rgb(4, 6, 12);
  letters.WriteCentred(s, r, kFieldNames[k], style);
}

void DrawPanelFoot(Surface& s, int k) {
  const Rect r{41, 395 + 15 * k, 151, 15};
  GradientDown(s, r, Rgb(24, 32, 52), Rgb(12, 16, 28));
  HLine(s, r.X, r.Bottom() - 1, r.W, SteelEdge);
  VLine(s, r.X, r.Y, r.H, SteelEdge);
  VLine(s, r.X + 1, r.Y, r.H - 1, Rgb(76, 96, 134));
  VLine(s, r.Right() - 2, r.Y, r.H, SteelEdge);
  VLine(s, r.Right() - 1, r.Y, r.H - 1, Rgb(76, 96, 134));
  // The slider groove, where the allocation bar lies (16 in, 9 down).
  const Rect groove{r.X + 15, r.Y + 8, 102, 4};
  Fill(s, groove, Rgb(2, 4, 8));
  HLine(s, groove.X, groove.Bottom(), groove.W, Scale(kFieldTint[k], 0.6));
  for (int t = 0; t <= 100; t += 25) VLine(s, r.X + 16 + t, r.Y + 3, 3, Scale(kFieldTint[k], 0.9));
}

// The tube is 17 pixels wide: glass walls in columns 1 and 15, liquid
// between them, the screen's own dark colour in columns 0 and 16.
Colour LiquidAt(int x) {
  const double centre = 1 - std::abs(x - 6.0) / 8.0;  // lit a little left of centre
  return Mix(Rgb(20, 120, 60), Rgb(120, 255, 150), centre * centre);
}

void DrawTube(Surface& s) {
  // The liquid strip, copied whole.
  for (int y = 362; y < 392; ++y) {
    s.Set(41, y, kTubeBack);
    s.Set(57, y, kTubeBack);
    s.Set(42, y, Rgb(150, 220, 180));
    s.Set(56, y, Rgb(90, 160, 120));
    for (int x = 2; x <= 14; ++x) s.Set(41 + x, y, LiquidAt(x));
  }
  // The surface: glints above the liquid, then its bright top.
  Surface surface = NewSprite(17, 7);
  surface.Set(4, 1, Rgb(160, 255, 190));
  surface.Set(10, 0, Rgb(120, 230, 160));
  surface.Set(7, 2, Rgb(200, 255, 220));
  surface.Set(12, 2, Rgb(120, 230, 160));
  surface.Set(3, 3, Rgb(140, 240, 170));
  for (int y = 4; y < 7; ++y)
    for (int x = 1; x <= 15; ++x) {
      Colour c = (x == 1) ? Rgb(150, 220, 180) : (x == 15 ? Rgb(90, 160, 120) : LiquidAt(x));
      if (y == 4 && x > 1 && x < 15) c = Rgb(210, 255, 225);
      surface.Set(x, y, c);
    }
  StampMasked(s, 41, 355, 58, 355, surface);
  // The foot: the rounded bottom of the glass, its liquid showing through.
  // Its mask is the lower three rows of the surface's mask, so it covers
  // exactly the same columns.
  for (int y = 0; y < 3; ++y)
    for (int x = 1; x <= 15; ++x) {
      const bool wall = x == 1 || x == 15 || (y == 2 && (x < 4 || x > 12)) || (y == 1 && (x < 3 || x > 13));
      Colour c = wall ? Rgb(150, 190, 210) : Scale(LiquidAt(x), 0.85 - 0.15 * y);
      s.Set(41 + x, 392 + y, c);
    }
  for (int y = 0; y < 3; ++y) {
    s.Set(41, 392 + y, 0);
    s.Set(57, 392 + y, 0);
  }
}

}  // namespace

void DrawResearchParts(Surface& sheet, const Lettering& letters) {
  for (int k = 0; k < 5; ++k) {
    DrawPanelTitle(sheet, letters, k);
    DrawPanelFoot(sheet, k);
  }
  DrawTube(sheet);
}

}  // namespace astrel::art
