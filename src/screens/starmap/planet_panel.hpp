#pragma once
namespace astrel {

struct Game;

// What the player knows of planet p, in the information column: the true
// figures of the player's own planets, the last survey of all others.
void DrawPlanetPanel(Game& g, int p);

}  // namespace astrel
