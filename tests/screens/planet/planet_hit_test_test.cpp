// The hot areas of the planet screen, by mode: what a click at each place
// means, and that the list's rows and arrows are hit only where they show.
#include <gtest/gtest.h>

#include "screens/planet/planet_choices.hpp"
#include "screens/planet/planet_hit_test.hpp"
#include "screens/planet/planet_fixture.hpp"
#include "state/hot_areas.hpp"

namespace astrel {
namespace {

using namespace testing_planet;

struct Spot {
  int X, Y;
  int Id, Index;  // Index -1: not looked at
};

void ExpectSpots(Game& g, std::initializer_list<Spot> spots) {
  for (const Spot& s : spots) {
    Point(g, s.X, s.Y);
    g.HotIndex = -7;
    EXPECT_EQ(PlanetHitTest(g), s.Id) << s.X << "," << s.Y;
    if (s.Index >= 0) {
      EXPECT_EQ(g.HotIndex, s.Index) << s.X << "," << s.Y;
    }
  }
}

TEST(PlanetHitTest, OverviewAreasOfTheOwnPlanet) {
  auto g = OnNewTerra();
  ExpectSpots(*g, {
                      {280, 19, kHotPlanetGrid, 1},
                      {311, 50, kHotPlanetGrid, 1},
                      {312, 19, kHotPlanetGrid, 2},
                      {630, 369, kHotPlanetGrid, 121},
                      {280, 51, kHotPlanetGrid, 12},
                      {13, 195, kHotPlanetWork, 1},
                      {76, 210, kHotPlanetWork, 1},
                      {100, 200, kHotPlanetGrid, 0},  // no cell chosen: no second button
                      {77, 29, kHotPlanetRename, -1},
                      {194, 39, kHotPlanetRename, -1},
                      {60, 28, kHotPlanetPrevious, -1},
                      {73, 41, kHotPlanetPrevious, -1},
                      {197, 28, kHotPlanetNext, -1},
                      {210, 41, kHotPlanetNext, -1},
                      {150, 300, kHotPlanetGrid, 0},
                  });
  ClickCell(*g, 6, 6);  // the capitol: a building without work
  ExpectSpots(*g, {{79, 195, kHotPlanetWork, 2}, {142, 210, kHotPlanetWork, 2}, {143, 200, kHotPlanetGrid, 0}});
  ClickCell(*g, 7, 7);  // the research lab under way has work pending
  ExpectSpots(*g, {{100, 200, kHotPlanetGrid, 0}});
}

TEST(PlanetHitTest, AForeignPlanetOffersColonisingOnlyWhenItCanBeColonised) {
  auto g = OnNewTerra();
  g->CurrentPlanet = 3;
  ExpectSpots(*g, {{40, 200, kHotPlanetGrid, 0}, {100, 200, kHotPlanetGrid, 0}});
  g->Planets[3].Colonisable = true;
  ExpectSpots(*g, {{40, 200, kHotPlanetGrid, 0}, {100, 200, kHotPlanetColonise, -1}});
}

// Row n of a list spans canvas y 198 - scroll + 32 (n - 1) up to 32 more.
TEST(PlanetHitTest, ListRowsAreHitOnlyWhileTheyEndInsideThePanel) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);  // the build list
  ASSERT_EQ(g->PlanetScreen.Mode, kPlanetBuildList);
  ASSERT_GE(g->PlanetScreen.ChoiceList[0], 8);
  struct Case {
    int Scroll, Y, Id, Index;
  } cases[] = {
      {0, 199, kHotChoiceRow, 1},   {0, 229, kHotChoiceRow, 1},  {0, 230, kHotNone, -1},
      {0, 231, kHotChoiceRow, 2},   {0, 198, kHotNone, -1},      {2, 198, kHotNone, -1},
      {1, 198, kHotChoiceRow, 1},  // the first row ends at 229, the panel's top
      {2, 199, kHotNone, -1},      // and at 228 it is above it
      {0, 389, kHotChoiceRow, 6},   {0, 391, kHotNone, -1},  // row 7 ends at 422
  };
  for (const Case& c : cases) {
    g->PlanetScreen.ListScroll = static_cast<Integer>(c.Scroll);
    ExpectSpots(*g, {{30, c.Y, c.Id, c.Index}});
  }
}

// The down arrow is there while the list's end, 180 - scroll + 32 rows,
// reaches 371: its last row is then cut by the edge of the view.
TEST(PlanetHitTest, TheScrollArrowsAreThereOnlyWhileThereIsMoreToSee) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  g->PlanetScreen.ChoiceList.assign({6, 2, 3, 4, 7, 8, 10});
  struct Case {
    int Rows, Scroll;
    bool Down, Up;
  } cases[] = {
      {6, 0, true, false}, {6, 1, true, true}, {6, 2, false, true}, {5, 0, false, false}, {6, -1, true, false},
  };
  for (const Case& c : cases) {
    g->PlanetScreen.ChoiceList[0] = static_cast<Integer>(c.Rows);
    g->PlanetScreen.ListScroll = static_cast<Integer>(c.Scroll);
    ExpectSpots(*g, {{262, 384, c.Down ? kHotChoiceScrollDown : kHotNone, -1},
                     {262, 200, c.Up ? kHotChoiceScrollUp : kHotNone, -1}});
  }
}

TEST(PlanetHitTest, QueueArrowsUpFromTheSecondRowDownToTheLastButOne) {
  auto g = OnNewTerra();
  g->PlanetScreen.ChoiceList.assign({3, 7, 8, 2});
  g->PlanetScreen.Mode = kPlanetQueueList;
  ExpectSpots(*g, {
                      {16, 205, kHotNone, -1},        // no up arrow on the first row
                      {16, 220, kHotQueueDown, 1},
                      {16, 235, kHotQueueUp, 2},
                      {16, 252, kHotQueueDown, 2},
                      {16, 246, kHotNone, -1},        // between the two arrows
                      {16, 270, kHotQueueUp, 3},
                      {16, 285, kHotNone, -1},        // no down arrow on the last row
                      {200, 300, kHotClearChoices, -1},  // cancel reaches the list's end + 35
                      {200, 311, kHotClearChoices, -1},
                      {200, 312, kHotNone, -1},
                      {90, 147, kHotNone, -1},        // nothing to place from the queue
                      {120, 175, kHotNone, -1},       // and no sub-type box
                  });
  g->PlanetScreen.ListScroll = 60;  // rows scrolled out of sight keep their arrows out of reach
  ExpectSpots(*g, {{16, 160, kHotNone, -1}, {16, 175, kHotQueueUp, 2}, {16, 190, kHotQueueDown, 2}});
}

TEST(PlanetHitTest, ListButtonsFollowTheChoiceAndTheRubble) {
  auto g = OnNewTerra();
  ClickCell(*g, 4, 5);
  Click(*g, 40, 200);
  ExpectSpots(*g, {{90, 147, kHotNone, -1}, {190, 147, kHotClearChoices, -1}, {120, 175, kHotBuildingSubTypeButton, -1}});
  Click(*g, 35, 214);  // the first row
  ExpectSpots(*g, {{59, 139, kHotPlaceOrder, -1}, {123, 155, kHotPlaceOrder, -1}});
  ClickCell(*g, 8, 6);  // the rubble: mode 1, nothing chosen
  ASSERT_EQ(g->PlanetScreen.Mode, kPlanetUpgradeList);
  ExpectSpots(*g, {{90, 147, kHotClearRubble, -1}, {120, 175, kHotNone, -1}});
}

}  // namespace
}  // namespace astrel
