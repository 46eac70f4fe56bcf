/*
 * Gives visitors a flat walk over each kind of saved record: an overload of Fields hands over the
 * name, the range and a reference to the member, and the visitor does the work. FieldsWriter makes
 * JSON of the calls, FieldDigest hashes the values, BlankProbe looks for free slots and
 * FiniteCheck for fractions that cannot be saved. Going down into a nested record or list is the
 * visitor's task, by calling Fields again. The order of a list is therefore the order in the save
 * and in the digest, and a member left out of it is seen by none of these visitors.
 */
#pragma once
// Every saved field of every record, once: its name in the save, its range
// and the field itself. Writing and reading a save both walk these lists, so
// a field added here is written and read back with no other change.
//
// Fields(v, record) calls v(name, range, field) for each field in its
// declared order; the record may be const (writing) or not (reading).
#include <concepts>
#include <type_traits>

#include "save/field_range.hpp"
#include "state/capacities.hpp"
#include "state/combat_screen_state.hpp"
#include "state/design_screen_state.hpp"
#include "state/fleet_screen_state.hpp"
#include "state/planet_screen_state.hpp"
#include "state/reports_screen_state.hpp"
#include "state/research_screen_state.hpp"
#include "state/starmap_screen_state.hpp"
#include "state/records.hpp"

namespace astrel::save {

// R is deduced together with its const and only the bare type is compared, so one list serves
// const and plain records. The constraint also tells the overloads apart: without it they would
// all declare the same template.
template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The game's indices, 0 being "none".
inline constexpr Range kRace = Upto(kMaxRaces);
// High stays 0 and the count is added to it once the game is known: with 40 planets on the map the
// range is 0 to 40.
inline constexpr Range kPlanet{.HighIs = Top::Planets};
inline constexpr Range kBuildingType{.HighIs = Top::Buildings};
inline constexpr Range kComponentType{.HighIs = Top::Components};
// The upper ends are the capacities themselves, not one less: 0 is taken by "none", so elements
// count from 1 and the last one has the capacity as its index.
inline constexpr Range kBuildingSlot = Upto(kMaxBuildingSlots);
inline constexpr Range kFleet = Upto(kMaxFleets);
inline constexpr Range kShip = Upto(kMaxShips);
inline constexpr Range kGridCell = Upto(kGridSize);
inline constexpr Range kGridContent = Between(-1, kMaxBuildingSlots);  // -1 not usable, 0 free
inline constexpr Range kHullSize = Upto(kShipSizeCount);
inline constexpr Range kDesignSlot = Upto(kDesignSlots);
inline constexpr Range kSlotRow = Upto(kSlotRows);
inline constexpr Range kCellCount = Upto(kSlotCells);
inline constexpr Range kProject = Upto(kProjectCount);
inline constexpr Range kColour = Upto(15);

// Needs a visitor named v and a record named r in scope. The member's name becomes the key in the
// save, so renaming a member in its struct and here also changes the save format, and a save with
// the old key no longer matches.
#define ASTREL_FIELD(name, range) v(#name, range, r.name)

// FieldsWriter and FiniteCheck call save::Fields by its qualified name, which finds only overloads
// declared before those templates. A list for a new record type therefore belongs in this header,
// not beside the visitor that needs it.
template <typename V, RecordOf<Planet> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ID, kPlanet); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Owner, kRace);
  ASTREL_FIELD(LastSurvey, kAny); ASTREL_FIELD(PosX, kAny); ASTREL_FIELD(PosY, kAny);
  ASTREL_FIELD(Environment, kAny); ASTREL_FIELD(Size, kAny); ASTREL_FIELD(Moons, kAny);
  ASTREL_FIELD(Population, kAny); ASTREL_FIELD(MaxPopulation, kAny); ASTREL_FIELD(GrowthRate, kAny);
  ASTREL_FIELD(Income, kAny); ASTREL_FIELD(Maintenance, kAny); ASTREL_FIELD(Production, kAny);
  ASTREL_FIELD(ResearchOutput, kAny); ASTREL_FIELD(IntelligenceOutput, kAny); ASTREL_FIELD(Pollution, kAny);
  ASTREL_FIELD(PollutionGrid, kAny); ASTREL_FIELD(Construction, kAny); ASTREL_FIELD(ProductionStock, kAny);
  // A cell of BuildingGrid holds a building slot, hence a top of kMaxBuildingSlots, and its range
  // must let -1 through for the cells that are not usable.
  ASTREL_FIELD(BuildingGrid, kGridContent); ASTREL_FIELD(DefenceStock, kAny); ASTREL_FIELD(YardTask, kAny);
  ASTREL_FIELD(YardSize, kAny); ASTREL_FIELD(ShipyardOutput, kAny); ASTREL_FIELD(PowerUsed, kAny);
  ASTREL_FIELD(PowerProduced, kAny); ASTREL_FIELD(Colonisable, kAny); ASTREL_FIELD(TaskCount, kAny);
  ASTREL_FIELD(MaxTasks, kAny);
}

