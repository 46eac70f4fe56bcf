/*
 * Prints a planet's details down the information column, each line starting at the text position
 * the one before left in g.Screen. DrawPlanetPanel settles once whether to read index 0 or index 1
 * of the planet's figures and keeps to that choice, so true and surveyed values don't mix in the
 * printed figures. The panel ends early for a planet without a survey and for one without an
 * owner. Construction and yard come last, both as a label line with a percent bar below.
 */
#include "screens/starmap/planet_panel.hpp"

#include <optional>
#include <string>

#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "draw/percent_bar.hpp"
#include "draw/text.hpp"
#include "rules/construction.hpp"
#include "rules/fleet_orders.hpp"
#include "screens/label_lines.hpp"
#include "rules/fleet_access.hpp"
#include "screens/name_tables.hpp"
#include "rules/economy.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

constexpr int kLeft = 493;
constexpr int kRight = 620;
constexpr int kBarX = 504;

// The caller has checked that c lies in 1 to kMaxBuildingSlots; it is used here as an array index
// without another test.
void DrawConstruction(Game& g, int p, int c) {
  const PlanetBuilding& slot = g.PlanetBuildings[c];
  // Rubble is tested first, so a rubble slot reads "Clearing" whatever its Building flag says.
  const char* label = slot.BuildingId == kRubbleBuilding ? "Clearing"
                      : slot.Building            ? "Building"
                                                 : "Upgradings";
  // Must come before the label line, which takes the name from g.BuildingRow.
  LoadBuilding(g, slot.BuildingId);
  PrintLabelLine(g, kLeft, kRight, label, g.BuildingRow.Name.Trimmed());
  const TaskEstimate estimate = TaskProgress(g, p, c);
  DrawPercentBar(g, kBarX, GetTextPos(g.Screen).Y, estimate.Percent, estimate.TurnsLeft);
}

// The yard line: which design the yard is busy with, and how far the first
// order of its queue has come.
void DrawYard(Game& g, int p, int v) {
  const Planet& planet = g.Planets[p];
  // A negative task is a repair, 0 an idle yard, and a positive one the number of a design of the
  // planet's owner.
  const int task = planet.YardTask[v];
  std::string value = "Empty";
  if (task < 0) {
    value = "Repairing Ship";
  } else if (task > 0) {
    value = "Building " + DesignName(g, planet.Owner[v], task);
  }
  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Yard", value);
  // Without an estimate, as for a repair or an idle yard, the bar is drawn at 0 percent with
  // kNoExtra in place of the turns.
  const std::optional<YardOrderEstimate> estimate = task > 0 ? FirstYardOrderProgress(g, p) : std::nullopt;
  DrawPercentBar(g, kBarX, GetTextPos(g.Screen).Y, estimate ? estimate->Percent : 0,
                 estimate ? estimate->TurnsLeft : kNoExtra);
}

}  // namespace

void DrawPlanetPanel(Game& g, int p) {
  if (!IsMapPlanet(g, p)) return;
  const Planet& planet = g.Planets[p];
  Surface& s = g.Screen;
  const bool own = planet.Owner[0] == kPlayerRace;
  const int v = own ? 0 : 1;

  SetBold(s, true);
  SetForeColor(s, 15);
  PrintCentred(g, g.Screen, planet.Name.Trimmed(), 555, 50);
  PrintEmptyLine(g);
  SetBold(s, false);
  // PrintText starts at the current position, so x returns to the left edge after the centred name
  // while y is kept.
  SetTextPos(s, kLeft, GetTextPos(s).Y);

  if (planet.LastSurvey[1] == 0) {
    PrintText(g, s, "Unknown");
    return;
  }
  // Turns count from the year 2100: a survey in turn 12 prints 2112.
  if (!own) PrintLabelLine(g, kLeft, kRight, "Last Survey", std::to_string(planet.LastSurvey[1] + 2100));
  const int owner = planet.Owner[v];
  PrintLabelLine(g, kLeft, kRight, "Owner", RaceName(g, owner));
  PrintLabelLine(g, kLeft, kRight, "Size", SizeName(planet.Size[v]));
  PrintLabelLine(g, kLeft, kRight, "Environment", EnvironmentName(g, planet.Environment[v]));
  PrintLabelLine(g, kLeft, kRight, "Population",
                 Str(planet.Population[v]) + " /" + Str(planet.MaxPopulation[v]));
  PrintLabelLine(g, kLeft, kRight, "Growth", Str(planet.GrowthRate[v]));
  if (owner <= 0) return;

  PrintLabelLine(g, kLeft, kRight, "Power",
                 Str(planet.PowerUsed[v]) + " /" + Str(planet.PowerProduced[v]));
  PrintLabelLine(g, kLeft, kRight, "Production", Str(planet.Production[v]));
  PrintLabelLine(g, kLeft, kRight, "Research", Str(planet.ResearchOutput[v]));
  PrintLabelLine(g, kLeft, kRight, "Intelligence", Str(planet.IntelligenceOutput[v]));
  PrintEmptyLine(g);

  const int c = planet.Construction[v];
  // The range check also keeps a c of 0, no construction, away from the slot array.
  if (c >= 1 && c <= kMaxBuildingSlots) DrawConstruction(g, p, c);
  if (planet.YardSize[v] > 0) DrawYard(g, p, v);
}

}  // namespace astrel
