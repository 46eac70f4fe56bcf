#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fleet_screen_fixture.hpp"
#include "screens/fleet/fleet_hit_test.hpp"
#include "screens/fleet/fleet_left_list.hpp"
#include "screens/fleet/fleet_middle_list.hpp"
#include "screens/fleet/fleet_subjects.hpp"
#include "screens/ship_figures/ship_figures_panel.hpp"
#include "state/fleet_screen_state.hpp"
#include "save/state_dump.hpp"
#include "screens/screen.hpp"
#include "state/hot_areas.hpp"
#include "state/key_codes.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace fleet_fixture;

// A planet that race 1 has not surveyed when the game starts, which the first test to use it
// relies on.
constexpr int kVesh = 2;

TEST(FleetScreen, OpensOnTheFirstFleetFromTheStarMap) {
  auto g = OnFleetScreen();
  EXPECT_EQ(g->CurrentScreen, kFleetScreen);
  EXPECT_EQ(g->MapFleet, kScoutFleet);
  EXPECT_EQ(g->FleetScreen.ShipRow, 1);
  // Nothing hovered: the current row's ship is the one described.
  EXPECT_EQ(g->FleetScreen.SelectedShip, kScout);
}

TEST(FleetScreen, APlanetNeverSurveyedShowsOnlyItsOwnRow) {
  auto g = OnFleetScreen();
  // Slot 2 holds another race's fleet, moved from the scout's spot to Vesh by both its coordinates
  // and its position.
  Fleet& there = FleetBesideTheScout(*g, 2, 2);
  there.PosX = g->Planets[kVesh].PosX;
  there.PosY = g->Planets[kVesh].PosY;
  there.Position = kVesh;
  g->MapFleet = -kVesh;
  PointAt(*g, kLeftX, LeftRowY(1));
  // The bottom stays at 30, where the list begins, and pointing where a second row would be finds
  // no fleet.
  EXPECT_EQ(FleetLeftListBottom(*g), 30);
  EXPECT_EQ(g->LastMapFleet, 0);

  g->Planets[kVesh].LastSurvey[1] = 1;
  PointAt(*g, kLeftX, LeftRowY(1));
  // Once surveyed, the planet and the fleet take 40 pixels each, so the bottom is 30 + 80 = 110
  // and the pointer at y 104 is on the fleet.
  EXPECT_EQ(FleetLeftListBottom(*g), 30 + 2 * 40);
  EXPECT_EQ(g->LastMapFleet, 2);
}

TEST(FleetScreen, FleetsPassingThroughTheSpotAreListed) {
  auto g = OnFleetScreen();
  Fleet& passing = FleetBesideTheScout(*g, 5, 2);
  passing.Status = 2;  // in flight, merely crossing New Terra's coordinates
  passing.Position = 0;
  // Planet, scout's fleet and passing fleet make three rows. With its position at 0 the passing
  // fleet can be found by its coordinates alone.
  EXPECT_EQ(FleetLeftListBottom(*g), 30 + 3 * 40);
  PointAt(*g, kLeftX, LeftRowY(2));
  EXPECT_EQ(g->LastMapFleet, 5);
  PointAt(*g, kLeftX, LeftRowY(0));
  EXPECT_EQ(g->LastMapPlanet, kNewTerra);
  // The subject's own row is not a drop target.
  PointAt(*g, kLeftX, LeftRowY(1));
  EXPECT_EQ(g->LastMapFleet, 0);
  EXPECT_EQ(g->LastMapPlanet, 0);
}

// The picture of middle-list row 1 of what the screen shows now.
std::vector<std::uint32_t> FirstRowImage(const Game& g, int top) {
  // Collects the 32 by 32 square row by row from the screen canvas, so that two pictures can be
  // compared as whole vectors.
  std::vector<std::uint32_t> pixels;
  for (int y = top; y < top + 32; ++y)
    for (int x = 220; x < 252; ++x) pixels.push_back(g.Screen.Pixels[static_cast<std::size_t>(y * g.Screen.Width + x)]);
  return pixels;
}

