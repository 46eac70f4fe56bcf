/*
 * Turns a whole Game into one JSON object. DumpGame lists the game's members, and overload
 * resolution on J picks the conversion for each: texts, flags and numbers become plain values,
 * records become objects, and arrays and vectors recurse into their elements. Texts pass through
 * DumpText, and ReadDumpText is its inverse for code that reads a dump back.
 */
#include "replay/state_dump.hpp"

#include "data/game_text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using nlohmann::json;

template <std::size_t N>
json J(const FixedText<N>& t) { return DumpText(t.Stored()); }
json J(const std::string& s) { return DumpText(s); }
json J(bool b) { return b; }
// Covers integers and floating point alike. A bool matches the plain overload above exactly, and a
// non-template wins over a template, so flags are written as true or false, not 1 or 0. A char
// counts as arithmetic and comes out as a number: 'A' gives 65.
template <typename T>
  requires std::is_arithmetic_v<T>
json J(T v) { return v; }
// Declared ahead of the record overloads, which call these for members that are arrays or vectors.
// The bodies have to wait until those overloads exist.
template <typename T, std::size_t N>
json J(const std::array<T, N>& a);
template <typename T>
json J(const std::vector<T>& v);
// Chosen over the vector template because it is not a template itself. Each packed bit is copied
// into a real bool first, so the list {true, false} becomes [true, false].
json J(const std::vector<bool>& v) {
  json out = json::array();
  for (bool b : v) out.push_back(static_cast<bool>(b));
  return out;
}

// Needs a local named out and a parameter named r. The key is the member's own spelling, so
// renaming a member also renames its key in the dump, and JSON pointers such as those in a
// regression case's fields.txt must follow.
#define FIELD(name) out[#name] = J(r.name)

