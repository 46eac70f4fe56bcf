#pragma once
// The splash's picture: the bitmap Splash.bmp with the version label.
#include "state/surface.hpp"

namespace astrel {

struct Game;

// Reads the picture from g.DataDir; throws when it is missing or broken.
Surface SplashPicture(Game& g);

}  // namespace astrel
