// The map proper: planets with their names, the fleets the player sees, the
// selection markers, the route of the selected fleet and the divider.
#include "draw/blit.hpp"
#include "draw/line.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "screens/column_divider.hpp"
#include "screens/starmap/planet_label.hpp"
#include "screens/starmap/starmap_layout.hpp"
#include "screens/starmap/starmap_screen.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// A 16 by 16 sprite of Icon16 whose mask sits in the cell below it.
void DrawIcon(Game& g, int x, int y, int cellX) {
  BlitMasked(g.Screen, x, y, 16, 16, g.Icon16, cellX, 16, cellX, 0);
}

constexpr int kPlanetCell = 16;
constexpr int kPlanetMarkerCell = 0;
constexpr int kFleetMarkerCell = 64;

void DrawPlanets(Game& g) {
  for (int p = 1; p <= MapPlanetCount(g); ++p) {
    const Planet& planet = g.Planets[p];
    DrawIcon(g, planet.PosX, planet.PosY, kPlanetCell);
    if (p == g.MapPlanet) DrawIcon(g, planet.PosX - 2, planet.PosY - 2, kPlanetMarkerCell);
    const LabelStyle style = PlanetLabelStyle(g, p);
    SetTextPos(g.Screen, planet.PosX + 14, planet.PosY);
    SetBold(g.Screen, style.Bold);
    SetForeColor(g.Screen, style.Colour);
    PrintText(g, g.Screen, planet.Name.Stored());
  }
  SetBold(g.Screen, false);
}

void DrawFleet(Game& g, int f) {
  const Fleet& fleet = g.Fleets[f];
  const int icon = IsRace(fleet.Owner) ? g.Races[fleet.Owner].FleetIcon : 0;
  const bool inOrbit = fleet.Status == 0;
  // All fleets orbiting one planet share the spot beside it.
  if (inOrbit) {
    DrawIcon(g, fleet.PosX + 14, fleet.PosY - 6, 16 * icon);
  } else {
    DrawIcon(g, fleet.PosX, fleet.PosY, 16 * icon);
  }
  if (f != g.MapFleet) return;
  if (inOrbit) {
    DrawIcon(g, fleet.PosX + 12, fleet.PosY - 9, kFleetMarkerCell);
  } else {
    DrawIcon(g, fleet.PosX - 2, fleet.PosY - 3, kFleetMarkerCell);
  }
  if (fleet.Status > 0 && IsMapPlanet(g, fleet.Destination)) {
    const Planet& to = g.Planets[fleet.Destination];
    DrawLine(g.Screen, fleet.PosX + 4, fleet.PosY + 1, to.PosX + 5, to.PosY + 5, 15);
  }
}

}  // namespace

void DrawStarMapView(Game& g) {
  DrawPlanets(g);
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (fleet.InUse && fleet.SeenTurn[1] >= 1) DrawFleet(g, f);
  }
  DrawColumnDivider(g, kMapDividerX);
}

}  // namespace astrel
