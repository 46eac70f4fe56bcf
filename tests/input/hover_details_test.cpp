// The hover box: what it says over each kind of thing a player may wonder
// about, that it never changes the game, and when it shows and goes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "input/hover_details.hpp"
#include "replay/replay.hpp"
#include "save/state_dump.hpp"
#include "state/game.hpp"
#include "windows/hover_box.hpp"

namespace astrel {
namespace {

// Returns replay lines and clicks nothing itself. A tick passes after the move and again after the
// press, so the game sees the pointer in place before the button changes. Button 1 is left out of
// the text: Click(450, 270, 2) writes "down 450 270 2", while a left click writes "down 450 270".
std::string Click(int x, int y, int button = 1) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  const std::string b = button == 1 ? "" : " " + std::to_string(button);
  return "move " + at + "\ntick\ndown " + at + b + "\ntick\nup " + at + b + "\ntick 2\n";
}

// These scripts grow by appending, so kBuildList is kStart, a click on the planets button and two
// more clicks. They are built at start-up from top to bottom, so a string must stay below the ones
// it uses, and kCases below them all.
const std::string kStart = "clock 36000\ntick\n";
const std::string kScoutSelected = kStart + Click(87, 305);
const std::string kPlanetScreen = kStart + Click(90, 8);
const std::string kBuildList = kPlanetScreen + Click(380, 150) + Click(40, 203);
// The click at (40, 203) is the one that ends kBuildList, but here no grid cell was selected
// first, so the same button opens the production queue instead of the list of buildings.
const std::string kQueue = kPlanetScreen + Click(40, 203);
const std::string kResearch = kStart + Click(230, 8);
const std::string kDesign = kStart + Click(290, 8);
const std::string kPalette = kDesign + Click(530, 235);
// A prototype copy of the scout, and the design list wheeled to its end.
const std::string kPrototype = kDesign + Click(450, 270, 2) + Click(240, 146) + "move 500 320\nwheel -20\ntick\n";

// One resting place for the pointer: setUp is the script that brings up the screen, and x and y
// are where the pointer then stops. The strings in says are fragments that must all occur in the
// box's text, in no set order.
struct HoverCase {
  const char* kind;
  std::string setUp;
  int x, y;
  std::vector<std::string> says;
};

// The names and figures expected here come from the loaded data set and from the state each script
// leaves, so a change to either can fail a case without any change to the hover code.
const HoverCase kCases[] = {
    {"menu button", kStart, 99, 8, {"Planets", "Key: 2"}},
    {"END OF TURN", kStart, 600, 8, {"END OF TURN", "Key: Enter"}},
    {"help mark", kStart, 551, 8, {"Help", "Key: F1"}},
    {"money figure", kStart, 560, 112, {"Predicted", "yellow while the income covers"}},
    {"research figure", kStart, 560, 138, {"Research", "research points your planets make"}},
    {"planet with a fleet selected", kScoutSelected, 166, 346, {"Aldara", "From Fleet 1: 9.49 LYs", "Flight: 5 years"}},
    {"fleet", kStart, 89, 303, {"Fleet 1", "Owner: Terrans", "Ships: 1"}},
    {"grid building", kPlanetScreen, 490, 215, {"Research Lab", "Being built: 0% done, 4 turns left.", "Build Cost 450"}},
    {"Build with no cell", kPlanetScreen, 40, 203, {"No cell is selected: opens the production queue."}},
    {"build list row", kBuildList, 35, 215, {"Housing Complex", "Cost: 300", "Turns: 3", "Uses 1 power."}},
    {"queue row", kQueue, 35, 215, {"Research Lab", "Place 1 in the queue: 0% done"}},
    {"research project", kResearch, 60, 55,
     {"Advanced Laboratories", "Physics: needs level 2, you have 1.", "green: one level still to gain"}},
    {"research tube", kResearch, 177, 180, {"Progress in the field of Physics: 0 of 1000"}},
    {"research lock", kResearch, 24, 197, {"Lock Physics Allocation Slider", "keeps its share"}},
    {"research handle", kResearch, 57, 199, {"Physics Allocation at 20%", "Allocating 24 points per turn."}},
    {"design row", kDesign, 450, 270, {"Long Distance Scout", "In production, with 1 in service"}},
    {"prototype row", kPrototype, 450, 330, {"Prototype", "costs 10 times the normal price"}},
    {"palette component", kPalette, 445, 280, {"Steel Hull", "Type: Hull Material", "Drag it onto a slot row"}},
    {"slot component", kDesign, 60, 75, {"Ion Thruster", "Type: Engine", "Warp Speed: 2"}},
    {"empty slot row", kPrototype, 225, 285, {"Systems", "An empty place"}},
};

// A newline follows each line, so a fragment that would run over two lines of the box is not
// found.
std::string Joined(const HoverLines& lines) {
  std::string text;
  for (const HoverLine& line : lines) text += line.Text + "\n";
  return text;
}

// What is kept of a run once its Replay is gone. Due tells whether the game was showing a box at
// the end. Lines is looked up separately for the pointer's place, so text in it does not prove
// that a box was due.
struct Played {
  nlohmann::json Dump;
  HoverLines Lines;
  bool Due = false;
  std::vector<std::uint32_t> Canvas;
};

// Loads a new game for every call, so two runs differ only in their script and in detailsOff. The
// switch is set before the script runs, and Due is read before the lines are looked up, so it
// reports what the script alone brought about.
Played Play(const std::string& script, bool detailsOff) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  g.Hover.DetailsOff = detailsOff;
  std::istringstream in(script);
  replay.Run(in);
  Played played;
  played.Due = !g.Hover.Shown.empty();
  played.Lines = HoverDetailsUnderPointer(g);
  played.Dump = DumpGame(g);
  played.Canvas = g.Window.Pixels;
  return played;
}