// Whether a slot is written as null depends on every field listed here, not on InUse alone. A slot
// with InUse false but a PlanetId left from its last use is written out in full; one with all
// fields blank is written as null.
template <typename V, RecordOf<PlanetBuilding> R>
void Fields(V& v, R& r) {
  // PlanetId is bounded by the map of the save, but BuildingId and UpgradeTo by the rows of the
  // open data set's building table, so their upper end differs from one data set to another.
  ASTREL_FIELD(InUse, kAny); ASTREL_FIELD(PlanetId, kPlanet); ASTREL_FIELD(BuildingId, kBuildingType);
  ASTREL_FIELD(QueuePos, kAny); ASTREL_FIELD(Progress, kAny); ASTREL_FIELD(HitPoints, kAny);
  ASTREL_FIELD(Powered, kAny); ASTREL_FIELD(HighPollution, kAny); ASTREL_FIELD(Building, kAny);
  ASTREL_FIELD(NeedsWork, kAny); ASTREL_FIELD(UpgradeTo, kBuildingType); ASTREL_FIELD(GridX, kGridCell);
  ASTREL_FIELD(GridY, kGridCell);
}

// Each field here is kAny, so its type alone bounds it; an index into one of the game's arrays
// added here would need one of the ranges above.
template <typename V, RecordOf<Race> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Name, kAny); ASTREL_FIELD(RaceId, kAny); ASTREL_FIELD(ResearchTotal, kAny);
  ASTREL_FIELD(IntelligenceTotal, kAny); ASTREL_FIELD(Treasury, kAny); ASTREL_FIELD(Income, kAny);
  ASTREL_FIELD(Upkeep, kAny); ASTREL_FIELD(Colour, kAny); ASTREL_FIELD(FleetIcon, kAny);
  ASTREL_FIELD(AttackBonus, kAny); ASTREL_FIELD(DefenceBonus, kAny); ASTREL_FIELD(ShipUpkeepRate, kAny);
  ASTREL_FIELD(MaintenanceRate, kAny); ASTREL_FIELD(PrototypeCostFactor, kAny); ASTREL_FIELD(TechLevel, kAny);
  ASTREL_FIELD(ResearchStock, kAny); ASTREL_FIELD(ResearchBonus, kAny); ASTREL_FIELD(ResearchAllocation, kAny);
  ASTREL_FIELD(ResearchLocked, kAny); ASTREL_FIELD(Growth, kAny); ASTREL_FIELD(Production, kAny);
  ASTREL_FIELD(Research, kAny); ASTREL_FIELD(Intelligence, kAny); ASTREL_FIELD(Population, kAny);
  ASTREL_FIELD(Pollution, kAny); ASTREL_FIELD(Gold, kAny); ASTREL_FIELD(Repair, kAny);
  ASTREL_FIELD(Components, kAny); ASTREL_FIELD(MaxTasks, kAny);
}

template <typename V, RecordOf<Fleet> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(InUse, kAny); ASTREL_FIELD(Status, kAny); ASTREL_FIELD(Owner, kRace); ASTREL_FIELD(PosX, kAny);
  ASTREL_FIELD(PosY, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(SeenTurn, kAny);
  ASTREL_FIELD(NumShips, kAny); ASTREL_FIELD(MaxSpeed, kAny); ASTREL_FIELD(MaxDist, kAny);
  // Both are planet indices, so 0 passes as "none" and the highest value is the number of planets
  // on the map.
  ASTREL_FIELD(Position, kPlanet); ASTREL_FIELD(Destination, kPlanet); ASTREL_FIELD(Formation, kAny);
  ASTREL_FIELD(Engagement, kAny);
}

