/*
 * Runs the planet screen from entry to exit and turns mouse input into orders, list scrolling and
 * steps to a neighbouring planet. The functions are tied together by kPlanetScreenTable at the end
 * and share their state through g.CurrentPlanet and g.PlanetScreen. In each frame
 * PreparePlanetFrame has to come before DrawPlanetScreen, because PrepareViewTexts reads the
 * ViewIndex chosen there, and AfterPlanetFrame then moves the markers on. PlanetScreen.Mode
 * decides whether the overview or a list panel is drawn beside the grid.
 */
#include "screens/planet/planet_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "screens/planet/planet_choices.hpp"
#include "screens/column_divider.hpp"
#include "screens/planet/orbit_units.hpp"
#include "screens/planet/planet_background.hpp"
#include "screens/planet/planet_cells.hpp"
#include "screens/planet/planet_grid.hpp"
#include "screens/planet/planet_hit_test.hpp"
#include "screens/planet/planet_hover.hpp"
#include "screens/planet/planet_layout.hpp"
#include "screens/planet/planet_list_panel.hpp"
#include "screens/planet/planet_overview.hpp"
#include "screens/planet/planet_view_texts.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/planet_index.hpp"
#include "state/window_state.hpp"
#include "windows/colonise_window.hpp"
#include "windows/name_boxes.hpp"
#include "windows/list_wheel.hpp"
#include "windows/scroll_arrows.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {
namespace {

// The planet is chosen in rising priority: planet 1, then MapPlanet, then whatever MapFleet says.
// A negative MapFleet is a planet index with its sign turned, so -7 opens planet 7. A positive one
// opens the planet at that fleet's Position, and is passed over when the Position is not above 0.
void EnterPlanetScreen(Game& g) {
  EnterScreen(g, kPlanetScreen);
  g.PlanetScreen.Mode = kPlanetOverview;
  g.CurrentPlanet = g.MapPlanet != 0 ? g.MapPlanet : Integer{1};
  if (g.MapFleet < 0) {
    g.CurrentPlanet = WrapInteger(-g.MapFleet);
  } else if (g.MapFleet > 0 && g.MapFleet <= kMaxFleets && g.Fleets[g.MapFleet].Position > 0) {
    g.CurrentPlanet = g.Fleets[g.MapFleet].Position;
  }
  // The background depends on CurrentPlanet, so it is loaded only after the choice is final.
  LoadBackground(g, g.Screen, PlanetBackgroundName(g, g.CurrentPlanet));
  // MapFleet is used up here; left standing, it would override MapPlanet at the next entry.
  g.MapFleet = 0;
  CloseWindow(g);
  // One element more than kOrbitUnits, so that index kOrbitUnits itself is valid.
  g.PlanetScreen.OrbitUnits.assign(kOrbitUnits + 1, OrbitUnit{});
  g.PlanetScreen.SelectedCell = 0;
  g.PlanetScreen.HoverBuilding = 0;
}

void LeavePlanetScreen(Game& g) {
  // Every screen comes back to the planet's overview.
  g.PlanetScreen.Mode = kPlanetOverview;
  // One element is kept, so index 0 stays valid while the screen is closed.
  g.PlanetScreen.OrbitUnits.assign(1, OrbitUnit{});
  g.PlanetScreen.ChoiceList.clear();
  g.PlanetScreen.QueueInfo.clear();
}

// Previous / next planet of the planet screen: every planet takes part.
void StepCurrentPlanet(Game& g, int step) {
  // The step wraps at both ends: with 40 planets, +1 from planet 40 gives 41 and so 1, and -1 from
  // planet 1 gives 0 and so 40. MapPlanet moves along because EnterPlanetScreen starts from it
  // when MapFleet is 0.
  const int count = MapPlanetCount(g);
  if (count < 1) return;
  int p = g.CurrentPlanet + step;
  if (p < 1) p = count;
  if (p > count) p = 1;
  g.CurrentPlanet = static_cast<Integer>(p);
  g.MapPlanet = g.CurrentPlanet;
  ShowPlanetScreen(g);
}

// The player has surveyed the planet: its grid and markers are drawn.
bool PlanetExplored(const Game& g) { return g.Planets[g.CurrentPlanet].LastSurvey[1] >= 1; }

void PreparePlanetFrame(Game& g) {
  // On this return ViewIndex and HoverBuilding keep their old values; DrawPlanetScreen makes the
  // same test and draws nothing then.
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  // The figures shown are chosen before anything of the planet is drawn.
  g.PlanetScreen.ViewIndex = static_cast<Integer>(ViewIndexOf(g, g.CurrentPlanet));
  // The panels describe the building under the pointer in this very frame.
  g.PlanetScreen.HoverBuilding = PlanetExplored(g) ? static_cast<Integer>(BuildingUnderPointer(g)) : Integer{0};
}

// The markers circle only a planet whose grid was drawn.
void AfterPlanetFrame(Game& g) {
  if (IsPlanet(g, g.CurrentPlanet) && PlanetExplored(g)) StepOrbitUnits(g);
}

// The header goes by Mode alone, so an unexplored planet still gets it in the overview; the
// panels, the grid and the markers need a survey.
void DrawPlanetScreen(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  const PlanetViewTexts texts = PrepareViewTexts(g);
  Surface& s = g.Screen;
  SetBold(s, false);
  SetForeColor(s, 15);
  if (g.PlanetScreen.Mode == kPlanetOverview) DrawPlanetHeader(g);
  if (!texts.Explored) {
    // Only x goes back to 0; the current y is kept, so the word stands on the line reached so far.
    SetTextPos(s, 0, GetTextPos(s).Y);
    PrintTextNextZone(g, s);
    PrintText(g, s, "Unexplored");
    return;
  }
  if (g.PlanetScreen.Mode == kPlanetOverview) DrawOverviewPanel(g, texts);
  if (IsListMode(g.PlanetScreen.Mode)) DrawListPanel(g);
  DrawGrid(g);
  if (IsOwnPlanet(g)) DrawColumnDivider(g, planet_layout::kDividerX);
  DrawOrbitUnits(g);
}

void BackToOverview(Game& g) { g.PlanetScreen.Mode = static_cast<Integer>(kPlanetOverview); }

constexpr ScrollField kChoiceListScroll = ScrollField::In<&Game::PlanetScreen, &PlanetScreenState::ListScroll>();

// The build list's arrows repeat by one while held, and step once more
// when let go.
constexpr ScrollArrow kChoiceArrows[] = {
    {kHotChoiceScrollDown, kChoiceListScroll, +1, 1, 1},
    {kHotChoiceScrollUp, kChoiceListScroll, -1, 1, 1},
};

// Returns true when the area belongs to this screen, even if the release changes nothing. The grid
// and the work buttons act only when HotIndex still equals earlierHotIndex, so letting go over
// another cell does nothing.
bool ReleaseOnPlanetScreen(Game& g, int id, int earlierHotIndex) {
  if (ReleaseScrollArrow(g, kChoiceArrows, id)) return true;
  switch (id) {
    case kHotPlanetGrid:
      if (g.HotIndex == earlierHotIndex && g.HotIndex != g.PlanetScreen.SelectedCell) SelectCell(g, g.HotIndex);
      return true;
    case kHotPlanetWork:
      if (g.HotIndex != earlierHotIndex) return true;
      if (g.HotIndex == 1) OpenWorkPanel(g);
      if (g.HotIndex == 2) DemolishSelected(g);
      return true;
    case kHotPlanetColonise:
      // The colonising call receives only g, so the planet and the ship have to be set before it.
      g.ColonyPlanet = g.CurrentPlanet;
      g.ColonyShip = 0;
      ColoniseWithColonyShip(g);
      return true;
    case kHotPlanetRename: StartRename(g, kRenamePlanet, g.CurrentPlanet, kPlanetNameBox); return true;
    case kHotPlanetPrevious: StepCurrentPlanet(g, -1); return true;
    case kHotPlanetNext: StepCurrentPlanet(g, +1); return true;
    case kHotChoiceRow: g.PlanetScreen.ListChoice = g.HotIndex; return true;
    case kHotPlaceOrder:
      // The order is placed while Mode still names the list; only then does the screen return to
      // the overview.
      PlaceChosenOrder(g);
      BackToOverview(g);
      return true;
    case kHotClearRubble:
      DemolishSelected(g);
      ClearChoices(g);
      BackToOverview(g);
      return true;
    case kHotStopWork:
      StopSelectedWork(g);
      ClearChoices(g);
      BackToOverview(g);
      return true;
    case kHotClearChoices:
      ClearChoices(g);
      BackToOverview(g);
      return true;
    case kHotQueueUp: MoveQueueRow(g, kQueueUp); return true;
    case kHotQueueDown: MoveQueueRow(g, kQueueDown); return true;
    case kHotBuildingSubTypeButton:
      OpenWindow(g, kWindowBuildingSubType);
      return true;
    default: return false;
  }
}

// Holding and releasing read the same arrow table, so both move ListScroll in the same direction.
void HeldOnPlanetScreen(Game& g, int id) { HoldScrollArrow(g, kChoiceArrows, id); }

// The list panel, in canvas pixels, with a point on each of its arrows.
constexpr WheelList kChoiceWheel[] = {
    {{planet_layout::kBufferX, 159, 264, 233}, kHotChoiceScrollUp, 262, 200, kHotChoiceScrollDown, 262, 384,
     planet_layout::kListRowHeight},
};

constexpr StepArrows kPlanetSteps = {kHotPlanetPrevious, 66, 34, kHotPlanetNext, 203, 34};

// The wheel goes through kChoiceArrows as well, so a change to an arrow's step or field there
// reaches holding, releasing and the wheel together.
void WheelOnPlanetScreen(Game& g, int notches) {
  WheelScrollList(g, kChoiceWheel, kChoiceArrows, PlanetHitTest, notches);
}

}  // namespace

// Designated initialisers must follow the order in which ScreenTable declares its members, so a
// new entry goes at its declared place.
const ScreenTable kPlanetScreenTable = {
    .Enter = EnterPlanetScreen,
    .Leave = LeavePlanetScreen,
    .PrepareFrame = PreparePlanetFrame,
    .Draw = DrawPlanetScreen,
    .AfterDraw = AfterPlanetFrame,
    .HitTest = PlanetHitTest,
    .Held = HeldOnPlanetScreen,
    .Release = ReleaseOnPlanetScreen,
    .Wheel = WheelOnPlanetScreen,
    .Steps = &kPlanetSteps,
    .MovesByItself = PlanetShowsMarkers,
    .HoverText = PlanetHoverText,
};

}  // namespace astrel