TEST(FleetScreen, HoveringAFleetPreviewsItsShipsWithoutSelectionMarks) {
  auto g = OnFleetScreen();
  FleetBesideTheScout(*g, 2).NumShips = 1;
  CopyScout(*g, 2, 2);
  const int top = MiddleRowY(*g, 1) - 18 - 16;
  PointAt(*g, kLeftX, LeftRowY(2));
  ASSERT_EQ(g->LastMapFleet, 2);
  EXPECT_EQ(g->MapFleet, kScoutFleet);
  const auto preview = FirstRowImage(*g, top);

  // The same fleet shown as the subject with its row current has the mark.
  g->MapFleet = 2;
  PointAt(*g, 600, 380);
  EXPECT_NE(FirstRowImage(*g, top), preview);
  g->FleetScreen.ShipRow = 0;
  PointAt(*g, 600, 380);
  EXPECT_EQ(FirstRowImage(*g, top), preview);

  // Moving away shows the subject again.
  g->MapFleet = kScoutFleet;
  g->FleetScreen.ShipRow = 1;
  PointAt(*g, 600, 380);
  EXPECT_EQ(g->FleetScreen.SelectedShip, kScout);
}

TEST(FleetScreen, OnlyDrawnRowsAreNumbered) {
  auto g = OnFleetScreen();
  for (int s = 2; s <= 12; ++s) CopyScout(*g, s, kScoutFleet);
  g->FleetScreen.ShipRow = 10;  // below the bottom edge: no row has that number yet
  PointAt(*g, 600, 380);
  EXPECT_EQ(g->FleetScreen.SelectedShip, 0);
  EXPECT_GT(FleetMiddleListBottom(*g), 374);
  g->FleetScreen.ShipListScroll = 200;
  PointAt(*g, 600, 380);
  EXPECT_EQ(g->FleetScreen.SelectedShip, 10);
}

// Start and wanted result are written like the subject: 3 is fleet slot 3, -3 is planet 3.
struct Step {
  const char* what;
  int from, step, want;
};

TEST(FleetScreen, PreviousAndNextRunOverFleetSlotsThenPlanets) {
  Game g;
  g.Planets.assign(6, Planet{});
  g.PlanetCount = 5;
  g.Planets[2].LastSurvey[1] = 1;
  g.Planets[4].LastSurvey[1] = 1;
  g.Fleets[3].InUse = true;
  g.Fleets[7].InUse = true;
  const Step steps[] = {
      {"back from fleet slot 1 to the last surveyed planet", 1, -1, -4},
      {"back over a free fleet slot", 3, -1, 2},
      {"on past the last fleet to the first surveyed planet", 7, +1, -2},
      {"on past the last surveyed planet to the first fleet", -4, +1, 3},
      {"back from planet 1 to the last fleet", -1, -1, 7},
      {"back over a planet never surveyed", -2, -1, -1},
      {"on over a planet never surveyed", -2, +1, -3},
      {"back from a planet never surveyed beyond the last surveyed one", -5, -1, -4},
      {"back from a free fleet slot beyond the last fleet", 9, -1, 8},
  };
  for (const Step& s : steps) {
    g.MapFleet = static_cast<Integer>(s.from);
    g.FleetScreen.FleetListScroll = 40;
    StepFleetScreenSubject(g, s.step);
    EXPECT_EQ(g.MapFleet, s.want) << s.what;
  }
  g.Fleets[3].InUse = g.Fleets[7].InUse = false;
  g.MapFleet = -1;
  StepFleetScreenSubject(g, -1);
  EXPECT_EQ(g.MapFleet, -4) << "no fleet: back to the last surveyed planet";
  EXPECT_EQ(g.FleetScreen.FleetListScroll, 0);
  StepFleetScreenSubject(g, +1);
  EXPECT_EQ(g.MapFleet, -2) << "no fleet: on to the first surveyed planet";
  g.MapFleet = -5;
  StepFleetScreenSubject(g, -1);
  EXPECT_EQ(g.MapFleet, -4) << "no fleet: back from a planet never surveyed to the one before";
}

