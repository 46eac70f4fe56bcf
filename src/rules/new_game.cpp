/*
 * Fills a Game for its first turn from the open data file and from fixed values. The loaders put
 * one record at a time into shared rows such as RaceRow and PlanetRow, and each step copies what
 * it needs before the next load. Building slots are numbered across all planets; a grid cell holds
 * the slot number of its building, 0 when free and -1 when closed. The order of steps matters:
 * rubble needs the grids, the first fleet's survey needs the finished home world, and extra cells
 * can open only after the last grid rebuild.
 */
#include "rules/new_game.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "rules/construction.hpp"
#include "rules/economy.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleets.hpp"
#include "rules/planet_access.hpp"
#include "rules/research.hpp"
#include "rules/shipyards.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

constexpr int kCretanRace = 2;
constexpr int kPlayerHome = 1;
constexpr int kCretanHome = 4;
constexpr int kFirstTaskBuilding = 7;
// Used for both column and row; it lies inside the usable square of even the smallest planet,
// 5..7.
constexpr int kFirstTaskCell = 7;
constexpr int kEnemyShip = 16;

// Row counts of the map's tables, as the open data file found them.
int PlanetRowCount(const Game& g) { return g.PlanetCount; }
int PlanConRowCount(const Game& g) { return g.PlanConCount; }

// The usable square of a planet grid, centred, by planet size 0..3.
int UsableMargin(int size) {
  switch (size) {
    case 0: return 4;  // 5..7
    case 1: return 3;  // 4..8
    case 2: return 2;  // 3..9
    case 3: return 1;  // 2..10
    // Any other size has no usable square, and BuildPlanetGrids leaves the whole grid closed.
    default: return -1;
  }
}

// Expects RaceRow to be loaded already, which SetUpRaces does once for both races.
void SetUpPlayerRace(Game& g) {
  const RaceRecord& row = g.RaceRow;
  Race& race = g.Races[kPlayerRace];
  race.Name = "Terrans";
  race.Growth = row.Growth;
  race.Production = row.Production;
  race.Research = row.Research;
  race.Intelligence = row.Intelligence;
  race.Population = row.Population;
  race.Pollution = row.Pollution;
  race.Gold = row.Gold;
  race.Repair = row.Repair;
  race.Components = row.Components;
  race.MaxTasks = row.MaxTasks;
  race.RaceId = 1;
  race.Colour = 12;
  race.FleetIcon = 10;
  race.Treasury = 100.0f;
  race.Upkeep = 10.0f;
  race.Income = 11.0f;
  // This and the intelligence total equal the home world's opening outputs, 121 and 10, in
  // SetUpHomeWorlds; change them together.
  race.ResearchTotal = 121.0f;
  race.IntelligenceTotal = 10.0f;
  race.PrototypeCostFactor = 10.0f;
  race.ShipUpkeepRate = 1.0f;
  race.MaintenanceRate = 1.0f;
  for (int k = 1; k <= kResearchFields; ++k) {
    race.TechLevel[k] = 1;
    race.ResearchBonus[k] = static_cast<Single>(row.ResearchBonus[k]);
    race.ResearchAllocation[k] = 20;
    race.ResearchLocked[k] = false;
  }
}

// The Cretans share the player's figures but neither repair nor build
// more than one task at a time, and start with no gold or research.
void SetUpCretanRace(Game& g) {
  const RaceRecord& row = g.RaceRow;
  Race& race = g.Races[kCretanRace];
  race.Name = "Cretans";
  race.Growth = row.Growth;
  race.Research = row.Research;
  race.Intelligence = row.Intelligence;
  race.Production = row.Production;
  race.Gold = row.Gold;
  race.Pollution = row.Pollution;
  race.Population = row.Population;
  race.Components = row.Components;
  race.AttackBonus = 10;
  race.DefenceBonus = 10;
  // The same id as the player's, as both races are filled from row 1 of the race table.
  race.RaceId = 1;
  race.Colour = 9;
  race.FleetIcon = 14;
  race.ShipUpkeepRate = 1.0f;
  race.MaintenanceRate = 1.0f;
  race.PrototypeCostFactor = 1.1f;
}

