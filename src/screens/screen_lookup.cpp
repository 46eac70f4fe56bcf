/*
 * Maps a screen number to the address of that screen's function table. The tables are
 * namespace-level constants, so the pointer stays valid and the caller does not own it.
 */
#include "screens/screen.hpp"

#include "screens/combat/combat_screen.hpp"
#include "screens/design/design_screen.hpp"
#include "screens/fleet/fleet_screen.hpp"
#include "screens/planet/planet_screen.hpp"
#include "screens/reports/reports_screen.hpp"
#include "screens/research/research_screen.hpp"
#include "screens/starmap/starmap_screen.hpp"

namespace astrel {

const ScreenTable* FindScreen(int screen) {
  switch (screen) {
    case kStarMapScreen: return &kStarMapScreenTable;
    case kPlanetScreen: return &kPlanetScreenTable;
    case kFleetScreen: return &kFleetScreenTable;
    case kResearchScreen: return &kResearchScreenTable;
    case kDesignScreen: return &kDesignScreenTable;
    case kReportsScreen: return &kReportsScreenTable;
    case kCombatScreen: return &kCombatScreenTable;
    // Callers must test for this before using the table, as LeaveScreen and ShowScreen do.
    default: return nullptr;
  }
}

}  // namespace astrel
