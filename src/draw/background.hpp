#pragma once
// The picture a surface shows under everything drawn on it.
#include <string>

#include "draw/rect.hpp"
#include "state/surface.hpp"

namespace astrel {

struct Game;

// Loads g.DataDir + "/" + name as the surface's background and shows it:
// the surface takes the bitmap's size, and Pixels and Background both
// become the bitmap. `name` is a file name inside the data folder
// ("Astrel.bmp", "background full.bmp"); a leading "Data/" or "\Data\" as
// the game's texts sometimes write it is accepted too, and backslashes
// count as folder separators. The text state is kept.
// A missing or broken file throws ResourceError naming the file
// ("Data/Astrel.bmp: file not found"; a FIFO or a directory in its
// place is refused at once, by what it is).
void LoadBackground(Game& g, Surface& surface, const std::string& name);

// The path LoadBackground reads for `name`.
std::string BackgroundPath(const Game& g, const std::string& name);

// The message for a picture that cannot be read: why, or that there is no
// Data folder at all (and where it was looked for).
std::string PictureError(const Game& g, const std::string& path, const std::string& why);

// Wipes what was drawn: the surface shows its background again, or black
// when it has none (the window).
void ClearSurface(Surface& surface);
// The same for every pixel outside `kept`, which the caller is about to
// cover whole: the picture ends up as after ClearSurface and that drawing.
void ClearSurfaceAround(Surface& surface, const Rect& kept);

}  // namespace astrel
