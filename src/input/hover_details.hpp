#pragma once
// What the hover box says of the thing under the pointer: the menu bar's
// buttons here, everything below it by the screen on show.
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

// The box's lines for the pointer where it is; none for nothing to tell.
// It reads the game and changes nothing.
HoverLines HoverDetailsUnderPointer(Game& g);

// Draws the box into the back buffer when the pointer has rested on
// something long enough, or has moved on the thing whose box is on show;
// notes in g.Hover.Shown what it shows.
void DrawHoverDetails(Game& g);

}  // namespace astrel
