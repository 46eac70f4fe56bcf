#pragma once
// Opening SDL's video on a display the player can see. SDL would fall back
// to a driver that shows nothing when there is no display, and the game
// would run unseen until killed; such drivers (offscreen, dummy) are
// therefore used only when named (--video-driver= or SDL_VIDEODRIVER).
#include <stdexcept>
#include <string>

namespace astrel {

// Thrown when no display can be had; the message says "no display" and
// what was tried.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Starts SDL's video subsystem. `named` is the driver the command line
// chose (empty: none), which wins over SDL_VIDEODRIVER; either is tried
// alone, as named. Without a name every driver that shows a picture is
// tried in SDL's order. Throws NoDisplayError when none starts.
void OpenVideo(const std::string& named);

// Starts the first of SDL's drivers that shows a picture, whatever was
// named; false when none does, and *tried (when given) lists each driver
// with why it did not start.
bool OpenVisibleVideo(std::string* tried);

// The drivers that draw where nobody sees it (offscreen, dummy, evdev).
bool IsInvisibleDriver(const std::string& driver);

}  // namespace astrel
