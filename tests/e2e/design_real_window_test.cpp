// A design made in a real window: make room in the list, create a design,
// give it a frigate's hull, drag two components into its rows and a material
// into its box, pick one out again, copy it from the options window opened
// with the right button and rename the copy by typing. After every step the
// window shows exactly what the replay tool draws for the same input.
#include <gtest/gtest.h>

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

// What the window is given and the same input as replay lines. The design
// screen acts on what the pointer rested on in the last frame, so before
// each press the window is given time to draw the frame that the replay
// draws there: `before` is the script up to this action.
struct Action {
  std::function<void(RealWindow&, const std::string& before)> window;
  std::string script;
};

void MoveAndWait(RealWindow& w, int x, int y, const std::string& script) {
  w.MoveTo(x, y);
  w.CanvasOnceLike(ReplayCanvas(script));
}

Action Click(int x, int y) {
  const std::string move = "move " + ReplayAt(x, y) + "\ntick\n";
  return {[=](RealWindow& w, const std::string& before) {
            MoveAndWait(w, x, y, before + move);
            w.Click(x, y);
          },
          testing::ReplayClick(x, y)};
}

// The right button, held over a few frames as a player holds it.
Action RightClick(int x, int y) {
  const std::string move = "move " + ReplayAt(x, y) + "\ntick\n";
  const std::string press = "down " + ReplayAt(x, y) + " 2\ntick\n";
  return {[=](RealWindow& w, const std::string& before) {
            MoveAndWait(w, x, y, before + move);
            w.Press(x, y, 3);
            w.CanvasOnceLike(ReplayCanvas(before + move + press));
            w.Release(x, y, 3);
          },
          move + press + "up " + ReplayAt(x, y) + " 2\ntick 2\n"};
}

Action Drag(int fromX, int fromY, int toX, int toY) {
  const int midX = (fromX + toX) / 2, midY = (fromY + toY) / 2;
  const std::string move = "move " + ReplayAt(fromX, fromY) + "\ntick\n";
  const std::string press = "down " + ReplayAt(fromX, fromY) + " 1\ntick\n";
  const std::string across = "move " + ReplayAt(midX, midY) + "\ntick\n";
  const std::string over = "move " + ReplayAt(toX, toY) + "\ntick\n";
  return {[=](RealWindow& w, const std::string& before) {
            MoveAndWait(w, fromX, fromY, before + move);
            w.Press(fromX, fromY);
            w.CanvasOnceLike(ReplayCanvas(before + move + press));
            MoveAndWait(w, midX, midY, before + move + press + across);
            MoveAndWait(w, toX, toY, before + move + press + across + over);
            w.Release(toX, toY);
          },
          move + press + across + over + "up " + ReplayAt(toX, toY) + " 1\ntick 2\n"};
}

Action TypeWasp() {
  std::string script;
  for (int i = 0; i < 19; ++i) script += "key 8\n";
  script += "key 87 shift\nkey 65\nkey 83\nkey 80\nkey 13\ntick 2\n";
  return {[](RealWindow& w, const std::string&) {
            std::string keys;
            for (int i = 0; i < 19; ++i) keys += "BackSpace ";
            w.Keys(keys + "shift+w a s p Return");
          },
          script};
}

struct Step {
  const char* what;
  std::vector<Action> actions;
};

// The shipped game: five designs at the start, the palette's ion thruster,
// laser cannon and steel, and the frigate hull's engine and weapon rows.
const std::vector<Step> kSteps = {
    {"open the design screen", {Click(290, 8)}},
    {"delete the Frigate", {RightClick(450, 350), Click(240, 176)}},
    {"delete the Cruiser", {RightClick(450, 350), Click(240, 176)}},
    {"create a new design", {Click(450, 385)}},
    {"give it a frigate's hull", {Click(617, 75), Click(240, 176)}},
    {"open the components", {Click(520, 236)}},
    {"drag a thruster into the engines", {Drag(484, 313, 45, 65)}},
    {"drag a laser into the weapons", {Drag(484, 280, 305, 65)}},
    {"drag steel into the material box", {Drag(451, 280, 35, 320)}},
    {"pick the thruster out again", {Drag(45, 65, 451, 330)}},
    {"back to the designs", {Click(460, 236)}},
    {"open its options", {RightClick(450, 385)}},
    {"copy it", {Click(240, 146)}},
    {"rename the copy", {Click(520, 40), TypeWasp()}},
};

TEST(DesignRealWindow, ADesignMadeByHandLooksTheSameAsInTheReplay) {
  RealWindow window(800, 600);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);
  std::string script;
  for (const Step& step : kSteps) {
    for (const Action& action : step.actions) {
      action.window(window, script);
      window.Settle(200);
      script += action.script;
    }
    const Surface expected = ReplayCanvas(script);
    EXPECT_EQ(DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << step.what;
  }

  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  const Game& g = replay.GameState();
  EXPECT_EQ(g.SelectedDesign, 5);
  EXPECT_EQ(g.ShipDesigns[1][5].Name.Trimmed(), "Wasp");
  EXPECT_EQ(g.ShipDesigns[1][5].Size, 3);
  EXPECT_EQ(g.ShipDesigns[1][5].SlotComponents[2][0], 3);  // the laser
  EXPECT_EQ(g.ShipDesigns[1][5].SlotComponents[1][0], 0);  // the thruster came out
}

}  // namespace
}  // namespace astrel
