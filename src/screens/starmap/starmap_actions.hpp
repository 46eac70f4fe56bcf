#pragma once
// What a completed click on the star map does.
namespace astrel {

struct Game;

// Release on a planet (11), one fleet (17) or several objects (18).
// `earlierHotIndex` is the object the hit test found before the release;
// when the pointer has moved on to another object both selections clear.
void ReleaseOnMapObject(Game& g, int id, int earlierHotIndex);

// The previous (-1) and next (+1) buttons: steps the selected planet over
// the planets the player has surveyed, then the selected fleet over the
// fleet slots in use. With nothing to step to the selection stays.
void CycleMapSelection(Game& g, int step);

// A click on the hovered planet while a fleet is selected: the order to fly
// there (or to stay, when it is the planet the fleet is leaving).
void OrderSelectedFleet(Game& g);

}  // namespace astrel
