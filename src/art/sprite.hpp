#pragma once
// Masked sprites: drawn once on a clear cell, then stamped onto a sheet as
// the sprite (on black) and its mask (black where the sprite is opaque,
// white elsewhere), so the two can never disagree.
#include "art/painter.hpp"

namespace astrel::art {

// A w by h cell in which nothing is drawn yet (every pixel kClear).
Surface NewSprite(int w, int h);

// Writes the sprite at (sx, sy) and its mask at (mx, my) of the sheet.
void StampMasked(Surface& sheet, int sx, int sy, int mx, int my, const Surface& sprite);

// Writes the sprite at (x, y) with `under` wherever it is clear.
void StampOver(Surface& sheet, int x, int y, const Surface& sprite, Colour under);

// Writes the sprite onto whatever the sheet already shows at (x, y).
void StampOnto(Surface& sheet, int x, int y, const Surface& sprite);

}  // namespace astrel::art
