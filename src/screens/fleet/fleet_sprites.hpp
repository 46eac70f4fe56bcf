#pragma once
// The little pictures every part of the fleet screen uses: row images,
// the selection overlay, the list arrows and the masked 16-pixel marks.
namespace astrel {

struct Game;
struct Surface;

// Icon32 column (pixels) of the hull picture of ship size `size`; 0 for a
// size the table does not hold.
int SizePictureCell(const Game& g, int size);
// The 32 by 32 picture in column `cellX` (pixels) of Icon32, copied.
void DrawRowImage(Game& g, int x, int y, int cellX);
// The selection overlay over a row image.
void DrawRowOverlay(Game& g, int x, int y);
// A list arrow of Icon16, in its pressed look while `pressed`.
void DrawListArrow(Game& g, int x, int y, int cellX, bool pressed);
// A 16 by 16 mark of Icon16 whose mask lies one row below it.
void DrawMark16(Game& g, int x, int y, int cellX);

}  // namespace astrel