// The buildings the map starts with take slots 1..n in table order.
// Returns n.
int PlaceInitialBuildings(Game& g) {
  // A table longer than the slot array is cut off at its end, and a negative count is treated as
  // empty.
  const int n = std::clamp(PlanConRowCount(g), 0, kMaxBuildingSlots);
  for (int i = 1; i <= n; ++i) {
    LoadPlanCon(g, i);
    LoadBuilding(g, g.PlanConRow.BuildingId);
    // Hit points come from the building's type, so the type record must be loaded after the map
    // row that names it and before the row is copied into the slot.
    g.PlanConRow.HitPoints = g.BuildingRow.DefHits;
    PlanetBuilding& slot = g.PlanetBuildings[i];
    slot = g.PlanConRow;
    slot.Powered = true;
    slot.Building = false;
    slot.NeedsWork = false;
  }
  return n;
}

// Runs after the economy pass in SetUpPlanets, so these fixed figures replace whatever that pass
// worked out. Each home is checked by itself: on a map of three planets the Cretan home is left
// out and the player's is still set up.
void SetUpHomeWorlds(Game& g) {
  if (IsMapPlanet(g, kCretanHome)) g.Planets[kCretanHome].Owner[0] = kCretanRace;
  if (!IsMapPlanet(g, kPlayerHome)) return;
  Planet& home = g.Planets[kPlayerHome];
  home.Owner[0] = kPlayerRace;
  // A survey turn other than 0 keeps SurveyPlanet from reporting the player's own home in the
  // journal as a discovery.
  home.LastSurvey[kPlayerRace] = 1;
  home.Production[0] = 120;
  home.ResearchOutput[0] = 121;
  home.IntelligenceOutput[0] = 10;
  home.DefenceStock[0][1] = 5;
  home.YardTask[0] = 0;
  home.YardSize[0] = 50;
  home.ShipyardOutput[0] = 0;
  home.PowerUsed[0] = 5;
  home.PowerProduced[0] = 5;
  home.MaxTasks = 1;
}

void CreateFirstFleet(Game& g) {
  if (!IsMapPlanet(g, kPlayerHome)) return;
  Fleet& fleet = g.Fleets[1];
  fleet.InUse = true;
  fleet.Owner = kPlayerRace;
  fleet.SeenTurn[kPlayerRace] = g.Turn;
  fleet.Name = "Fleet" + Str(1);
  fleet.PosX = g.Planets[kPlayerHome].PosX;
  fleet.PosY = g.Planets[kPlayerHome].PosY;
  fleet.Status = 0;
  // Range, speed and ship count repeat the scout's figures below by hand, since nothing here
  // derives them from the ship.
  fleet.MaxDist = 12;
  fleet.MaxSpeed = 2;
  fleet.NumShips = 1;
  fleet.Position = kPlayerHome;
  fleet.Destination = 0;
  fleet.Formation = 0;
  fleet.Engagement = 0;
  // With Status 0 and the planet's coordinates, this surveys the home world and gives the player a
  // first copy of its figures. The scout does not exist yet, so its SeenTurn is set by hand below.
  ProcessFleet(g, 1);

  Ship& scout = g.Ships[1];
  scout.InUse = true;
  scout.Name = "ScoutShip" + Str(1);
  scout.Owner = kPlayerRace;
  scout.SeenTurn[kPlayerRace] = g.Turn;
  scout.Size = 1;
  scout.Fleet = 1;
  // A ship in a fleet has planet 0, while the enemy ship, lying at a planet, has fleet 0; each is
  // thus found through one list of FleetSightings.
  scout.Planet = 0;
  scout.Hits = 100;
  scout.MaxHits = 100;
  scout.ShieldStrength = 20;
  scout.Speed = 2;
  scout.Range = 12;
  scout.CombatSpeed = 1;
  scout.Design = 1;
  scout.DefenceBonus = 25;
  scout.Cost = 50;
}

