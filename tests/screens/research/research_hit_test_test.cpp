// The research screen's hot areas, at their bounds, in the canvas numbers
// they are given in.
#include "screens/research/research_hit_test.hpp"

#include <gtest/gtest.h>

#include "screens/research/research_fixture.hpp"
#include "state/hot_areas.hpp"

namespace astrel {
namespace {

using namespace testing_research;

struct BoundCase {
  int dx, dy;  // pointer relative to the panel origin (plus the allocation for the handle and the right bar)
  int id;
};

int HitAt(Game& g, long x, long y) {
  g.HotIndex = 0;
  PointAt(g, x, y);
  return ResearchHitTest(g);
}

TEST(ResearchHitTest, LockBoxBoundsAreStrictAndHoldForLockedFieldsToo) {
  const BoundCase cases[] = {{9, 177, 0},   {10, 177, kHotResearchLock}, {19, 177, kHotResearchLock},
                             {20, 177, 0},  {14, 172, 0},                {14, 173, kHotResearchLock},
                             {14, 181, kHotResearchLock}, {14, 182, 0}};
  for (int k = 1; k <= kResearchFields; ++k) {
    for (bool locked : {false, true}) {
      Game g;
      OpenResearchScreen(g);
      g.Races[1].ResearchLocked[k] = locked;
      for (const BoundCase& c : cases) {
        EXPECT_EQ(HitAt(g, OriginX(k) + c.dx, OriginY(k) + c.dy), c.id) << k << ": " << c.dx << "," << c.dy;
        if (c.id != 0) {
          EXPECT_EQ(g.HotIndex, k);
        }
      }
    }
  }
}

// The table of hot areas as given, in canvas pixels against the panel
// origin: lock box, handle, the bar left and the bar right of the handle.
int TableId(int a, bool locked, long dx, long dy) {
  if (9 < dx && dx < 20 && 172 < dy && dy < 182) return kHotResearchLock;
  if (locked) return 0;
  const bool rows = 171 <= dy && dy <= 187;
  if (a + 23 < dx && dx < a + 32 && rows) return kHotResearchSlider;
  if (22 < dx && dx < a + 23 && rows) return kHotResearchLess;
  if (a + 23 < dx && dx < 125 && rows) return kHotResearchMore;
  return 0;
}

TEST(ResearchHitTest, EveryPixelAroundTheSlidersAnswersAsTheTableSays) {
  for (int a : {0, 1, 20, 57, 92, 100}) {
    for (bool locked : {false, true}) {
      for (int k = 1; k <= kResearchFields; ++k) {
        Game g;
        OpenResearchScreen(g);
        g.Races[1].ResearchAllocation[k] = static_cast<Integer>(a);
        g.Races[1].ResearchLocked[k] = locked;
        for (long dy = 160; dy <= 200; ++dy) {
          for (long dx = -5; dx <= 180; ++dx) {
            const int expected = TableId(a, locked, dx, dy);
            ASSERT_EQ(HitAt(g, OriginX(k) + dx, OriginY(k) + dy), expected)
                << "field " << k << " at " << a << (locked ? " locked" : "") << ": " << dx << "," << dy;
            if (expected != 0) {
              ASSERT_EQ(g.HotIndex, k);
            }
          }
        }
      }
    }
  }
}

TEST(ResearchHitTest, ALockedSliderAnswersOnlyWithItsLockBox) {
  Game g;
  OpenResearchScreen(g);
  g.Races[1].ResearchLocked[3] = true;
  const int x = OriginX(3), y = OriginY(3);
  EXPECT_EQ(HitAt(g, x + 20 + 27, y + 179), 0);
  EXPECT_EQ(HitAt(g, x + 30, y + 179), 0);
  EXPECT_EQ(HitAt(g, x + 100, y + 179), 0);
  EXPECT_EQ(HitAt(g, LockX(3), LockY(3)), kHotResearchLock);
  EXPECT_EQ(g.HotIndex, 3);
}

TEST(ResearchHitTest, AwayFromTheSlidersNothingAnswersAndHotIndexStays) {
  Game g;
  OpenResearchScreen(g);
  g.HotIndex = 4;
  PointAt(g, 300, 100);
  EXPECT_EQ(ResearchHitTest(g), 0);
  EXPECT_EQ(g.HotIndex, 4);
}

TEST(ResearchHitTest, WhileAHandleIsHeldOnlyItsFieldAnswers) {
  Game g;
  OpenResearchScreen(g);
  Press(g, HandleX(g, 2), SliderY(2));
  ASSERT_EQ(g.PressedArea, kHotResearchSlider);
  ASSERT_EQ(g.HotIndex, 2);
  // Physics lies straight above Chemistry: its slider is not taken over.
  PointAt(g, HandleX(g, 1), SliderY(1));
  EXPECT_EQ(ResearchHitTest(g), 0);
  EXPECT_EQ(g.HotIndex, 2);
  PointAt(g, HandleX(g, 2) + 40, SliderY(2));
  EXPECT_EQ(ResearchHitTest(g), kHotResearchMore);
  EXPECT_EQ(g.HotIndex, 2);
  Release(g, HandleX(g, 2) + 40, SliderY(2));
  EXPECT_EQ(HitAt(g, HandleX(g, 1), SliderY(1)), kHotResearchSlider) << "after the release every field answers";
  EXPECT_EQ(g.HotIndex, 1);
}

}  // namespace
}  // namespace astrel
