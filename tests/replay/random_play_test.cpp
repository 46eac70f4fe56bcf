// A player who clicks, drags and types anywhere, for a long while: the game
// must take it all without leaving an array, whatever the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "replay/replay.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

std::string Point(std::mt19937& rng) {
  // Mostly over the view and the menu bar, sometimes outside the window.
  std::uniform_int_distribution<int> x(-20, 660), y(-20, 420);
  return std::to_string(x(rng)) + " " + std::to_string(y(rng));
}

std::string RandomLine(std::mt19937& rng) {
  static constexpr int kButtons[] = {1, 1, 1, 2, 4};
  std::uniform_int_distribution<int> kind(0, 99), button(0, 4), key(0, 127);
  const int k = kind(rng);
  if (k < 35) return "move " + Point(rng);
  if (k < 55) return "down " + Point(rng) + " " + std::to_string(kButtons[button(rng)]);
  if (k < 75) return "up " + Point(rng) + " " + std::to_string(kButtons[button(rng)]);
  if (k < 82) return "key " + std::to_string(key(rng)) + (k % 2 ? " shift" : "");
  if (k < 86) return "keyup";
  if (k < 87) return "endturn";
  return "tick " + std::to_string(1 + k % 3);
}

TEST(RandomPlay, ThousandsOfRandomEventsLeaveTheRecordsSound) {
  for (unsigned seed : {1u, 2u, 3u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    std::mt19937 rng(seed);
    for (int n = 1; n <= 1500; ++n) replay.RunLine(RandomLine(rng), n);
    // Clicking "END OF TURN" as well as the endturn lines moved the year on.
    const Game& g = replay.GameState();
    EXPECT_GE(g.Turn, 2) << "seed " << seed;
    for (int b = 1; b <= kMaxBuildingSlots; ++b) {
      const PlanetBuilding& pb = g.PlanetBuildings[b];
      if (!pb.InUse || pb.GridX < 1 || pb.GridX > 11 || pb.GridY < 1 || pb.GridY > 11) continue;
      ASSERT_GE(pb.PlanetId, 1);
      ASSERT_LT(pb.PlanetId, static_cast<int>(g.Planets.size()));
    }
    EXPECT_GE(g.CurrentScreen, 1);
    EXPECT_LE(g.CurrentScreen, 7);
  }
}

// Points where the design screen has something to press, drag or drop on:
// the hull and its rows, the material box, the lists and the palette, the
// tabs and the panels' buttons, and now and then anywhere.
std::string DesignPoint(std::mt19937& rng) {
  static constexpr int kAreas[][4] = {
      {8, 18, 424, 348},    // the hull with its slot rows
      {18, 300, 52, 340},   // the material box
      {430, 226, 632, 392}, // the lists and the palette
      {430, 226, 632, 246}, // the tabs
      {430, 18, 632, 218},  // the figures panel, its name and size button
      {400, 350, 428, 394}, // the message arrows
      {120, 110, 372, 300}, // where the windows open
      {8, 18, 424, 348},    // the hull again: the most to drag onto
      {430, 246, 632, 392}, // the palette and the lists again
      {-10, -10, 650, 410}, // anywhere
  };
  std::uniform_int_distribution<int> area(0, 9);
  const auto& a = kAreas[area(rng)];
  std::uniform_int_distribution<int> x(a[0], a[2]), y(a[1], a[3]);
  return std::to_string(x(rng)) + " " + std::to_string(y(rng));
}

std::string DesignLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99), key(0, 127), ticks(1, 4);
  const int k = kind(rng);
  const std::string button = k % 5 == 0 ? " 2" : " 1";
  // A drag: pressed at one point, moved over a few frames, let go elsewhere.
  if (k < 45) {
    return "down " + DesignPoint(rng) + button + "\ntick\nmove " + DesignPoint(rng) + "\ntick " +
           std::to_string(ticks(rng)) + "\nup " + DesignPoint(rng) + button + "\ntick";
  }
  if (k < 75) {
    const std::string at = DesignPoint(rng);
    return "move " + at + "\ntick\ndown " + at + button + "\ntick " + std::to_string(ticks(rng)) + "\nup " +
           at + button + "\ntick";
  }
  if (k < 80) return "move " + DesignPoint(rng) + "\ntick";
  // A design's options with the right button, then one of them: copies give
  // prototypes to fit.
  if (k < 88) {
    std::uniform_int_distribution<int> row(0, 4), option(0, 3);
    const std::string design = "450 " + std::to_string(270 + 40 * row(rng));
    const std::string choice = "240 " + std::to_string(146 + 15 * option(rng));
    return "move 460 236\ntick\ndown 460 236 1\nup 460 236 1\ntick\nmove " + design + "\ntick\ndown " + design +
           " 2\ntick\nup " + design + " 2\ntick\nmove " + choice + "\ntick\ndown " + choice + " 1\nup " + choice +
           " 1\ntick\nmove 520 236\ntick\ndown 520 236 1\nup 520 236 1\ntick";
  }
  if (k < 96) return "key " + std::to_string(key(rng)) + (k % 2 ? " shift" : "");
  if (k < 97) return "endturn";
  return "move 290 8\ntick\ndown 290 8 1\nup 290 8 1\ntick";  // back to the design screen
}

