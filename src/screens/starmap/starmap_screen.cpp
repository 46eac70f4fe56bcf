#include "screens/starmap/starmap_screen.hpp"

#include "state/game.hpp"

namespace astrel {

void DrawStarMapView(Game&) {}
void DrawStarMapPanels(Game&) {}

}  // namespace astrel
