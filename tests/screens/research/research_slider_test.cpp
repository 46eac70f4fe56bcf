// The player's hands on the sliders: dragging a handle, leaving the slider
// while holding it, clicking beside a handle, and the lock boxes.
#include "screens/research/research_slider.hpp"

#include <gtest/gtest.h>

#include "screens/research/research_fixture.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/hot_areas.hpp"
#include "support/d_shipped_game.hpp"

namespace astrel {
namespace {

using namespace testing_research;
using Five = std::array<int, 5>;

class ResearchSliderPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game = testing::StartShippedGame();
    ShowResearchScreen(*game);
    OnTick(*game);
  }
  // A tick with the pointer at (x, y): the held button, then the frame.
  void TickAt(long x, long y) {
    PointAt(*game, x, y);
    OnTick(*game);
  }
  std::unique_ptr<Game> game;
};

TEST_F(ResearchSliderPlay, DraggingAHandleSharesTheRestAmongTheOthers) {
  Game& g = *game;
  ASSERT_EQ(Allocations(g), (Five{20, 20, 20, 20, 20}));
  Press(g, HandleX(g, 1), SliderY(1));
  EXPECT_TRUE(SliderHeld(g));
  EXPECT_EQ(g.ResearchScreen.SavedAllocation, (std::vector<Integer>{0, 20, 20, 20, 20, 20}));
  // The frame puts the handle under the pointer: 100 - 10 - 24 = 66 %.
  TickAt(100, SliderY(1));
  EXPECT_EQ(Allocations(g), (Five{66, 9, 9, 8, 8}));
  TickAt(100, SliderY(1));
  EXPECT_EQ(Allocations(g), (Five{66, 9, 9, 8, 8})) << "a still pointer keeps the allocation";
  Release(g, 100, SliderY(1));
  EXPECT_FALSE(SliderHeld(g));
  EXPECT_EQ(g.ResearchScreen.SavedAllocation[0], -1);
  OnTick(g);
  EXPECT_EQ(Allocations(g), (Five{66, 9, 9, 8, 8}));
}

TEST_F(ResearchSliderPlay, LeavingTheSliderZonePutsBackWhatThePressFound) {
  Game& g = *game;
  SetAllocations(g, {50, 13, 13, 12, 12});
  Press(g, HandleX(g, 3), SliderY(3));
  TickAt(OriginX(3) + 100, SliderY(3));
  EXPECT_EQ(g.Races[1].ResearchAllocation[3], 76);
  // Above the zone (y + 151 is its first row), then below it (y + 207 its last).
  TickAt(OriginX(3) + 100, OriginY(3) + 150);
  EXPECT_EQ(Allocations(g), (Five{50, 13, 13, 12, 12}));
  TickAt(OriginX(3) + 100, SliderY(3));
  EXPECT_EQ(g.Races[1].ResearchAllocation[3], 76) << "back in the zone the drag goes on";
  TickAt(OriginX(3) + 100, OriginY(3) + 208);
  EXPECT_EQ(Allocations(g), (Five{50, 13, 13, 12, 12}));
  // Let go outside: the allocations stay as they were at the press.
  Release(g, OriginX(3) + 100, OriginY(3) + 208);
  EXPECT_FALSE(SliderHeld(g));
  OnTick(g);
  EXPECT_EQ(Allocations(g), (Five{50, 13, 13, 12, 12}));
}

TEST_F(ResearchSliderPlay, TheZoneReachesBeyondTheGrooveOnBothSides) {
  Game& g = *game;
  const int x = OriginX(1), y = OriginY(1);
  Press(g, HandleX(g, 1), SliderY(1));
  HoldAt(g, x + 5, y + 151);  // inside the zone: the value 5 - 22 counts as 0
  EXPECT_EQ(g.Races[1].ResearchAllocation[1], 0);
  HoldAt(g, x + 4, y + 151);  // just outside
  EXPECT_EQ(g.Races[1].ResearchAllocation[1], 20);
  HoldAt(g, x + 144, y + 207);  // inside: 144 - 22 counts as 100
  EXPECT_EQ(g.Races[1].ResearchAllocation[1], 100);
  HoldAt(g, x + 145, y + 207);
  EXPECT_EQ(g.Races[1].ResearchAllocation[1], 20);
  Release(g, x + 145, y + 207);
}