TEST(FleetScreen, TheHeaderArrowsStepTheSubject) {
  auto g = OnFleetScreen();
  Click(*g, 200, 27);  // next: past the only fleet to the first surveyed planet
  EXPECT_EQ(g->MapFleet, -kNewTerra);
  Click(*g, 16, 27);  // previous: back from planet 1 to the last fleet
  // Each click moves by exactly one subject, although an arrow sees both a press and a release.
  EXPECT_EQ(g->MapFleet, kScoutFleet);
}

TEST(FleetScreen, CtrlSelectedShipsDraggedOntoAnotherFleetJoinIt) {
  auto g = OnFleetScreen();
  FleetBesideTheScout(*g, 2);
  CopyScout(*g, 2, kScoutFleet);
  CopyScout(*g, 3, kScoutFleet);
  const int row1 = MiddleRowY(*g, 1), row3 = MiddleRowY(*g, 3);
  ASSERT_GT(row3, row1);
  Click(*g, kMiddleX, row1);
  OnKeyDown(*g, kKeyCtrl, false, true, false);
  PointAt(*g, kMiddleX, row3);
  OnMouseDown(*g, 1, kMiddleX, row3);
  EXPECT_EQ(g->FleetScreen.DragRow, 3);
  OnTick(*g);
  PointAt(*g, kLeftX, LeftRowY(2));
  ASSERT_EQ(g->LastMapFleet, 2);
  OnMouseUp(*g, 1, kLeftX, LeftRowY(2));
  OnKeyUp(*g);
  OnTick(*g);
  EXPECT_EQ(g->Ships[1].Fleet, 2);
  EXPECT_EQ(g->Ships[2].Fleet, kScoutFleet) << "the row left out stays";
  EXPECT_EQ(g->Ships[3].Fleet, 2);
  EXPECT_EQ(g->Fleets[2].NumShips, 2);
  EXPECT_EQ(g->Fleets[kScoutFleet].NumShips, 1);
  EXPECT_EQ(g->FleetScreen.DragRow, 0);
}

TEST(FleetScreen, CtrlClickingAFurtherRowWithTheSelectionFullChangesNothing) {
  auto g = OnFleetScreen();
  CopyScout(*g, 2, kScoutFleet);
  CopyScout(*g, 3, kScoutFleet);
  const int row3 = MiddleRowY(*g, 3);
  Click(*g, kMiddleX, MiddleRowY(*g, 1));
  for (std::size_t i = 0; i < g->FleetScreen.ShipSelection.size(); ++i) g->FleetScreen.ShipSelection[i] = static_cast<Integer>(10 + i);
  const std::vector<Integer> full = g->FleetScreen.ShipSelection;
  OnKeyDown(*g, kKeyCtrl, false, true, false);
  Click(*g, kMiddleX, row3);
  OnKeyUp(*g);
  EXPECT_EQ(g->FleetScreen.ShipRow, 1) << "the current row stays";
  EXPECT_EQ(g->FleetScreen.ShipSelection, full) << "the selection stays";
  EXPECT_EQ(g->FleetScreen.DragRow, 0);
}

