/*
 * Runs the fleet screen: chooses its subject on entry, answers the mouse and draws the columns,
 * through the callbacks gathered in kFleetScreenTable. MapFleet carries the subject between them,
 * positive for a fleet slot and negative for a planet. A press on a ship row updates the selection
 * and stores the row in DragRow; the release compares against it, a drop moves the ships it stands
 * for, and the end of the press clears it. Orders for a yard take their slot from HotIndex, which
 * the hit test of the yard panel fills in.
 */
#include "screens/fleet/fleet_screen.hpp"

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/fleet_orders.hpp"
#include "screens/column_divider.hpp"
#include "screens/fleet/fleet_drag_image.hpp"
#include "screens/fleet/fleet_hit_test.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_left_list.hpp"
#include "screens/fleet/fleet_middle_list.hpp"
#include "screens/fleet/fleet_subjects.hpp"
#include "screens/fleet/ship_drag.hpp"
#include "screens/fleet/ship_row_selection.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"
#include "state/window_state.hpp"
#include "windows/message_window.hpp"
#include "windows/colonise_window.hpp"
#include "windows/list_wheel.hpp"
#include "windows/scroll_arrows.hpp"
#include "windows/name_boxes.hpp"
#include "windows/text_entry_window.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

// Picks the subject in steps: the planet of the screen being left, else the MapFleet already set,
// else the lowest fleet in use, else the lowest surveyed planet. Coming from planet 7 gives
// MapFleet -7. With no fleet and no surveyed planet it stays 0.
void EnterFleetScreen(Game& g) {
  // Read before EnterScreen is told of the new screen, since the choice of planet below depends on
  // the old one.
  const int leaving = g.CurrentScreen;
  LoadBackground(g, g.Screen, "Fleet.bmp");
  const int p = leaving == kPlanetScreen ? g.CurrentPlanet : g.MapPlanet;
  EnterScreen(g, kFleetScreen);
  if (p > 0) g.MapFleet = WrapInteger(-p);
  g.MapPlanet = 0;
  if (g.MapFleet == 0) {
    const int f = FirstFleetInUse(g);
    g.MapFleet = static_cast<Integer>(f > 0 ? f : -FirstSurveyedPlanet(g));
  }
  g.FleetScreenStart = g.MapFleet;
  CloseWindow(g);
  g.FleetScreen.FleetListScroll = 0;
  g.FleetScreen.ShipListScroll = 0;
  g.FleetScreen.ShipRow = 1;
  // The size is fixed here: the selection code fills and zeroes entries but adds none. An entry of
  // 0 is free.
  g.FleetScreen.ShipSelection.assign(kShipSelection + 1, 0);
}

// Leaves no entries at all, not just free ones, so EnterFleetScreen has to assign them again
// before rows can be selected.
void LeaveFleetScreen(Game& g) { g.FleetScreen.ShipSelection.clear(); }

void DrawDividers(Game& g) {
  for (const int x : {fleet_layout::kLeftDividerX, fleet_layout::kMiddleDividerX}) DrawColumnDivider(g, x);
}

// The left list first: the row under the pointer there decides what the
// middle column shows.
void NoteFleetPointer(Game& g) {
  NoteLeftListPointer(g);
  NoteMiddleListPointer(g);
}

void DrawFleetScreen(Game& g) {
  // Plain white text, whatever the screen before left set.
  SetBold(g.Screen, false);
  SetForeColor(g.Screen, 15);
  // The left list first: the row under the pointer there decides what the
  // middle column shows.
  DrawFleetLeftList(g);
  DrawFleetMiddleList(g);
  DrawDividers(g);
}

// The planet the screen shows, 0 while it shows a fleet.
int PlanetShown(const Game& g) { return g.MapFleet < 0 ? -g.MapFleet : 0; }

void PressOnFleetScreen(Game& g, int id) {
  if (id != kHotShipRow) return;
  // Has to come before DragRow is set: a Ctrl press that takes a row out of the selection sets
  // HoverShipRow to 0, and copying that 0 is what keeps a drag from starting. A DragRow already
  // set is kept.
  SelectShipRows(g);
  if (g.FleetScreen.DragRow == 0) g.FleetScreen.DragRow = g.FleetScreen.HoverShipRow;
}

// The list arrows step by the button held, and once more by 1 when let go.
constexpr ScrollField kFleetList = ScrollField::In<&Game::FleetScreen, &FleetScreenState::FleetListScroll>();
constexpr ScrollField kShipList = ScrollField::In<&Game::FleetScreen, &FleetScreenState::ShipListScroll>();
constexpr ScrollField kYardList = ScrollField::In<&Game::FleetScreen, &FleetScreenState::YardListScroll>();
// One table serves the held button, the release and the wheel, so the three agree on which list an
// arrow moves. A down arrow adds to the scroll, an up arrow takes from it.
constexpr ScrollArrow kFleetArrows[] = {
    {kHotFleetListDown, kFleetList, +1}, {kHotFleetListUp, kFleetList, -1},
    {kHotShipListDown, kShipList, +1},   {kHotShipListUp, kShipList, -1},
    {kHotYardListDown, kYardList, +1},   {kHotYardListUp, kYardList, -1},
};

void HeldOnFleetScreen(Game& g, int id) { HoldScrollArrow(g, kFleetArrows, id); }

// The three columns, in canvas pixels, with a point on each of their arrows.
constexpr WheelList kFleetWheel[] = {
    {{8, 18, 200, 374}, kHotFleetListUp, 200, 43, kHotFleetListDown, 200, 384, fleet_layout::kRowPitch},
    {{210, 18, 208, 374}, kHotShipListUp, 410, 27, kHotShipListDown, 410, 384, fleet_layout::kRowPitch},
    {{420, 18, 212, 374}, kHotYardListUp, 624, 27, kHotYardListDown, 624, 384, fleet_layout::kRowPitch},
};

