/*
 * Prints a fleet's name in bold and its figures below, one line after another from the given top.
 * How much follows the ship count depends on the fleet: an empty one stops there, and only one
 * with a status above 0 gets a destination and arrival year.
 */
#include "screens/starmap/fleet_details.hpp"

#include <string>

#include "draw/text.hpp"
#include "screens/label_lines.hpp"
#include "screens/starmap/flight_estimate.hpp"
#include "rules/fleet_access.hpp"
#include "screens/name_tables.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

void DrawFleetDetails(Game& g, int f, int left, int right, bool centred, int top) {
  const Fleet* fleet = FleetInUse(g, f);
  if (fleet == nullptr) return;
  Surface& s = g.Screen;
  const std::string name = fleet->Name.Trimmed();
  // Set before the name is measured, so that centring goes by the weight it is printed in.
  SetBold(s, true);
  SetForeColor(s, 15);
  // Between 493 and 620 a name 40 wide starts at 493 + 63 - 20 = 536.
  const int x = centred ? left + (right - left) / 2 - TextWidth(g, s, name) / 2 : left;
  SetTextPos(s, x, top);
  PrintText(g, s, name);
  PrintEmptyLine(g);
  SetBold(s, false);

  PrintLabelLine(g, left, right, "Num. Ships", std::to_string(fleet->NumShips));
  if (fleet->NumShips != 0) {
    PrintLabelLine(g, left, right, "Max Speed", std::to_string(fleet->MaxSpeed));
    PrintLabelLine(g, left, right, "Max Dist", std::to_string(fleet->MaxDist));
    PrintLabelLine(g, left, right, "Position",
                   fleet->Position < 1 ? "Deep Space" : MapPlanetName(g, fleet->Position));
    PrintLabelLine(g, left, right, "Formation", FormationName(*fleet));
    PrintLabelLine(g, left, right, "Engagement", EngagementName(*fleet));
    PrintLabelLine(g, left, right, "Task", FleetTaskName(fleet->Status));
    if (fleet->Status > 0) {
      PrintLabelLine(g, left, right, "Destination", MapPlanetName(g, fleet->Destination));
      PrintLabelLine(g, left, right, "ETA", ArrivalYearText(g, *fleet));
    }
  }
  // Printed for an empty fleet too, so the block ends with a gap either way.
  PrintEmptyLine(g);
}

}  // namespace astrel