TEST(FleetScreen, ShiftSelectsTheRowsBetween) {
  auto g = OnFleetScreen();
  for (int s = 2; s <= 4; ++s) CopyScout(*g, s, kScoutFleet);
  Click(*g, kMiddleX, MiddleRowY(*g, 1));
  OnKeyDown(*g, kKeyShift, true, false, false);
  Click(*g, kMiddleX, MiddleRowY(*g, 3));
  OnKeyUp(*g);
  // The press selects the range; letting go on the row makes it current.
  EXPECT_EQ(g->FleetScreen.ShipRow, 3);
  EXPECT_EQ(g->FleetScreen.ShipSelection[0], 1);
  EXPECT_EQ(g->FleetScreen.ShipSelection[1], 2);
  EXPECT_EQ(g->FleetScreen.ShipSelection[2], 3);
  EXPECT_EQ(g->FleetScreen.ShipSelection[3], 0);
}

TEST(FleetScreen, AColonyShipDroppedOnThePlanetRowAsksWhetherToColonise) {
  auto g = OnFleetScreen();
  g->Ships[kScout].CanColonise = true;
  Drag(*g, kMiddleX, MiddleRowY(*g, 1), kLeftX, LeftRowY(0));
  // The ship leaves its fleet at the drop, before the window has been answered.
  EXPECT_EQ(g->Ships[kScout].Fleet, 0);
  EXPECT_EQ(g->Ships[kScout].Planet, kNewTerra);
  ASSERT_EQ(g->OpenWindow, kWindowColonise);
  EXPECT_EQ(g->ColonyShip, kScout);
  EXPECT_EQ(g->ColonyPlanet, kNewTerra);

  // "Orbit Planet": the ship stays at the planet, outside any fleet.
  Click(*g, 240, 124 + 2 * 15 - 5);
  // The click was at y 124 + 30 - 5 = 149, which lies in the window's first row, from 143 to 156.
  EXPECT_EQ(g->OpenWindow, 0);
  EXPECT_TRUE(g->Ships[kScout].InUse);
  EXPECT_EQ(g->Ships[kScout].Fleet, 0);
  EXPECT_EQ(g->Ships[kScout].Planet, kNewTerra);
}

TEST(FleetScreen, AShipDroppedOnThePlanetRowLiesThereWithoutAWindow) {
  auto g = OnFleetScreen();
  Drag(*g, kMiddleX, MiddleRowY(*g, 1), kLeftX, LeftRowY(0));
  EXPECT_EQ(g->Ships[kScout].Fleet, 0);
  EXPECT_EQ(g->Ships[kScout].Planet, kNewTerra);
  EXPECT_EQ(g->OpenWindow, 0);
  EXPECT_EQ(g->Fleets[kScoutFleet].NumShips, 0);
  // The planet lists it with its yard: the scout is its second row.
  g->MapFleet = -kNewTerra;
  EXPECT_EQ(MiddleRowY(*g, 2) > 0, true);
  EXPECT_EQ(g->FleetScreen.DragLabel, "ScoutShip 1");
}

TEST(FleetScreen, ADropAwayFromTheLeftListMovesNothing) {
  auto g = OnFleetScreen();
  Drag(*g, kMiddleX, MiddleRowY(*g, 1), 300, 300);
  EXPECT_EQ(g->Ships[kScout].Fleet, kScoutFleet);
  EXPECT_EQ(g->FleetScreen.DragRow, 0);
}

TEST(FleetScreen, NewFleetFormsAtThePlanetShown) {
  auto g = OnFleetScreen();
  g->CurrentPlanet = 3;  // the planet screen had another planet
  g->MapFleet = -kNewTerra;
  g->FleetScreen.ShipRow = 1;
  PointAt(*g, 600, 380);
  // The "New Fleet" row: the panel's first row below the empty queue.
  int found = 0;
  for (int y = 100; y < 300 && found == 0; y += 2) {
    PointAt(*g, 450, y);
    if (FleetScreenHitTest(*g) == kHotNewFleet) found = y;
  }
  ASSERT_GT(found, 0);
  Click(*g, 450, found);
  EXPECT_TRUE(g->Fleets[2].InUse);
  EXPECT_EQ(g->Fleets[2].Position, kNewTerra);
}