// Runs the same script with the details on and off. The pictures must differ, which proves that
// the box was drawn, and the dumps must match, which proves that showing it left the dumped game
// state alone.
TEST(HoverDetails, EachKindSaysWhatItIsAndChangesNothing) {
  for (const HoverCase& c : kCases) {
    SCOPED_TRACE(c.kind);
    // 30 ticks at rest are more than the 25 after which a box is due.
    const std::string rest = "move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\ntick 30\n";
    const Played shown = Play(c.setUp + rest, false);
    const Played hidden = Play(c.setUp + rest, true);
    EXPECT_TRUE(shown.Due);
    const std::string text = Joined(shown.Lines);
    for (const std::string& words : c.says) EXPECT_NE(text.find(words), std::string::npos) << words << " in\n" << text;
    EXPECT_NE(shown.Canvas, hidden.Canvas) << "the box should be drawn";
    // The diff is a JSON patch, empty when both dumps are equal; on a failure it prints the paths
    // that changed.
    EXPECT_EQ(nlohmann::json::diff(hidden.Dump, shown.Dump), nlohmann::json::array());
  }
}

TEST(HoverDetails, WaitsHalfASecondAndGoesOnAMoveAPressAKeyOrAWindow) {
  const std::string onFleet = kStart + "move 89 303\n";
  // These two lines pin the delay to the tick: after 24 there is no box, after 25 there is.
  EXPECT_FALSE(Play(onFleet + "tick 24\n", false).Due);
  EXPECT_TRUE(Play(onFleet + "tick 25\n", false).Due);
  // The same moves with the details off give the picture without a box. Comparing against it shows
  // that the box's pixels are gone too, and not just its lines.
  const std::vector<std::uint32_t> still = Play(onFleet + "tick 30\nmove 350 280\ntick\n", true).Canvas;
  const Played moved = Play(onFleet + "tick 30\nmove 350 280\ntick\n", false);
  EXPECT_FALSE(moved.Due);
  EXPECT_EQ(moved.Canvas, still) << "gone at once when the pointer moves away";
  EXPECT_TRUE(Play(onFleet + "tick 30\nmove 90 303\ntick\n", false).Due) << "kept while it moves on the fleet";
  EXPECT_FALSE(Play(onFleet + "tick 30\nmove 350 280\ntick\nmove 89 303\ntick\n", false).Due)
      << "back on the fleet, it waits again";
  EXPECT_FALSE(Play(onFleet + "tick 30\ndown 89 303\ntick\n", false).Due);
  EXPECT_FALSE(Play(onFleet + "tick 30\ndown 89 303\nup 89 303\ntick 30\n", false).Due) << "not again until a move";
  EXPECT_FALSE(Play(onFleet + "tick 30\nkey 65\ntick\n", false).Due);
  EXPECT_FALSE(Play(onFleet + "tick 30\nkey 116\ntick\n", false).Due) << "the message window opened";
  // The pointer rests for 30 ticks here as well, but with the button still down.
  EXPECT_FALSE(Play(kStart + "move 300 200\ndown 300 200\nmove 310 200\ntick 30\n", false).Due) << "not while dragging";
}

// Tries a small and a large box at pointer places 7 pixels apart, including some above the view,
// where y is negative. Near the far corner, at (630, 367), there is no room to the right or below,
// so the box has to go to the left of the pointer or above it.
TEST(HoverBoxPlace, BesideThePointerInsideTheViewNeverUnderIt) {
  for (int x = 0; x < 632; x += 7) {
    for (int y = -18; y < 374; y += 7) {
      for (const auto& [w, h] : {std::pair{60, 30}, std::pair{226, 120}}) {
        const Rect box = HoverBoxPlace(x, y, w, h);
        // ASSERT ends the test at the first bad place, so a broken rule does not print thousands
        // of failures.
        ASSERT_GE(box.X, 0);
        ASSERT_GE(box.Y, 0);
        ASSERT_LE(box.Right(), 631) << x << "," << y;
        ASSERT_LE(box.Bottom(), 373) << x << "," << y;
        ASSERT_FALSE(box.Contains(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace astrel
