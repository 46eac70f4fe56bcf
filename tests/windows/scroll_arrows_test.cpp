/*
 * Checks the table-driven scroll arrows: an arrow's id finds its entry, and the entry tells which
 * number of the game to change, in which direction and by how much. Holding and letting go are
 * separate calls with separate steps, and both report whether the id was in the table.
 */
#include <gtest/gtest.h>

#include "state/game.hpp"
#include "windows/scroll_arrows.hpp"

namespace astrel {
namespace {

constexpr int kDown = 501, kUp = 502, kLetGoOnly = 503, kByButtonAlways = 504;

// After the sign come the step while held and the step at release. Left out, they act as the
// button number and 1, as the first two arrows show.
constexpr ScrollArrow kArrows[] = {
    {kDown, ScrollField::In<&Game::PlanetScreen, &PlanetScreenState::ListScroll>(), +1},
    {kUp, ScrollField::In<&Game::PlanetScreen, &PlanetScreenState::ListScroll>(), -1},
    {kLetGoOnly, ScrollField::In<&Game::DesignScreen, &DesignScreenState::MessageScroll>(), +1, 0, 13},
    {kByButtonAlways, &Game::WindowScroll, -1, kStepByButton, kStepByButton},
};

// The last three numbers are the values expected after one call, with the list starting at 10 and
// the others at 0. For example, kDown held with button 2 gives 10 + 2 = 12.
struct Case {
  const char* what;
  int id;
  int button;
  bool held;  // else let go
  int list, message, window;
};

TEST(ScrollArrows, EachArrowStepsItsOwnNumberByItsOwnStep) {
  const Case cases[] = {
      {"the right button held steps by 2", kDown, 2, true, 12, 0, 0},
      {"the left button held steps by 1", kUp, 1, true, 9, 0, 0},
      {"let go, one more step of 1", kDown, 0, false, 11, 0, 0},
      {"an arrow still while held", kLetGoOnly, 2, true, 10, 0, 0},
      {"and a line of 13 when let go", kLetGoOnly, 0, false, 10, 13, 0},
      {"a button step at release is 0", kByButtonAlways, 0, false, 10, 0, 0},
      {"and while held, by the button", kByButtonAlways, 2, true, 10, 0, -2},
  };
  for (const Case& c : cases) {
    Game g;
    g.PlanetScreen.ListScroll = 10;
    g.MouseButton = static_cast<Integer>(c.button);
    const bool taken = c.held ? HoldScrollArrow(g, kArrows, c.id) : ReleaseScrollArrow(g, kArrows, c.id);
    EXPECT_TRUE(taken) << c.what;
    EXPECT_EQ(g.PlanetScreen.ListScroll, c.list) << c.what;
    EXPECT_EQ(g.DesignScreen.MessageScroll, c.message) << c.what;
    EXPECT_EQ(g.WindowScroll, c.window) << c.what;
  }
}

TEST(ScrollArrows, OtherAreasAreLeftToTheirScreenAndTheNumbersWrap) {
  Game g;
  g.MouseButton = 1;
  EXPECT_FALSE(HoldScrollArrow(g, kArrows, 999));
  EXPECT_FALSE(ReleaseScrollArrow(g, kArrows, 999));
  // The highest value of a signed 16-bit number: one step more wraps round to the lowest instead
  // of stopping.
  g.PlanetScreen.ListScroll = 32767;
  HoldScrollArrow(g, kArrows, kDown);
  EXPECT_EQ(g.PlanetScreen.ListScroll, -32768);
}

}  // namespace
}  // namespace astrel