void PlaceEnemyShip(Game& g) {
  if (!IsMapPlanet(g, kCretanHome)) return;
  Ship& enemy = g.Ships[kEnemyShip];
  enemy.InUse = true;
  enemy.Name = "EnemyShip";
  enemy.Owner = kCretanRace;
  // Stays unseen until a fleet of the player's reaches the planet and marks it.
  enemy.SeenTurn[kPlayerRace] = 0;
  enemy.Design = 1;
  enemy.Size = 1;
  enemy.Fleet = 0;
  enemy.Planet = kCretanHome;
  enemy.Hits = 100;
  enemy.MaxHits = 100;
  enemy.ShieldStrength = 20;
  enemy.Speed = 2;
  enemy.Range = 12;
  enemy.CombatSpeed = 2;
  enemy.DefenceBonus = 50;
  enemy.AttackBonus = 10;
}

// Both races' first hull carries the same fit: two of component 11 and one
// of 10 in the first row, component 3 in the second.
void FitFirstDesign(ShipDesign& design) {
  design.SlotComponents[1][0] = 11;
  design.SlotComponents[1][1] = 11;
  design.SlotComponents[1][2] = 10;
  design.SlotComponents[2][0] = 3;
}

// Entry i tells whether id i is available, so the row needs count + 1 entries. Ids above count are
// dropped: with a count of 10, an id of 12 leaves no trace.
std::vector<bool> AvailableIds(int count, std::initializer_list<int> ids) {
  std::vector<bool> row(static_cast<std::size_t>(std::max(count, 0)) + 1, false);
  for (int id : ids) {
    if (id >= 0 && id <= count) row[static_cast<std::size_t>(id)] = true;
  }
  return row;
}

}  // namespace

// Rubble lies on free cells picked at random, one try per size step of the
// planet; a try that hits a taken cell is lost. Returns the first slot after
// the last rubble tile.
int ScatterRubble(Game& g, int firstSlot) {
  int b = firstSlot;
  for (int p = 1; p <= g.PlanetCount; ++p) {
    const int tries = g.Planets[p].Size[0];
    for (int t = 0; t < tries; ++t) {
      // A draw of 0.5 gives 5.5, cut to 5, plus 1 is cell 6. Both coordinates are drawn before the
      // slot check and in this order; changing that would change every later draw from the
      // generator.
      const int x = CInt(Int(Rnd(g) * 11) + 1);
      const int y = CInt(Int(Rnd(g) * 11) + 1);
      if (b > kMaxBuildingSlots) continue;  // no slot left: the try is lost
      Integer& cell = g.Planets[p].BuildingGrid[x][y];
      // Closed cells hold -1 and fail here too. A planet of size 1 has 25 usable cells out of 121,
      // so many tries come to nothing.
      if (cell != 0) continue;
      cell = static_cast<Integer>(b);
      PlanetBuilding& rubble = g.PlanetBuildings[b];
      rubble.GridX = static_cast<Integer>(x);
      rubble.InUse = true;
      rubble.BuildingId = kRubbleBuilding;
      rubble.GridY = static_cast<Integer>(y);
      rubble.HitPoints = CInt(Int(Rnd(g) * 100) + 100);
      rubble.PlanetId = static_cast<Integer>(p);
      ++b;
    }
  }
  return b;
}

// The home world starts with one building under way in the middle of its
// grid. Whatever stood on that cell makes room for the building site.
void StartFirstTask(Game& g) {
  if (!IsMapPlanet(g, kPlayerHome)) return;
  const int b = FreeBuildingSlot(g);
  if (b == 0) return;
  Planet& home = g.Planets[kPlayerHome];
  Integer& cell = home.BuildingGrid[kFirstTaskCell][kFirstTaskCell];
  // The new slot was chosen before this one is released, so the two never coincide. Free and
  // closed cells have no slot to release.
  if (cell > 0 && cell <= kMaxBuildingSlots) g.PlanetBuildings[cell].InUse = false;
  PlanetBuilding& task = g.PlanetBuildings[b];
  task.BuildingId = kFirstTaskBuilding;
  task.GridX = kFirstTaskCell;
  task.GridY = kFirstTaskCell;
  task.HitPoints = 1;
  task.Building = true;
  task.QueuePos = 1;
  task.InUse = true;
  task.PlanetId = kPlayerHome;
  task.NeedsWork = false;
  task.Powered = true;
  // The grid is written directly because BuildPlanetGrids has already run for the last time in
  // SetUpPlanets. Cell, Construction and QueuePos must all point to this one task.
  cell = static_cast<Integer>(b);
  home.Construction[0] = static_cast<Integer>(b);
  home.TaskCount = 1;
}

