#pragma once
namespace astrel {

struct Game;

// The star map view and the information column, drawn into the back buffer.
void DrawStarMapView(Game& g);
void DrawStarMapPanels(Game& g);

}  // namespace astrel
