// A short session on the research screen in a real window: hover a
// project and a tube, drag the Physics handle to the right and let go,
// lock Chemistry, click right of the Biology handle, end two turns. After
// every step the window shows what the replay tool draws for the same
// input, but for the bubbles in the tubes, which the clock scatters.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/real_window.hpp"
#include "replay/replay.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::ReplayCanvas;
using testing::ReplayClick;
using testing::RealWindow;

// The five tubes on the canvas, where bubbles may rise: from above a full
// tube down to the lowest row a new bubble covers, just below the base.
bool InATube(int x, int y) {
  for (int k = 1; k <= kResearchFields; ++k) {
    const research_layout::FieldPanel& panel = research_layout::kPanels[k];
    const Rect tube{panel.X + research_layout::kTubeBaseX, panel.Y - 10, research_layout::kTubeWidth, 164};
    if (tube.OnCanvas().Contains(x, y)) return true;
  }
  return false;
}

int DifferentPixelsOutsideTubes(const Surface& a, const Surface& b) {
  int n = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) n += !InATube(x, y) && a.Get(x, y) != b.Get(x, y);
  return n;
}

Surface CanvasOnceLikeOutsideTubes(RealWindow& window, const Surface& expected) {
  Surface shown = window.Canvas();
  for (int waited = 0; waited < 10000 && DifferentPixelsOutsideTubes(shown, expected) != 0; waited += 100) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    shown = window.Canvas();
  }
  return shown;
}

TEST(ResearchRealWindow, ASessionOnTheResearchScreenLooksTheSameAsInTheReplay) {
  RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  std::string script;
  auto check = [&](const char* what) {
    const Surface expected = ReplayCanvas(script);
    EXPECT_EQ(DifferentPixelsOutsideTubes(CanvasOnceLikeOutsideTubes(window, expected), expected), 0) << what;
  };

  window.Click(230, 8);
  window.Settle(300);
  script += ReplayClick(230, 8);
  check("open the research screen");

  window.MoveTo(60, 55);
  window.Settle(200);
  script += "move 60 55\ntick 2\n";
  check("hover a project");

  window.MoveTo(177, 180);
  window.Settle(200);
  script += "move 177 180\ntick 2\n";
  check("hover the Physics tube");

  window.Press(57, 199);
  window.Settle(200);
  window.MoveTo(80, 199);
  window.Settle(100);
  window.MoveTo(100, 199);
  window.Settle(200);
  window.Release(100, 199);
  window.Settle(200);
  script += "move 57 199\ntick\ndown 57 199 1\ntick 2\nmove 80 199\ntick 2\nmove 100 199\ntick 2\nup 100 199 1\ntick 2\n";
  check("drag the Physics handle");

  window.Click(24, 379);
  window.Settle(300);
  script += ReplayClick(24, 379);
  check("lock Chemistry");

  window.Click(300, 381);
  window.Settle(300);
  script += ReplayClick(300, 381);
  check("click right of the Biology handle");

  for (const char* turn : {"end of turn 1", "end of turn 2"}) {
    window.Click(600, 8);
    window.Settle(3000);
    script += ReplayClick(600, 8);
    check(turn);
  }

  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  const Game& g = replay.GameState();
  EXPECT_EQ(g.Turn, 3);
  EXPECT_TRUE(g.Races[1].ResearchLocked[2]);
  EXPECT_EQ(g.Races[1].ResearchAllocation[3], 19);
  EXPECT_GT(g.Races[1].ResearchStock[1], 0);
}

}  // namespace
}  // namespace astrel
