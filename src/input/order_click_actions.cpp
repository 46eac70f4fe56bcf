/*
 * Turns a completed click into a game order or a change of what the screens show.
 * RunOrderReleaseAction offers the id to one handler after another until one returns true, which
 * means the click is used up even if nothing changed. The handlers go by the id and not by
 * CurrentScreen, so the caller must pass an id from the hit test of what is on show. Details of
 * the click, such as the row or cell, come from fields like HotIndex and HotDesign, which must
 * already be set.
 */
#include "input/order_click_actions.hpp"

#include "basic/numbers.hpp"
#include "draw/screen_switches.hpp"
#include "input/hot_areas.hpp"
#include "rules/colonise.hpp"
#include "rules/designs.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/planet_orders.hpp"
#include "screens/starmap/map_objects.hpp"
#include "state/game.hpp"
#include "windows/window_state.hpp"

namespace astrel {

namespace {

// Index of the player's race in g.Races, and the race the orders here are given for.
constexpr int kPlayer = 1;

// Previous / next planet of the planet screen: every planet takes part.
void StepCurrentPlanet(Game& g, int step) {
  const int count = MapPlanetCount(g);
  if (count < 1) return;
  int p = g.CurrentPlanet + step;
  // With 20 planets, a step back from 1 gives 0 and wraps to 20, and a step on from 20 gives 21
  // and wraps to 1.
  if (p < 1) p = count;
  if (p > count) p = 1;
  g.CurrentPlanet = static_cast<Integer>(p);
  // ShowPlanetScreen sets CurrentPlanet again from MapPlanet, so without this line the step would
  // be lost.
  g.MapPlanet = g.CurrentPlanet;
  ShowPlanetScreen(g);
}

void BackToOverview(Game& g) { g.ScreenMode = static_cast<Integer>(kPlanetOverview); }

bool RunPlanetAction(Game& g, int id, int earlierHotIndex) {
  switch (id) {
    case kHotPlanetGrid:
      // The cell must be the one found by the hit test before the release, so sliding onto another
      // cell selects nothing. A click on the selected cell is used up without selecting it again.
      if (g.HotIndex == earlierHotIndex && g.HotIndex != g.SelectedCell) SelectCell(g, g.HotIndex);
      return true;
    case kHotPlanetWork:
      // Moving between the two entries before letting go cancels the click, which matters because
      // entry 2 demolishes.
      if (g.HotIndex != earlierHotIndex) return true;
      if (g.HotIndex == 1) OpenWorkPanel(g);
      if (g.HotIndex == 2) DemolishSelected(g);
      return true;
    case kHotPlanetColonise:
      g.ColonyPlanet = g.CurrentPlanet;
      g.ColonyShip = 0;
      ColonisePlanet(g, kPlayer);
      return true;
    case kHotPlanetPrevious: StepCurrentPlanet(g, -1); return true;
    case kHotPlanetNext: StepCurrentPlanet(g, +1); return true;
    case kHotChoiceRow: g.ListChoice = g.HotIndex; return true;
    case kHotPlaceOrder:
      PlaceOrder(g);
      BackToOverview(g);
      return true;
    case kHotClearRubble:
      DemolishSelected(g);
      ClearChoices(g);
      BackToOverview(g);
      return true;
    case kHotClearChoices:
      ClearChoices(g);
      BackToOverview(g);
      return true;
    case kHotQueueUp: MoveQueueTask(g, kQueueUp); return true;
    case kHotQueueDown: MoveQueueTask(g, kQueueDown); return true;
    case kHotChoiceScrollDown: g.ListScroll = WrapInteger(g.ListScroll + 1); return true;
    case kHotChoiceScrollUp: g.ListScroll = WrapInteger(g.ListScroll - 1); return true;
    case kHotBuildingSubTypeButton:
      g.OpenWindow = kWindowBuildingSubType;
      g.WindowScroll = 0;
      return true;
    default: return false;
  }
}

bool RunFleetAction(Game& g, int id) {
  switch (id) {
    case kHotFleetListPlanet:
      // Planet 12 is stored as -12, the form ShowFleetScreen also uses for a planet as subject.
      g.MapFleet = WrapInteger(-static_cast<long long>(g.LastMapPlanet));
      // The old row belonged to the previous subject's ships, so the choice returns to the first
      // row.
      g.ShipRow = 1;
      return true;
    case kHotFleetListFleet:
      g.MapFleet = g.LastMapFleet;
      g.ShipRow = 1;
      return true;
    case kHotNewFleet: NewFleet(g, kPlayer, g.CurrentPlanet); return true;
    case kHotNewDesignOrder: AddBuildOrder(g, g.HotIndex); return true;
    case kHotColonyButton:
      g.ColonyPlanet = 0;
      ColonisePlanet(g, kPlayer);
      return true;
    default: return false;
  }
}

bool RunResearchAction(Game& g, int id) {
  if (id != kHotResearchLock) return false;
  const int field = g.HotIndex;
  // HotIndex is checked before it is used as an index; a value outside 1..kResearchFields changes
  // no lock, yet the click counts as handled.
  if (field >= 1 && field <= kResearchFields) {
    bool& locked = g.Races[kPlayer].ResearchLocked[static_cast<std::size_t>(field)];
    locked = !locked;
  }
  return true;
}

bool RunDesignAction(Game& g, int id) {
  switch (id) {
    case kHotDesignRow:
      if (g.ScreenMode != 0) return true;
      if (g.HotDesign < 0) {
        CreateDesign(g, false, g.SelectedDesign);
      } else if (g.MouseOldButton == 2 && g.HotDesign > 0) {
        // The copy option in that window works on SelectedDesign, which is set below to the row
        // clicked here.
        g.OpenWindow = kWindowDesignOptions;
      }
      g.SelectedDesign = g.HotDesign;
      g.MessageScroll = 0;
      return true;
    case kHotComponentSubTypeButton:
      g.OpenWindow = kWindowComponentSubType;
      g.WindowScroll = 0;
      return true;
    case kHotShipSizeButton:
      g.OpenWindow = kWindowShipSize;
      g.WindowScroll = 0;
      return true;
    default: return false;
  }
}

// Closes the window the click was made in, but not a message that the
// action itself opened to say why it was refused.
void CloseUnlessTold(Game& g, int kind) {
  if (g.OpenWindow == kind) CloseWindow(g);
}

bool RunWindowOrder(Game& g, int id) {
  switch (id) {
    case kHotDesignOption:
      if (g.HotIndex == 1) {
        const int copy = CreateDesign(g, true, g.SelectedDesign);
        // A result of 0 or less leaves the selection on the design that was to be copied.
        if (copy > 0) g.SelectedDesign = static_cast<Integer>(copy);
      }
      if (g.HotIndex == 2) MakeDesignObsolete(g);
      if (g.HotIndex == 3) DeleteDesign(g);
      // Closes only the options window itself, so another window opened by one of the actions
      // above stays up.
      if (g.OpenWindow == kWindowDesignOptions) g.OpenWindow = 0;
      return true;
    case kHotSubTypeRow:
      g.ComponentFilter = g.HotIndex;
      CloseWindow(g);
      return true;
    case kHotShipSizeScrollDown:
    // Reported as handled, although the release itself changes nothing.
    case kHotShipSizeScrollUp: return true;
    case kHotShipSizeRow:
      SetDesignSize(g, g.HotIndex);
      CloseUnlessTold(g, kWindowShipSize);
      return true;
    case kHotColoniseChoice:
      // Any other choice gives no order and just closes the window.
      if (g.HotIndex == 1) ColonisePlanet(g, kPlayer);
      CloseUnlessTold(g, kWindowColonise);
      return true;
    case kHotBuildingSubTypeRow:
      CloseWindow(g);
      // Stored before BuildChoiceList runs, so the new filter is already in place when the list is
      // rebuilt.
      g.SubTypeFilter = g.HotIndex;
      BuildChoiceList(g);
      return true;
    default: return false;
  }
}

}  // namespace

bool RunOrderReleaseAction(Game& g, int id, int earlierHotIndex) {
  // The || stops at the first handler that returns true, so at most one of them claims a click;
  // false means that none knew the id.
  return RunPlanetAction(g, id, earlierHotIndex) || RunFleetAction(g, id) ||
         RunResearchAction(g, id) || RunDesignAction(g, id) || RunWindowOrder(g, id);
}

}  // namespace astrel
