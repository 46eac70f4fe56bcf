// The fleet screen played in a real window: open it at New Terra, look at
// the scout's fleet, order two scouts at the yard, end turns until they are
// built, drag both (the second added with Ctrl) onto the scout's fleet,
// form a new fleet and rename it by typing. After every step the window
// shows exactly what the replay tool draws for the same input.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/real_window.hpp"
#include "replay/replay.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing::DifferentPixels;
using testing::RealWindow;
using testing::ReplayAt;
using testing::ReplayCanvas;
using testing::ReplayClick;

struct Step {
  const char* what;
  std::function<void(RealWindow&)> inWindow;
  std::string inReplay;
  int settleMs = 300;
};

Step Click(const char* what, int x, int y, int settleMs = 300) {
  return {what, [=](RealWindow& w) { w.Click(x, y); },
          ReplayClick(x, y), settleMs};
}

Step Point(const char* what, int x, int y) {
  return {what, [=](RealWindow& w) { w.MoveTo(x, y); }, "move " + ReplayAt(x, y) + "\ntick 2\n"};
}

// A letter typed with Shift held, or without.
Step Letter(char c, bool capital) {
  const std::string key = capital ? std::string("shift+") + c : std::string(1, c);
  const int code = std::toupper(static_cast<unsigned char>(c));
  return {"typing", [=](RealWindow& w) { w.Keys(key); },
          "key " + std::to_string(code) + (capital ? " shift" : "") + "\nkeyup\ntick\n", 100};
}

std::vector<Step> Steps() {
  std::vector<Step> steps = {
      Click("the fleet button", 160, 8),
      Click("New Terra in the left list", 34, 64),
      Point("hover the scout's fleet", 34, 104),
      Click("order a scout", 450, 213),
      Click("order a second scout", 450, 245),
      Click("end of turn 1", 600, 8, 3000),
      Click("end of turn 2", 600, 8, 3000),
      Click("the first new scout", 244, 84),
      {"Ctrl held, press on the second",
       [](RealWindow& w) {
         w.KeyDown("Control_L");
         w.MoveTo(244, 124);
         w.Settle(100);
         w.ButtonDown();
       },
       "key 17 ctrl\nmove 244 124\ntick\ndown 244 124 1\ntick\n"},
      Point("drag them over empty space", 120, 250),
      Point("drag them over the scout's fleet", 34, 104),
      {"drop them there",
       [](RealWindow& w) {
         w.ButtonUp();
         w.KeyUp("Control_L");
       },
       "up 34 104 1\nkeyup\ntick 2\n"},
      Click("the yard row", 244, 44),
      Click("New Fleet", 450, 173),
      Click("the new fleet in the left list", 34, 144),
      Click("its name", 300, 34),
  };
  for (int i = 0; i < 9; ++i)
    steps.push_back({"rubbing out", [](RealWindow& w) { w.Keys("BackSpace"); }, "key 8\nkeyup\ntick\n", 100});
  const std::string name = "Home Guard";
  for (const char c : name) {
    if (c == ' ') {
      steps.push_back({"typing", [](RealWindow& w) { w.Keys("space"); }, "key 32\nkeyup\ntick\n", 100});
    } else {
      steps.push_back(Letter(static_cast<char>(std::tolower(static_cast<unsigned char>(c))), c != std::tolower(c)));
    }
  }
  steps.push_back({"Enter", [](RealWindow& w) { w.Keys("Return"); }, "key 13\nkeyup\ntick 2\n"});
  return steps;
}

TEST(FleetRealWindow, BuildingDraggingAndNamingLookTheSameAsInTheReplay) {
  RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  std::string script;
  for (const Step& step : Steps()) {
    step.inWindow(window);
    window.Settle(step.settleMs);
    script += step.inReplay;
    const Surface expected = ReplayCanvas(script);
    EXPECT_EQ(DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << step.what;
  }

  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  const Game& g = replay.GameState();
  EXPECT_EQ(g.Fleets[1].NumShips, 3);
  EXPECT_EQ(g.Fleets[2].Name.Trimmed(), "Home Guard");
  EXPECT_EQ(g.MapFleet, 2);
}

}  // namespace
}  // namespace astrel
