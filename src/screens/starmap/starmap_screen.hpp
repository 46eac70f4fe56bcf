#pragma once
#include "screens/screen.hpp"

namespace astrel {

struct Game;

extern const ScreenTable kStarMapScreenTable;

// The star map view and the information column, drawn into the back buffer.
void DrawStarMapView(Game& g);
void DrawStarMapPanels(Game& g);

}  // namespace astrel
