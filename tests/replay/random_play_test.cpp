// A player who clicks, drags and types anywhere, for a long while: the game
// must take it all without leaving an array, whatever the order.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace astrel