// A new member reaches the dump only when it is listed here, and the same holds for the records
// below. The order of the list does not matter, as json keeps its object keys sorted. The default
// json starts as null and turns into an object at the first FIELD.
json J(const Planet& r) {
  json out;
  FIELD(ID); FIELD(Name); FIELD(Owner); FIELD(LastSurvey); FIELD(PosX); FIELD(PosY);
  FIELD(Environment); FIELD(Size); FIELD(Moons); FIELD(Population); FIELD(MaxPopulation);
  FIELD(GrowthRate); FIELD(Income); FIELD(Maintenance); FIELD(Production); FIELD(ResearchOutput);
  FIELD(IntelligenceOutput); FIELD(Pollution); FIELD(PollutionGrid); FIELD(Construction);
  FIELD(ProductionStock); FIELD(BuildingGrid); FIELD(DefenceStock); FIELD(YardTask); FIELD(YardSize);
  FIELD(ShipyardOutput); FIELD(PowerUsed); FIELD(PowerProduced); FIELD(Colonisable); FIELD(TaskCount);
  FIELD(MaxTasks);
  return out;
}
json J(const PlanetBuilding& r) {
  json out;
  FIELD(InUse); FIELD(PlanetId); FIELD(BuildingId); FIELD(QueuePos); FIELD(Progress); FIELD(HitPoints);
  FIELD(Powered); FIELD(HighPollution); FIELD(Building); FIELD(NeedsWork); FIELD(UpgradeTo);
  FIELD(GridX); FIELD(GridY);
  return out;
}
json J(const Race& r) {
  json out;
  FIELD(Name); FIELD(RaceId); FIELD(ResearchTotal); FIELD(IntelligenceTotal); FIELD(Treasury);
  FIELD(Income); FIELD(Upkeep); FIELD(Colour); FIELD(FleetIcon); FIELD(AttackBonus); FIELD(DefenceBonus);
  FIELD(ShipUpkeepRate); FIELD(MaintenanceRate); FIELD(PrototypeCostFactor); FIELD(TechLevel);
  FIELD(ResearchStock); FIELD(ResearchBonus); FIELD(ResearchAllocation); FIELD(ResearchLocked);
  FIELD(Growth); FIELD(Production); FIELD(Research); FIELD(Intelligence); FIELD(Population);
  FIELD(Pollution); FIELD(Gold); FIELD(Repair); FIELD(Components); FIELD(MaxTasks);
  return out;
}
json J(const Fleet& r) {
  json out;
  FIELD(InUse); FIELD(Status); FIELD(Owner); FIELD(PosX); FIELD(PosY); FIELD(Name); FIELD(SeenTurn);
  FIELD(NumShips); FIELD(MaxSpeed); FIELD(MaxDist); FIELD(Position); FIELD(Destination);
  FIELD(Formation); FIELD(Engagement);
  return out;
}
json J(const Ship& r) {
  json out;
  FIELD(InUse); FIELD(FiguresKey); FIELD(Name); FIELD(Owner); FIELD(SeenTurn); FIELD(Size);
  FIELD(HullType); FIELD(Design); FIELD(Fleet); FIELD(Planet); FIELD(Speed); FIELD(Range);
  FIELD(CombatSpeed); FIELD(Hits); FIELD(MaxHits); FIELD(ShieldStrength); FIELD(CompsUsed);
  FIELD(CompsAllowed); FIELD(Cost); FIELD(DefenceBonus); FIELD(AttackBonus); FIELD(CanColonise);
  return out;
}
json J(const ShipDesign& r) {
  json out;
  FIELD(Active); FIELD(ID); FIELD(Name); FIELD(Type); FIELD(Prototype); FIELD(Obsolete);
  FIELD(InService); FIELD(Valid); FIELD(SeenTurn); FIELD(BackGround); FIELD(Slots);
  FIELD(SlotComponents); FIELD(SlotX); FIELD(SlotY); FIELD(SlotLineType); FIELD(SlotLineX);
  FIELD(SlotLineY); FIELD(Size); FIELD(Material);
  return out;
}
json J(const ShipSize& r) {
  json out;
  FIELD(Active); FIELD(Name); FIELD(Type); FIELD(Graphic); FIELD(Background); FIELD(HitPoints);
  FIELD(EnginesReq); FIELD(CombatSpeed); FIELD(Cost); FIELD(DefBonus); FIELD(AttBonus);
  return out;
}
json J(const ResearchProject& r) {
  json out;
  FIELD(Available); FIELD(Discovered); FIELD(Listed); FIELD(Name); FIELD(Description); FIELD(Level);
  FIELD(Building); FIELD(Component); FIELD(ShipSize); FIELD(ShipTemplate); FIELD(ShipSlot);
  FIELD(Icon32); FIELD(IconComp);
  return out;
}
json J(const JournalEntry& r) {
  json out;
  FIELD(Turn); FIELD(Race); FIELD(Kind); FIELD(Text);
  return out;
}
json J(const ShipyardOrder& r) {
  json out;
  FIELD(InUse); FIELD(Owner); FIELD(Shipyard); FIELD(Kind); FIELD(Design); FIELD(Progress);
  return out;
}
json J(const OrbitUnit& r) {
  json out;
  FIELD(InUse); FIELD(SubType); FIELD(X); FIELD(Y); FIELD(Direction); FIELD(Sprite);
  return out;
}
// A list of these becomes an array of small objects, for instance [{"XOffset":3,"YOffset":-1}], so
// a pointer to one value needs the index and then the key.
json J(const Offset& r) {
  json out;
  FIELD(XOffset); FIELD(YOffset);
  return out;
}
json J(const Particle& r) {
  json out;
  FIELD(X); FIELD(Y); FIELD(Kind);
  return out;
}
// The key here is DefenseBonus, while a Race writes DefenceBonus. Each follows its struct, so a
// pointer written for one does not fit the other.
json J(const RaceRecord& r) {
  json out;
  FIELD(ID); FIELD(Name); FIELD(Growth); FIELD(Production); FIELD(Research); FIELD(ResearchBonus);
  FIELD(Intelligence); FIELD(Population); FIELD(Pollution); FIELD(Recycle); FIELD(Gold); FIELD(Repair);
  FIELD(AttackBonus); FIELD(DefenseBonus); FIELD(GroundBonus); FIELD(Components); FIELD(MaxTasks);
  return out;
}
json J(const EnvironmentRecord& r) {
  json out;
  FIELD(ID); FIELD(Name); FIELD(PopMod); FIELD(PopMax); FIELD(Pollution); FIELD(Graphic32);
  FIELD(MapTile32);
  return out;
}
json J(const BuildingRecord& r) {
  json out;
  FIELD(ID); FIELD(Name); FIELD(Type); FIELD(Cost); FIELD(Maintenance); FIELD(Pop); FIELD(BuildSlot);
  FIELD(Growth); FIELD(Gold); FIELD(GoldPer); FIELD(Research); FIELD(ResearchPop); FIELD(Intelligence);
  FIELD(IntelligencePop); FIELD(Prod); FIELD(ProdPop); FIELD(Graphic); FIELD(Description);
  FIELD(CanBuild); FIELD(CanUpgrade); FIELD(UniqueAstrel); FIELD(Unique); FIELD(DefType);
  FIELD(DefSubType); FIELD(DefSize); FIELD(DefHits); FIELD(ShipLimit); FIELD(Orbital); FIELD(Power);
  FIELD(PowerProd); FIELD(Colony); FIELD(Pollution); FIELD(MaxTasks);
  return out;
}
json J(const ComponentRecord& r) {
  json out;
  FIELD(ID); FIELD(Name); FIELD(Plural); FIELD(Type); FIELD(Graphic); FIELD(Values); FIELD(Cost);
  FIELD(Desc);
  return out;
}
#undef FIELD