TEST(RandomPlay, DragsAllOverTheDesignScreenLeaveTheDesignsSound) {
  for (unsigned seed : {4u, 5u, 6u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    replay.RunLine("move 290 8", 1);
    replay.RunLine("down 290 8 1", 2);
    replay.RunLine("up 290 8 1", 3);
    std::mt19937 rng(seed);
    int n = 4;
    for (int i = 0; i < 1500; ++i) {
      std::string lines = DesignLine(rng);
      std::size_t at = 0;
      while (at != std::string::npos) {
        const std::size_t end = lines.find('\n', at);
        replay.RunLine(lines.substr(at, end == std::string::npos ? end : end - at), n++);
        at = end == std::string::npos ? end : end + 1;
      }
    }
    const Game& g = replay.GameState();
    ASSERT_GE(g.SelectedDesign, 0) << "seed " << seed;
    ASSERT_LE(g.SelectedDesign, kDesignSlots) << "seed " << seed;
    for (int s = 1; s <= kDesignSlots; ++s) {
      const ShipDesign& d = g.ShipDesigns[1][s];
      ASSERT_GE(d.Material, 0);
      ASSERT_LE(d.Material, g.ComponentCount);
      for (int row = 1; row <= kSlotRows; ++row) {
        ASSERT_GE(d.Slots[row], 0) << "seed " << seed;
        ASSERT_LE(d.Slots[row], kSlotCells) << "seed " << seed;
        for (Integer c : d.SlotComponents[row]) {
          ASSERT_GE(c, 0) << "seed " << seed;
          ASSERT_LE(c, g.ComponentCount) << "seed " << seed;
        }
      }
    }
  }
}

// Points of the planet screen: its buttons, list rows and arrows, the name
// box and the grid, and now and then anywhere at all.
std::string PlanetPoint(std::mt19937& rng) {
  static constexpr int kSpots[][2] = {
      {40, 200},  {100, 200}, {120, 34},  {64, 35},  {204, 35},  {90, 147}, {190, 147},
      {120, 175}, {262, 384}, {262, 200}, {16, 220}, {16, 238},  {35, 214}, {35, 340},
      {240, 160}, {240, 295}, {412, 215}, {380, 150}, {300, 40}, {520, 200},
  };
  std::uniform_int_distribution<int> pick(0, 29), jitter(-3, 3), x(0, 639), y(0, 399);
  const int k = pick(rng);
  if (k >= 20) return std::to_string(x(rng)) + " " + std::to_string(y(rng));
  return std::to_string(kSpots[k][0] + jitter(rng)) + " " + std::to_string(kSpots[k][1] + jitter(rng));
}

std::string PlanetLine(std::mt19937& rng) {
  static constexpr int kButtons[] = {1, 1, 1, 2, 4};
  std::uniform_int_distribution<int> kind(0, 99), button(0, 4), key(0, 127), hold(1, 40);
  const int k = kind(rng);
  if (k < 3) return "down 90 8\nup 90 8";  // back to the planet screen
  if (k < 30) {
    const std::string at = PlanetPoint(rng);
    return "move " + at + "\ndown " + at + "\nup " + at;
  }
  if (k < 40) {  // a press held over something for a while, maybe let go elsewhere
    const std::string b = std::to_string(kButtons[button(rng)]);
    return "down " + PlanetPoint(rng) + " " + b + "\ntick " + std::to_string(hold(rng)) + "\nmove " +
           PlanetPoint(rng) + "\nup " + PlanetPoint(rng) + " " + b;
  }
  if (k < 60) return "move " + PlanetPoint(rng);
  if (k < 72) return "key " + std::to_string(key(rng)) + (k % 2 ? " shift" : "");
  if (k < 75) return "keyup";
  if (k < 76) return "endturn";
  return "tick " + std::to_string(1 + k % 4);
}

void RunLines(Replay& replay, const std::string& lines, int n) {
  std::size_t start = 0;
  while (start <= lines.size()) {
    const std::size_t end = lines.find('\n', start);
    replay.RunLine(lines.substr(start, end == std::string::npos ? std::string::npos : end - start), n);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

TEST(RandomPlay, APlayerLooseOnThePlanetScreenLeavesItSound) {
  for (unsigned seed : {11u, 12u, 13u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    std::mt19937 rng(seed);
    RunLines(replay, "down 90 8\nup 90 8", 0);
    for (int n = 1; n <= 1500; ++n) RunLines(replay, PlanetLine(rng), n);
    const Game& g = replay.GameState();
    EXPECT_GE(g.PlanetScreen.SelectedCell, 0) << "seed " << seed;
    EXPECT_LE(g.PlanetScreen.SelectedCell, 121) << "seed " << seed;
    if (!g.PlanetScreen.ChoiceList.empty()) {
      EXPECT_LE(g.PlanetScreen.ChoiceList[0], static_cast<int>(g.PlanetScreen.ChoiceList.size()) - 1) << "seed " << seed;
    }
    // Every task of a planet has its own place in the queue.
    for (int p = 1; p <= g.PlanetCount; ++p) {
      std::vector<int> places;
      for (int b = 1; b <= kMaxBuildingSlots; ++b) {
        const PlanetBuilding& pb = g.PlanetBuildings[b];
        if (pb.InUse && pb.PlanetId == p && (pb.Building || pb.NeedsWork)) places.push_back(pb.QueuePos);
      }
      std::sort(places.begin(), places.end());
      EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "planet " << p;
    }
  }
}

// The reports and combat screens: most presses on the report tabs and on
// the two menu buttons, with ends of turn between them.
std::string ReportsOrCombatPoint(std::mt19937& rng) {
  std::uniform_int_distribution<int> where(0, 9);
  const int w = where(rng);
  if (w < 5) {
    std::uniform_int_distribution<int> x(0, 300), y(20, 55);
    return std::to_string(x(rng)) + " " + std::to_string(y(rng));
  }
  if (w < 8) {
    std::uniform_int_distribution<int> x(330, 461), y(0, 17);
    return std::to_string(x(rng)) + " " + std::to_string(y(rng));
  }
  return Point(rng);
}

std::string ReportsOrCombatLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99);
  const int k = kind(rng);
  if (k < 25) return "move " + ReportsOrCombatPoint(rng);
  if (k < 50) return "down " + ReportsOrCombatPoint(rng) + " 1";
  if (k < 75) return "up " + ReportsOrCombatPoint(rng) + " 1";
  if (k < 77) return "endturn";
  return "tick " + std::to_string(1 + k % 4);
}

void ExpectSoundReportsAndCombat(const Game& g) {
  ASSERT_GE(g.ReportsScreen.ReportTab, 0);
  ASSERT_LE(g.ReportsScreen.ReportTab, 3);
  const int rows = g.ReportsScreen.ReportRows.empty() ? 0 : g.ReportsScreen.ReportRows[0] - 1;
  if (!g.ReportsScreen.ReportRows.empty()) {
    ASSERT_LE(rows, static_cast<int>(g.ReportsScreen.ReportRows.size()) - 1);
  }
  for (int i = 1; i <= rows; ++i) {
    const int row = g.ReportsScreen.ReportRows[static_cast<std::size_t>(i)];
    ASSERT_GE(row, 1);
    ASSERT_LE(row, g.ReportsScreen.ReportTab == 1 ? static_cast<int>(g.PlanetCount) : kMaxFleets);
  }
  ASSERT_GE(g.CombatScreen.ParticleCount, 0);
  ASSERT_LE(g.CombatScreen.ParticleCount, kParticles);
  ASSERT_GE(g.CombatScreen.MoverAngle, 0);
  ASSERT_LE(g.CombatScreen.MoverAngle, 6.28318);
}

TEST(RandomPlay, TheReportsAndTheCombatScreenTakeAnyClicks) {
  for (unsigned seed : {11u, 12u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    replay.RunLine("down 363 8 1", 0);
    replay.RunLine("up 363 8 1", 0);
    std::mt19937 rng(seed);
    bool reports = false, combat = false;
    for (int n = 1; n <= 1500; ++n) {
      replay.RunLine(ReportsOrCombatLine(rng), n);
      const Game& g = replay.GameState();
      reports = reports || g.CurrentScreen == kReportsScreen;
      combat = combat || g.CurrentScreen == kCombatScreen;
      if (n % 50 == 0) {
        ASSERT_NO_FATAL_FAILURE(ExpectSoundReportsAndCombat(g)) << "seed " << seed << " line " << n;
      }
    }
    EXPECT_TRUE(reports && combat) << "seed " << seed;
    EXPECT_GE(replay.GameState().Turn, 2) << "seed " << seed;
  }
}

// Points where the fleet screen has something: the left list's rows, the
// ship rows, the arrows, the yard's panel, the names and the colony button.
std::string FleetScreenPoint(std::mt19937& rng) {
  static constexpr int kXs[] = {16, 34, 200, 244, 300, 410, 432, 450, 520, 624};
  static constexpr int kYs[] = {27, 34, 40, 44, 64, 84, 104, 124, 138, 144, 164, 173, 174, 205, 213, 245, 384};
  std::uniform_int_distribution<int> pickX(0, 9), pickY(0, 16), any(18, 399), often(0, 3);
  const int y = often(rng) == 0 ? any(rng) : kYs[pickY(rng)];
  return std::to_string(kXs[pickX(rng)]) + " " + std::to_string(y);
}

// A player on the fleet screen who drags rows about with Shift and Ctrl,
// orders ships, forms fleets and ends turns.
std::string FleetScreenLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99);
  const int k = kind(rng);
  if (k < 25) return "move " + FleetScreenPoint(rng) + "\ntick";
  if (k < 45) {
    const std::string at = FleetScreenPoint(rng);
    return "move " + at + "\ntick\ndown " + at + (k % 5 == 0 ? " 2" : " 1") + "\nup " + at + "\ntick";
  }
  if (k < 60) return "down " + FleetScreenPoint(rng) + (k % 5 == 0 ? " 2" : " 1");
  if (k < 75) return "up " + FleetScreenPoint(rng) + " 1";
  if (k < 80) return k % 2 ? "key 16 shift" : "key 17 ctrl";
  if (k < 84) return "keyup";
  if (k < 87) return "endturn";
  if (k < 88) return "move 160 8\ndown 160 8\nup 160 8";  // back to the fleet screen
  if (k < 90) return "key " + std::to_string(65 + k % 26);
  if (k < 91) return "key 13";
  return "tick";
}

TEST(RandomPlay, DragsAndOrdersOnTheFleetScreenLeaveTheRecordsSound) {
  long built = 0;
  for (unsigned seed : {11u, 12u, 13u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    std::mt19937 rng(seed);
    int n = 0;
    replay.RunLine("move 160 8", ++n);
    replay.RunLine("down 160 8", ++n);
    replay.RunLine("up 160 8", ++n);
    for (int i = 0; i < 1500; ++i) {
      const std::string lines = FleetScreenLine(rng);
      std::size_t from = 0;
      while (from <= lines.size()) {
        const std::size_t end = std::min(lines.find('\n', from), lines.size());
        replay.RunLine(lines.substr(from, end - from), ++n);
        from = end + 1;
      }
    }
    const Game& g = replay.GameState();
    for (int s = 1; s <= kMaxShips; ++s) {
      const Ship& ship = g.Ships[s];
      if (!ship.InUse) continue;
      ASSERT_GE(ship.Fleet, 0) << "seed " << seed;
      ASSERT_LE(ship.Fleet, kMaxFleets) << "seed " << seed;
      // A ship lies at a planet or travels in a fleet in use.
      if (ship.Fleet > 0) {
        EXPECT_TRUE(g.Fleets[ship.Fleet].InUse) << "seed " << seed << " ship " << s;
      }
    }
    for (const Integer row : g.FleetScreen.ShipSelection) {
      EXPECT_GE(row, 0);
    }
    built += std::count_if(g.Ships.begin() + 1, g.Ships.end(), [](const Ship& s) { return s.InUse; }) - 2;
  }
  // The players got somewhere: ships were built to be dragged about.
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace astrel
