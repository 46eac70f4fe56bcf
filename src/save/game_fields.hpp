#pragma once
// Every saved member of Game, once, in the order the save writes them.
// GameFields(v, games...) calls v(name, range, member of each game...): one
// game to write or read a save, two to exchange their states.
//
// Not saved: what belongs to the machine or is rebuilt from the data set
// and the pictures (the data file, the fonts, the drawing surfaces, the
// decoded backgrounds, the hooks, the data folder).
#include "save/field_range.hpp"
#include "save/record_fields.hpp"
#include "state/game.hpp"

namespace astrel::save {

// Starts at 1, so screen 0 is out of range, while the three ranges below admit 0.
inline constexpr Range kScreen = Between(1, 7);
inline constexpr Range kWindowKind = Upto(10);
inline constexpr Range kTypedLength = Upto(25);
inline constexpr Range kRandomState = Upto((1 << 24) - 1);  // the generator's 24 bits

template <typename V, typename... G>
void GameFields(V& v, G&... g) {
#define ASTREL_MEMBER(name, range) v(#name, range, g.name...)
  ASTREL_MEMBER(Planets, kAny); ASTREL_MEMBER(PlanetBuildings, kAny); ASTREL_MEMBER(Races, kAny);
  ASTREL_MEMBER(Fleets, kAny); ASTREL_MEMBER(Ships, kAny); ASTREL_MEMBER(ShipSizes, kAny);
  ASTREL_MEMBER(ShipTemplates, kAny); ASTREL_MEMBER(ShipDesigns, kAny); ASTREL_MEMBER(ResearchProjects, kAny);
  ASTREL_MEMBER(JournalEntries, kAny); ASTREL_MEMBER(ShipyardQueue, kAny);
  ASTREL_MEMBER(BuildOrder, kAny); ASTREL_MEMBER(BuildingAvailable, kAny); ASTREL_MEMBER(ComponentAvailable, kAny);
  ASTREL_MEMBER(SlotTypeAvailable, kAny); ASTREL_MEMBER(ResearchListName, kAny);
  ASTREL_MEMBER(ResearchListProject, kProject); ASTREL_MEMBER(ResearchListColour, kAny);
  ASTREL_MEMBER(ValidationMessages, kAny); ASTREL_MEMBER(ComponentSummary, kAny);
  ASTREL_MEMBER(ComponentSummaryNames, kAny); ASTREL_MEMBER(DigitWidths, kAny);
  ASTREL_MEMBER(WeaponOffsets, kAny); ASTREL_MEMBER(Ship1Offsets, kAny);
  ASTREL_MEMBER(RaceRow, kAny); ASTREL_MEMBER(PlanetRow, kAny); ASTREL_MEMBER(PlanConRow, kAny);
  ASTREL_MEMBER(EnvironmentRow, kAny); ASTREL_MEMBER(BuildingRow, kAny); ASTREL_MEMBER(ComponentRow, kAny);
  ASTREL_MEMBER(OffsetRow, kAny);
  ASTREL_MEMBER(TickCount, kAny); ASTREL_MEMBER(MouseX, kAny); ASTREL_MEMBER(MouseY, kAny);
  ASTREL_MEMBER(MouseOldX, kAny); ASTREL_MEMBER(MouseOldY, kAny); ASTREL_MEMBER(MouseButton, kAny);
  ASTREL_MEMBER(MouseOldButton, kAny); ASTREL_MEMBER(PressedArea, kAny); ASTREL_MEMBER(HotIndex, kAny);
  ASTREL_MEMBER(LastKey, kAny); ASTREL_MEMBER(DebugMode, kAny); ASTREL_MEMBER(DebugKeys, kAny);
  ASTREL_MEMBER(InputText, kAny); ASTREL_MEMBER(InputLength, kTypedLength);
  ASTREL_MEMBER(InputCursor, kTypedLength); ASTREL_MEMBER(CurrentScreen, kScreen);
  ASTREL_MEMBER(OpenWindow, kWindowKind); ASTREL_MEMBER(WindowScroll, kAny);
  ASTREL_MEMBER(Turn, kAny); ASTREL_MEMBER(CurrentPlanet, kPlanet); ASTREL_MEMBER(MapPlanet, kAny);
  ASTREL_MEMBER(MapFleet, kAny); ASTREL_MEMBER(FleetScreenStart, kAny); ASTREL_MEMBER(PlanetCount, kAny);
  ASTREL_MEMBER(BuildingCount, kAny); ASTREL_MEMBER(ComponentCount, kAny);
  ASTREL_MEMBER(MessageLine1, kAny); ASTREL_MEMBER(MessageLine2, kAny);
  ASTREL_MEMBER(SelectedDesign, kDesignSlot); ASTREL_MEMBER(DesignRace, kRace);
  ASTREL_MEMBER(LastMapPlanet, kAny); ASTREL_MEMBER(LastMapFleet, kAny);
  ASTREL_MEMBER(ColonyShip, kShip); ASTREL_MEMBER(ColonyPlanet, kPlanet); ASTREL_MEMBER(RenameKind, kAny);
  ASTREL_MEMBER(RenameTarget, kAny); ASTREL_MEMBER(InputBoxX, kAny); ASTREL_MEMBER(InputBoxY, kAny);
#undef ASTREL_MEMBER
  // Each screen's own state, as an object of its own.
  v("PlanetScreen", kAny, g.PlanetScreen...);
  v("StarMapScreen", kAny, g.StarMapScreen...);
  v("ResearchScreen", kAny, g.ResearchScreen...);
  v("ReportsScreen", kAny, g.ReportsScreen...);
  v("CombatScreen", kAny, g.CombatScreen...);
  v("FleetScreen", kAny, g.FleetScreen...);
  v("DesignScreen", kAny, g.DesignScreen...);
  v("Random", kRandomState, g.Random.State...);
}

}  // namespace astrel::save
