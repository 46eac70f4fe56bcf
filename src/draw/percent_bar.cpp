/*
 * Draws the bar's whole picture, covers the unfilled right part with a second strip, then prints
 * the label over both, so the order matters.
 */
#include "draw/percent_bar.hpp"

#include <algorithm>
#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kLabelLength = 20;

}  // namespace

void DrawPercentBar(Game& g, int x, int y, int percent, int extra) {
  Blit(g.Screen, x, y, 102, 15, g.MainBut, 24, 210, BlitMode::Copy);
  // Only the picture is limited to 0..100; the label shows percent as given.
  const int filled = std::clamp(percent, 0, 100);
  // At 30 percent this covers 70 columns from x + 31; at 100 the width is 0 and Blit draws
  // nothing.
  Blit(g.Screen, x + filled + 1, y + 1, 100 - filled, 13, g.MainBut, 24, 193, BlitMode::Copy);

  std::string label = Str(percent) + "%";
  if (extra != kNoExtra) label += Str(extra);
  label = RTrim(label).substr(0, kLabelLength);
  const double left = (static_cast<double>(x) + 51) - TextWidth(g, g.Screen, label) / 2.0;
  SetTextPos(g.Screen, CLng(left), y + 1);
  PrintText(g, g.Screen, label);
}

}  // namespace astrel
