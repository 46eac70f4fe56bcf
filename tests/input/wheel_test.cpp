// The mouse wheel on every list with arrows: a notch does what one step of
// the list's arrow does (a row's height of steps where the arrows move a
// pixel at a time), and nothing where the arrow could not be pressed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "replay/replay.hpp"
#include "save/state_dump.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

const std::string kPlanetBuildList =
    "clock 36000\nmove 90 8\ndown 90 8\nup 90 8\ntick\nmove 380 150\ndown 380 150\nup 380 150\ntick\n"
    "move 40 200\ndown 40 200\nup 40 200\ntick 2\n";
const std::string kDesignScreen = "clock 36000\nmove 290 8\ndown 290 8\nup 290 8\ntick 2\n";
const std::string kScoutOnShow = kDesignScreen + "move 450 270\ndown 450 270\nup 450 270\ntick 2\n";
// A frigate copy of the scout, whose colony row leaves three messages.
const std::string kThreeMessages = kScoutOnShow +
    "move 450 270\ndown 450 270 2\ntick\nup 450 270 2\ntick 2\nmove 240 146\ndown 240 146\nup 240 146\ntick 2\n"
    "move 617 75\ndown 617 75\nup 617 75\ntick 2\nmove 240 176\ndown 240 176\nup 240 176\ntick 2\n";
const std::string kComponentSubTypes =
    kDesignScreen + "move 530 235\ndown 530 235\nup 530 235\ntick 2\nmove 520 252\ndown 520 252\nup 520 252\ntick 2\n";

struct WheelCase {
  const char* name;
  std::string setUp;
  int arrowX, arrowY;
  int heldTicks;  // ticks the arrow is held before it is let go
  int wheelX, wheelY;
  int notches;
  const char* scroll;  // the dump's field the arrow moves, as its path
};

// Ten empty fleets beside the scout, so that the fleet screen's left column
// runs past its end.
void TenMoreFleets(Game& g) {
  for (int f = 2; f <= 11; ++f) {
    g.Fleets[f] = g.Fleets[1];
    g.Fleets[f].NumShips = 0;
    g.Fleets[f].Name = "Fleet " + std::to_string(f);
  }
}

nlohmann::json Play(const std::string& script, void (*prepare)(Game&) = nullptr) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  if (prepare != nullptr) prepare(replay.GameState());
  std::istringstream in(script);
  replay.Run(in);
  nlohmann::json dump = DumpGame(replay.GameState());
  // Where the pointer stands and what it was last pressed on differ by
  // the way taken, not by what either did.
  for (const char* pointer : {"MouseX", "MouseY", "MouseOldX", "MouseOldY", "MouseOldButton", "HotIndex",
                              "PressedArea"})
    dump.erase(pointer);
  return dump;
}

nlohmann::json::json_pointer Field(const char* path) { return nlohmann::json::json_pointer(path); }

