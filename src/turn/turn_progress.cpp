#include "turn/turn_progress.hpp"

#include <algorithm>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

constexpr int kProgressLeft = 220;
constexpr int kProgressTop = 100;
constexpr int kProgressWidth = 227;
constexpr int kBarX = 234;
constexpr int kBarY = 150;
constexpr int kHalfWidth = 100;
constexpr int kRowHeight = 10;
constexpr int kPause = 100;  // milliseconds the player sees each step

// The bar is two rows of two halves; each half takes 1 % as 2 pixels.
void DrawBarHalves(Surface& canvas, const Surface& sheet, int sourceX, int sourceY, int leftWidth,
                   int rightWidth) {
  // Clamping lets the caller pass plain arithmetic: a half with a negative width is skipped, and
  // one past full stops at 100 pixels.
  leftWidth = std::clamp(leftWidth, 0, kHalfWidth);
  rightWidth = std::clamp(rightWidth, 0, kHalfWidth);
  for (int row = 0; row < 2; ++row) {
    const int y = kBarY + row * kRowHeight;
    if (leftWidth > 0) Blit(canvas, kBarX, y, leftWidth, kRowHeight, sheet, sourceX, sourceY, BlitMode::Copy);
    if (rightWidth > 0) {
      Blit(canvas, kBarX + kHalfWidth, y, rightWidth, kRowHeight, sheet, sourceX, sourceY, BlitMode::Copy);
    }
  }
}

}  // namespace

void PrepareTurnProgress(Game& g) {
  // Measuring a text makes its glyphs. The steps' labels are of plain
  // letters, digits and spaces: every printable ASCII character covers
  // them, whatever steps there are.
  Surface sizes(0, 0, g.Window.FontPixels);
  SetBold(sizes, true);
  TextWidth(g, sizes, "END OF TURN");
  SetBold(sizes, false);
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  TextWidth(g, sizes, printable);
}

void ShowTurnProgress(Game& g, int percent, const std::string& label) {
  Surface& canvas = g.Window;
  const Surface& sheet = g.MainBut;
  const int h = CInt(TextHeight(g, canvas, "A") + 2);

  Blit(canvas, kProgressLeft, kProgressTop, kProgressWidth, 5 * h, sheet, 106, 77, BlitMode::Copy);
  Blit(canvas, kProgressLeft, kProgressTop + 5 * h, kProgressWidth, 6, sheet, 106, 171, BlitMode::Copy);

  SetForeColor(canvas, 15);
  SetBold(canvas, true);
  SetTextPos(canvas, 285, 105);
  PrintText(g, canvas, "END OF TURN");
  SetBold(canvas, false);

  DrawBarHalves(canvas, sheet, 24, 193, kHalfWidth, kHalfWidth);

  SetTextPos(canvas, 235, kBarY - h);
  PrintText(g, canvas, label);

  if (percent > 0) DrawBarHalves(canvas, sheet, 24, 210, 2 * std::min(percent, 50), 2 * percent - 100);

  const std::string text = Str(percent) + "%";
  const int w = TextWidth(g, canvas, text);
  SetTextPos(canvas, CInt(330 - w / 2.0), 152);
  PrintText(g, canvas, text);

  g.Machine.Present();
  g.Machine.Wait(kPause);
}

}  // namespace astrel
