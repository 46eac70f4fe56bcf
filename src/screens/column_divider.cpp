/*
 * Copies two strips of MainBut side by side onto the screen buffer; the narrow one starts where
 * the wide one ends, so the bar covers x to x + 9.
 */
#include "screens/column_divider.hpp"

#include "draw/blit.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

constexpr int kHeight = 382;
constexpr int kWideW = 8, kWideCellX = 8;
constexpr int kNarrowW = 2, kNarrowCellX = 6;
constexpr int kCellY = 55;

}  // namespace

void DrawColumnDivider(Game& g, int x) {
  Blit(g.Screen, x, 0, kWideW, kHeight, g.MainBut, kWideCellX, kCellY, BlitMode::Copy);
  Blit(g.Screen, x + kWideW, 0, kNarrowW, kHeight, g.MainBut, kNarrowCellX, kCellY, BlitMode::Copy);
}

}  // namespace astrel
