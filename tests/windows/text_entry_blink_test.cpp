// The caret's blink over whole periods: shown for ticks 0..4, hidden for
// 5..11, shown for 12..20, hidden for 21..27, with the name split around it.
#include <gtest/gtest.h>

#include "draw/background.hpp"
#include "draw/text.hpp"
#include "support/d_shipped_game.hpp"
#include "windows/name_boxes.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {
namespace {

TEST(TextEntryBlink, TheCaretShowsForNineTicksAndHidesForSeven) {
  auto g = testing::StartShippedGame();
  g->Planets[1].Name = "Terra";
  g->CurrentPlanet = 1;
  StartRename(*g, kRenamePlanet, 1, kPlanetNameBox);
  g->InputCursor = 2;  // "Te|rra"
  const int x = 68 + TextWidth(*g, g->Screen, "Te") + 1;
  auto caretShown = [&](long tick) {
    g->TickCount = tick;
    ClearSurface(g->Screen);
    DrawTextEntryWindow(*g);
    return g->Screen.Get(x, 16) == g->MainBut.Get(0, 5);
  };
  for (long tick = 0; tick <= 40; ++tick) {
    const bool shown = tick <= 4 || (tick >= 12 && tick <= 20) || (tick >= 28 && tick <= 36);
    EXPECT_EQ(caretShown(tick), shown) << "tick " << tick;
  }
}

}  // namespace
}  // namespace astrel
