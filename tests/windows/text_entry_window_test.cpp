/*
 * Opens the rename window for each kind of name and checks the text it starts with, where it
 * stands and how its caret is drawn. StartRename takes the name from the record that the kind and
 * the current selection point at, and fills InputText, InputLength and InputCursor.
 * TextEntryPosition and DrawTextEntryWindow then work from that state.
 */
#include "windows/text_entry_window.hpp"

#include <gtest/gtest.h>

#include "draw/background.hpp"
#include "draw/text.hpp"
#include "state/window_state.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

TEST(StartRename, OpensOnTheTrimmedNameWithTheCaretAtItsEnd) {
  Game g;
  g.Planets.assign(3, Planet{});
  g.PlanetCount = 2;
  g.Planets[2].Name = "Aldara";
  // A design's name is held in slot 0 of Ships here, while kRenameShip uses the slot in
  // SelectedShip.
  g.Ships[0].Name = "Scout Mk I";
  g.Fleets[4].Name = "Home Guard";
  g.Ships[9].Name = "Lancer";
  g.CurrentPlanet = 2;
  g.MapFleet = 4;
  g.SelectedShip = 9;
  struct Case {
    int kind;
    const char* name;
  };
  for (const Case c : {Case{kRenamePlanet, "Aldara"}, Case{kRenameDesign, "Scout Mk I"},
                       Case{kRenameFleet, "Home Guard"}, Case{kRenameShip, "Lancer"}}) {
    // Closed again each round, so that the check below sees this call open the window.
    g.OpenWindow = 0;
    StartRename(g, c.kind);
    EXPECT_EQ(g.OpenWindow, kWindowTextEntry);
    EXPECT_EQ(g.RenameKind, c.kind);
    EXPECT_EQ(g.InputText, c.name);
    EXPECT_EQ(g.InputLength, static_cast<int>(g.InputText.size()));
    EXPECT_EQ(g.InputCursor, g.InputLength);
  }
}

TEST(StartRename, SomethingThatIsNotThereGivesAnEmptyName) {
  Game g;
  g.CurrentPlanet = 40;  // no planets at all
  g.MapFleet = -3;       // the ships at a planet, not a fleet
  g.SelectedShip = 0;
  for (int kind : {kRenamePlanet, kRenameFleet, kRenameShip}) {
    StartRename(g, kind);
    EXPECT_EQ(g.InputText, "") << kind;
    EXPECT_EQ(g.InputCursor, 0) << kind;
  }
}

TEST(TextEntryWindow, StandsOverTheNameItEdits) {
  Game g;
  g.SummaryScroll = 5;
  g.ShipListScroll = 3;
  struct Case {
    int kind, x, y;
  };
  for (const Case c : {Case{kRenamePlanet, 68, 10}, Case{kRenameDesign, 468, 12}, Case{kRenameShip, 468, 12},
                       Case{kRenameFleet, 230, 7}}) {
    g.RenameKind = static_cast<Integer>(c.kind);
    EXPECT_EQ(TextEntryPosition(g).X, c.x) << c.kind;
    EXPECT_EQ(TextEntryPosition(g).Y, c.y) << c.kind;
  }
}

// The caret blinks with the tick count: shown for ticks 0..4, hidden for
// 5..11, shown again from 12.
TEST(TextEntryWindow, TheCaretBlinksAndACaretOutsideTheTextIsHarmless) {
  auto g = testing::StartShippedGame();
  g->Planets[1].Name = "Terra";
  g->CurrentPlanet = 1;
  StartRename(*g, kRenamePlanet);
  auto caretColumn = [&](long tick) {
    g->TickCount = tick;
    // Without this a caret from the previous draw could remain and pass for a shown one.
    ClearSurface(g->Screen);
    DrawTextEntryWindow(*g);
    // The text starts at x 68, and the caret stands one pixel past its measured width.
    const int x = 68 + TextWidth(*g, g->Screen, "Terra") + 1;
    return g->Screen.Get(x, 16);
  };
  const std::uint32_t shown = caretColumn(0);
  EXPECT_EQ(caretColumn(4), shown);
  EXPECT_NE(caretColumn(5), shown);
  EXPECT_NE(caretColumn(11), shown);
  EXPECT_EQ(caretColumn(12), shown);

  g->InputCursor = 99;  // whatever the numbers say, nothing is read outside the text
  // Both numbers exceed the five letters of the name; the draws that follow have no expectation
  // and only need to finish.
  g->InputLength = 120;
  DrawTextEntryWindow(*g);
  g->InputCursor = -4;
  DrawTextEntryWindow(*g);
}

}  // namespace
}  // namespace astrel
