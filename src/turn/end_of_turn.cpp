#include "turn/end_of_turn.hpp"

#include "basic/numbers.hpp"
#include "rules/construction.hpp"
#include "rules/designs.hpp"
#include "rules/economy.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleet_sightings.hpp"
#include "rules/fleets.hpp"
#include "rules/journal.hpp"
#include "rules/research.hpp"
#include "rules/shipyards.hpp"
#include "state/game.hpp"
#include "turn/turn_progress.hpp"

namespace astrel {

namespace {

// The Cretans' one ship moves from their home world to planet 2 in the
// year 2110.
constexpr int kCretanMoveTurn = 10;
constexpr int kCretanShip = 16;
constexpr int kCretanRace = 2;
constexpr int kCretanTarget = 2;

// The turn counter is an Integer: its last value is the last year of the
// calendar. Past it, the end of turn does nothing but say so.
constexpr Integer kLastTurn = 32767;

void ChangeYear(Game& g) {
  g.Turn = WrapInteger(g.Turn + 1);
  Ship& cretan = g.Ships[kCretanShip];
  if (g.Turn == kCretanMoveTurn && IsMapPlanet(g, kCretanTarget) && cretan.InUse &&
      cretan.Owner == kCretanRace) {
    cretan.Planet = kCretanTarget;
  }
  TidyJournal(g);
  ClearSightings(g);
}

void ProcessPlanets(Game& g) {
  ResetRaceTotals(g);
  const int planets = MapPlanetCount(g);
  for (int p = 1; p <= planets; ++p) {
    UpdatePlanetGrowth(g, p);
    if (g.Planets[p].Owner[0] > 0) {
      AdvanceConstruction(g, p);
      AdvanceShipyards(g, p);
    }
    UpdatePlanetPollution(g, p);
  }
}

void ProcessFleets(Game& g) {
  FleetSightings where(g);
  for (int f = 1; f <= kMaxFleets; ++f) {
    if (g.Fleets[f].InUse) ProcessFleet(g, f, where);
  }
}

void ProcessShips(Game& g) {
  RefreshShips(g);
  CheckColonyShips(g);
}

void SortComponentsAndDesigns(Game& g) {
  PackSlotRows(g, 0, 0);  // every design of every race, every slot row
  TidyShipyardQueue(g);
}

void Research(Game& g) {
  AdvanceResearch(g);
  RebuildResearchLists(g);
}

// Power is shared out on every planet again for each race in turn, so each
// planet ends up powered from the figures its owner's pass left.
void Maintenance(Game& g) {
  ResetRaceTotals(g);
  const int planets = MapPlanetCount(g);
  for (int r = 1; r <= kMaxRaces; ++r) {
    for (int p = 1; p <= planets; ++p) {
      AssignPower(g, p);
      if (g.Planets[p].Owner[0] != r) continue;
      UpdatePlanetEconomy(g, p);
      UpdatePlanetGold(g, p, true);
    }
    BalanceRace(g, r);
  }
  MarkDamagedBuildings(g);
  for (int p = 1; p <= planets; ++p) RenumberQueue(g, p);
}

// The building slots of each planet as the turn begins (and what the
// launches have learnt of the ship slots), for the rules' steps only: from the re-entered screen on, slots are taken and moved
// again by the player's orders. Dropped however the steps end.
class SlotsOfPlanets {
 public:
  explicit SlotsOfPlanets(Game& g) : g_(g) {
    TurnLookups& index = g.TurnIndex;
    for (std::vector<int>& slots : index.SlotsOf) slots.clear();
    index.SlotsOf.resize(g.Planets.size());
    for (int b = 1; b <= kMaxBuildingSlots; ++b) {
      const PlanetBuilding& slot = g.PlanetBuildings[b];
      if (slot.InUse && slot.PlanetId >= 0 && slot.PlanetId < static_cast<int>(g.Planets.size()))
        index.SlotsOf[static_cast<std::size_t>(slot.PlanetId)].push_back(b);
    }
    index.ShipsTakenBelow = 1;
    index.Active = true;
  }
  ~SlotsOfPlanets() { Drop(); }
  SlotsOfPlanets(const SlotsOfPlanets&) = delete;
  SlotsOfPlanets& operator=(const SlotsOfPlanets&) = delete;
  void Drop() { g_.TurnIndex.Active = false; }

 private:
  Game& g_;
};

}  // namespace

bool IsLastTurn(const Game& g) { return g.Turn >= kLastTurn; }

Outcome EndOfTurn(Game& g) {
  if (IsLastTurn(g)) return Outcome::Refused("The calendar ends this year:", "no further turn can follow.");
  // The orders of the turn are given: none of them can be taken back now.
  g.Undo = UndoSteps{};
  SlotsOfPlanets slots(g);
  ShowTurnProgress(g, 0, "Change Year");
  ChangeYear(g);
  ShowTurnProgress(g, 10, "Process Planets");
  ProcessPlanets(g);
  ShowTurnProgress(g, 20, "Process Fleets");
  ProcessFleets(g);
  ShowTurnProgress(g, 30, "Empty Fleets");
  RemoveEmptyFleets(g);
  ShowTurnProgress(g, 40, "Process Ships");
  ProcessShips(g);
  ShowTurnProgress(g, 50, "Sort Components/Designs");
  SortComponentsAndDesigns(g);
  ShowTurnProgress(g, 60, "Research");
  Research(g);
  ShowTurnProgress(g, 70, "Maintenance");
  Maintenance(g);
  ShowTurnProgress(g, 80, "Events");
  TidyJournal(g);
  slots.Drop();
  ShowTurnProgress(g, 90, "Screen");
  if (g.Hooks.ReenterScreen != nullptr) g.Hooks.ReenterScreen(g);
  ShowTurnProgress(g, 100, "");
  if (g.Hooks.TurnEnded != nullptr) g.Hooks.TurnEnded(g);
  return {};
}

}  // namespace astrel