void SetUpRaces(Game& g) {
  LoadRace(g, 1);
  SetUpPlayerRace(g);
  SetUpCretanRace(g);
}

void LoadBuildOrderTable(Game& g) {
  MarkDamagedBuildings(g);
  // OpenBuildSlots walks these cells in this order, so the table has to be loaded before it runs.
  for (int n = 1; n <= kBuildOrderCells; ++n) LoadBuildOrder(g, n);
}

void SetUpPlanets(Game& g) {
  g.PlanetCount = static_cast<Integer>(std::max(PlanetRowCount(g), 0));
  // One extra entry lets planet numbers from 1 serve as indexes; entry 0 stays blank.
  g.Planets.assign(static_cast<std::size_t>(g.PlanetCount) + 1, Planet{});
  for (int i = 1; i <= g.PlanetCount; ++i) {
    LoadPlanet(g, i);
    g.Planets[i] = g.PlanetRow;
  }
  const int initialBuildings = PlaceInitialBuildings(g);
  // ScatterRubble reads these grids to tell free cells from closed or occupied ones.
  BuildPlanetGrids(g);
  const int afterRubble = ScatterRubble(g, initialBuildings + 1);
  // With 12 initial buildings and 20 rubble tiles, slots 1..32 are taken and 33 onward are
  // released, ready for FreeBuildingSlot.
  for (int k = afterRubble; k <= kMaxBuildingSlots; ++k) g.PlanetBuildings[k].InUse = false;
  // Built again so that no cell refers to a slot just released.
  BuildPlanetGrids(g);
  for (int p = 1; p <= g.PlanetCount; ++p) {
    UpdatePlanetEconomy(g, p);
    UpdatePlanetPollution(g, p);
  }
  SetUpHomeWorlds(g);
  if (IsMapPlanet(g, kPlayerHome)) UpdatePlanetGold(g, kPlayerHome, false);
  // Comes before the first fleet, whose survey then copies the building site into the player's
  // view of the home world.
  StartFirstTask(g);
  CreateFirstFleet(g);
  PlaceEnemyShip(g);
}

// Starts each grid from nothing, so cells opened by OpenBuildSlots are lost and it has to run
// again after any later call.
void BuildPlanetGrids(Game& g) {
  for (int p = 1; p <= g.PlanetCount; ++p) {
    Planet& planet = g.Planets[p];
    for (int x = 1; x <= kGridSize; ++x) {
      for (int y = 1; y <= kGridSize; ++y) planet.BuildingGrid[x][y] = -1;
    }
    const int margin = UsableMargin(planet.Size[0]);
    if (margin < 0) continue;
    for (int x = 1 + margin; x <= kGridSize - margin; ++x) {
      for (int y = 1 + margin; y <= kGridSize - margin; ++y) planet.BuildingGrid[x][y] = 0;
    }
  }
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    // A building placed off its planet's grid stands nowhere on the map.
    if (!slot.InUse || !IsMapPlanet(g, slot.PlanetId) || !IsGridCell(slot.GridX, slot.GridY)) continue;
    // A building is entered even on a closed cell, and where two slots name the same cell the
    // higher slot number wins.
    g.Planets[slot.PlanetId].BuildingGrid[slot.GridX][slot.GridY] = static_cast<Integer>(b);
  }
}

// Planets do not share cells, so one pass over the slots in index order
// opens the same cells as working planet by planet.
void OpenBuildSlots(Game& g) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || !IsMapPlanet(g, slot.PlanetId)) continue;
    LoadBuilding(g, slot.BuildingId);
    Planet& planet = g.Planets[slot.PlanetId];
    // Each opening takes the first cell in build order that is still closed. A building granting 3
    // opens three such cells, and the next building on that planet carries on after them.
    for (int opening = 0; opening < g.BuildingRow.BuildSlot; ++opening) {
      bool opened = false;
      for (int n = 1; n <= kBuildOrderCells && !opened; ++n) {
        const int x = g.BuildOrder[n][1];
        const int y = g.BuildOrder[n][2];
        if (!IsGridCell(x, y) || planet.BuildingGrid[x][y] != -1) continue;
        planet.BuildingGrid[x][y] = 0;
        opened = true;
      }
      if (!opened) break;  // the whole grid is open already
    }
  }
}

