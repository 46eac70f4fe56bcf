// Stopping the work under way on a cell of the planet grid, and the
// demolition that is offered only on finished buildings.
#include <gtest/gtest.h>

#include "rules/construction.hpp"
#include "rules/planet_orders.hpp"
#include "support/a_planet_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::planet_fixture;

// Cells are numbered from 1 along rows of 11, so (1, 1) is 1 and (4, 4) is 4 + 33 = 37. No cell
// has the number 0.
int Cell(int x, int y) { return x + 11 * (y - 1); }

// One site in slot 5 goes through all four kinds of work, told apart by its flags, hit points and
// upgrade target, and stands between two other tasks so that a gap left in the queue would show.
TEST(StopWork, EachKindOfWorkStopsAndTheQueueClosesUp) {
  enum class Work { NewBuilding, Upgrade, Repair, Clearing };
  struct Case {
    const char* what;
    Work work;
  };
  const Case cases[] = {{"new building", Work::NewBuilding},
                        {"upgrade", Work::Upgrade},
                        {"repair", Work::Repair},
                        {"clearing", Work::Clearing}};
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    // A task ahead of the stopped one and one behind it.
    PutBuilding(*g, 1, 1, kHut, 1, 1).Building = true;
    PlanetBuilding& site = PutBuilding(*g, 5, 1, c.work == Work::Clearing ? kRubble : kFactory, 4, 4);
    // Read before the switch changes it, so the later checks know the full value.
    const Integer hits = site.HitPoints;
    switch (c.work) {
      case Work::NewBuilding:
        site.Building = true;
        site.HitPoints = 0;
        site.NeedsWork = true;  // flagged as damaged at the end of the turn it was ordered
        break;
      // The building keeps its old type while the upgrade runs; only the target is noted, so
      // stopping has just the target to clear.
      case Work::Upgrade: site.NeedsWork = true, site.UpgradeTo = kTower; break;
      case Work::Repair: site.NeedsWork = true, site.HitPoints = hits / 2; break;
      case Work::Clearing: site.NeedsWork = true; break;
    }
    site.Progress = 7;
    PutBuilding(*g, 9, 1, kHut, 2, 1).Building = true;
    // Slots 1, 5 and 9 get the positions 1, 2 and 3; stopping the middle one must move slot 9 up
    // to 2.
    RenumberQueue(*g, 1);
    ASSERT_EQ(g->Planets[1].TaskCount, 3) << c.what;
    ASSERT_EQ(site.QueuePos, 2) << c.what;

    EXPECT_TRUE(StopWork(*g, 1, Cell(4, 4))) << c.what;
    EXPECT_FALSE(site.NeedsWork) << c.what;
    EXPECT_FALSE(site.Building) << c.what;
    EXPECT_EQ(site.UpgradeTo, 0) << c.what;
    EXPECT_EQ(site.QueuePos, 0) << c.what;
    EXPECT_FLOAT_EQ(site.Progress, 0.0f) << c.what << ": what was spent is lost";
    // Only a new building vanishes, because nothing stood there before. In the other cases the
    // factory or the rubble stays on its cell.
    if (c.work == Work::NewBuilding) {
      EXPECT_FALSE(site.InUse) << c.what;
      EXPECT_EQ(g->Planets[1].BuildingGrid[4][4], 0) << c.what << ": the cell is free again";
    } else {
      EXPECT_TRUE(site.InUse) << c.what;
      EXPECT_EQ(g->Planets[1].BuildingGrid[4][4], 5) << c.what;
      EXPECT_EQ(site.BuildingId, c.work == Work::Clearing ? kRubble : kFactory) << c.what;
      // A stopped repair gives no hit points back: the building stays at half.
      EXPECT_EQ(site.HitPoints, c.work == Work::Repair ? hits / 2 : hits) << c.what;
    }
    EXPECT_EQ(g->Planets[1].TaskCount, 2) << c.what;
    EXPECT_EQ(g->PlanetBuildings[1].QueuePos, 1) << c.what;
    EXPECT_EQ(g->PlanetBuildings[9].QueuePos, 2) << c.what << ": renumbered";
    EXPECT_EQ(g->Planets[1].Construction[0], 1) << c.what;

    // The turn goes on with the other tasks only.
    AdvanceConstruction(*g, 1);
    EXPECT_FLOAT_EQ(site.Progress, 0.0f) << c.what;
    // The repair case may be flagged again, since that building is still damaged; in the other
    // cases the flag must stay off.
    EXPECT_FALSE(site.Building || (site.NeedsWork && c.work != Work::Repair)) << c.what;
  }
}

TEST(StopWork, ACellWithoutWorkIsLeftAlone) {
  auto g = MakePlanetGame();
  PlanetBuilding& factory = PutBuilding(*g, 5, 1, kFactory, 4, 4);
  // Progress without any work flag: a refused stop must not wipe it.
  factory.Progress = 3;
  EXPECT_FALSE(StopWork(*g, 1, Cell(4, 4)));
  // Refused as well are a cell where this test put nothing and the number 0, which lies outside
  // the grid.
  EXPECT_FALSE(StopWork(*g, 1, Cell(8, 8)));
  EXPECT_FALSE(StopWork(*g, 1, 0));
  EXPECT_TRUE(factory.InUse);
  EXPECT_FLOAT_EQ(factory.Progress, 3.0f);
}

// Demolish has to look at the construction flag and leave type, flag and progress as they were;
// work under way is ended through StopWork instead.
TEST(StopWork, ABuildingUnderConstructionIsNotDemolished) {
  auto g = MakePlanetGame();
  PlanetBuilding& site = PutBuilding(*g, 5, 1, kFactory, 4, 4);
  site.Building = true;
  site.Progress = 4;
  RenumberQueue(*g, 1);
  Demolish(*g, 1, Cell(4, 4));
  EXPECT_EQ(site.BuildingId, kFactory);
  EXPECT_TRUE(site.Building);
  EXPECT_FLOAT_EQ(site.Progress, 4.0f);
}

}  // namespace
}  // namespace astrel
