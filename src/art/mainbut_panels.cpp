// Window pieces (pop-up lists, the message window, the turn progress, the
// scroll bar) and the bars and boxes (progress bars, header, name box,
// title plates, the slot cell frame).
#include "art/art_sheets.hpp"
#include "art/mainbut_colours.hpp"
#include "art/sprite.hpp"

namespace astrel::art {

namespace {

using namespace palette;

// The window body is the same on every row, so that title, row and bottom
// strips cut from it stack without seams.
Colour WindowBody(int column) { return Mix(Rgb(34, 48, 80), Rgb(16, 24, 44), (column - 108) / 223.0); }

void DrawPopUpBody(Surface& s) {
  const Rect body{106, 77, 244, 100};
  for (int y = body.Y; y < body.Bottom(); ++y)
    for (int x = body.X; x < body.Right(); ++x) s.Set(x, y, WindowBody(x));
  // Edges: light on the top and left, shade on the bottom and right.
  HLine(s, 106, 77, 244, SteelEdge);
  HLine(s, 107, 78, 242, Rgb(76, 96, 134));
  VLine(s, 106, 77, 100, SteelEdge);
  VLine(s, 107, 78, 98, Rgb(76, 96, 134));
  HLine(s, 107, 175, 242, Rgb(10, 14, 26));
  HLine(s, 106, 176, 244, SteelEdge);
  VLine(s, 348, 78, 98, Rgb(10, 14, 26));
  VLine(s, 349, 77, 100, SteelEdge);
  // The scroll track, where the list windows show their arrows; the
  // report screen uses it as its scroll bar.
  const Rect track{332, 79, 16, 96};
  GradientAcross(s, {333, 80, 14, 94}, Rgb(6, 8, 16), Rgb(22, 30, 50));
  VLine(s, 332, 79, 96, SteelEdge);
  VLine(s, 347, 79, 96, Rgb(60, 74, 100));
  HLine(s, 332, track.Y, 16, SteelEdge);
  HLine(s, 332, track.Bottom() - 1, 16, SteelEdge);
  // A faint centre rail down the track.
  VLine(s, 339, 80, 94, Rgb(30, 44, 70));
  VLine(s, 340, 80, 94, Rgb(40, 58, 90));
}

void DrawRowHighlight(Surface& s) {
  const Rect r{106, 177, 224, 15};
  // Outside the rounded ends the body shows, as where it will be laid.
  for (int y = r.Y; y < r.Bottom(); ++y)
    for (int x = r.X; x < r.Right(); ++x) s.Set(x, y, WindowBody(x + 2));
  Surface bar = NewSprite(r.W, r.H);
  for (int y = 0; y < r.H; ++y) {
    const double t = y / double(r.H - 1);
    const Colour c = Mix(Rgb(70, 160, 220), Rgb(20, 70, 130), t);
    for (int x = 0; x < r.W; ++x) {
      const int fromEnd = std::min(x, r.W - 1 - x);
      const int inset = fromEnd == 0 ? 3 : (fromEnd == 1 ? 1 : 0);
      if (y < inset || y >= r.H - inset) continue;
      bar.Set(x, y, c);
    }
  }
  HLine(bar, 3, 0, r.W - 6, Rgb(170, 230, 255));
  HLine(bar, 3, r.H - 1, r.W - 6, Rgb(20, 50, 90));
  StampOnto(s, r.X, r.Y, bar);
}

void DrawEmptyBarAndHeader(Surface& s) {
  // The empty bar is the top of the fleet header: a dark channel.
  for (int y = 193; y < 210; ++y) {
    const Colour c = Mix(Rgb(4, 6, 14), Rgb(22, 30, 52), (y - 193) / 12.0);
    HLine(s, 24, y, 200, c);
  }
  HLine(s, 24, 193, 200, Rgb(2, 2, 6));
  HLine(s, 24, 209, 200, SteelEdge);
}

void DrawNameBox(Surface& s) {
  const Rect r{223, 193, 120, 13};
  Fill(s, r, Rgb(2, 4, 12));
  Bevel(s, r, Rgb(20, 26, 40), Rgb(90, 120, 170), 1);
  HLine(s, r.X + 1, r.Y + 1, r.W - 2, Rgb(10, 14, 24));
}

void DrawFullBar(Surface& s) {
  // A deep green, so that the white percentage printed over it reads; the
  // turn's progress window stacks the top ten rows twice and starts its
  // right half on the left edge again, so the rim stays close to the body.
  const Rect r{24, 210, 102, 15};
  for (int y = r.Y; y < r.Bottom(); ++y) {
    const double t = (y - r.Y) / double(r.H - 1);
    HLine(s, r.X, y, r.W, Mix(Rgb(36, 134, 62), Rgb(10, 70, 34), t));
  }
  HLine(s, r.X, r.Y, r.W, Rgb(110, 210, 130));  // the top row doubles as the thin bars
  HLine(s, r.X, r.Y + 1, r.W, Rgb(40, 140, 68));
  HLine(s, r.X, r.Bottom() - 1, r.W, Rgb(6, 50, 24));
  VLine(s, r.X, r.Y + 2, r.H - 3, Rgb(30, 120, 58));
  VLine(s, r.Right() - 1, r.Y, r.H, Rgb(6, 50, 24));
}

void DrawTitlePlate(Surface& s) {
  // Flat inside: pieces of it are stacked and joined both ways.
  const Rect r{24, 241, 198, 18};
  Fill(s, r, kPlateFill);
  HLine(s, r.X, r.Y, r.W, Rgb(120, 150, 200));
  HLine(s, r.X, r.Bottom() - 1, r.W, Rgb(8, 12, 24));
  VLine(s, r.X, r.Y, r.H - 1, Rgb(120, 150, 200));
  VLine(s, r.Right() - 1, r.Y + 1, r.H - 1, Rgb(8, 12, 24));
}

void DrawSlotFrame(Surface& s) {
  Surface frame = NewSprite(34, 34);
  Outline(frame, {0, 0, 34, 34}, Rgb(60, 90, 130));
  Outline(frame, {1, 1, 32, 32}, Rgb(14, 20, 34));
  // Bright corner brackets.
  for (int i = 0; i < 7; ++i) {
    for (auto [x, y] : {std::pair{i, 0}, {0, i}, {33 - i, 0}, {33, i}, {i, 33}, {0, 33 - i},
                        {33 - i, 33}, {33, 33 - i}})
      frame.Set(x, y, Rgb(120, 210, 250));
  }
  StampMasked(s, 482, 63, 482, 97, frame);
}

}  // namespace

void DrawWindowParts(Surface& sheet) {
  DrawPopUpBody(sheet);
  DrawRowHighlight(sheet);
}

void DrawBarsAndBoxes(Surface& sheet) {
  DrawEmptyBarAndHeader(sheet);
  DrawNameBox(sheet);
  DrawFullBar(sheet);
  DrawTitlePlate(sheet);
  DrawSlotFrame(sheet);
}

}  // namespace astrel::art
