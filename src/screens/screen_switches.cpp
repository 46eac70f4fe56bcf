/*
 * Moves the game from one screen to another through the function pointers of their ScreenTable
 * entries. CurrentScreen is the shared state: LeaveScreen finds the screen to leave by it, so it
 * has to name the old screen until the new one's Enter runs.
 */
#include "screens/screen.hpp"

#include "basic/types.hpp"
#include "state/game.hpp"

namespace astrel {

void EnterScreen(Game& g, int screen) {
  g.CurrentScreen = static_cast<Integer>(screen);
}

void LeaveScreen(Game& g) {
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Leave != nullptr) shown->Leave(g);
}

void ShowScreen(Game& g, int screen) {
  const ScreenTable* next = FindScreen(screen);
  // Tested before leaving, so a number without a table or without Enter keeps the shown screen as
  // it is.
  if (next == nullptr || next->Enter == nullptr) return;
  LeaveScreen(g);
  next->Enter(g);
}

void ShowStarMap(Game& g) { ShowScreen(g, kStarMapScreen); }
void ShowPlanetScreen(Game& g) { ShowScreen(g, kPlanetScreen); }
void ShowFleetScreen(Game& g) { ShowScreen(g, kFleetScreen); }
void ShowResearchScreen(Game& g) { ShowScreen(g, kResearchScreen); }
void ShowDesignScreen(Game& g) { ShowScreen(g, kDesignScreen); }
void ShowReportsScreen(Game& g) { ShowScreen(g, kReportsScreen); }
void ShowCombatScreen(Game& g) { ShowScreen(g, kCombatScreen); }

// The same screen is left and entered, so its Leave runs here as well.
void ShowCurrentScreen(Game& g) { ShowScreen(g, g.CurrentScreen); }

void ReenterAfterTurn(Game& g) {
  // A fleet the turn removed for want of ships is selected no longer.
  if (g.MapFleet >= 1 && g.MapFleet <= kMaxFleets && !g.Fleets[g.MapFleet].InUse) g.MapFleet = 0;
  ShowCurrentScreen(g);
}

}  // namespace astrel