TEST_F(ResearchSliderPlay, ALaterPressKeepsItsOwnAllocationsEvenAfterLettingGoElsewhere) {
  Game& g = *game;
  Press(g, HandleX(g, 1), SliderY(1));
  TickAt(90, SliderY(1));
  Release(g, 300, 100);  // let go away from every hot area
  EXPECT_FALSE(SliderHeld(g));
  const Five afterFirst = Allocations(g);
  ASSERT_NE(afterFirst, (Five{20, 20, 20, 20, 20}));
  Press(g, HandleX(g, 4), SliderY(4));
  EXPECT_EQ(g.ResearchScreen.SavedAllocation[4], afterFirst[3]);
  TickAt(OriginX(4) + 100, OriginY(4) + 100);  // out of the zone
  EXPECT_EQ(Allocations(g), afterFirst);
  Release(g, OriginX(4) + 100, OriginY(4) + 100);
}

TEST_F(ResearchSliderPlay, ClicksBesideAHandleMoveItByTen) {
  Game& g = *game;
  const long y = SliderY(2);
  Click(g, HandleX(g, 2) + 20, y);
  EXPECT_EQ(Allocations(g), (Five{18, 30, 18, 18, 18})) << "17.5 rounds to 18";
  Click(g, HandleX(g, 2) + 20, y);
  EXPECT_EQ(g.Races[1].ResearchAllocation[2], 40);
  Click(g, OriginX(2) + 25, y);
  EXPECT_EQ(Allocations(g), (Five{18, 30, 18, 18, 18}));
  // Down at 0 and up at 100 the steps stop.
  SetAllocations(g, {0, 5, 5, 45, 45});
  Click(g, OriginX(4) + 100, SliderY(4));
  Click(g, OriginX(4) + 130, SliderY(4));  // beyond the bar: no hot area
  EXPECT_EQ(g.Races[1].ResearchAllocation[4], 55);
  SetAllocations(g, {0, 0, 0, 0, 100});
  Click(g, OriginX(5) + 25, SliderY(5));
  EXPECT_EQ(Allocations(g), (Five{3, 3, 2, 2, 90}));
}

TEST_F(ResearchSliderPlay, ALockedFieldKeepsItsShareWhileTheOthersMove) {
  Game& g = *game;
  Click(g, LockX(2), LockY(2));
  EXPECT_TRUE(g.Races[1].ResearchLocked[2]);
  Press(g, HandleX(g, 1), SliderY(1));
  // The held tick sets 42 % (13 each, 101 in all), the frame 40 % (14 each
  // out of the 81 the unlocked fields then hold).
  TickAt(OriginX(1) + 64, SliderY(1));
  Release(g, OriginX(1) + 64, SliderY(1));
  EXPECT_EQ(Allocations(g), (Five{40, 20, 14, 14, 14}));
  // The locked handle cannot be taken hold of, nor moved by clicks.
  Press(g, HandleX(g, 2), SliderY(2));
  EXPECT_EQ(g.PressedArea, 0);
  EXPECT_FALSE(SliderHeld(g));
  Release(g, HandleX(g, 2), SliderY(2));
  Click(g, OriginX(2) + 100, SliderY(2));
  EXPECT_EQ(g.Races[1].ResearchAllocation[2], 20);
  Click(g, LockX(2), LockY(2));
  EXPECT_FALSE(g.Races[1].ResearchLocked[2]);
}

TEST_F(ResearchSliderPlay, WithEveryOtherFieldLockedTheHandleStaysPut) {
  Game& g = *game;
  for (int k = 2; k <= 5; ++k) Click(g, LockX(k), LockY(k));
  Press(g, HandleX(g, 1), SliderY(1));
  for (long x : {30L, 60L, 120L, 140L}) {
    TickAt(x, SliderY(1));
    EXPECT_EQ(Allocations(g), (Five{20, 20, 20, 20, 20})) << x;
  }
  Release(g, 140, SliderY(1));
  Click(g, HandleX(g, 1) + 20, SliderY(1));
  EXPECT_EQ(Allocations(g), (Five{20, 20, 20, 20, 20}));
}

TEST_F(ResearchSliderPlay, PressingOffTheLockBoxAndLettingGoThereChangesNothing) {
  Game& g = *game;
  Press(g, LockX(3), LockY(3));
  EXPECT_EQ(g.PressedArea, kHotResearchLock);
  Release(g, LockX(3) + 30, LockY(3));
  EXPECT_FALSE(g.Races[1].ResearchLocked[3]);
}

}  // namespace
}  // namespace astrel
