#pragma once
// What the planet screen keeps while it shows: which panel it shows (its
// mode), the build list and the queue of the selected cell, the row chosen
// and how far the list is scrolled, the kind of building listed, whose
// figures are shown, the building under the pointer and the defence
// markers circling the planet with their clock. Game holds it and saves write it; only the planet screen's folder
// names it.
#include <vector>

#include "basic/types.hpp"
#include "state/records.hpp"

namespace astrel {

struct PlanetScreenState {
  Integer Mode = 0;                 // kPlanetOverview, a list, the work site
  std::vector<Integer> ChoiceList;  // element 0 is the count of building types
  std::vector<Integer> QueueInfo;
  Integer SelectedCell = 0;
  Integer ListChoice = 0, ListScroll = 0, SubTypeFilter = 0;
  Integer ViewIndex = 0;      // 0: the owner's own figures, 1: the last survey's
  Integer HoverBuilding = 0;  // found before each frame is drawn
  std::vector<OrbitUnit> OrbitUnits;  // 1..kOrbitUnits while the screen shows
  Integer OrbitTimer = 0;
  bool CanUpgradeHere = false;
};

}  // namespace astrel
