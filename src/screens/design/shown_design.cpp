/*
 * Turns the list row under the pointer, or failing that the selected design, into a race, a slot
 * and a pointer to its record. ShownDesignFor does the resolving. FindShownDesign also notes in
 * HoverDesignKey whether another design is on show.
 */
#include "screens/design/shown_design.hpp"

#include <cstdlib>

#include "basic/numbers.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

ShownDesign FindShownDesign(Game& g) {
  const int hot = g.DesignScreen.HotDesign;
  const int hotRace = g.DesignScreen.HotDesignRace;
  // Another design than the selected one is on show while this is non-zero.
  const bool pointed = hot > 0 || hotRace > 0;
  const bool other = std::abs(hot) != g.SelectedDesign || hotRace != g.DesignRace;
  // Slot 3 of race 2 gives 3 - 12 + 24 = 15; with the selected design on show the key is 0.
  g.DesignScreen.HoverDesignKey = pointed && other ? WrapInteger(std::abs(hot) - 12LL + 12LL * hotRace) : Integer{0};
  return ShownDesignOf(g);
}

ShownDesign ShownDesignOf(const Game& g) {
  return ShownDesignFor(g, g.DesignScreen.HotDesign, g.DesignScreen.HotDesignRace);
}

ShownDesign ShownDesignFor(const Game& g, int hot, int hotRace) {
  ShownDesign shown;
  shown.Slot = hot > 0 ? hot : std::abs(static_cast<int>(g.SelectedDesign));
  shown.Race = hotRace > 0 ? hotRace : g.DesignRace;
  // A negative number with a race above 1 names a hull: -4 with race 3 is hull template 4 of race
  // 3, while with race 1 it is design slot 4.
  if (hot < 0) {
    shown.Slot = -hot;
    shown.EnemyHull = shown.Race > 1;
  }
  // Checked before Race indexes the tables; Record stays null.
  if (!IsRaceIndex(shown.Race)) return shown;
  if (shown.EnemyHull) {
    if (shown.Slot <= kShipSizeCount) shown.Record = &g.ShipTemplates[shown.Race][shown.Slot];
  } else if (shown.Slot <= kDesignSlots) {
    shown.Record = &g.ShipDesigns[shown.Race][shown.Slot];
  }
  return shown;
}

DesignSight DesignScreenSight(const Game& g) {
  const bool enemyTab = g.CurrentScreen == kDesignScreen && g.DesignScreen.Mode == design_layout::kEnemyTab;
  return {g.DesignScreen.HotDesignRace, g.DesignScreen.HotDesign, enemyTab};
}

bool ShownIsPrototype(const ShownDesign& shown) {
  return shown.Record != nullptr && !shown.EnemyHull && shown.Record->Prototype;
}

}  // namespace astrel
