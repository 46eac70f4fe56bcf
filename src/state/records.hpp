/*
 * Plain value records that hold the game's state and the current data table rows, with the rules
 * kept outside in free functions. Assigning a fresh record is how a slot is cleared, so a new
 * field needs a default that means nothing yet. Buildings, fleets and ships live in fixed arrays,
 * where InUse tells a live record from a free slot. The end of turn walks planets, then fleets,
 * then ships.
 */
#pragma once
// The game's records. Fields keep their declared order and widths; records
// refer to each other by array index, never by pointer.
#include <array>
#include <string>

#include "basic/fixed_text.hpp"
#include "basic/types.hpp"

namespace astrel {

// 12 by 12 grid of a planet; cells 1..11 are used, row and column 0 are not.
template <typename T>
using PlanetGrid = std::array<std::array<T, 12>, 12>;

struct Planet {
  Integer ID = 0;
  Name25 Name;
  // Element 0 is the true owner: the end of turn advances construction where Owner[0] > 0 and runs
  // the economy for race r where Owner[0] == r. Elements 1..4 belong to the single races, so they
  // must not stand in for it.
  PerRace<Integer> Owner{};
  PerRace<Integer> LastSurvey{};
  Integer PosX = 0, PosY = 0;
  PerRace<Integer> Environment{};
  PerRace<Integer> Size{};
  Integer Moons = 0;
  PerRace<Long> Population{};
  PerRace<Long> MaxPopulation{};
  PerRace<Single> GrowthRate{};
  PerRace<Long> Income{};
  PerRace<Long> Maintenance{};
  PerRace<Long> Production{};
  PerRace<Integer> ResearchOutput{};
  PerRace<Integer> IntelligenceOutput{};
  PerRace<Integer> Pollution{};
  PlanetGrid<Integer> PollutionGrid{};  // [x][y]
  PerRace<Integer> Construction{};
  PerRace<Long> ProductionStock{};
  // Test for > 0 before using a cell as an index into PlanetBuildings, because -1 would reach
  // outside the array.
  PlanetGrid<Integer> BuildingGrid{};  // [x][y]: -1 not usable, 0 free, > 0 building slot
  // Both indices count from 0, giving races 0..4 and sub-types 0..10. The sizes are literals, so a
  // change to kMaxRaces or kDefenceSubTypes has to be repeated here.
  std::array<std::array<Integer, 11>, 5> DefenceStock{};  // [race][defence sub-type]
  PerRace<Integer> YardTask{};
  PerRace<Integer> YardSize{};
  PerRace<Integer> ShipyardOutput{};
  PerRace<Integer> PowerUsed{};
  PerRace<Integer> PowerProduced{};
  bool Colonisable = false;
  Integer TaskCount = 0;
  Integer MaxTasks = 0;
};

// Also the type of Game::PlanConRow, the current row of the initial-building table.
struct PlanetBuilding {
  bool InUse = false;
  Integer PlanetId = 0;
  Integer BuildingId = 0;  // 13 = rubble
  Integer QueuePos = 0;
  Single Progress = 0;
  Integer HitPoints = 0;
  bool Powered = false;
  bool HighPollution = false;
  bool Building = false;
  bool NeedsWork = false;
  Integer UpgradeTo = 0;
  Integer GridX = 0, GridY = 0;
};

// Research fields 1..5.
inline constexpr int kResearchFields = 5;
// Six elements let a field number 1..5 be the index itself. Raising kResearchFields alone would
// let loops run past the end.
template <typename T>
using PerField = std::array<T, 6>;

struct Race {
  Name25 Name;
  Integer RaceId = 0;
  Single ResearchTotal = 0;
  Single IntelligenceTotal = 0;
  Single Treasury = 0;
  Single Income = 0;
  Single Upkeep = 0;
  Integer Colour = 0;
  Integer FleetIcon = 0;
  Integer AttackBonus = 0, DefenceBonus = 0;
  Single ShipUpkeepRate = 0;
  Single MaintenanceRate = 0;
  Single PrototypeCostFactor = 0;
  PerField<Integer> TechLevel{};
  PerField<Long> ResearchStock{};
  PerField<Single> ResearchBonus{};
  PerField<Integer> ResearchAllocation{};
  PerField<bool> ResearchLocked{};
  Single Growth = 0;
  Integer Production = 0;
  Integer Research = 0;
  Integer Intelligence = 0;
  Single Population = 0;
  Integer Pollution = 0;
  Integer Gold = 0;
  Integer Repair = 0;
  Integer Components = 0;
  Integer MaxTasks = 0;
};

// NumShips is a stored number that nothing in the record ties to the Fleet fields of the ships.
struct Fleet {
  bool InUse = false;
  Integer Status = 0;  // 0 in orbit, 1 leaving orbit, 2 in flight
  Integer Owner = 0;
  Integer PosX = 0, PosY = 0;
  Name25 Name;
  PerRace<Integer> SeenTurn{};
  Integer NumShips = 0;
  Integer MaxSpeed = 0;
  Integer MaxDist = 0;
  Integer Position = 0;
  Integer Destination = 0;
  Integer Formation = 0;
  Integer Engagement = 0;
};

struct Ship {
  bool InUse = false;
  Integer FiguresKey = 0;
  Name25 Name;
  Integer Owner = 0;
  PerRace<Integer> SeenTurn{};
  Integer Size = 0;
  Integer HullType = 0;
  Integer Design = 0;
  Integer Fleet = 0;
  // The end of turn may write this directly: when the turn becomes 10, ship 16 gets planet 2 here,
  // provided it is in use, race 2 owns it and planet 2 is on the map.
  Integer Planet = 0;
  Integer Speed = 0, Range = 0, CombatSpeed = 0;
  Integer Hits = 0, MaxHits = 0;
  Integer ShieldStrength = 0;
  Integer CompsUsed = 0, CompsAllowed = 0;
  Integer Cost = 0;
  Integer DefenceBonus = 0, AttackBonus = 0;
  bool CanColonise = false;
};

// Slot rows 1..10 of a hull, each with up to 20 cells.
inline constexpr int kSlotRows = 10;
inline constexpr int kSlotCells = 20;
// Eleven is kSlotRows + 1, so rows 1..10 index directly.
template <typename T>
using PerSlotRow = std::array<T, 11>;

// Serves both ShipTemplates, by race and size, and ShipDesigns, by race and slot.
struct ShipDesign {
  bool Active = false;
  Integer ID = 0;
  Name25 Name;
  Integer Type = 0;
  bool Prototype = false;
  bool Obsolete = false;
  Integer InService = 0;
  bool Valid = false;
  PerRace<Integer> SeenTurn{};
  Name25 BackGround;
  PerSlotRow<Integer> Slots{};
  // Unlike rows, cells index from 0: the last one is [10][19], and [10][20] would be out of range.
  std::array<std::array<Integer, kSlotCells>, 11> SlotComponents{};  // [row][cell]
  PerSlotRow<Integer> SlotX{}, SlotY{};
  PerSlotRow<Integer> SlotLineType{}, SlotLineX{}, SlotLineY{};
  Integer Size = 0;
  Integer Material = 0;
};

struct ShipSize {
  PerRace<bool> Active{};
  Name25 Name;
  Integer Type = 0;
  Integer Graphic = 0;
  Name25 Background;
  Integer HitPoints = 0;
  Integer EnginesReq = 0;
  Integer CombatSpeed = 0;
  Integer Cost = 0;
  Integer DefBonus = 0;
  Integer AttBonus = 0;
};

struct ResearchProject {
  PerRace<bool> Available{};
  PerRace<bool> Discovered{};
  // One flag for the whole project, without a race index, so it cannot hold different answers for
  // two races.
  bool Listed = false;
  Name25 Name;
  std::array<Text100, 6> Description{};  // lines 1..5
  PerField<Integer> Level{};
  Integer Building = 0;
  Integer Component = 0;
  Integer ShipSize = 0;
  Integer ShipTemplate = 0;
  Integer ShipSlot = 0;
  Integer Icon32 = 0;
  Integer IconComp = 0;
};

// Turn doubles as the in-use mark, so a real entry needs a turn other than 0. Entry 0 is an
// ordinary entry here, unlike element 0 of the object arrays.
struct JournalEntry {
  Integer Turn = 0;  // 0 = free entry
  Integer Race = 0;
  Integer Kind = 0;
  std::array<std::string, 12> Text{};  // parameters 1..11
};

// With 3 in element 0's Kind, the orders are elements 1..3 and the vector needs at least four
// elements.
struct ShipyardOrder {
  bool InUse = false;
  Integer Owner = 0;
  Integer Shipyard = 0;
  Integer Kind = 0;  // 1 build, 2 repair; in element 0 the number of orders
  Integer Design = 0;
  Integer Progress = 0;
};

struct OrbitUnit {
  bool InUse = false;
  Integer SubType = 0;
  Integer X = 0, Y = 0;
  Integer Direction = 0;
  Integer Sprite = 0;
};

struct Offset {
  Integer XOffset = 0, YOffset = 0;
};

struct Particle {
  Integer X = 0, Y = 0, Kind = 0;
};

// Current rows of the data tables.
struct RaceRecord {
  Integer ID = 0;
  Name25 Name;
  Single Growth = 0;
  Integer Production = 0, Research = 0;
  // Integer here but Single in Race, so the two arrays cannot be assigned whole and each element
  // is converted.
  PerField<Integer> ResearchBonus{};
  Integer Intelligence = 0;
  Single Population = 0;
  Integer Pollution = 0, Recycle = 0, Gold = 0, Repair = 0;
  Integer AttackBonus = 0, DefenseBonus = 0, GroundBonus = 0;
  Integer Components = 0, MaxTasks = 0;
};

struct EnvironmentRecord {
  Integer ID = 0;
  Name25 Name;
  Single PopMod = 0, PopMax = 0;
  Integer Pollution = 0, Graphic32 = 0, MapTile32 = 0;
};

// Game keeps a single BuildingRow, so values needed after another row is read must be copied out
// first.
struct BuildingRecord {
  Integer ID = 0;
  Name25 Name;
  Integer Type = 0;
  Long Cost = 0;
  Integer Maintenance = 0;
  Single Pop = 0;
  Integer BuildSlot = 0;
  Single Growth = 0, Gold = 0, GoldPer = 0, Research = 0, ResearchPop = 0;
  Single Intelligence = 0, IntelligencePop = 0, Prod = 0, ProdPop = 0;
  Integer Graphic = 0;
  std::array<Text100, 6> Description{};  // lines 1..5
  bool CanBuild = false, CanUpgrade = false, UniqueAstrel = false, Unique = false;
  Integer DefType = 0, DefSubType = 0, DefSize = 0, DefHits = 0, ShipLimit = 0;
  bool Orbital = false;
  Integer Power = 0, PowerProd = 0, Colony = 0, Pollution = 0, MaxTasks = 0;
};

struct ComponentRecord {
  Integer ID = 0;
  Name25 Name, Plural;
  Integer Type = 0, Graphic = 0;
  // Eleven elements make the value number the index itself, with Values[10] the last.
  std::array<Integer, 11> Values{};  // 1..10
  Integer Cost = 0;
  std::array<Text100, 6> Desc{};  // lines 1..5
};

}  // namespace astrel
