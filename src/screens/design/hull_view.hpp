#pragma once
// The left part of the design screen: the hull picture, the slot rows laid
// over it with their components, and the material box.
#include "screens/design/shown_design.hpp"

namespace astrel {

struct Game;

// Loads the hull picture of the design on show as the back buffer's
// picture, when it is not the one loaded already.
void ShowHullPicture(Game& g, const ShownDesign& shown);

// The component of the slot cell or the material box under the pointer
// becomes HoverComponent (an empty cell's is 0); elsewhere it is left.
void NoteHullPointer(Game& g, const ShownDesign& shown);
// Draws the slot rows and the material box.
void DrawHullView(Game& g, const ShownDesign& shown);

// The slot cell under the pointer (HotIndex = its row, HoverComponent = its
// component): true when there is one.
bool HitSlotCell(Game& g, const ShownDesign& shown);
// The material box under the pointer (HoverComponent = the material).
bool HitMaterialBox(Game& g, const ShownDesign& shown);

}  // namespace astrel
