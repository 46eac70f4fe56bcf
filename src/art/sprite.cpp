/*
 * Keeps kClear as the sign of an undrawn pixel until a sprite is stamped, when each stamp replaces
 * or skips it in its own way.
 */
#include "art/sprite.hpp"

namespace astrel::art {

Surface NewSprite(int w, int h) {
  Surface s(w, h);
  for (auto& p : s.Pixels) p = kClear;
  return s;
}

void StampMasked(Surface& sheet, int sx, int sy, int mx, int my, const Surface& sprite) {
  for (int y = 0; y < sprite.Height; ++y)
    for (int x = 0; x < sprite.Width; ++x) {
      const Colour c = sprite.Get(x, y);
      const bool clear = c == kClear;
      // A drawn black pixel and a clear one are both 0 here; only the mask, written in the same
      // pass, tells them apart.
      sheet.Set(sx + x, sy + y, clear ? 0u : c);
      sheet.Set(mx + x, my + y, clear ? 0xFFFFFFu : 0u);
    }
}

void StampOver(Surface& sheet, int x, int y, const Surface& sprite, Colour under) {
  for (int j = 0; j < sprite.Height; ++j)
    for (int i = 0; i < sprite.Width; ++i) {
      const Colour c = sprite.Get(i, j);
      sheet.Set(x + i, y + j, c == kClear ? under : c);
    }
}

void StampOnto(Surface& sheet, int x, int y, const Surface& sprite) {
  for (int j = 0; j < sprite.Height; ++j)
    for (int i = 0; i < sprite.Width; ++i) {
      const Colour c = sprite.Get(i, j);
      if (c != kClear) sheet.Set(x + i, y + j, c);
    }
}

}  // namespace astrel::art
