// The combat display: the particle list, its ageing and its limit, the
// moving point, and that it touches no game record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/background.hpp"
#include "input/hit_test.hpp"
#include "save/state_dump.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/sparks.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

// Showing the combat screen through the game's own entry gives the particle arrays their full
// size, so each test starts with room for particles and an empty list.
std::unique_ptr<Game> CombatGame() {
  auto g = testing::StartShippedGame();
  ShowCombatScreen(*g);
  return g;
}

// Every life and record of the living particles, and the end mark, hold.
void ExpectSoundList(const Game& g) {
  // The two range checks are fatal because the count is used as an index just below. A fatal
  // failure leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  ASSERT_GE(g.CombatScreen.ParticleCount, 0);
  ASSERT_LE(g.CombatScreen.ParticleCount, kParticles);
  // Slot 0 is never used, so the count is one past the last living particle: a count of 5 means
  // slots 1 to 4 live and slot 5 holds the end mark, a life of 0. A count of 0 is a list not yet
  // begun and has nothing to check.
  if (g.CombatScreen.ParticleCount == 0) return;
  EXPECT_EQ(g.CombatScreen.ParticleLife[static_cast<std::size_t>(g.CombatScreen.ParticleCount)], 0);
  for (int i = 1; i < g.CombatScreen.ParticleCount; ++i) {
    EXPECT_GE(g.CombatScreen.ParticleLife[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_LE(g.CombatScreen.ParticleLife[static_cast<std::size_t>(i)], 10) << i;
  }
}

TEST(CombatDisplay, EnteringMakesAnEmptyListAndLeavingShrinksIt) {
  auto g = CombatGame();
  EXPECT_EQ(g->CombatScreen.ParticleLife.size(), 101u);
  EXPECT_EQ(g->CombatScreen.Particles.size(), 101u);
  EXPECT_EQ(g->CombatScreen.ParticleCount, 0);
  EXPECT_EQ(HitTestScreenArea(*g), kHotNone);
  DrawScreen(*g);  // one frame: the particles, then the update
  ShowStarMap(*g);
  EXPECT_EQ(g->CombatScreen.ParticleLife.size(), 1u);
  EXPECT_EQ(g->CombatScreen.Particles.size(), 1u);
  EXPECT_EQ(g->CombatScreen.ParticleCount, 0);
  // The arrays are down to one element here, so a particle written to slot 1 would land outside
  // them. Adding, ageing and drawing must all leave the count at 0.
  AddParticle(*g, 5, 5);  // no room while the screen is not shown
  AgeParticles(*g);
  DrawParticles(*g);
  EXPECT_EQ(g->CombatScreen.ParticleCount, 0);
}

TEST(CombatDisplay, TheFirstParticleTakesSlotOneAndMakesTheCountTwo) {
  auto g = CombatGame();
  AddParticle(*g, 30, 40);
  EXPECT_EQ(g->CombatScreen.ParticleCount, 2);
  EXPECT_EQ(g->CombatScreen.ParticleLife[1], 10);
  EXPECT_EQ(g->CombatScreen.Particles[1].X, 30);
  EXPECT_EQ(g->CombatScreen.Particles[1].Y, 40);
  EXPECT_EQ(g->CombatScreen.Particles[1].Kind, 1);
  EXPECT_EQ(g->CombatScreen.ParticleLife[2], 0);
}

TEST(CombatDisplay, AgeingDropsTheDeadAndClosesUpKeepingTheOrder) {
  auto g = CombatGame();
  // The particles take slots 1 to 7 with X from 100 to 106, so X tells afterwards which ones
  // survived and in what order.
  const int lives[] = {3, 1, 5, 1, 1, 2, 4};
  for (int i = 0; i < 7; ++i) AddParticle(*g, 100 + i, 50);
  for (int i = 0; i < 7; ++i) g->CombatScreen.ParticleLife[static_cast<std::size_t>(i + 1)] = static_cast<Integer>(lives[i]);
  AgeParticles(*g);
  // Survivors: 3 -> 2, 5 -> 4, 2 -> 1, 4 -> 3, in their order.
  ASSERT_EQ(g->CombatScreen.ParticleCount, 5);
  const int expectedLife[] = {2, 4, 1, 3};
  const int expectedX[] = {100, 102, 105, 106};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(g->CombatScreen.ParticleLife[static_cast<std::size_t>(k + 1)], expectedLife[k]) << k;
    EXPECT_EQ(g->CombatScreen.Particles[static_cast<std::size_t>(k + 1)].X, expectedX[k]) << k;
  }
  EXPECT_EQ(g->CombatScreen.ParticleLife[5], 0);
  // Nothing dies: the list stays as it is, one frame older.
  AgeParticles(*g);
  // The lives 2, 4, 1, 3 become 1, 3, 0, 2: the particle at X 105 drops out and the end moves from
  // 5 to 4.
  EXPECT_EQ(g->CombatScreen.ParticleCount, 4);
  // A particle lives ten frames.
  auto h = CombatGame();
  AddParticle(*h, 10, 10);
  for (int frame = 1; frame <= 9; ++frame) AgeParticles(*h);
  EXPECT_EQ(h->CombatScreen.ParticleCount, 2);
  AgeParticles(*h);
  // An emptied list stands at 1, not back at 0, and the next particle takes slot 1 from either
  // count.
  EXPECT_EQ(h->CombatScreen.ParticleCount, 1) << "the gap at slot 1 is the new end";
  AddParticle(*h, 10, 10);
  EXPECT_EQ(h->CombatScreen.ParticleCount, 2);
}

TEST(CombatDisplay, AParticleOutsideTheDrawnRangeAgesButIsNeverDrawn) {
  // The points at 0 and at X 640 pin the edges as exclusive, the others lie well outside.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{700, 50}, {50, 450}, {0, 50}, {50, 0}, {640, 5}}) {
    auto g = CombatGame();
    AddParticle(*g, x, y);
    ClearSurface(g->Screen);
    const std::vector<std::uint32_t> before = g->Screen.Pixels;
    DrawParticles(*g);
    EXPECT_EQ(g->Screen.Pixels, before) << x << "," << y;
    AgeParticles(*g);
    EXPECT_EQ(g->CombatScreen.ParticleLife[1], 9) << x << "," << y;
  }
  // The counterpart that must draw: without it the comparisons above would also pass if nothing
  // were ever drawn.
  auto g = CombatGame();
  AddParticle(*g, 1, 1);
  ClearSurface(g->Screen);
  const std::vector<std::uint32_t> before = g->Screen.Pixels;
  DrawParticles(*g);
  EXPECT_NE(g->Screen.Pixels, before) << "just inside the range";
}

