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

void EnterPlanetScreen(Game& g) {
  EnterScreen(g, kPlanetScreen);
  g.CurrentPlanet = g.MapPlanet != 0 ? g.MapPlanet : Integer{1};
  if (g.MapFleet < 0) {
    g.CurrentPlanet = WrapInteger(-g.MapFleet);
  } else if (g.MapFleet > 0 && g.MapFleet <= kMaxFleets && g.Fleets[g.MapFleet].Position > 0) {
    g.CurrentPlanet = g.Fleets[g.MapFleet].Position;
  }
  LoadBackground(g, g.Screen, PlanetBackgroundName(g, g.CurrentPlanet));
  g.MapFleet = 0;
  CloseWindow(g);
  g.OrbitUnits.assign(kOrbitUnits + 1, OrbitUnit{});
  g.SelectedCell = 0;
  g.HoverBuilding = 0;
}

void LeavePlanetScreen(Game& g) {
  g.OrbitUnits.assign(1, OrbitUnit{});
  g.ChoiceList.clear();
  g.QueueInfo.clear();
}

// Previous / next planet of the planet screen: every planet takes part.
void StepCurrentPlanet(Game& g, int step) {
  const int count = MapPlanetCount(g);
  if (count < 1) return;
  int p = g.CurrentPlanet + step;
  if (p < 1) p = count;
  if (p > count) p = 1;
  g.CurrentPlanet = static_cast<Integer>(p);
  g.MapPlanet = g.CurrentPlanet;
  ShowPlanetScreen(g);
}

void DrawPlanetScreen(Game& g) {
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  // The figures shown are chosen before anything of the planet is drawn.
  g.ViewIndex = static_cast<Integer>(ViewIndexOf(g, g.CurrentPlanet));
  const PlanetViewTexts texts = PrepareViewTexts(g);
  // The panels describe the building under the pointer in this very frame.
  g.HoverBuilding = texts.Explored ? static_cast<Integer>(BuildingUnderPointer(g)) : Integer{0};
  Surface& s = g.Screen;
  SetBold(s, false);
  SetForeColor(s, 15);
  if (g.ScreenMode == kPlanetOverview) DrawPlanetHeader(g);
  if (!texts.Explored) {
    SetTextPos(s, 0, GetTextPos(s).Y);
    PrintTextNextZone(g, s);
    PrintText(g, s, "Unexplored");
    return;
  }
  if (g.ScreenMode == kPlanetOverview) DrawOverviewPanel(g, texts);
  if (IsListMode(g.ScreenMode)) DrawListPanel(g);
  DrawGrid(g);
  if (IsOwnPlanet(g)) DrawColumnDivider(g, planet_layout::kDividerX);
  DrawOrbitUnits(g);
}

void BackToOverview(Game& g) { g.ScreenMode = static_cast<Integer>(kPlanetOverview); }

// The build list's arrows repeat by one while held, and step once more
// when let go.
constexpr ScrollArrow kChoiceArrows[] = {
    {kHotChoiceScrollDown, &Game::ListScroll, +1, 1, 1},
    {kHotChoiceScrollUp, &Game::ListScroll, -1, 1, 1},
};

bool ReleaseOnPlanetScreen(Game& g, int id, int earlierHotIndex) {
  if (ReleaseScrollArrow(g, kChoiceArrows, id)) return true;
  switch (id) {
    case kHotPlanetGrid:
      if (g.HotIndex == earlierHotIndex && g.HotIndex != g.SelectedCell) SelectCell(g, g.HotIndex);
      return true;
    case kHotPlanetWork:
      if (g.HotIndex != earlierHotIndex) return true;
      if (g.HotIndex == 1) OpenWorkPanel(g);
      if (g.HotIndex == 2) DemolishSelected(g);
      return true;
    case kHotPlanetColonise:
      g.ColonyPlanet = g.CurrentPlanet;
      g.ColonyShip = 0;
      ColoniseWithColonyShip(g);
      return true;
    case kHotPlanetRename: StartRename(g, kRenamePlanet, g.CurrentPlanet, kPlanetNameBox); return true;
    case kHotPlanetPrevious: StepCurrentPlanet(g, -1); return true;
    case kHotPlanetNext: StepCurrentPlanet(g, +1); return true;
    case kHotChoiceRow: g.ListChoice = g.HotIndex; return true;
    case kHotPlaceOrder:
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

void HeldOnPlanetScreen(Game& g, int id) { HoldScrollArrow(g, kChoiceArrows, id); }

// The list panel, in canvas pixels, with a point on each of its arrows.
constexpr WheelList kChoiceWheel[] = {
    {{planet_layout::kBufferX, 159, 264, 233}, kHotChoiceScrollUp, 262, 200, kHotChoiceScrollDown, 262, 384,
     planet_layout::kListRowHeight},
};

constexpr StepArrows kPlanetSteps = {kHotPlanetPrevious, 66, 34, kHotPlanetNext, 203, 34};

void WheelOnPlanetScreen(Game& g, int notches) {
  WheelScrollList(g, kChoiceWheel, kChoiceArrows, PlanetHitTest, notches);
}

}  // namespace

const ScreenTable kPlanetScreenTable = {
    .Enter = EnterPlanetScreen,
    .Leave = LeavePlanetScreen,
    .Draw = DrawPlanetScreen,
    .HitTest = PlanetHitTest,
    .Held = HeldOnPlanetScreen,
    .Release = ReleaseOnPlanetScreen,
    .Wheel = WheelOnPlanetScreen,
    .Steps = &kPlanetSteps,
    .HoverText = PlanetHoverText,
};

}  // namespace astrel