void SetDigitWidths(Game& g) {
  constexpr std::array<Integer, 10> kWidths{7, 4, 6, 7, 7, 7, 7, 6, 7, 7};
  for (int d = 0; d < 10; ++d) g.DigitWidths[d] = kWidths[d];
  // Entry 10 lies beyond the ten digits and takes up no width.
  g.DigitWidths[10] = 0;
}

void LoadSpriteOffsets(Game& g) {
  for (int n = 0; n <= 7; ++n) {
    LoadWeaponOffset(g, n);
    // OffsetRow is overwritten by the next load, so it is copied out at once.
    g.WeaponOffsets[n] = g.OffsetRow;
  }
  for (int n = 0; n <= 7; ++n) {
    LoadShip1Offset(g, n);
    g.Ship1Offsets[n] = g.OffsetRow;
  }
}

void SetUpDesigns(Game& g) {
  for (int r = 1; r <= kMaxRaces; ++r) {
    for (int s = 1; s <= kShipSizeCount; ++s) {
      LoadShipTemplate(g, r, s);
      g.ShipDesigns[r][s] = g.ShipTemplates[r][s];
    }
  }
  for (int n = 1; n <= kShipSizeCount; ++n) LoadShipSize(g, n);

  // Replaces what was loaded for the Cretans' first hull with the player's. The copy has to come
  // before the edits below, or the Cretan design would start from the scout's name, material and
  // validity.
  g.ShipTemplates[kCretanRace][1] = g.ShipTemplates[kPlayerRace][1];
  g.ShipDesigns[kCretanRace][1] = g.ShipDesigns[kPlayerRace][1];

  ShipDesign& crusher = g.ShipDesigns[kCretanRace][1];
  crusher.Name = "Crusher";
  FitFirstDesign(crusher);
  crusher.Material = 2;

  ShipDesign& scout = g.ShipDesigns[kPlayerRace][1];
  scout.Name = "Long Distance Scout";
  FitFirstDesign(scout);
  scout.Material = 1;
  scout.Valid = true;

  // Runs once the designs are final; both ships created in SetUpPlanets refer to design 1.
  RefreshShips(g);
}

void LoadResearchProjects(Game& g) {
  for (int n = 1; n <= kProjectCount; ++n) LoadResearch(g, n);
}

void SetUpBuildingAvailability(Game& g) {
  const int count = std::max<int>(g.BuildingCount, 0);
  // Row 0 stays all false, since races count from 1; the loop replaces the other rows whole.
  g.BuildingAvailable.assign(kMaxRaces + 1, std::vector<bool>(static_cast<std::size_t>(count) + 1, false));
  for (int r = 1; r <= kMaxRaces; ++r) {
    g.BuildingAvailable[r] = AvailableIds(count, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14});
  }
}

void SetUpComponentAvailability(Game& g) {
  const int count = std::max<int>(g.ComponentCount, 0);
  g.ComponentAvailable.assign(kMaxRaces + 1, std::vector<bool>(static_cast<std::size_t>(count) + 1, false));
  for (int r = 1; r <= kMaxRaces; ++r) {
    g.ComponentAvailable[r] = AvailableIds(count, {1, 3, 4, 5, 6, 9, 10, 11});
  }
  for (int r = 1; r <= kMaxRaces; ++r) {
    for (int k = 1; k <= 8; ++k) g.SlotTypeAvailable[r][k] = true;
  }
}

// OpenBuildSlots needs both the build order table and the final grids, and the research lists are
// rebuilt only after the projects are loaded. Queues are renumbered at the end, when the home
// world's first task is in place.
void NewGame(Game& g) {
  SetUpRaces(g);
  LoadBuildOrderTable(g);
  SetUpPlanets(g);
  OpenBuildSlots(g);
  SetDigitWidths(g);
  LoadSpriteOffsets(g);
  SetUpDesigns(g);
  LoadResearchProjects(g);
  RebuildResearchLists(g);
  SetUpBuildingAvailability(g);
  SetUpComponentAvailability(g);
  RenumberAllQueues(g);
}

}  // namespace astrel