std::string Point(const char* verb, int x, int y) {
  return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(Wheel, ANotchIsOneStepOfTheListsArrow) {
  const WheelCase cases[] = {
      // A pixel a tick held and one more let go: a 32-pixel row.
      {"build list down", kPlanetBuildList, 263, 384, 31, 120, 300, -1, "/PlanetScreen/ListScroll"},
      {"build list up", kPlanetBuildList + "move 263 384\ndown 263 384\ntick 60\nup 263 384\ntick\n", 263, 200,
       31, 120, 300, +1, "/PlanetScreen/ListScroll"},
      // A pixel a tick held and one let go: a 13-pixel line.
      {"figures panel down", kScoutOnShow, 623, 209, 12, 520, 100, -1, "/DesignScreen/SummaryScroll"},
      // A pixel a tick held only: a 40-pixel row.
      {"design list down", kDesignScreen, 623, 384, 40, 500, 320, -1, "/DesignScreen/DesignListScroll"},
      {"design list up", kDesignScreen + "move 623 384\ndown 623 384\ntick 60\nup 623 384\ntick\n", 623, 254, 40,
       500, 320, +1, "/DesignScreen/DesignListScroll"},
      {"messages down", kThreeMessages, 415, 385, 0, 200, 370, -1, "/DesignScreen/MessageScroll"},
      {"sub-type window down", kComponentSubTypes, 362, 285, 0, 200, 200, -1, "/WindowScroll"},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ticks = "tick " + std::to_string(c.heldTicks + 1) + "\n";
    const nlohmann::json before = Play(c.setUp);
    const nlohmann::json byArrow = Play(c.setUp + Point("move", c.arrowX, c.arrowY) + Point("down", c.arrowX, c.arrowY) +
                                        "tick " + std::to_string(c.heldTicks) + "\n" +
                                        Point("up", c.arrowX, c.arrowY) + "tick\n");
    const nlohmann::json byWheel = Play(c.setUp + Point("move", c.wheelX, c.wheelY) + "wheel " +
                                        std::to_string(c.notches) + "\n" + ticks);
    ASSERT_NE(before[Field(c.scroll)], byArrow[Field(c.scroll)]) << "the arrow should move the list";
    EXPECT_EQ(byArrow[Field(c.scroll)], byWheel[Field(c.scroll)]);
    EXPECT_EQ(nlohmann::json::diff(byArrow, byWheel), nlohmann::json::array());
  }
}

TEST(Wheel, ANotchIsARowOfTheFleetColumn) {
  const std::string fleets = "clock 36000\nmove 160 8\ndown 160 8\nup 160 8\ntick 2\n";
  const nlohmann::json before = Play(fleets + "tick 40\n", TenMoreFleets);
  // Held by the left button a pixel a tick, and one more let go.
  const nlohmann::json byArrow =
      Play(fleets + "move 200 384\ndown 200 384\ntick 39\nup 200 384\ntick\n", TenMoreFleets);
  const nlohmann::json byWheel = Play(fleets + "move 100 200\nwheel -1\ntick 40\n", TenMoreFleets);
  ASSERT_EQ(byArrow["FleetScreen"]["FleetListScroll"], before["FleetScreen"]["FleetListScroll"].get<int>() + 40);
  EXPECT_EQ(byWheel["FleetScreen"]["FleetListScroll"], byArrow["FleetScreen"]["FleetListScroll"]);
  const nlohmann::json back = Play(fleets + "move 100 200\nwheel -1\ntick\nwheel 3\ntick\n", TenMoreFleets);
  EXPECT_EQ(back["FleetScreen"]["FleetListScroll"], before["FleetScreen"]["FleetListScroll"]);
}

TEST(Wheel, ANotchIsARowOfThePickWindow) {
  // Eleven fleets on the scout's spot: a click there asks which one.
  const std::string pick = "clock 36000\nmove 89 303\ndown 89 303\nup 89 303\ntick 2\n";
  const nlohmann::json before = Play(pick + "tick\n", TenMoreFleets);
  ASSERT_EQ(before["OpenWindow"], 1);
  const nlohmann::json byArrow = Play(pick + "move 362 285\ndown 362 285\nup 362 285\ntick\n", TenMoreFleets);
  const nlohmann::json byWheel = Play(pick + "move 200 200\nwheel -1\ntick\n", TenMoreFleets);
  ASSERT_EQ(byArrow["WindowScroll"], before["WindowScroll"].get<int>() + 1);
  EXPECT_EQ(byWheel["WindowScroll"], byArrow["WindowScroll"]);
}

TEST(Wheel, GoesNoFurtherThanTheArrows) {
  // At the top of the build list there is no up arrow; far down, the down
  // arrow goes where the list ends, and so does the wheel.
  const nlohmann::json top = Play(kPlanetBuildList + "move 120 300\nwheel 5\ntick\n");
  EXPECT_EQ(top["PlanetScreen"]["ListScroll"], 0);
  const nlohmann::json byArrow = Play(kPlanetBuildList + "move 263 384\ndown 263 384\ntick 900\nup 263 384\ntick\n");
  const nlohmann::json byWheel = Play(kPlanetBuildList + "move 120 300\nwheel -1000\ntick\n");
  EXPECT_GT(byWheel["PlanetScreen"]["ListScroll"].get<int>(), 0);
  EXPECT_EQ(byWheel["PlanetScreen"]["ListScroll"], byArrow["PlanetScreen"]["ListScroll"]);
}

TEST(Wheel, MovesNothingAwayFromAListOrWithAButtonHeld) {
  const nlohmann::json still = Play(kPlanetBuildList + "tick\n");
  EXPECT_EQ(Play(kPlanetBuildList + "move 450 200\nwheel -3\ntick\n")["PlanetScreen"]["ListScroll"], still["PlanetScreen"]["ListScroll"]);
  EXPECT_EQ(Play(kPlanetBuildList + "move 120 300\ndown 120 300 4\nwheel -3\nup 120 300 4\ntick\n")["PlanetScreen"]["ListScroll"],
            still["PlanetScreen"]["ListScroll"]);
}

}  // namespace
}  // namespace astrel
