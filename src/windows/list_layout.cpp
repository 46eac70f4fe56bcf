/*
 * Draws a pop-up list and tells which of its rows or arrows the pointer is on. Drawing and hit
 * testing both place rows through RowTop, so the highlight fits the row found as long as both use
 * the same row height. The layout is in buffer pixels: the pointer is converted before it is
 * compared, and the arrow points for the wheel are converted back to canvas pixels. Nothing is
 * kept between calls.
 */
#include "windows/list_layout.hpp"

#include "basic/numbers.hpp"
#include "basic/qbcolor.hpp"
#include "draw/blit.hpp"
#include "draw/rect.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

namespace {

// The window's strips, in buffer pixels: the title bar, then one strip a
// row from kFirstRowTop plus a title's height, then the bottom edge.
constexpr int kLeft = 120;
constexpr int kWidth = 244;
constexpr int kTitleTop = 100;
constexpr int kTitleTextTop = 102;
constexpr int kFirstRowTop = 106;
constexpr int kCentre = 230;
// The highlight of the row under the pointer, inside the strip's edges.
constexpr int kHighlightLeft = 122;
constexpr int kHighlightWidth = 224;
// A row takes the pointer strictly inside its strip, left of the arrows.
constexpr int kRowHitLeft = kLeft + 1;
// One pixel short of the arrow column, which starts at 346.
constexpr int kRowHitRight = 345;

// The scroll arrows, and where each takes a press: inside its edge.
constexpr Rect kUpArrow{346, 102, 16, 16};
constexpr Rect kDownArrow{346, 259, 16, 16};
constexpr Rect ArrowFace(const Rect& arrow) { return arrow.Inset(1, 1, 1, 1); }

void PrintCentredAt(Game& g, std::string_view text, int y) {
  PrintCentred(g, g.Screen, text, kCentre, y);
}

void DrawArrow(Game& g, const Rect& arrow, int sheetX, bool pressed) {
  // The pressed picture lies 16 rows below the plain one on the sheet.
  Blit(g.Screen, arrow.X, arrow.Y, arrow.W, arrow.H, g.Icon16, sheetX, pressed ? 16 : 0, BlitMode::Copy);
}

void DrawArrows(Game& g, const ListArrows& arrows) {
  if (arrows.Up) DrawArrow(g, kUpArrow, 80, arrows.UpPressed);
  if (arrows.Down) DrawArrow(g, kDownArrow, 96, arrows.DownPressed);
}

// With a height of 15 the title strip covers y 100 to 120, row 0 starts at 121 and row 1 at 136; k
// = rowCount gives the top of the bottom edge.
int RowTop(int titleHeight, int k) { return kFirstRowTop + titleHeight + k * titleHeight; }

}  // namespace

int ListRowHeight(Game& g) { return CInt(TextHeight(g, g.Screen, "A") + 2); }

int ListRowUnderPointer(Game& g, int rowCount) {
  const long x = BufferX(g.MouseX);
  const long y = BufferY(g.MouseY);
  if (x < kRowHitLeft || x > kRowHitRight) return -1;
  const int h = ListRowHeight(g);
  for (int k = 0; k < rowCount; ++k) {
    const long top = RowTop(h, k);
    // Both ends are strict: with h = 15 row 0 takes y 122 to 135, while 121 and 136 give -1.
    if (top < y && y < top + h) return k;
  }
  return -1;
}

int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows) {
  return DrawListWindow(g, title, rows, ListArrows{});
}

int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows,
                   const ListArrows& arrows) {
  Surface& s = g.Screen;
  // Has to equal ListRowHeight, which measures "A" instead, for the highlight to fit the row hit.
  const int h = CInt(TextHeight(g, s, title) + 2);
  Blit(s, kLeft, kTitleTop, kWidth, h + 6, g.MainBut, 106, 77, BlitMode::Copy);
  SetForeColor(s, kWhite);
  SetBold(s, true);
  PrintCentredAt(g, title, kTitleTextTop);
  SetBold(s, false);

  const int rowCount = static_cast<int>(rows.size());
  const int hovered = ListRowUnderPointer(g, rowCount);
  for (int k = 0; k < rowCount; ++k) {
    const int top = RowTop(h, k);
    Blit(s, kLeft, top, kWidth, h, g.MainBut, 106, 80, BlitMode::Copy);
    // Goes over the strip but under the text, which it would otherwise cover.
    if (k == hovered) Blit(s, kHighlightLeft, top, kHighlightWidth, h, g.MainBut, 106, 177, BlitMode::Copy);
    PrintCentredAt(g, rows[static_cast<std::size_t>(k)], top);
  }
  Blit(s, kLeft, RowTop(h, rowCount), kWidth, 6, g.MainBut, 106, 171, BlitMode::Copy);
  // Drawn last, because the strips reach from x 120 to 363 and would cover the arrows at 346 to
  // 361.
  DrawArrows(g, arrows);
  return hovered;
}

// Only x counts, so the column answers at any height.
bool PointerInArrowColumn(const Game& g) {
  const long x = BufferX(g.MouseX);
  return ArrowFace(kUpArrow).X <= x && x <= ArrowFace(kUpArrow).Right();
}

bool PointerOnUpArrow(const Game& g) { return PointerOn(g, ArrowFace(kUpArrow)); }

bool PointerOnDownArrow(const Game& g) {
  return PointerOn(g, ArrowFace(kDownArrow));
}

WheelList ListWindowWheel(int upId, int downId) {
  // The wheel tries a press at these points, so each is taken from the middle of its arrow's face.
  const Rect up = ArrowFace(kUpArrow).OnCanvas(), down = ArrowFace(kDownArrow).OnCanvas();
  return {{0, 0, 640, 400}, upId, up.X + up.W / 2, up.Y + up.H / 2, downId, down.X + down.W / 2, down.Y + down.H / 2, 1};
}

}  // namespace astrel