// Every hot area the right column offers, scanning it from top to bottom.
std::vector<int> RightColumnAreas(Game& g) {
  std::vector<int> areas;
  for (int y = 20; y < 400; y += 2) {
    PointAt(g, 450, y);
    const int id = FleetScreenHitTest(g);
    // An area that repeats the last one noted is dropped, even across a gap, so several design
    // rows count once.
    if (id != kHotNone && (areas.empty() || areas.back() != id)) areas.push_back(id);
  }
  return areas;
}

TEST(FleetScreen, OnlyAPoweredYardOfThePlayersTakesOrders) {
  auto g = OnFleetScreen();
  g->MapFleet = -kNewTerra;
  g->FleetScreen.ShipRow = 1;
  EXPECT_EQ(RightColumnAreas(*g), (std::vector<int>{kHotNewFleet, kHotNewDesignOrder}));
  const int yard = [&] {
    for (int b = 1; b <= kMaxBuildingSlots; ++b)
      if (g->PlanetBuildings[b].InUse && g->PlanetBuildings[b].PlanetId == kNewTerra &&
          g->PlanetBuildings[b].BuildingId == 6)
        return b;
    return 0;
  }();
  ASSERT_GT(yard, 0);
  g->PlanetBuildings[yard].Powered = false;
  EXPECT_TRUE(RightColumnAreas(*g).empty()) << "a yard without power";
  g->PlanetBuildings[yard].Powered = true;
  g->Planets[kNewTerra].Owner[0] = 2;
  EXPECT_TRUE(RightColumnAreas(*g).empty()) << "another race's yard";
}

TEST(FleetScreen, ShipsAreOrderedAtTheYardShownAndTheQueueReorders) {
  auto g = OnFleetScreen();
  g->CurrentPlanet = 3;
  g->MapFleet = -kNewTerra;
  g->FleetScreen.ShipRow = 1;
  int design = 0;
  for (int y = 100; y < 374 && design == 0; y += 2) {
    PointAt(*g, 450, y);
    if (FleetScreenHitTest(*g) == kHotNewDesignOrder) design = y;
  }
  ASSERT_GT(design, 0);
  const int d = g->HotIndex;
  Click(*g, 450, design);
  ASSERT_EQ(g->ShipyardQueue[0].Kind, 1);
  EXPECT_EQ(g->ShipyardQueue[1].Design, d);
  EXPECT_EQ(g->Planets[kNewTerra].YardTask[0], d);
  // The rows moved down by one queue entry; order another and rename the
  // first so that the two tell apart.
  Click(*g, 450, design + 32);
  ASSERT_EQ(g->ShipyardQueue[0].Kind, 2);
  g->ShipyardQueue[1].Progress = 7;

  // The first entry's down arrow, at the left of its picture.
  const int firstEntry = 10 + 90 + 18;
  PointAt(*g, 432, firstEntry + 20);
  EXPECT_EQ(FleetScreenHitTest(*g), kHotYardOrderDown);
  PointAt(*g, 432, firstEntry + 4);
  EXPECT_EQ(FleetScreenHitTest(*g), kHotNone) << "the first has no up arrow";
  Click(*g, 432, firstEntry + 20);
  EXPECT_EQ(g->HotIndex, 1);
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 0);
  EXPECT_EQ(g->ShipyardQueue[2].Progress, 7);
  Click(*g, 432, firstEntry + 32 + 4);
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 7);
}

TEST(FleetScreen, TheFleetNameIsRenamedByTyping) {
  auto g = OnFleetScreen();
  Click(*g, 300, 34);
  ASSERT_EQ(g->OpenWindow, kWindowTextEntry);
  for (int i = 0; i < 7; ++i) OnKeyDown(*g, 8, false, false, false);  // "Fleet 1" gone
  // The codes of A and B, typed with Shift held so that they come out as capitals; 13 then
  // confirms the name.
  for (const int key : {65, 66}) OnKeyDown(*g, key, true, false, false);
  OnKeyDown(*g, 13, false, false, false);
  EXPECT_EQ(g->Fleets[kScoutFleet].Name.Trimmed(), "AB");
}

