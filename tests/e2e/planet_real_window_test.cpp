// New Terra's first orders played in a real window: open the planet, pick
// an empty cell, open the build list, choose a building and place it, open
// the queue and move a task, type a new name and end the turn. After every
// step the window shows what the replay tool draws for the same input,
// except where the defence markers fly and the caret blinks: those follow
// the real clock and the window's own ticks.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/real_window.hpp"
#include "replay/replay.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::ReplayCanvas;

struct Step {
  const char* what;
  int x, y;           // canvas pixels of the click; x < 0: keys instead
  const char* keys;   // xdotool key names
  const char* replay; // the same keys as replay lines
  int settleMs;
};

const std::vector<Step> kSteps = {
    {"open the planet screen", 90, 8, "", "", 300},
    {"select an empty cell", 380, 150, "", "", 300},
    {"open the build list", 40, 200, "", "", 300},
    {"choose the garrison", 35, 340, "", "", 300},
    {"place it", 90, 147, "", "", 300},
    {"close the power warning", 412, 215, "", "", 300},
    {"let go of the cell", 200, 300, "", "", 300},
    {"open the queue", 40, 200, "", "", 300},
    {"move the garrison up", 16, 238, "", "", 300},
    {"back to the overview", 190, 147, "", "", 300},
    {"open the name box", 120, 34, "", "", 300},
    {"type and store a name", -1, 0, "space shift+p r i m e Return",
     "key 32\nkey 80 shift\nkey 82\nkey 73\nkey 77\nkey 69\nkey 13\ntick 2\n", 500},
    {"end the turn", 600, 8, "", "", 3000},
};

// Where pixels may differ between the window and the replay: the defence
// markers' flight over the grid (at most two places per marker, each no
// more than the marker's opaque pixels) and the caret in the name box.
struct Allowance {
  int MarkerPixels = 0;
  bool Differs(const Surface& a, const Surface& b, std::string* why) const {
    int grid = 0, caret = 0, elsewhere = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) {
        if (a.Get(x, y) == b.Get(x, y)) continue;
        if (x >= 280 && y >= 19 && y <= 370) {
          ++grid;
        } else if (x >= 76 && x < 196 && y >= 28 && y < 41) {
          ++caret;
        } else {
          ++elsewhere;
        }
      }
    *why = std::to_string(elsewhere) + " pixels elsewhere, " + std::to_string(grid) + " over the grid, " +
           std::to_string(caret) + " in the name box";
    return elsewhere > 0 || grid > MarkerPixels || caret > 22;
  }
};

int OpaquePixels(const Surface& sheet, int column, int maskRow) {
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) n += (sheet.Get(column + x, maskRow + y) & 0xFFFFFF) == 0 ? 1 : 0;
  return n;
}

TEST(PlanetRealWindow, FirstOrdersLookTheSameAsInTheReplay) {
  Replay reference(ASTREL_BINARY_DIR "/Data");
  const Game& start = reference.GameState();
  const int stock = start.Planets[1].DefenceStock[0][1];
  Allowance allowance{2 * stock * OpaquePixels(start.Icon16, 16 * 16, 16)};

  testing::RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  std::string script;
  for (const Step& step : kSteps) {
    if (step.x < 0) {
      window.Keys(step.keys);
      script += step.replay;
    } else {
      window.Click(step.x, step.y);
      script += testing::ReplayClick(step.x, step.y);
    }
    window.Settle(step.settleMs);
    const Surface expected = ReplayCanvas(script);
    std::string why;
    Surface shown = window.Canvas();
    // A busy machine may take a while to handle the input and draw.
    for (int waited = 0; waited < 10000 && allowance.Differs(shown, expected, &why); waited += 100) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      shown = window.Canvas();
    }
    EXPECT_FALSE(allowance.Differs(shown, expected, &why)) << step.what << ": " << why;
  }

  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  const Game& g = replay.GameState();
  EXPECT_EQ(g.Turn, 2);
  EXPECT_EQ(g.Planets[1].Name.Trimmed(), "New Terra Prime");
  const int garrison = g.Planets[1].BuildingGrid[4][5];
  ASSERT_GT(garrison, 0);
  EXPECT_EQ(g.PlanetBuildings[garrison].BuildingId, 8);
  EXPECT_EQ(g.Planets[1].Construction[0], garrison);
}

}  // namespace
}  // namespace astrel
