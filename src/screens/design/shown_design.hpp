#pragma once
// Which design the design screen shows: the selected one, or the one the
// pointer rests on in a list (another of the player's, an enemy design or an
// enemy hull seen in space).
#include "state/records.hpp"
#include "state/screen_hooks.hpp"

namespace astrel {

struct Game;

struct ShownDesign {
  int Race = 0;
  int Slot = 0;           // design slot, or hull size for an enemy hull
  bool EnemyHull = false; // shown from the race's hull templates
  const ShipDesign* Record = nullptr;  // nullptr when the numbers name no record
};

// The design on show this frame, from SelectedDesign and the list row under
// the pointer at the last frame; also sets HoverDesignKey.
ShownDesign FindShownDesign(Game& g);
// The same, noting nothing.
ShownDesign ShownDesignOf(const Game& g);
// The design on show while the list row `hot` of race `hotRace` is pointed
// at (as HotDesign and HotDesignRace name it).
ShownDesign ShownDesignFor(const Game& g, int hot, int hotRace);

// The row pointed at and the tab on show, as the figures of a design see
// them (the game's DesignOnShow hook).
DesignSight DesignScreenSight(const Game& g);

// True when the design on show may still be changed.
bool ShownIsPrototype(const ShownDesign& shown);

}  // namespace astrel
