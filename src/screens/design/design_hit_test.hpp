#pragma once
// What the pointer is over on the design screen: the first of the screen's
// hot areas that takes it (HotIndex = the slot row of a slot cell;
// HoverComponent = the component of a palette cell, slot cell or the
// material box), 0 for none.
namespace astrel {

struct Game;

int HitTestDesignScreen(Game& g);

}  // namespace astrel