TEST(FleetScreen, TheShipNameInTheFiguresPanelIsRenamed) {
  auto g = OnFleetScreen();
  PointAt(*g, 520, 40);
  EXPECT_EQ(FleetScreenHitTest(*g), kHotShipRename);
  Click(*g, 520, 40);
  EXPECT_EQ(g->OpenWindow, kWindowTextEntry);
  OnKeyDown(*g, 88, true, false, false);
  OnKeyDown(*g, 13, false, false, false);
  // The typed X is added at the end, since the entry starts with the present name.
  EXPECT_EQ(g->Ships[kScout].Name.Trimmed(), "ScoutShip 1X");
}

// The ship renamed is the one whose name was clicked, wherever the pointer
// rests while the name is typed (on a row of the list, the figures panel
// describes that row's ship instead).
TEST(FleetScreen, AShipsNameTypedWithThePointerOnTheListIsStored) {
  auto g = OnFleetScreen();
  Click(*g, 520, 40);
  ASSERT_EQ(g->OpenWindow, kWindowTextEntry);
  const int row = MiddleRowY(*g, 1);
  ASSERT_GE(row, 0);
  PointAt(*g, kMiddleX, row);
  OnKeyDown(*g, 88, true, false, false);
  OnKeyDown(*g, 13, false, false, false);
  EXPECT_EQ(g->Ships[kScout].Name.Trimmed(), "ScoutShip 1X");
}

TEST(FleetScreen, TheColonyButtonFoundsAColonyWhereTheShipIs) {
  auto g = OnFleetScreen();
  const int aldara = 3;
  g->Fleets[kScoutFleet].Position = static_cast<Integer>(aldara);
  g->Ships[kScout].CanColonise = true;
  PointAt(*g, 600, 390);
  const int top = ColonyButtonTop(*g, kScout, ShipFiguresView());
  ASSERT_GT(top, 0);
  const int y = top + 18 + 9;
  PointAt(*g, 520, y);
  ASSERT_EQ(FleetScreenHitTest(*g), kHotColonyButton);
  Click(*g, 520, y);
  EXPECT_EQ(g->Planets[aldara].Owner[0], 1);
  EXPECT_FALSE(g->Ships[kScout].InUse);
}

// Every pixel of a stand-in button sheet names its own place, so a window
// pixel tells where on the sheet it was copied from.
std::uint32_t Place(int x, int y) { return (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y); }

TEST(FleetScreen, TheColonyButtonsPressedLookFollowsItsPlace) {
  auto g = OnFleetScreen();
  g->Ships[kScout].CanColonise = true;
  PointAt(*g, 600, 390);
  g->MainBut = Surface(800, 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 800; ++x) g->MainBut.Set(x, y, Place(x, y));
  // The pressed overlay: an opaque mask, so its sprite shows as it is.
  for (int y = 18; y < 36; ++y)
    for (int x = 528; x < 600; ++x) g->MainBut.Set(x, y, 0);
  const int top = ColonyButtonTop(*g, kScout, ShipFiguresView());
  ASSERT_GT(top, 0);
  const int x = 485 + 8 + 3, y = top + 18 + 3;  // on the canvas
  Redraw(*g);
  EXPECT_EQ(g->Window.Get(x, y), Place(116 + 3, 259 + 3)) << "the button as it is";
  g->PressedArea = kHotColonyButton;
  Redraw(*g);
  EXPECT_EQ(g->Window.Get(x, y), Place(531, 3)) << "the button held down";
}

// The saved fields but the data tables' current rows and the component
// summary, which the panels fill as they draw.
nlohmann::json StateBesideTheDrawing(const Game& g) {
  nlohmann::json dump = DumpGame(g);
  for (const char* scratch : {"RaceRow", "PlanetRow", "PlanConRow", "EnvironmentRow", "BuildingRow", "ComponentRow",
                              "OffsetRow", "ComponentSummary", "ComponentSummaryNames"})
    dump.erase(scratch);
  return dump;
}