// Defined after every record overload on purpose. The call J(e) finds the functions declared
// before this point, and argument-dependent lookup does not search the unnamed namespace, so a
// record overload added further down would not be found for its arrays.
template <typename T, std::size_t N>
json J(const std::array<T, N>& a) {
  json out = json::array();
  for (const T& e : a) out.push_back(J(e));
  return out;
}
template <typename T>
json J(const std::vector<T>& v) {
  // Starting from json::array() makes an empty vector come out as [], where a default json would
  // be null. The index in the dump is the index in the vector, since no element is skipped.
  json out = json::array();
  for (const T& e : v) out.push_back(J(e));
  return out;
}

}  // namespace

// JSON strings must be UTF-8, and the library throws on other bytes when it prints them, so game
// text is converted before it is stored.
nlohmann::json DumpText(std::string_view text) { return GameTextToUtf8(text); }

// Throws DumpError both for a value that is not a string and for a character that has no game text
// form, so a caller has one type to catch.
std::string ReadDumpText(const nlohmann::json& value) {
  // Has to come before get_ref, which would throw the library's own exception for a wrong type.
  if (!value.is_string()) throw DumpError("a text was expected, not " + std::string(value.type_name()));
  std::optional<std::string> text = GameTextFromUtf8(value.get_ref<const std::string&>());
  if (!text) throw DumpError("the text " + value.dump(-1, ' ', true) + " holds characters no game text has");
  return *std::move(text);
}

