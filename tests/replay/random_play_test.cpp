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
  ASSERT_GE(g.ReportTab, 0);
  ASSERT_LE(g.ReportTab, 3);
  const int rows = g.ReportRows.empty() ? 0 : g.ReportRows[0] - 1;
  if (!g.ReportRows.empty()) {
    ASSERT_LE(rows, static_cast<int>(g.ReportRows.size()) - 1);
  }
  for (int i = 1; i <= rows; ++i) {
    const int row = g.ReportRows[static_cast<std::size_t>(i)];
    ASSERT_GE(row, 1);
    ASSERT_LE(row, g.ReportTab == 1 ? static_cast<int>(g.PlanetCount) : kMaxFleets);
  }
  ASSERT_GE(g.ParticleCount, 0);
  ASSERT_LE(g.ParticleCount, kParticles);
  ASSERT_GE(g.MoverAngle, 0);
  ASSERT_LE(g.MoverAngle, 6.28318);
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

}  // namespace
}  // namespace astrel