// What the pointer is on is noted before the drawing, which only reads it:
// the row under the pointer, the row a drag would carry, the ship of the
// current row, the left list's row a drop would land on.
TEST(FleetScreen, TheDrawingChangesNothingItShows) {
  struct Case {
    const char* what;
    int x, y;  // y -1: on the first row of the middle list
  };
  const Case cases[] = {
      {"on the first ship", kMiddleX, -1}, {"on the planet of the left list", kLeftX, LeftRowY(0)},
      {"on the figures panel", 520, 100}, {"off everything", 600, 390},
  };
  for (const Case& c : cases) {
    auto g = OnFleetScreen();
    g->Ships[kScout].CanColonise = true;
    const int y = c.y >= 0 ? c.y : MiddleRowY(*g, 1);
    ASSERT_GE(y, 0) << c.what;
    PointAt(*g, c.x, y);
    const ScreenTable* fleet = FindScreen(kFleetScreen);
    ASSERT_NE(fleet, nullptr);
    fleet->PrepareFrame(*g);
    const nlohmann::json before = StateBesideTheDrawing(*g);
    fleet->Draw(*g);
    EXPECT_EQ(nlohmann::json::diff(before, StateBesideTheDrawing(*g)), nlohmann::json::array()) << c.what;
  }
}

// The 32 by 32 square of the window at (x, y) shows exactly Icon32's cell
// at column cellX.
bool ShowsIcon(const Game& g, int x, int y, int cellX) {
  // Compares the finished window, where the drag picture is drawn, and not the screen canvas. One
  // differing pixel is enough to fail.
  for (int dy = 0; dy < 32; ++dy)
    for (int dx = 0; dx < 32; ++dx)
      if (g.Window.Get(x + dx, y + dy) != g.Icon32.Get(cellX + dx, dy)) return false;
  return true;
}

TEST(FleetScreen, TheDragImageStacksTheRowsAndSignsWhereNothingTakesThem) {
  auto g = OnFleetScreen();
  FleetBesideTheScout(*g, 2);
  CopyScout(*g, 2, kScoutFleet);
  CopyScout(*g, 3, kScoutFleet);
  Click(*g, kMiddleX, MiddleRowY(*g, 1));
  OnKeyDown(*g, kKeyShift, true, false, false);
  const int y3 = MiddleRowY(*g, 3);
  OnMouseDown(*g, 1, kMiddleX, y3);
  ASSERT_EQ(g->FleetScreen.DragRow, 3);
  const int cell = HullPictureCell(*g, 3);

  PointAt(*g, kLeftX, LeftRowY(2));  // over the other fleet: it takes them
  const int x = kLeftX, y = LeftRowY(2);
  EXPECT_TRUE(ShowsIcon(*g, x, y, cell));
  // Three rows: copies at 4 and 8 pixels down and right, under the top one.
  for (const int offset : {4, 8})
    EXPECT_EQ(g->Window.Get(x + 32 + offset - 1, y + 32 + offset - 1), g->Icon32.Get(cell + 31, 31));

  PointAt(*g, 300, 300);  // over nothing that takes ships
  EXPECT_FALSE(ShowsIcon(*g, 300, 300, cell)) << "the sign lies over the picture";
  OnMouseUp(*g, 1, 300, 300);
  OnKeyUp(*g);
  OnTick(*g);
  EXPECT_FALSE(ShowsIcon(*g, 300, 300, cell)) << "no drag, no picture";
}

struct ArrowCase {
  const char* what;
  void (*fill)(Game& g);  // makes the list longer than the screen
  int downX, downY, upX, upY;
  int downId, upId;
  Integer FleetScreenState::*scroll;
};