TEST(CombatDisplay, OnTheFirstVisitThePointStartsTopLeftHeadingRightAndCurvesTowardTheMiddle) {
  auto g = CombatGame();
  EXPECT_EQ(g->CombatScreen.MoverX, 0);
  EXPECT_EQ(g->CombatScreen.MoverY, 0);
  EXPECT_EQ(g->CombatScreen.MoverAngle, 0);
  UpdateCombatDisplay(*g);
  // The trail is added last, after any flashes of the same frame, so it is found just below the
  // count. It marks where the point stood before moving.
  const Particle& trail = g->CombatScreen.Particles[static_cast<std::size_t>(g->CombatScreen.ParticleCount - 1)];
  EXPECT_EQ(trail.X, 0);
  EXPECT_EQ(trail.Y, 0);
  // The move uses the old angle of 0, hence 0.5 to the right and nothing down; the turn of 0.002
  // only shows in the next frame's move.
  EXPECT_DOUBLE_EQ(g->CombatScreen.MoverX, 0.5);
  EXPECT_DOUBLE_EQ(g->CombatScreen.MoverY, 0);
  EXPECT_DOUBLE_EQ(g->CombatScreen.MoverAngle, 0.002) << "turning down toward (280, 280)";
  EXPECT_DOUBLE_EQ(g->CombatScreen.MoverSpeed, 0.5);
  EXPECT_DOUBLE_EQ(g->CombatScreen.TurnRate, 0.002);

  // The point keeps its place between visits.
  for (int frame = 0; frame < 99; ++frame) UpdateCombatDisplay(*g);
  const double x = g->CombatScreen.MoverX, y = g->CombatScreen.MoverY;
  // A hundred moves of 0.5 make a path of 50 pixels, slightly bent downward, so X falls a little
  // short of 50.
  EXPECT_GT(x, 45);
  EXPECT_GT(y, 2);
  ShowStarMap(*g);
  ShowCombatScreen(*g);
  EXPECT_EQ(g->CombatScreen.MoverX, x);
  EXPECT_EQ(g->CombatScreen.MoverY, y);
  EXPECT_EQ(g->CombatScreen.ParticleCount, 0);
}

