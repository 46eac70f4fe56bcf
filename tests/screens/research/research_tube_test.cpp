// The test tubes' bubbles: how many a field may have, where they start,
// how they rise and where they burst.
#include "screens/research/research_tube.hpp"

#include <gtest/gtest.h>

#include "screens/research/research_fixture.hpp"

namespace astrel {
namespace {

using namespace testing_research;

constexpr std::size_t kX = 1, kY = 2, kField = 3, kRise = 4;

int BubblesOf(const Game& g, int k) {
  int n = 0;
  for (int i = 1; i <= kBubbleSlots; ++i) n += g.ResearchScreen.Bubbles[static_cast<std::size_t>(i)][kField] == k;
  return n;
}

int TubeBaseX(int k) { return OriginX(k) + 151; }
int TubeBaseY(int k) { return OriginY(k) + 152; }

TEST(ResearchTube, AFieldHasABubbleInEachOfItsSlotsBelowItsPercentage) {
  struct Case {
    int percent;
    int bubbles[6];  // by field 1..5
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},      {-7, {0, 0, 0, 0, 0, 0}},    {1, {0, 0, 0, 0, 0, 0}},
      {2, {0, 0, 1, 0, 0, 0}},      {6, {0, 1, 1, 1, 1, 1}},     {7, {0, 1, 2, 1, 1, 1}},
      {50, {0, 9, 10, 10, 10, 10}}, {100, {0, 10, 10, 10, 10, 10}}, {400, {0, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    Game g;
    OpenResearchScreen(g);
    for (int frame = 0; frame < 30; ++frame) {
      g.TickCount = frame;
      for (int k = 1; k <= kResearchFields; ++k) DrawResearchTube(g, k, c.percent);
      for (int k = 1; k <= kResearchFields; ++k) {
        ASSERT_LE(BubblesOf(g, k), c.bubbles[k]) << c.percent << "% field " << k << " frame " << frame;
      }
    }
    // Every free slot of its own fills at once: after a frame the field
    // has all the bubbles it may have.
    for (int k = 1; k <= kResearchFields; ++k) EXPECT_EQ(BubblesOf(g, k), c.bubbles[k]) << c.percent << "% " << k;
    // Each slot belongs to one field.
    for (int i = 1; i <= kBubbleSlots; ++i) {
      const Integer owner = g.ResearchScreen.Bubbles[static_cast<std::size_t>(i)][kField];
      if (owner != 0) {
        EXPECT_EQ(owner, i % 5 + 1) << i;
      }
    }
  }
}

TEST(ResearchTube, NewBubblesStartNearTheFootInsideTheGlass) {
  Game g;
  OpenResearchScreen(g);
  for (int frame = 0; frame < 20; ++frame) {
    g.ResearchScreen.Bubbles.assign(kBubbleSlots + 1, std::array<Integer, 5>{});
    DrawResearchTube(g, 4, 100);
    for (int i = 1; i <= kBubbleSlots; ++i) {
      const auto& slot = g.ResearchScreen.Bubbles[static_cast<std::size_t>(i)];
      if (slot[kField] != 4) continue;
      EXPECT_GE(slot[kX], TubeBaseX(4) + 1);
      EXPECT_LE(slot[kX], TubeBaseX(4) + 12);
      EXPECT_GE(slot[kY], TubeBaseY(4) - 4);
      EXPECT_LE(slot[kY], TubeBaseY(4) - 2);
      EXPECT_GE(slot[kRise], 1);
      EXPECT_LE(slot[kRise], 4);
    }
  }
}

TEST(ResearchTube, BubblesRiseEveryFewTicksAndBurstAtTheSurface) {
  Game g;
  OpenResearchScreen(g);
  // Slot 6 is Chemistry's; at 5 % it is no longer one the field refills.
  auto& slot = g.ResearchScreen.Bubbles[6];
  const int by = TubeBaseY(2);
  slot = {0, static_cast<Integer>(TubeBaseX(2) + 3), static_cast<Integer>(by - 3), 2, 3};
  const struct {
    long tick;
    int y;  // after the frame
  } frames[] = {{1, by - 3}, {2, by - 3}, {3, by - 4}, {4, by - 4}, {6, by - 5}, {7, by - 5}, {9, by - 6}};
  for (const auto& f : frames) {
    g.TickCount = f.tick;
    DrawResearchTube(g, 2, 5);
    EXPECT_EQ(slot[kY], f.y) << "tick " << f.tick;
    EXPECT_EQ(slot[kField], 2);
  }
  // The surface stands at by - 7.5: one more pixel up and it bursts.
  g.TickCount = 12;
  DrawResearchTube(g, 2, 5);
  EXPECT_EQ(slot[kY], by - 7);
  EXPECT_EQ(slot[kField], 2);
  g.TickCount = 15;
  DrawResearchTube(g, 2, 5);
  EXPECT_EQ(slot[kField], 0);
  EXPECT_EQ(BubblesOf(g, 2), 1) << "slot 1 is Chemistry's other slot below 5 %";
}

TEST(ResearchTube, AnEmptyTubeShowsNoBubbles) {
  Game g;
  OpenResearchScreen(g);
  g.ResearchScreen.Bubbles[6] = {0, 200, 300, 2, 1};  // left from a fuller tube
  for (int tick = 1; tick <= 10; ++tick) {
    g.TickCount = tick;
    DrawResearchTube(g, 2, 0);
  }
  EXPECT_EQ(g.ResearchScreen.Bubbles[6][kY], 300) << "not even moved";
  EXPECT_EQ(BubblesOf(g, 2), 1);
}

TEST(ResearchTube, NoBubbleTableNoBubbles) {
  Game g;
  OpenResearchScreen(g);
  g.ResearchScreen.Bubbles.clear();
  DrawResearchTube(g, 1, 100);
  EXPECT_TRUE(g.ResearchScreen.Bubbles.empty());
}

}  // namespace
}  // namespace astrel
