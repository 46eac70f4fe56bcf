/*
 * Builds the coloured lines of the hover box for whatever the pointer is on. PlanetHoverText picks
 * the subject by mode: a list row or an overview button goes first, and a building on the grid is
 * the fallback. The builders load the building into the shared g.BuildingRow and read their texts
 * from there, so each load must come before the lines that use it. An empty result means there is
 * nothing to tell.
 */
#include "screens/planet/planet_hover.hpp"

#include <string>

#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "rules/construction.hpp"
#include "rules/planet_access.hpp"
#include "screens/planet/building_effects.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_choices.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_list_panel.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

using namespace planet_layout;

namespace {

constexpr int kGrey = 7, kGreen = 10, kRed = 12;

void AddEffects(const Game& g, HoverLines& lines) {
  for (const std::string& line : BuildingEffectLines(g)) lines.push_back({line, kGrey});
}

// Str brings its own leading space and std::to_string doesn't, which is why the text before Str
// ends without one: 40 and 1 give "40% done, 1 turn left."
std::string Progress(int percent, int turns) {
  return std::to_string(percent) + "% done," + Str(turns) + (turns == 1 ? " turn" : " turns") + " left.";
}

// What is being done to slot b.
std::string WorkWord(const PlanetBuilding& slot) {
  // The order decides: a new building goes before all else, and rubble before upgrades. Repair is
  // what remains, so call this only for a slot with work on it.
  if (slot.Building) return "Being built";
  if (slot.BuildingId == kRubbleBuilding) return "Being cleared";
  if (slot.UpgradeTo != 0) return "Being upgraded";
  return "Being repaired";
}

HoverLines GridBuildingHover(Game& g, int b) {
  // A copy, so the lines below describe one state of the slot even though the calls between them
  // get a writable g.
  const PlanetBuilding slot = g.PlanetBuildings[b];
  LoadBuilding(g, slot.BuildingId);
  HoverLines lines{{g.BuildingRow.Name.Trimmed(), 15, true}};
  if (slot.Building || slot.NeedsWork) {
    const TaskEstimate estimate = TaskProgress(g, g.CurrentPlanet, b);
    lines.push_back({WorkWord(slot) + ": " + Progress(estimate.Percent, estimate.TurnsLeft)});
    // TaskProgress gets a writable g, so the shared row is set back to this slot's building before
    // the effects are listed.
    LoadBuilding(g, slot.BuildingId);
  }
  // Rubble is left out, so it never reports missing power.
  if (!slot.Powered && slot.BuildingId != kRubbleBuilding) lines.push_back({"No power.", kRed});
  if (slot.HighPollution) lines.push_back({"High pollution.", kRed});
  AddEffects(g, lines);
  return lines;
}

// A new task alone in the queue gains the planet's production and one
// point more each turn, and is done once its gains pass the cost.
std::string TurnsHere(const Game& g, Long cost) {
  const Long production = g.Planets[g.CurrentPlanet].Production[0];
  const long long perTurn = static_cast<long long>(production) + 1;
  // The gains must pass the cost, not just reach it, hence the + 1. With production 9 a turn
  // brings 10 points: cost 99 takes 9 + 1 = 10 turns, cost 100 takes 11. A gain of zero or less
  // gives 0 turns instead of a division by zero.
  const long long turns = perTurn > 0 ? cost / perTurn + 1 : 0;
  return "Turns:" + Str(turns) + " at this planet's production of" + Str(production) +
         (production == 1 ? " point" : " points") + ", with the queue to itself.";
}

// Needs n in 1..ChoiceRowCount, which PlanetHoverText checks, since element 0 of ChoiceList is the
// count and not a building. The reference b points into the shared row, so another LoadBuilding
// before the return would change the remaining lines.
HoverLines ChoiceRowHover(Game& g, int n) {
  LoadBuilding(g, g.PlanetScreen.ChoiceList[static_cast<std::size_t>(n)]);
  const BuildingRecord& b = g.BuildingRow;
  HoverLines lines{{b.Name.Trimmed(), 15, true}};
  lines.push_back({"Cost:" + Str(b.Cost) + (b.Maintenance > 0 ? ", maintenance" + Str(b.Maintenance) : "")});
  lines.push_back({TurnsHere(g, b.Cost)});
  if (b.Power > 0) lines.push_back({"Uses" + Str(b.Power) + " power."});
  if (b.PowerProd > 0) lines.push_back({"Generates" + Str(b.PowerProd) + " power."});
  if (b.MaxTasks > 0)
    lines.push_back({"Jobs: +" + std::to_string(b.MaxTasks) + " task" + (b.MaxTasks == 1 ? "" : "s") +
                     " of the queue worked at once."});
  lines.push_back({"Click to choose it, then the order button.", kGrey});
  return lines;
}

HoverLines QueueRowHover(Game& g, int n) {
  LoadBuilding(g, g.PlanetScreen.ChoiceList[static_cast<std::size_t>(n)]);
  HoverLines lines{{g.BuildingRow.Name.Trimmed(), 15, true}};
  // Field 1 of the queue info is the percentage done and field 2 the turns left, the order
  // Progress takes them in.
  lines.push_back({"Place" + Str(n) + " in the queue: " + Progress(QueueInfoAt(g, 1, n), QueueInfoAt(g, 2, n))});
  const Planet& planet = g.Planets[g.CurrentPlanet];
  if (planet.MaxTasks == 1) lines.push_back({"Only the first task is worked on at a time.", kGrey});
  else lines.push_back({"The first" + Str(planet.MaxTasks) + " tasks share the production.", kGrey});
  lines.push_back({"The arrows move a task up or down the queue.", kGrey});
  return lines;
}

// An empty result isn't the end: PlanetHoverText then goes on to the building on the grid. On
// another's planet it is empty at once, so the colonise button has no text here.
HoverLines OverviewButtonHover(Game& g, long x, long y) {
  if (!IsOwnPlanet(g)) return {};
  if (kBuildButtonArea.Contains(x, y)) {
    if (g.PlanetScreen.SelectedCell == 0)
      return {{"Build", 15, true}, {"No cell is selected: opens the production queue."},
              {"Select a cell of the grid first to build on it.", kGrey}};
    return {{"Build", 15, true}, {"Opens the list of what can be built on the selected cell, or upgrades of the "
                                  "building standing there."}};
  }
  if (kSecondButtonArea.Contains(x, y) && SelectedBuildingWorkable(g))
    return {{"Demolish", 15, true}, {"Tears down the building on the selected cell; it leaves rubble to clear."}};
  return {};
}

}  // namespace

HoverLines PlanetHoverText(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return {};
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  if (IsListMode(g.PlanetScreen.Mode)) {
    const int n = ListRowUnderPointer(g);
    if (n >= 1 && n <= ChoiceRowCount(g)) {
      if (g.PlanetScreen.Mode == kPlanetQueueList) return QueueRowHover(g, n);
      // The rows of a work site get no text of their own and fall through to the grid building.
      if (g.PlanetScreen.Mode == kPlanetBuildList || g.PlanetScreen.Mode == kPlanetUpgradeList) return ChoiceRowHover(g, n);
    }
  } else if (g.PlanetScreen.Mode == kPlanetOverview) {
    HoverLines button = OverviewButtonHover(g, x, y);
    if (!button.empty()) return button;
  }
  // The drawing of this frame has found the building under the pointer.
  if (SlotOnPlanet(g, g.PlanetScreen.HoverBuilding, g.CurrentPlanet)) return GridBuildingHover(g, g.PlanetScreen.HoverBuilding);
  return {};
}

}  // namespace astrel
