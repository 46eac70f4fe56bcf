/*
 * Loads a component's row by ID and copies its picture from a sheet with the cells side by side:
 * Graphic 3 starts at x 96. DrawLoadedComponent relies on the row already being in ComponentRow.
 */
#include "screens/design/component_art.hpp"

#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "state/game.hpp"

namespace astrel {

bool LoadComponentIfKnown(Game& g, int id) {
  if (id < 1 || id > g.ComponentCount) return false;
  LoadComponent(g, id);
  return true;
}

void DrawLoadedComponent(Game& g, Surface& to, int x, int y) {
  Blit(to, x, y, kComponentArtSize, kComponentArtSize, g.Components,
       g.ComponentRow.Graphic * kComponentArtSize, 0, BlitMode::Copy);
}

void DrawComponentArt(Game& g, Surface& to, int id, int x, int y) {
  if (LoadComponentIfKnown(g, id)) DrawLoadedComponent(g, to, x, y);
}

}  // namespace astrel
