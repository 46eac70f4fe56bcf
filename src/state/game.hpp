#pragma once
// All state of a running game: every record array, every shared scalar, the
// screen state, the current rows of the data tables, the drawing surfaces
// and the random generator. Operations are free functions taking Game&.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "basic/random.hpp"
#include "state/picture_cache.hpp"
#include "state/surface.hpp"
#include "state/capacities.hpp"
#include "state/combat_screen_state.hpp"
#include "state/design_screen_state.hpp"
#include "state/fleet_screen_state.hpp"
#include "state/reports_screen_state.hpp"
#include "state/research_screen_state.hpp"
#include "state/screen_hooks.hpp"
#include "state/screen_ids.hpp"
#include "state/starmap_screen_state.hpp"
#include "state/host.hpp"
#include "state/hover_state.hpp"
#include "state/planet_screen_state.hpp"
#include "state/records.hpp"
#include "state/turn_lookups.hpp"
#include "state/undo_steps.hpp"

namespace astrel {

class DataFile;      // the open data set (data/)
class TextRenderer;  // the glyph cache of the game's fonts (draw/)
class SaveWriter;    // writes saves off the frame loop (shell/)

template <typename T, int Last>
using Array0 = std::array<T, Last + 1>;  // elements 0..Last

struct Game {
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- Machine and resources --------------------------------------------
  Host Machine;
  std::string DataDir = "Data";  // folder of the data file and bitmaps
  std::shared_ptr<DataFile> Data;
  std::shared_ptr<TextRenderer> Text;
  RandomGenerator Random;
  ScreenHooks Hooks;  // filled in by the shell
  // The window's: the autosave and F5 are then written while the game
  // plays on. Without it (tests, the replay) they are written at once.
  std::shared_ptr<SaveWriter> BackgroundSaves;
  UndoSteps Undo;     // this turn's changes, not saved

  // ---- Drawing surfaces ---------------------------------------------------
  Surface Window{640, 400, 13};  // the canvas the player sees
  Surface Screen{640, 374, 11};  // back buffer of the view area
  Surface MainBut, Icon16, Icon32, Icon64, Weapon, Ship1, Components;
  PictureCache Backgrounds;  // decoded background bitmaps by path

  // ---- Record arrays ------------------------------------------------------
  std::vector<Planet> Planets;  // 0..PlanetCount, created by the new game
  Array0<PlanetBuilding, kMaxBuildingSlots> PlanetBuildings{};
  Array0<Race, kMaxRaces> Races{};
  Array0<Fleet, kMaxFleets> Fleets{};
  Array0<Ship, kMaxShips> Ships{};  // element 0: design-figure scratch record
  Array0<ShipSize, kShipSizeCount> ShipSizes{};
  Array0<Array0<ShipDesign, kShipSizeCount>, kMaxRaces> ShipTemplates{};  // [race][size]
  Array0<Array0<ShipDesign, kDesignSlots>, kMaxRaces> ShipDesigns{};      // [race][slot]
  Array0<ResearchProject, kProjectCount> ResearchProjects{};
  Array0<JournalEntry, kMaxJournal> JournalEntries{};
  std::vector<ShipyardOrder> ShipyardQueue;  // element 0's Kind is the order count
  Array0<std::array<Integer, 3>, kBuildOrderCells> BuildOrder{};  // [n][1] x, [n][2] y
  std::vector<std::vector<bool>> BuildingAvailable;   // [race][building], new game
  std::vector<std::vector<bool>> ComponentAvailable;  // [race][component], new game
  Array0<Array0<bool, kSlotRows>, kMaxRaces> SlotTypeAvailable{};  // [race][row]
  Array0<Array0<std::string, 10>, 5> ResearchListName{};           // [field][row]
  Array0<Array0<Integer, 10>, 5> ResearchListProject{};
  Array0<Array0<Integer, 10>, 5> ResearchListColour{};
  Array0<std::string, 10> ValidationMessages{};
  Array0<std::array<Integer, 3>, kSummaryEntries> ComponentSummary{};  // [entry][0..2]
  Array0<std::string, kSummaryEntries> ComponentSummaryNames{};
  Array0<Integer, 10> DigitWidths{};
  Array0<Offset, 8> WeaponOffsets{};
  Array0<Offset, 8> Ship1Offsets{};