// Owner, Size, Design, Fleet and Planet lead to elements of other arrays. Each has the range of
// what it indexes, and 0 stands where there is no such link.
template <typename V, RecordOf<Ship> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(InUse, kAny); ASTREL_FIELD(FiguresKey, kAny); ASTREL_FIELD(Name, kAny);
  ASTREL_FIELD(Owner, kRace); ASTREL_FIELD(SeenTurn, kAny); ASTREL_FIELD(Size, kHullSize);
  ASTREL_FIELD(HullType, kAny); ASTREL_FIELD(Design, kDesignSlot); ASTREL_FIELD(Fleet, kFleet);
  // Range is here the ship's own member, not the struct of that name: the macro turns it into the
  // key "Range" and r.Range.
  ASTREL_FIELD(Planet, kPlanet); ASTREL_FIELD(Speed, kAny); ASTREL_FIELD(Range, kAny);
  ASTREL_FIELD(CombatSpeed, kAny); ASTREL_FIELD(Hits, kAny); ASTREL_FIELD(MaxHits, kAny);
  ASTREL_FIELD(ShieldStrength, kAny); ASTREL_FIELD(CompsUsed, kAny); ASTREL_FIELD(CompsAllowed, kAny);
  ASTREL_FIELD(Cost, kAny); ASTREL_FIELD(DefenceBonus, kAny); ASTREL_FIELD(AttackBonus, kAny);
  ASTREL_FIELD(CanColonise, kAny);
}

template <typename V, RecordOf<ShipDesign> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Active, kAny); ASTREL_FIELD(ID, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Type, kAny);
  ASTREL_FIELD(Prototype, kAny); ASTREL_FIELD(Obsolete, kAny); ASTREL_FIELD(InService, kAny);
  ASTREL_FIELD(Valid, kAny); ASTREL_FIELD(SeenTurn, kAny); ASTREL_FIELD(BackGround, kAny);
  ASTREL_FIELD(Slots, kCellCount); ASTREL_FIELD(SlotComponents, kComponentType); ASTREL_FIELD(SlotX, kAny);
  ASTREL_FIELD(SlotY, kAny); ASTREL_FIELD(SlotLineType, kAny); ASTREL_FIELD(SlotLineX, kAny);
  // Material shares its range with SlotComponents, as both name rows of the data set's component
  // table.
  ASTREL_FIELD(SlotLineY, kAny); ASTREL_FIELD(Size, kHullSize); ASTREL_FIELD(Material, kComponentType);
}

template <typename V, RecordOf<ShipSize> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Active, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Type, kAny); ASTREL_FIELD(Graphic, kAny);
  ASTREL_FIELD(Background, kAny); ASTREL_FIELD(HitPoints, kAny); ASTREL_FIELD(EnginesReq, kAny);
  ASTREL_FIELD(CombatSpeed, kAny); ASTREL_FIELD(Cost, kAny); ASTREL_FIELD(DefBonus, kAny);
  ASTREL_FIELD(AttBonus, kAny);
}

template <typename V, RecordOf<ResearchProject> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Available, kAny); ASTREL_FIELD(Discovered, kAny); ASTREL_FIELD(Listed, kAny);
  ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Description, kAny); ASTREL_FIELD(Level, kAny);
  // These links take different kinds of upper end: Building and Component follow the open data
  // set's tables, while ShipSize and ShipSlot stop at fixed capacities.
  ASTREL_FIELD(Building, kBuildingType); ASTREL_FIELD(Component, kComponentType);
  ASTREL_FIELD(ShipSize, kHullSize); ASTREL_FIELD(ShipTemplate, kAny); ASTREL_FIELD(ShipSlot, kSlotRow);
  ASTREL_FIELD(Icon32, kAny); ASTREL_FIELD(IconComp, kAny);
}

template <typename V, RecordOf<JournalEntry> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Turn, kAny); ASTREL_FIELD(Race, kRace); ASTREL_FIELD(Kind, kAny); ASTREL_FIELD(Text, kAny);
}

template <typename V, RecordOf<ShipyardOrder> R>
void Fields(V& v, R& r) {
  // Shipyard is the building slot the yard stands in, not a building type, so its top is fixed and
  // does not depend on the data set.
  ASTREL_FIELD(InUse, kAny); ASTREL_FIELD(Owner, kRace); ASTREL_FIELD(Shipyard, kBuildingSlot);
  ASTREL_FIELD(Kind, kAny); ASTREL_FIELD(Design, kDesignSlot); ASTREL_FIELD(Progress, kAny);
}

