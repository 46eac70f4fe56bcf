/*
 * Holds Game's constructor and destructor and the reset of its start-up arrays. DimensionArrays
 * clears the fixed-size arrays and the shipyard queue; Planets, the availability tables and the
 * shared scalars stay as they are.
 */
#include "state/game.hpp"


namespace astrel {

Game::Game() = default;
Game::~Game() = default;

void DimensionArrays(Game& g) {
  g.PlanetBuildings.fill(PlanetBuilding{});
  g.Races.fill(Race{});
  g.Fleets.fill(Fleet{});
  g.Ships.fill(Ship{});
  g.ShipSizes.fill(ShipSize{});
  for (auto& perRace : g.ShipTemplates) perRace.fill(ShipDesign{});
  for (auto& perRace : g.ShipDesigns) perRace.fill(ShipDesign{});
  g.ResearchProjects.fill(ResearchProject{});
  g.JournalEntries.fill(JournalEntry{});
  // The queue keeps one element even without orders, because element 0's Kind is where the count
  // is read.
  g.ShipyardQueue.assign(1, ShipyardOrder{});
  g.ShipyardQueue[0].Kind = 0;  // no orders yet
  g.BuildOrder = {};
  g.SlotTypeAvailable = {};
  for (auto& field : g.ResearchListName) field.fill(std::string());
  g.ResearchListProject = {};
  g.ResearchListColour = {};
  g.ValidationMessages.fill(std::string());
  g.StarMapScreen.HitList.fill(0);
  g.ComponentSummary = {};
  g.ComponentSummaryNames.fill(std::string());
  g.DigitWidths.fill(0);
  g.WeaponOffsets.fill(Offset{});
  g.Ship1Offsets.fill(Offset{});
}

}  // namespace astrel