TEST(CombatDisplay, ThePointCirclesNearTheMiddleAndItsAngleStaysInOneTurn) {
  auto g = CombatGame();
  double nearest = 1e9, farthest = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    UpdateCombatDisplay(*g);
    const double d = std::hypot(g->CombatScreen.MoverX - 280, g->CombatScreen.MoverY - 280);
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
    ASSERT_GE(g->CombatScreen.MoverAngle, 0);
    // The bound is just under two pi, so the angle has to wrap around instead of growing with each
    // circle.
    ASSERT_LE(g->CombatScreen.MoverAngle, 6.28318);
  }
  EXPECT_LT(nearest, 5) << "it passes over the point it steers to";
  // Speed 0.5 over turn rate 0.002 gives the radius of 250. A circle through the middle reaches at
  // most its diameter of 500 away, and 510 leaves some slack.
  EXPECT_LT(farthest, 510) << "a turning circle of 250 pixels";
}

TEST(CombatDisplay, TheListNeverPassesItsHundredSlots) {
  auto g = CombatGame();
  for (int frame = 0; frame < 10000; ++frame) {
    DrawScreen(*g);  // one frame: the particles, then the update
    ASSERT_NO_FATAL_FAILURE(ExpectSoundList(*g)) << frame;
  }
  // A count of 94 still takes a batch of flashes, up to nine, and the trail:
  // the list fills its last slot and takes no more.
  int fullest = 0;
  auto h = CombatGame();
  // The step spreads 257 starting states over the range below 2 to the 24th, so that batches of
  // different sizes come up.
  for (std::uint32_t state = 0; state < (1u << 24); state += 65521) {
    ShowCombatScreen(*h);
    // The first particle brings the count to 2, so 93 of them make 94. Nine flashes and the trail
    // would then reach 104, past the limit.
    for (int i = 0; i < 93; ++i) AddParticle(*h, 5, 5);
    ASSERT_EQ(h->CombatScreen.ParticleCount, 94);
    // Set after the list is filled, so the update draws its random numbers from exactly this
    // state.
    h->Random.State = state;
    UpdateCombatDisplay(*h);
    ASSERT_NO_FATAL_FAILURE(ExpectSoundList(*h)) << state;
    fullest = std::max<int>(fullest, h->CombatScreen.ParticleCount);
  }
  // Equality checks both sides: some state does fill the list, and none goes beyond it.
  EXPECT_EQ(fullest, 100);
}

TEST(CombatDisplay, FramesOfTheDisplayReadAndChangeNoGameRecord) {
  auto g = CombatGame();
  const auto withoutDisplay = [](const Game& game) {
    nlohmann::json dump = DumpGame(game);
    // The display's own state and the random generator are expected to move with each frame;
    // whatever else the dump holds must stay equal.
    for (const char* key : {"CombatScreen", "Random"})
      dump.erase(key);
    return dump;
  };
  const nlohmann::json before = withoutDisplay(*g);
  for (int frame = 0; frame < 300; ++frame) Redraw(*g);
  EXPECT_EQ(withoutDisplay(*g), before);
}

}  // namespace
}  // namespace astrel