template <typename V, RecordOf<OrbitUnit> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(InUse, kAny); ASTREL_FIELD(SubType, kAny); ASTREL_FIELD(X, kAny); ASTREL_FIELD(Y, kAny);
  ASTREL_FIELD(Direction, kAny); ASTREL_FIELD(Sprite, kAny);
}

// An entry with both offsets zero counts as blank: inside a list it is written as null, or dropped
// from the end of a fixed list, and is read back as the same zeros.
template <typename V, RecordOf<Offset> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(XOffset, kAny); ASTREL_FIELD(YOffset, kAny);
}

// The names in a screen's list serve older saves too: Nest looks up each one among the game's
// fields and moves it into the screen's object. For this screen and the reports and combat screens
// that happens for format 1 only.
template <typename V, RecordOf<ResearchScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Bubbles, kAny); ASTREL_FIELD(SavedAllocation, kAny); ASTREL_FIELD(ResearchHover, kAny);
}

template <typename V, RecordOf<ReportsScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ReportTab, kAny); ASTREL_FIELD(ReportRows, kAny);
}

template <typename V, RecordOf<CombatScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ParticleLife, kAny); ASTREL_FIELD(Particles, kAny); ASTREL_FIELD(ParticleCount, kAny);
  ASTREL_FIELD(MoverX, kAny); ASTREL_FIELD(MoverY, kAny); ASTREL_FIELD(MoverAngle, kAny);
  ASTREL_FIELD(MoverSpeed, kAny); ASTREL_FIELD(TurnRate, kAny); ASTREL_FIELD(MoverDX, kAny);
  ASTREL_FIELD(MoverDY, kAny);
}

template <typename V, RecordOf<PlanetScreenState> R>
void Fields(V& v, R& r) {
  // Formats 1 and 2 had no Mode here; MoveScreenMode fills it from their ScreenMode when the save
  // was made on this screen, and with 0 otherwise.
  ASTREL_FIELD(Mode, kAny); ASTREL_FIELD(ChoiceList, kAny); ASTREL_FIELD(QueueInfo, kAny);
  ASTREL_FIELD(SelectedCell, kAny); ASTREL_FIELD(ListChoice, kAny); ASTREL_FIELD(ListScroll, kAny);
  ASTREL_FIELD(SubTypeFilter, kAny); ASTREL_FIELD(ViewIndex, kAny); ASTREL_FIELD(HoverBuilding, kAny);
  ASTREL_FIELD(OrbitUnits, kAny); ASTREL_FIELD(OrbitTimer, kAny); ASTREL_FIELD(CanUpgradeHere, kAny);
}

// Nest takes these names away from the top level of a save of format 1 or 2, so a field added here
// must not share its name with one of the game's own.
template <typename V, RecordOf<StarMapScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(HitList, kAny); ASTREL_FIELD(HitCount, kAny);
}

// TakeRenameUnderWay reads SelectedShip and ShipListScroll by their names as strings. Renamed here
// alone, they would not be found there and would count as 0.
template <typename V, RecordOf<FleetScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ShipSelection, kAny); ASTREL_FIELD(SelectedShip, kShip); ASTREL_FIELD(ShipRow, kAny);
  ASTREL_FIELD(FleetListScroll, kAny); ASTREL_FIELD(ShipListScroll, kAny); ASTREL_FIELD(YardListScroll, kAny);
  ASTREL_FIELD(HoverShipRow, kAny); ASTREL_FIELD(DragRow, kAny); ASTREL_FIELD(DragIcon, kAny);
  ASTREL_FIELD(DragLabel, kAny);
}

template <typename V, RecordOf<DesignScreenState> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(Mode, kAny); ASTREL_FIELD(SubTypeChoices, kAny); ASTREL_FIELD(HotDesign, kAny);
  ASTREL_FIELD(HotDesignRace, kRace); ASTREL_FIELD(DraggedComponent, kAny); ASTREL_FIELD(ComponentFilter, kAny);
  // Also read by name in TakeRenameUnderWay, which places the name box by it: with a scroll of 5
  // the box stands at y = 17 - 5 = 12.
  ASTREL_FIELD(SummaryScroll, kAny); ASTREL_FIELD(HoverDesignKey, kAny); ASTREL_FIELD(HoverComponent, kAny);
  ASTREL_FIELD(DesignListScroll, kAny); ASTREL_FIELD(DesignListMore, kAny); ASTREL_FIELD(SummaryMore, kAny);
  ASTREL_FIELD(MessageScroll, kAny); ASTREL_FIELD(DesignPicturePath, kAny);
}

