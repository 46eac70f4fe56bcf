#pragma once
// What lies under the pointer on the star map: the planet and fleets there
// (into HitList), or the buttons of the information column.
namespace astrel {

struct Game;

// Returns kHotMapPlanet, kHotMapFleet or kHotMapSeveral for objects under
// the pointer (HotIndex = the last one found), kHotMapPrevious, kHotMapNext
// or kHotMapConstruction for the column's buttons, else 0. With `deselect`
// a press on empty map (left of the column) clears the map selection.
int StarMapHitTest(Game& g, bool deselect);

}  // namespace astrel
