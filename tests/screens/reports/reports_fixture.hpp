#pragma once
// The reports screen of a shipped game with its real sprite sheets, a back
// buffer tall enough to show the rows the view cuts off, and clicks on the
// tabs in window pixels.
#include <memory>

#include "draw/background.hpp"
#include "input/mouse_dispatch.hpp"
#include "screens/reports/reports_screen.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/pointer.hpp"

namespace astrel::testing_reports {

// A shipped game on the reports screen, with no fleet and an empty journal.
inline std::unique_ptr<Game> ReportsGame() {
  auto g = testing::StartShippedGame();
  for (Fleet& fleet : g->Fleets) fleet = Fleet{};
  for (JournalEntry& entry : g->JournalEntries) entry = JournalEntry{};
  ShowReportsScreen(*g);
  return g;
}

// The back buffer made taller, so that rows below the view can be seen.
inline void TallBuffer(Game& g, int height = 600) {
  Surface tall(640, height, g.Screen.FontPixels);
  tall.Background.assign(tall.Pixels.size(), 0);
  g.Screen = tall;
}

inline void Draw(Game& g) {
  ClearSurface(g.Screen);
  DrawReportsScreen(g);
}

// Fleet f in use, owned by race `owner`, seen by the player in `seen`.
inline void PutFleet(Game& g, int f, int owner, int seen) {
  Fleet& fleet = g.Fleets[f];
  fleet.InUse = true;
  fleet.Owner = static_cast<Integer>(owner);
  fleet.SeenTurn[1] = static_cast<Integer>(seen);
  fleet.Name = "Fleet " + std::to_string(f);
}

using testing::Click;

// The middle of tab k in window pixels.
inline void ClickTab(Game& g, int k) { Click(g, 50 + 66 * k, 37); }

// True when buffer row y shows the separator line from x 32 on.
inline bool SeparatorAt(const Game& g, int y) {
  for (int x = 0; x < 550; ++x)
    if (g.Screen.Get(32 + x, y) != g.MainBut.Get(16 + x, 55)) return false;
  return true;
}

// True when nothing was drawn over the background from row `top` down.
inline bool OnlyBackgroundFrom(const Game& g, int top) {
  for (int y = top; y < g.Screen.Height; ++y)
    for (int x = 0; x < g.Screen.Width; ++x)
      if (g.Screen.Get(x, y) != g.Screen.Background[static_cast<std::size_t>(y) * g.Screen.Width + x]) return false;
  return true;
}

}  // namespace astrel::testing_reports
