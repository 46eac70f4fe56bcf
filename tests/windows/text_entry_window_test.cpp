#include "windows/text_entry_window.hpp"

#include <gtest/gtest.h>

#include "draw/background.hpp"
#include "draw/text.hpp"
#include "screens/design/design_screen.hpp"
#include "screens/fleet/fleet_screen.hpp"
#include "state/window_state.hpp"
#include "support/d_shipped_game.hpp"
#include "windows/name_boxes.hpp"

namespace astrel {
namespace {

TEST(StartRename, OpensOnTheTrimmedNameWithTheCaretAtItsEnd) {
  Game g;
  g.Planets.assign(3, Planet{});
  g.PlanetCount = 2;
  g.Planets[2].Name = "Aldara";
  g.Ships[0].Name = "Scout Mk I";
  g.Fleets[4].Name = "Home Guard";
  g.Ships[9].Name = "Lancer";
  struct Case {
    int kind, target;
    const char* name;
  };
  for (const Case c : {Case{kRenamePlanet, 2, "Aldara"}, Case{kRenameDesign, 0, "Scout Mk I"},
                       Case{kRenameFleet, 4, "Home Guard"}, Case{kRenameShip, 9, "Lancer"}}) {
    g.OpenWindow = 0;
    StartRename(g, c.kind, c.target, kPlanetNameBox);
    EXPECT_EQ(g.OpenWindow, kWindowTextEntry);
    EXPECT_EQ(g.RenameKind, c.kind);
    EXPECT_EQ(g.RenameTarget, c.target);
    EXPECT_EQ(g.InputText, c.name);
    EXPECT_EQ(g.InputLength, static_cast<int>(g.InputText.size()));
    EXPECT_EQ(g.InputCursor, g.InputLength);
  }
}

TEST(StartRename, SomethingThatIsNotThereGivesAnEmptyName) {
  Game g;
  struct Case {
    int kind, target;
  };
  // No planets at all; the ships at a planet, not a fleet; no ship.
  for (const Case c : {Case{kRenamePlanet, 40}, Case{kRenameFleet, -3}, Case{kRenameShip, 0}}) {
    const int kind = c.kind;
    StartRename(g, kind, c.target, kPlanetNameBox);
    EXPECT_EQ(g.InputText, "") << kind;
    EXPECT_EQ(g.InputCursor, 0) << kind;
  }
}

// Each screen hands over the name box its rename types over: the design's
// moves with the figures panel's scroll, the fleet's with the list of its
// ships; the ship's stands in the fleet screen's figures panel, which does
// not scroll.
TEST(TextEntryWindow, StandsOverTheNameItEdits) {
  Game g;
  g.DesignScreen.SummaryScroll = 5;
  g.FleetScreen.ShipListScroll = 3;
  struct Case {
    int kind;
    void (*start)(Game& g);
    int x, y;
  };
  const Case cases[] = {
      {kRenamePlanet, [](Game& game) { StartRename(game, kRenamePlanet, 1, kPlanetNameBox); }, 68, 10},
      {kRenameDesign, StartDesignRename, 468, 12},
      {kRenameShip, StartShipRename, 468, 17},
      {kRenameFleet, StartFleetRename, 230, 7},
  };
  for (const Case& c : cases) {
    c.start(g);
    EXPECT_EQ(g.RenameKind, c.kind);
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
  StartRename(*g, kRenamePlanet, 1, kPlanetNameBox);
  auto caretColumn = [&](long tick) {
    g->TickCount = tick;
    ClearSurface(g->Screen);
    DrawTextEntryWindow(*g);
    const int x = 68 + TextWidth(*g, g->Screen, "Terra") + 1;
    return g->Screen.Get(x, 16);
  };
  const std::uint32_t shown = caretColumn(0);
  EXPECT_EQ(caretColumn(4), shown);
  EXPECT_NE(caretColumn(5), shown);
  EXPECT_NE(caretColumn(11), shown);
  EXPECT_EQ(caretColumn(12), shown);

  g->InputCursor = 99;  // whatever the numbers say, nothing is read outside the text
  g->InputLength = 120;
  DrawTextEntryWindow(*g);
  g->InputCursor = -4;
  DrawTextEntryWindow(*g);
}

}  // namespace
}  // namespace astrel
