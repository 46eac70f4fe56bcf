// A player who clicks, drags and types anywhere, for a long while: the game
// must take it all without leaving an array, whatever the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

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
    for (const Integer row : g.ShipSelection) {
      EXPECT_GE(row, 0);
    }
    built += std::count_if(g.Ships.begin() + 1, g.Ships.end(), [](const Ship& s) { return s.InUse; }) - 2;
  }
  // The players got somewhere: ships were built to be dragged about.
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace astrel
