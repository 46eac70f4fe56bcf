#pragma once
// Rectangle copies between surfaces: the whole frame is made of them.
#include "draw/rect.hpp"
#include "state/surface.hpp"

namespace astrel {

enum class BlitMode {
  Copy,  // the source replaces the destination
  And,   // destination AND source, bitwise per colour channel
  Or,    // destination OR source
};

// Copies the w by h rectangle at (sx, sy) of src onto dst at (x, y). Parts
// of the rectangle outside either surface are left out (the rest still
// lands where it would have), so no argument reads or writes outside
// either surface; negative or zero sizes draw nothing. src may be dst.
void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
          BlitMode mode);

// A sprite with its mask: the mask (black where the sprite is opaque,
// white elsewhere) is ANDed on, then the sprite (drawn on black) ORed on.
void BlitMasked(Surface& dst, int x, int y, int w, int h, const Surface& src, int maskX,
                int maskY, int spriteX, int spriteY);

// The part of a w by h masked sprite that can change what it is drawn on,
// as offsets into the sprite: around it the mask is white (or off its
// sheet) and the sprite black (or off its sheet), which keep every
// 0x00RRGGBB pixel as it was. Drawing only that part gives the same
// picture; a sprite drawn many times a frame is worth measuring once.
// Empty (W or H 0) when nothing of it shows.
Rect MaskedInk(const Surface& src, int w, int h, int maskX, int maskY, int spriteX, int spriteY);

}  // namespace astrel
