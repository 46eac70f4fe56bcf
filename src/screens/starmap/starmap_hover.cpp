/*
 * Composes the lines of the star map's hover box. StarMapHoverText tries the hovered planet, then
 * the hovered fleet, then the money panel, and returns an empty list when none applies. It relies
 * on LastMapPlanet and LastMapFleet, so the panels must have been drawn before it is called. A
 * planet's text gains a flight estimate when one of the player's fleets is selected.
 */
#include "screens/starmap/starmap_hover.hpp"

#include <cmath>

#include "basic/str.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "screens/name_tables.hpp"
#include "screens/starmap/flight_estimate.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

// The money panel's lines below the year (line 0), and the column they
// stand in, in buffer pixels.
constexpr int kYearTop = 10;
constexpr int kPanelLeft = 495, kPanelRight = 618;

struct MoneyLine {
  int Line;
  const char* Name;
  const char* What;
};

constexpr MoneyLine kMoneyLines[] = {
    {2, "Current Money", "The gold in your treasury now."},
    {4, "Income", "The gold your planets earned in the last year."},
    {5, "Maintenance", "What your buildings and ships cost in the last year."},
    {6, "Predicted",
     "Your money after the next year if income and maintenance stay the same: yellow while the income covers "
     "the maintenance, red when it does not."},
    {8, "Research", "The research points your planets make each year, shared among the fields on the research "
                    "screen."},
    {9, "Intelligence", "The intelligence points your planets make each year."},
};

// The same condition under which DrawObjectPanel returns Shown::Nothing and the treasury is drawn;
// the two must change together, or the texts would answer over another panel.
bool MoneyPanelShown(const Game& g) {
  return g.LastMapPlanet <= 0 && g.LastMapFleet <= 0 && g.MapPlanet < 1 && g.MapFleet < 1;
}

HoverLines MoneyHover(Game& g) {
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  if (x < kPanelLeft || x > kPanelRight) return {};
  const int h = TextHeight(g, g.Screen, "A");
  for (const MoneyLine& line : kMoneyLines) {
    const int top = kYearTop + h * line.Line;
    if (top <= y && y < top + h) return {{line.Name, 15, true}, {line.What}};
  }
  return {};
}

// Adds nothing when no fleet is selected, when it is foreign or has no ships, or when it is
// already at p.
void AddFlight(const Game& g, int p, HoverLines& lines) {
  const Fleet* fleet = FleetInUse(g, g.MapFleet);
  if (fleet == nullptr || fleet->Owner != kPlayerRace || fleet->NumShips == 0 || p == fleet->Position) return;
  const double d = FlightDistance(g, *fleet, p);
  // Two decimals for display: 12.3456 becomes 1234.56, then 1235, then 12.35. The range test below
  // uses the unrounded distance, so 10.004 shows as 10 yet is out of range for a fleet that flies
  // 10.
  const double shown = std::nearbyint(d * 100) / 100.0;
  const std::string from = fleet->Name.Trimmed();
  lines.push_back({"From " + from + ":" + Str(shown) + " LYs", 7});
  if (d > fleet->MaxDist) {
    lines.push_back({"Out of range: it flies" + Str(fleet->MaxDist) + " LYs at most.", 12});
    return;
  }
  const auto turns = FlightTurns(d, fleet->MaxSpeed);
  if (!turns) {
    lines.push_back({"It cannot move.", 12});
    return;
  }
  // In turn 12, a flight of 3 turns arrives in 2115.
  lines.push_back({"Flight:" + Str(*turns) + (*turns == 1 ? " year" : " years") + ", arriving in" +
                       Str(g.Turn + *turns + 2100) + ".",
                   10});
  // A fleet already under way gets the estimate without this invitation.
  if (fleet->Status == 0) lines.push_back({"Click the planet to send the fleet there.", 7});
}

HoverLines PlanetHover(Game& g, int p) {
  const Planet& planet = g.Planets[p];
  HoverLines lines{{planet.Name.Trimmed(), 15, true}};
  if (planet.Owner[0] != kPlayerRace && planet.LastSurvey[kPlayerRace] == 0) {
    lines.push_back({"Not surveyed yet: send a fleet there."});
  } else {
    // For a foreign planet this is the owner at the last survey, so a later change of owner does
    // not show.
    const int owner = planet.Owner[planet.Owner[0] == kPlayerRace ? 0 : kPlayerRace];
    lines.push_back({"Owner: " + RaceName(g, owner)});
  }
  AddFlight(g, p, lines);
  return lines;
}

HoverLines FleetHover(Game& g, int f) {
  const Fleet& fleet = g.Fleets[f];
  HoverLines lines{{fleet.Name.Trimmed(), 15, true}, {"Owner: " + RaceName(g, fleet.Owner)},
                   {"Ships:" + Str(fleet.NumShips)}};
  // Destination and arrival are told for the player's own fleets only; a foreign fleet shows its
  // name, owner and number of ships.
  if (fleet.Owner == kPlayerRace) {
    if (fleet.Status > 0 && IsMapPlanet(g, fleet.Destination))
      lines.push_back({"Flying to " + g.Planets[fleet.Destination].Name.Trimmed() + ", arriving in " +
                       ArrivalYearText(g, fleet) + "."});
    if (g.MapFleet == f) lines.push_back({"Selected: click a planet in range to send it there.", 7});
    else lines.push_back({"Click to select it, then a planet in range to send it there.", 7});
  }
  return lines;
}

}  // namespace

HoverLines StarMapHoverText(Game& g) {
  // The panels of this frame have found what lies under the pointer.
  if (IsMapPlanet(g, g.LastMapPlanet)) return PlanetHover(g, g.LastMapPlanet);
  // LastMapFleet is kept while a window is open, so the slot is checked again before its fleet is
  // read.
  if (FleetInUse(g, g.LastMapFleet) != nullptr) return FleetHover(g, g.LastMapFleet);
  if (MoneyPanelShown(g)) return MoneyHover(g);
  return {};
}

}  // namespace astrel
