#pragma once
// The small "END OF TURN" window shown while a turn is worked out.
#include <string>

namespace astrel {

struct Game;

// Paints the window with a bar filled to percent (0..100) and the step's
// label onto the canvas, shows it at once and pauses 100 ms.
void ShowTurnProgress(Game& g, int percent, const std::string& label);

// Makes the faces and glyphs the window's texts need, so that the first end
// of turn of a game draws them as fast as any later one (hinting a face's
// glyphs takes a few milliseconds). The window calls it while the splash
// shows.
void PrepareTurnProgress(Game& g);

}  // namespace astrel
