#pragma once
// The 32 by 32 pictures of the components, from the Components sheet.
#include "state/surface.hpp"

namespace astrel {

struct Game;

inline constexpr int kComponentArtSize = 32;

// Loads component `id` into ComponentRow; false (nothing loaded) for an ID
// that names no component of the data set, which then shows as nothing.
bool LoadComponentIfKnown(Game& g, int id);

// Copies the picture of the component in ComponentRow onto `to` at (x, y).
void DrawLoadedComponent(Game& g, Surface& to, int x, int y);

// Loads component `id` and draws its picture; nothing for an unknown ID.
void DrawComponentArt(Game& g, Surface& to, int id, int x, int y);

}  // namespace astrel
