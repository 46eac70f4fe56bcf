/*
 * Copies 32-pixel pictures from Icon32 and 16-pixel ones from Icon16 to the screen surface;
 * callers pass source columns in pixels, not picture numbers.
 */
#include "screens/fleet/fleet_sprites.hpp"

#include "draw/blit.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace fleet_layout;

int SizePictureCell(const Game& g, int size) {
  // Size 0 is a valid row, so both ends of the range are inclusive.
  if (size < 0 || size > kShipSizeCount) return 0;
  return kImageSize * g.ShipSizes[size].Graphic;
}

void DrawRowImage(Game& g, int x, int y, int cellX) {
  Blit(g.Screen, x, y, kImageSize, kImageSize, g.Icon32, cellX, 0, BlitMode::Copy);
}

void DrawRowOverlay(Game& g, int x, int y) {
  // The mask is taken one picture height below the overlay, in the same column.
  BlitMasked(g.Screen, x, y, kImageSize, kImageSize, g.Icon32, kOverlayCell, kImageSize, kOverlayCell, 0);
}

void DrawListArrow(Game& g, int x, int y, int cellX, bool pressed) {
  Blit(g.Screen, x, y, 16, 16, g.Icon16, cellX, pressed ? 16 : 0, BlitMode::Copy);
}

void DrawMark16(Game& g, int x, int y, int cellX) {
  BlitMasked(g.Screen, x, y, 16, 16, g.Icon16, cellX, 16, cellX, 0);
}

}  // namespace astrel
