#pragma once
// The small "END OF TURN" window shown while a turn is worked out.
#include <string>

namespace astrel {

struct Game;

// Paints the window with a bar filled to percent (0..100) and the step's
// label onto the canvas, shows it at once and pauses 100 ms.
void ShowTurnProgress(Game& g, int percent, const std::string& label);

}  // namespace astrel
