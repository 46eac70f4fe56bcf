#pragma once
// The SDL side of the game: the splash, the main window with its whole-number
// scaling, the 20 ms timer, and the translation of SDL's events into the
// game's mouse and key events.
#include <string>

namespace astrel {

// Runs the game until its window is closed; returns the exit status.
// A missing or broken data file, bitmap or font is reported while the
// display is open (ReportFatalError) and gives status 1; throws only when
// there is no display to be had.
int RunGameWindow(const std::string& dataDir);

// Shows a start-up failure to the player: on standard error and, when a
// display can be had, in a message box.
void ReportFatalError(const std::string& message);

}  // namespace astrel
