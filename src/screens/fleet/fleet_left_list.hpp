#pragma once
// The left column of the fleet screen: the subject, the planet it lies at
// and every fleet at the same spot, under a header with the previous and
// next arrows.
namespace astrel {

struct Game;

// Notes the planet row (LastMapPlanet) or the fleet row (LastMapFleet)
// under the pointer, before the drawing.
void NoteLeftListPointer(Game& g);
// Draws the column. Returns where the list ends.
int DrawFleetLeftList(Game& g);
// Where the list ends, without drawing or noting anything.
int FleetLeftListBottom(Game& g);

}  // namespace astrel
