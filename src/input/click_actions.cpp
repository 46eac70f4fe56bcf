/*
 * Routes a hot area's id to what it does when a click completes or while the button is held. A
 * release tries the menu bar's ids first, then the open window's table, then the current screen's,
 * and stops at the first of the bar or window that takes it. A held button skips the menu bar's
 * actions and goes to the window alone when one is open.
 */
#include "input/click_actions.hpp"

#include "screens/screen.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "turn/end_of_turn.hpp"
#include "windows/help_page.hpp"
#include "windows/message_window.hpp"
#include "input/window_layer.hpp"

namespace astrel {

namespace {

bool RunMenuAction(Game& g, int id) {
  switch (id) {
    case kHotStarMapButton: ShowStarMap(g); return true;
    case kHotPlanetButton: ShowPlanetScreen(g); return true;
    case kHotFleetButton: ShowFleetScreen(g); return true;
    case kHotResearchButton: ShowResearchScreen(g); return true;
    case kHotDesignButton: ShowDesignScreen(g); return true;
    case kHotReportsButton: ShowReportsScreen(g); return true;
    case kHotCombatButton: ShowCombatScreen(g); return true;
    // Counts as handled, so the click reaches neither the window nor the screen.
    case kHotIdleButton: return true;
    case kHotHelpButton: OpenHelpPage(g); return true;
    case kHotEndOfTurn:
      // No window survives into the new turn.
      CloseWindow(g);
      ShowOutcome(g, EndOfTurn(g));
      return true;
    default: return false;
  }
}

}  // namespace

void RunReleaseAction(Game& g, int id, int earlierHotIndex) {
  if (RunMenuAction(g, id)) return;
  const WindowTable* open = FindWindow(g.OpenWindow);
  if (open != nullptr && open->Release != nullptr && open->Release(g, id)) return;
  // Looked up after the window's handler has declined, so a screen change made there decides who
  // gets the id.
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Release != nullptr) shown->Release(g, id, earlierHotIndex);
}

void RunHeldAction(Game& g, int id) {
  if (g.OpenWindow != 0) {
    const WindowTable* open = FindWindow(g.OpenWindow);
    if (open != nullptr && open->Held != nullptr) open->Held(g, id);
    // Returns even for a window without a held action, so the screen beneath does not repeat under
    // it.
    return;
  }
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Held != nullptr) shown->Held(g, id);
}

}  // namespace astrel
