/*
 * Estimates a flight from the selected fleet to LastMapPlanet, prints distance and arrival in the
 * column and draws the route on the map. It leaves without drawing while a window is open or when
 * there is no flight to estimate.
 */
#include "screens/starmap/distance_panel.hpp"

#include <cmath>

#include "basic/str.hpp"
#include "draw/line.hpp"
#include "draw/text.hpp"
#include "screens/label_lines.hpp"
#include "screens/starmap/flight_estimate.hpp"
#include "rules/fleet_access.hpp"
#include "state/game.hpp"

namespace astrel {

void DrawDistancePanel(Game& g) {
  if (g.OpenWindow >= 1) return;
  const Fleet* fleet = FleetInUse(g, g.MapFleet);
  const int p = g.LastMapPlanet;
  if (fleet == nullptr || fleet->Status != 0 || !IsMapPlanet(g, p) || p == fleet->Position) return;

  const double d = FlightDistance(g, *fleet, p);
  const bool inRange = d <= fleet->MaxDist;
  const auto turns = FlightTurns(d, fleet->MaxSpeed);
  // Two decimals, halves to the even neighbour.
  const double shown = std::nearbyint(d * 100) / 100.0;

  PrintEmptyLine(g);
  PrintLabelLine(g, 493, 620, "Distance", Str(shown) + " LYs");
  // Kept because the coloured line below leaves the screen's text colour at 12.
  const int colour = g.Screen.ForeColor;
  if (!inRange) {
    PrintLabelLine(g, 493, 620, "ETA", colour, "Out of Range", 12);
    SetForeColor(g.Screen, colour);
  } else {
    // On turn 5, a flight of 3 turns shows 5 + 3 + 2100 = 2108.
    PrintLabelLine(g, 493, 620, "ETA", turns ? Str(g.Turn + *turns + 2100) : "Never");
  }
  const Planet& to = g.Planets[p];
  DrawLine(g.Screen, fleet->PosX + 18, fleet->PosY - 5, to.PosX + 5, to.PosY + 5, inRange ? 10 : 12);
}

}  // namespace astrel
