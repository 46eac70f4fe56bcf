#pragma once
// The right column for an orbital building: its picture, its description
// and what it costs, holds and does.
namespace astrel {

struct Game;

// Draws the panel for building type `building` (a row of the building table).
void DrawOrbitalBuildingPanel(Game& g, int building);

}  // namespace astrel