  // ---- Current rows of the data tables ----------------------------------
  RaceRecord RaceRow;
  Planet PlanetRow;
  PlanetBuilding PlanConRow;
  EnvironmentRecord EnvironmentRow;
  BuildingRecord BuildingRow;
  ComponentRecord ComponentRow;
  Offset OffsetRow;

  // ---- Shared scalars -----------------------------------------------------
  Long TickCount = 0;
  Long MouseX = 0, MouseY = 0, MouseOldX = 0, MouseOldY = 0;
  Integer MouseButton = 0, MouseOldButton = 0;
  Integer PressedArea = 0, HotIndex = 0;
  Integer LastKey = 0;
  bool DebugMode = false;
  FixedText<10> DebugKeys;
  std::string InputText;
  Integer InputLength = 0, InputCursor = 0;
  // The player's place, shared by the screens: the screen shown, the
  // planet the planet screen shows and the planet or fleet selected on the
  // map (a fleet as -planet for the planet's own ships), which the planet,
  // fleet and star map screens all read and move.
  Integer CurrentScreen = 0;
  Integer CurrentPlanet = 0;
  Integer MapPlanet = 0, MapFleet = 0;
  // The planet or fleet row the pointer rests on, noted by the star map and
  // by the fleet screen's left list alike.
  Integer LastMapPlanet = 0, LastMapFleet = 0;
  Integer OpenWindow = 0, WindowScroll = 0;
  Integer Turn = 0;
  // The fleet or planet the fleet screen was entered on, to which the star
  // map returns: the two screens share it.
  Integer FleetScreenStart = 0;
  Integer PlanetCount = 0, BuildingCount = 0, ComponentCount = 0;
  std::string MessageLine1, MessageLine2;
  // The design on show on the design screen, which its pop-up windows edit
  // and the new game sets: shared by them.
  Integer SelectedDesign = 0, DesignRace = 0;
  // The colony order the colonise window completes, given by the planet
  // screen and the fleet screen alike.
  Integer ColonyShip = 0, ColonyPlanet = 0;
  // What a rename edits and where its name box stands, handed over by the
  // screen that starts the rename.
  Integer RenameKind = 0, RenameTarget = 0;
  Integer InputBoxX = 0, InputBoxY = 0;

  // ---- Planet screen ------------------------------------------------------
  PlanetScreenState PlanetScreen;

  // ---- Star map -----------------------------------------------------------
  StarMapScreenState StarMapScreen;

  // ---- Fleet screen -------------------------------------------------------
  FleetScreenState FleetScreen;

  // ---- Design screen ------------------------------------------------------
  DesignScreenState DesignScreen;

  // ---- Research screen ----------------------------------------------------
  ResearchScreenState ResearchScreen;

  // ---- Reports screen -----------------------------------------------------
  ReportsScreenState ReportsScreen;

  // ---- Hover details (never saved) ----------------------------------------
  HoverState Hover;

  // ---- Combat screen ------------------------------------------------------
  CombatScreenState CombatScreen;

  // ---- Data file bookkeeping ----------------------------------------------
  Integer PlanConCount = 0;  // rows of the initial-building table

  // ---- The end of turn's own lookups, while it runs -----------------------
  TurnLookups TurnIndex;
};

// Creates the start-up arrays with all elements zero, False or empty.
void DimensionArrays(Game& g);

// Shorthands used all over the rules.
inline float Rnd(Game& g) { return Rnd(g.Random); }

}  // namespace astrel