constexpr StepArrows kFleetSteps = {kHotFleetPrevious, 16, 27, kHotFleetNext, 200, 27};

void WheelOnFleetScreen(Game& g, int notches) {
  WheelScrollList(g, kFleetWheel, kFleetArrows, FleetScreenHitTest, notches);
}

// Returns true when the area was dealt with here. The scroll arrows are tried first; the switch
// covers the other areas.
bool ReleaseOnFleetScreen(Game& g, int id, int /*earlierHotIndex*/) {
  if (ReleaseScrollArrow(g, kFleetArrows, id)) return true;
  switch (id) {
    case kHotFleetListPlanet:
      // Widened before the minus sign, so the negation cannot overflow; WrapInteger then brings
      // the result back to Integer.
      g.MapFleet = WrapInteger(-static_cast<long long>(g.LastMapPlanet));
      // The old row number belonged to the list of the previous subject, so the new list starts at
      // its first row.
      g.FleetScreen.ShipRow = 1;
      return true;
    case kHotFleetListFleet:
      g.MapFleet = g.LastMapFleet;
      g.FleetScreen.ShipRow = 1;
      return true;
    case kHotFleetPrevious: StepFleetScreenSubject(g, -1); return true;
    case kHotFleetNext: StepFleetScreenSubject(g, +1); return true;
    // The yard's panel belongs to the planet on show, whichever planet the
    // planet screen had.
    case kHotNewFleet:
      // ChangeComing is called ahead of the change, here and in the other yard cases, while the
      // state is still the old one.
      ChangeComing(g, "New fleet");
      ShowOutcome(g, NewFleet(g, kPlayerRace, PlanetShown(g))); return true;
    case kHotNewDesignOrder:
      ChangeComing(g, "Ship ordered");
      // HotIndex is a design slot here, but a place in ShipyardQueue in the cases that move or
      // cancel an order. The area hit decides which, so the id and HotIndex must come from the
      // same hit test.
      AddBuildOrder(g, PlanetShown(g), g.FleetScreen.ShipRow, g.HotIndex); return true;
    case kHotYardOrderUp:
    case kHotYardOrderDown:
      ChangeComing(g, "Yard order moved");
      MoveYardOrder(g, g.HotIndex, id == kHotYardOrderUp ? -1 : +1);
      return true;
    case kHotYardOrderCancel:
      ChangeComing(g, "Yard order cancelled");
      CancelYardOrder(g, g.HotIndex);
      return true;
    case kHotFleetRename: StartFleetRename(g); return true;
    case kHotShipRename: StartShipRename(g); return true;
    case kHotColonyButton:
      g.ColonyShip = g.FleetScreen.SelectedShip;
      // No planet is chosen yet, unlike a drop on a planet, which fills in its target.
      g.ColonyPlanet = 0;
      ColoniseWithColonyShip(g);
      return true;
    case kHotShipRow:
      // Let go on the row the drag began on: that row becomes current.
      if (g.FleetScreen.HoverShipRow == g.FleetScreen.DragRow) g.FleetScreen.ShipRow = g.FleetScreen.HoverShipRow;
      return true;
    default: return false;
  }
}

// Any ship drag ends with the release.
void EndPressOnFleetScreen(Game& g) {
  // Must run after the release and the drop, which still read DragRow. Back at 0, it lets the next
  // press on a ship row begin a drag.
  g.FleetScreen.DragRow = 0;
  g.FleetScreen.DragLabel.clear();
  g.FleetScreen.DragIcon = 0;
}

// Moves the dragged ships to the planet or fleet let go on. The rows are looked up in the list of
// MapFleet, so MapFleet must still name the subject the drag began on when this runs.
void DropOnFleetScreen(Game& g, int releasedOn) {
  // PressedArea is where the press began: a press that started anywhere but on a ship row moves no
  // ships.
  if (g.PressedArea != kHotShipRow) return;
  ChangeComing(g, "Ships moved");
  if (releasedOn == kHotFleetListPlanet) DropShipsOnPlanet(g, g.LastMapPlanet);
  if (releasedOn == kHotFleetListFleet) DropShipsOnFleet(g, g.LastMapFleet);
}

}  // namespace

// MapFleet is passed as a fleet slot, so a fleet must be on show. The box is placed by the scroll
// of the ship list, as the name stands above the rows.
void StartFleetRename(Game& g) {
  StartRename(g, kRenameFleet, g.MapFleet, FleetNameBox(g.FleetScreen.ShipListScroll));
}

void StartShipRename(Game& g) {
  StartRename(g, kRenameShip, g.FleetScreen.SelectedShip, FiguresNameBox(0));
}

const ScreenTable kFleetScreenTable = {
    .Enter = EnterFleetScreen,
    .Leave = LeaveFleetScreen,
    .PrepareFrame = NoteFleetPointer,
    .Draw = DrawFleetScreen,
    .HitTest = FleetScreenHitTest,
    .Press = PressOnFleetScreen,
    .Held = HeldOnFleetScreen,
    .Release = ReleaseOnFleetScreen,
    .Drop = DropOnFleetScreen,
    .EndPress = EndPressOnFleetScreen,
    .DrawDragImage = DrawFleetDragImage,
    .Wheel = WheelOnFleetScreen,
    .Steps = &kFleetSteps,
};

}  // namespace astrel