// Each listed member becomes a top-level key of the same name, so the first planet's owner is at
// /Planets/0/Owner. Only what is listed appears: DataDir, Machine and Window are not, so two runs
// cannot differ here by those members themselves. A new member of Game has to be added by hand.
nlohmann::json DumpGame(const Game& g) {
  json out;
#define GLOBAL(name) out[#name] = J(g.name)
  GLOBAL(Planets); GLOBAL(PlanetBuildings); GLOBAL(Races); GLOBAL(Fleets); GLOBAL(Ships);
  GLOBAL(ShipSizes); GLOBAL(ShipTemplates); GLOBAL(ShipDesigns); GLOBAL(ResearchProjects);
  GLOBAL(JournalEntries); GLOBAL(ShipyardQueue); GLOBAL(OrbitUnits); GLOBAL(BuildOrder);
  GLOBAL(BuildingAvailable); GLOBAL(ComponentAvailable); GLOBAL(SlotTypeAvailable);
  GLOBAL(ResearchListName); GLOBAL(ResearchListProject); GLOBAL(ResearchListColour);
  GLOBAL(ValidationMessages); GLOBAL(HitList); GLOBAL(ComponentSummary); GLOBAL(ComponentSummaryNames);
  GLOBAL(DigitWidths); GLOBAL(WeaponOffsets); GLOBAL(Ship1Offsets); GLOBAL(ShipSelection);
  GLOBAL(ChoiceList); GLOBAL(QueueInfo); GLOBAL(ParticleLife); GLOBAL(Particles); GLOBAL(Bubbles);
  GLOBAL(SavedAllocation); GLOBAL(ReportRows); GLOBAL(SubTypeChoices);
  GLOBAL(RaceRow); GLOBAL(PlanetRow); GLOBAL(PlanConRow); GLOBAL(EnvironmentRow); GLOBAL(BuildingRow);
  GLOBAL(ComponentRow); GLOBAL(OffsetRow);
  GLOBAL(TickCount); GLOBAL(MouseX); GLOBAL(MouseY); GLOBAL(MouseOldX); GLOBAL(MouseOldY);
  GLOBAL(MouseButton); GLOBAL(MouseOldButton); GLOBAL(PressedArea); GLOBAL(HotIndex); GLOBAL(LastKey);
  GLOBAL(DebugMode); GLOBAL(DebugKeys); GLOBAL(InputText); GLOBAL(InputLength); GLOBAL(InputCursor);
  GLOBAL(CurrentScreen); GLOBAL(ScreenMode); GLOBAL(OpenWindow); GLOBAL(WindowScroll); GLOBAL(Turn);
  GLOBAL(CurrentPlanet); GLOBAL(MapPlanet); GLOBAL(MapFleet); GLOBAL(FleetScreenStart);
  GLOBAL(PlanetCount); GLOBAL(BuildingCount); GLOBAL(ComponentCount); GLOBAL(HitCount);
  GLOBAL(MessageLine1); GLOBAL(MessageLine2); GLOBAL(SelectedDesign); GLOBAL(DesignRace);
  GLOBAL(LastMapPlanet); GLOBAL(LastMapFleet); GLOBAL(SelectedShip); GLOBAL(ShipRow);
  GLOBAL(ColonyShip); GLOBAL(ColonyPlanet); GLOBAL(ColonyButtonY); GLOBAL(RenameKind);
  GLOBAL(SelectedCell); GLOBAL(ListChoice); GLOBAL(ListScroll); GLOBAL(SubTypeFilter);
  GLOBAL(HotDesign); GLOBAL(DraggedComponent); GLOBAL(ComponentFilter); GLOBAL(SummaryScroll);
  GLOBAL(ReportTab); GLOBAL(ViewIndex); GLOBAL(HoverBuilding); GLOBAL(OrbitTimer); GLOBAL(CanUpgradeHere);
  GLOBAL(FleetListScroll); GLOBAL(ShipListScroll); GLOBAL(YardListScroll); GLOBAL(HoverShipRow);
  GLOBAL(DragRow); GLOBAL(DragIcon); GLOBAL(DragLabel); GLOBAL(HotDesignRace); GLOBAL(HoverDesignKey);
  GLOBAL(HoverComponent); GLOBAL(DesignListScroll); GLOBAL(DesignListMore); GLOBAL(SummaryMore);
  GLOBAL(MessageScroll); GLOBAL(DesignPicturePath); GLOBAL(ResearchHover); GLOBAL(ParticleCount);
  GLOBAL(MoverX); GLOBAL(MoverY); GLOBAL(MoverAngle); GLOBAL(MoverSpeed); GLOBAL(TurnRate);
  GLOBAL(MoverDX); GLOBAL(MoverDY);
#undef GLOBAL
  // Written by hand because the value sits one level down: the key is Random but it holds the
  // generator's State directly. Runs that left the generator in different states therefore differ
  // here, even if the other members agree.
  out["Random"] = g.Random.State;
  return out;
}

}  // namespace astrel