template <typename V, RecordOf<Particle> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(X, kAny); ASTREL_FIELD(Y, kAny); ASTREL_FIELD(Kind, kAny);
}

// The current rows of the data tables hold what the data set held; their
// ranges are the data set's own (the reader looks them up by table).
template <typename V, RecordOf<RaceRecord> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ID, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Growth, kAny); ASTREL_FIELD(Production, kAny);
  ASTREL_FIELD(Research, kAny); ASTREL_FIELD(ResearchBonus, kAny); ASTREL_FIELD(Intelligence, kAny);
  ASTREL_FIELD(Population, kAny); ASTREL_FIELD(Pollution, kAny); ASTREL_FIELD(Recycle, kAny);
  ASTREL_FIELD(Gold, kAny); ASTREL_FIELD(Repair, kAny); ASTREL_FIELD(AttackBonus, kAny);
  // The key is spelled DefenseBonus here but DefenceBonus in Race and Ship. Making them alike
  // would change the save's keys.
  ASTREL_FIELD(DefenseBonus, kAny); ASTREL_FIELD(GroundBonus, kAny); ASTREL_FIELD(Components, kAny);
  ASTREL_FIELD(MaxTasks, kAny);
}

template <typename V, RecordOf<EnvironmentRecord> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ID, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(PopMod, kAny); ASTREL_FIELD(PopMax, kAny);
  ASTREL_FIELD(Pollution, kAny); ASTREL_FIELD(Graphic32, kAny); ASTREL_FIELD(MapTile32, kAny);
}

template <typename V, RecordOf<BuildingRecord> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ID, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Type, kAny); ASTREL_FIELD(Cost, kAny);
  ASTREL_FIELD(Maintenance, kAny); ASTREL_FIELD(Pop, kAny); ASTREL_FIELD(BuildSlot, kAny);
  ASTREL_FIELD(Growth, kAny); ASTREL_FIELD(Gold, kAny); ASTREL_FIELD(GoldPer, kAny);
  ASTREL_FIELD(Research, kAny); ASTREL_FIELD(ResearchPop, kAny); ASTREL_FIELD(Intelligence, kAny);
  ASTREL_FIELD(IntelligencePop, kAny); ASTREL_FIELD(Prod, kAny); ASTREL_FIELD(ProdPop, kAny);
  ASTREL_FIELD(Graphic, kAny); ASTREL_FIELD(Description, kAny); ASTREL_FIELD(CanBuild, kAny);
  ASTREL_FIELD(CanUpgrade, kAny); ASTREL_FIELD(UniqueAstrel, kAny); ASTREL_FIELD(Unique, kAny);
  ASTREL_FIELD(DefType, kAny); ASTREL_FIELD(DefSubType, kAny); ASTREL_FIELD(DefSize, kAny);
  ASTREL_FIELD(DefHits, kAny); ASTREL_FIELD(ShipLimit, kAny); ASTREL_FIELD(Orbital, kAny);
  ASTREL_FIELD(Power, kAny); ASTREL_FIELD(PowerProd, kAny); ASTREL_FIELD(Colony, kAny);
  ASTREL_FIELD(Pollution, kAny); ASTREL_FIELD(MaxTasks, kAny);
}

// A current row is a single record and no list element, so FieldsWriter writes it as an object
// with all its fields even when it is blank.
template <typename V, RecordOf<ComponentRecord> R>
void Fields(V& v, R& r) {
  ASTREL_FIELD(ID, kAny); ASTREL_FIELD(Name, kAny); ASTREL_FIELD(Plural, kAny); ASTREL_FIELD(Type, kAny);
  ASTREL_FIELD(Graphic, kAny); ASTREL_FIELD(Values, kAny); ASTREL_FIELD(Cost, kAny); ASTREL_FIELD(Desc, kAny);
}

#undef ASTREL_FIELD

}  // namespace astrel::save
