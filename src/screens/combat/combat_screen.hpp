#pragma once
#include "screens/screen.hpp"

namespace astrel {

struct Game;

// The combat screen shows a display that reads and changes no game record:
// particles flash up all over the view and an invisible point leaves a
// trail of them as it steers toward (280, 280). It has no hot areas.
extern const ScreenTable kCombatScreenTable;

// The particles as they stand.
void DrawCombatScreen(Game& g);
// The update after each frame: age the particles, add the flashes and the
// trail, then move and steer the point.
void UpdateCombatDisplay(Game& g);

}  // namespace astrel
