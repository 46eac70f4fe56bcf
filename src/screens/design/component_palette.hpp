#pragma once
// The component palette (tab 1): the components the player may use, of the
// sub-type chosen, six to a line under a header naming the sub-type.
namespace astrel {

struct Game;

void DrawComponentPalette(Game& g);
// The palette cell under the pointer becomes HoverComponent (elsewhere it
// is left); the tab has no list rows to point at.
void NotePalettePointer(Game& g);

// The palette cell under the pointer (HoverComponent = its component).
bool HitPaletteCell(Game& g);
// The header, which opens the sub-type window.
bool PointerOnSubTypeButton(const Game& g);

}  // namespace astrel