TEST(FleetScreen, LongListsScrollWithTheirArrows) {
  const ArrowCase cases[] = {
      {"a dozen fleets at the spot",
       [](Game& g) {
         for (int f = 2; f <= 12; ++f) FleetBesideTheScout(g, f);
       },
       200, 384, 200, 43, kHotFleetListDown, kHotFleetListUp, &FleetScreenState::FleetListScroll},
      {"a fleet of twelve ships",
       [](Game& g) {
         for (int s = 2; s <= 12; ++s) CopyScout(g, s, kScoutFleet);
       },
       410, 384, 410, 27, kHotShipListDown, kHotShipListUp, &FleetScreenState::ShipListScroll},
      {"a yard offering many designs",
       [](Game& g) {
         for (int d = 2; d <= 8; ++d) g.ShipDesigns[1][d] = g.ShipDesigns[1][1];
         g.MapFleet = -kNewTerra;
         g.FleetScreen.ShipRow = 1;
       },
       624, 384, 624, 27, kHotYardListDown, kHotYardListUp, &FleetScreenState::YardListScroll},
  };
  for (const ArrowCase& c : cases) {
    auto g = OnFleetScreen();
    PointAt(*g, c.downX, c.downY);
    EXPECT_EQ(FleetScreenHitTest(*g), kHotNone) << c.what << ": no arrow while it all fits";
    c.fill(*g);
    PointAt(*g, c.downX, c.downY);
    ASSERT_EQ(FleetScreenHitTest(*g), c.downId) << c.what;
    // Held with the right button: two a tick; let go on it: one more.
    OnMouseDown(*g, 2, c.downX, c.downY);
    OnTick(*g);
    OnTick(*g);
    OnMouseUp(*g, 2, c.downX, c.downY);
    EXPECT_EQ(g->FleetScreen.*c.scroll, 5) << c.what;
    OnTick(*g);
    PointAt(*g, c.upX, c.upY);
    ASSERT_EQ(FleetScreenHitTest(*g), c.upId) << c.what;
    Click(*g, c.upX, c.upY);
    EXPECT_EQ(g->FleetScreen.*c.scroll, 4) << c.what;
  }
}

// A point and the row it must choose: 1 or 2, or 0 for none.
struct Band {
  int x, y, want;
};

TEST(ColoniseWindow, EveryPointIsItsAreaAndTheBandsChooseTheRow) {
  auto g = OnFleetScreen();
  g->OpenWindow = kWindowColonise;
  // The rows cover y 143 to 156 and 158 to 171, with 157 between them belonging to neither.
  // Across, x runs from 129 to 353, so 128 and 354 just miss.
  const Band bands[] = {
      {240, 143, 1}, {240, 156, 1}, {240, 157, 0}, {240, 158, 2}, {240, 171, 2},
      {240, 172, 0}, {128, 150, 0}, {354, 150, 0}, {129, 150, 1}, {353, 165, 2},
  };
  for (const Band& b : bands) {
    g->OpenWindow = kWindowColonise;
    // A leftover value that no row has, so a point between the rows must really write 0.
    g->HotIndex = 9;
    OnMouseMove(*g, b.x, b.y);
    OnMouseDown(*g, 1, b.x, b.y);
    // The press belongs to the window's single area even off the rows; just the hot index tells
    // the rows apart.
    EXPECT_EQ(g->PressedArea, kHotColoniseChoice) << b.x << "," << b.y;
    EXPECT_EQ(g->HotIndex, b.want) << b.x << "," << b.y;
    // Let go off the rows: the window closes and nothing is founded.
    OnMouseUp(*g, 1, 240, 300);
    EXPECT_EQ(g->OpenWindow, 0);
  }
  EXPECT_EQ(g->Planets[kNewTerra].Owner[0], 1);
  EXPECT_TRUE(g->Ships[kScout].InUse);
}

}  // namespace
}  // namespace astrel
