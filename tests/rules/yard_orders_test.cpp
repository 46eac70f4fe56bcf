/*
 * Follows build orders from placing to launch, cancelling or the deletion of their design, and
 * checks the progress figures and planet rows shown for them. Orders sit in one queue for all
 * planets: entry 0 carries the number of entries in its Kind, and real orders start at 1. The
 * planet's YardTask has to agree with that queue, holding the design of its first waiting order or
 * 0, so most tests change the queue and then read both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/fleet_orders.hpp"
#include "screens/fleet/fleet_rows.hpp"
#include "rules/shipyards.hpp"
#include "rules/designs.hpp"
#include "support/b_ship_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::ship_fixture;

TEST(BuildOrders, OrderGoesToTheChosenYardAndTheQueueStaysSorted) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
  PutBuilding(*g, 9, 1, kYardSevenAndHalf, 6, 5);
  PutBuilding(*g, 2, 2, kShippedShipyard, 6, 6);  // planet 2's yard, queued first
  QueueOrder(*g, 2, 2, 0);
  // Pushed straight into the queue, so the count in entry 0 has to be set by hand below.
  ShipyardOrder done;  // a finished order still waiting to be tidied away
  done.Shipyard = 4;
  g->ShipyardQueue.push_back(done);
  g->ShipyardQueue[0].Kind = 2;

  // The row counts the yards of this planet only, in slot order: row 1 is slot 4, row 2 is slot 9.
  g->FleetScreen.ShipRow = 2;  // the second yard of New Terra: slot 9
  AddBuildOrder(*g, 1, g->FleetScreen.ShipRow, 2);
  EXPECT_EQ(g->Planets[1].YardTask[0], 2);
  EXPECT_EQ(g->Planets[1].ShipyardOutput[0], 0);
  // The count is still 2: the finished order is dropped as the new one comes in. The vector holds
  // 3 because entry 0 is part of it.
  ASSERT_EQ(g->ShipyardQueue[0].Kind, 2);
  ASSERT_EQ(g->ShipyardQueue.size(), 3u);
  const ShipyardOrder& placed = g->ShipyardQueue[1];  // New Terra sorts before planet 2
  EXPECT_TRUE(placed.InUse);
  EXPECT_EQ(placed.Owner, 1);
  EXPECT_EQ(placed.Kind, 1);
  EXPECT_EQ(placed.Shipyard, 9);
  EXPECT_EQ(placed.Design, 2);
  EXPECT_EQ(placed.Progress, 0);
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 2);

  g->FleetScreen.ShipRow = 1;
  AddBuildOrder(*g, 1, g->FleetScreen.ShipRow, 2);
  EXPECT_EQ(g->Planets[1].YardTask[0], 2);
  ASSERT_EQ(g->ShipyardQueue[0].Kind, 3);
  // One sorting pass brings the new order up to its planet's group; the
  // end of turn's pass puts the yards of the planet in order.
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 9);
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 4);
  EXPECT_EQ(g->ShipyardQueue[3].Shipyard, 2);
  // Within a planet the lower building slot comes first, so yards 9, 4, 2 become 4, 9, 2.
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 4);
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 9);

  g->FleetScreen.ShipRow = 3;  // no third yard: nothing is ordered
  AddBuildOrder(*g, 1, g->FleetScreen.ShipRow, 2);
  EXPECT_EQ(g->ShipyardQueue[0].Kind, 3);
}

// A move swaps the order with the nearest one of the same yard in that direction, skipping the
// others. Order 2 moved down trades places with entry 4, since entry 3 belongs to yard 9: 1, 2, 3,
// 4 becomes 1, 4, 3, 2.
TEST(BuildOrders, AnOrderMovesPastTheNextOfItsOwnYardOnly) {
  struct Case {
    const char* what;
    int order, step;
    std::vector<int> wantProgress;  // of queue entries 1..4 afterwards
  };
  // Yard 4 holds the orders with progress 1, 2 and 4; yard 9 the one with 3.
  const Case cases[] = {
      {"down past the next of its yard", 1, +1, {2, 1, 3, 4}},
      {"down over another yard's order", 2, +1, {1, 4, 3, 2}},
      {"up over another yard's order", 4, -1, {1, 4, 3, 2}},
      {"the first of its yard stays", 1, -1, {1, 2, 3, 4}},
      {"the last of its yard stays", 4, +1, {1, 2, 3, 4}},
      {"no such order", 7, -1, {1, 2, 3, 4}},
      {"a step of two is no step", 1, +2, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    auto g = MakeShipGame();
    MakeDesign(*g, 1, 2, 2, "Scout");
    PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
    PutBuilding(*g, 9, 1, kYardSevenAndHalf, 6, 5);
    // The progress values differ only to serve as name tags, so the order of the queue can be read
    // back from them.
    QueueOrder(*g, 4, 2, 1);
    QueueOrder(*g, 4, 2, 2);
    QueueOrder(*g, 9, 2, 3);
    QueueOrder(*g, 4, 2, 4);
    MoveYardOrder(*g, c.order, c.step);
    std::vector<int> progress;
    for (int i = 1; i <= 4; ++i) progress.push_back(g->ShipyardQueue[static_cast<std::size_t>(i)].Progress);
    EXPECT_EQ(progress, c.wantProgress) << c.what;
    EXPECT_EQ(g->ShipyardQueue[3].Shipyard, 9) << c.what << ": the other yard's order keeps its place";
  }
}

// Percent is rounded to the nearest whole and turns are rounded up. With 10 of 60 done that is
// 16.7, so 17 percent, and the 50 left at 40 a turn take 1.25, so 2 turns. The count of turns
// stops at 32767.
TEST(BuildOrders, ProgressIsPercentDoneAndTurnsLeft) {
  struct Case {
    const char* what;
    int yardType, progress;
    int wantPercent, wantTurns;
  };
  // The Scout costs 40; with the prototype mark 60.
  const Case cases[] = {
      {"40 a turn, nothing done", kShippedShipyard, 0, 0, 2},
      {"40 a turn, 10 done", kShippedShipyard, 10, 17, 2},
      {"7.5 a turn, 30 done", kYardSevenAndHalf, 30, 50, 4},
      {"exactly paid", kShippedShipyard, 60, 100, 0},
      {"a trickle of production needs more turns than can be counted", kYardTrickle, 30, 50, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = MakeShipGame();
    MakeDesign(*g, 1, 2, 2, "Scout").Prototype = true;
    PutBuilding(*g, 4, 1, c.yardType, 6, 6);
    QueueOrder(*g, 4, 2, c.progress);
    const YardOrderEstimate e = YardOrderProgress(*g, 1);
    EXPECT_EQ(e.Percent, c.wantPercent);
    EXPECT_EQ(e.TurnsLeft, c.wantTurns);
  }
}

// With no production there is nothing to divide by, so the turns read 0, while the percentage
// still holds: 20 of 40 is 50. An order number past the end gives 0 percent.
TEST(BuildOrders, YardWithoutProductionCountsNoTurns) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  PutBuilding(*g, 4, 1, kRubbleType, 6, 6);
  QueueOrder(*g, 4, 2, 20);
  const YardOrderEstimate e = YardOrderProgress(*g, 1);
  EXPECT_EQ(e.Percent, 50);
  EXPECT_EQ(e.TurnsLeft, 0);
  EXPECT_EQ(YardOrderProgress(*g, 7).Percent, 0);
}

TEST(BuildOrders, APlanetsYardBarFollowsTheFirstOrderWaitingThere) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout").Prototype = true;
  PutBuilding(*g, 2, 2, kShippedShipyard, 6, 6);  // planet 2's yard
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
  // An empty result sets no order at all apart from an order with nothing done yet.
  EXPECT_FALSE(FirstYardOrderProgress(*g, 1).has_value()) << "no order waits at New Terra";
  // Planet 2's order stands first in the queue and would give 83 percent (50 of 60), so taking
  // simply entry 1 would fail here.
  QueueOrder(*g, 2, 2, 50);
  QueueOrder(*g, 4, 2, 30);
  QueueOrder(*g, 4, 2, 0);
  const std::optional<YardOrderEstimate> e = FirstYardOrderProgress(*g, 1);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Percent, 50) << "the first of New Terra's orders, not planet 2's";
  EXPECT_EQ(e->TurnsLeft, 1);
}

}  // namespace
}  // namespace astrel

namespace astrel {
namespace {

using namespace astrel::ship_fixture;

TEST(ShipRowsAtAPlanet, EveryYardAndOrbitalComesBeforeTheLooseShips) {
  auto g = MakeShipGame();
  PutBuilding(*g, 3, 2, kShippedShipyard, 6, 6);
  PutBuilding(*g, 5, 2, kDefencePlatform, 6, 5);
  PutBuilding(*g, 8, 2, kYardSixAndHalf, 5, 6);
  PutBuilding(*g, 9, 2, kColonyBase, 7, 6);  // neither yard nor orbital: no row
  PutShip(*g, 11, 1, 1, 0, 2);
  PutShip(*g, 12, 1, 1, 0, 2);
  // The negative number picks planet 2 as the place whose rows are listed.
  g->MapFleet = -2;
  // Row 0 is no row, rows 1 to 3 are the two yards and the platform, which have no ship number,
  // rows 4 and 5 are the loose ships, and row 6 is past the end.
  const int want[] = {0, 0, 0, 0, 11, 12, 0};
  for (int row = 0; row <= 6; ++row) EXPECT_EQ(ShipOfRow(*g, row), want[row]) << row;
}

TEST(YardTask, FollowsTheOrdersLeftAndIsEmptyAfterTheLastShip) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  MakeDesign(*g, 1, 3, 2, "Courier");
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);  // 40 a turn
  // Only the size is set by hand; AddBuildOrder fills in the task itself.
  g->Planets[1].YardSize[0] = 1;
  AddBuildOrder(*g, 1, 1, 2);
  AddBuildOrder(*g, 1, 1, 3);
  // The second order does not take over the yard: the task stays with the first one waiting.
  ASSERT_EQ(g->Planets[1].YardTask[0], 2);
  g->ShipyardQueue[1].Progress = 30000;  // the scout is as good as paid for

  AdvanceShipyards(*g, 1);
  // A launched order is only marked as done and keeps its entry, so the courier is still entry 2
  // below.
  EXPECT_FALSE(g->ShipyardQueue[1].InUse);
  EXPECT_EQ(g->Planets[1].YardTask[0], 3) << "the courier is what the yard builds now";

  g->ShipyardQueue[2].Progress = 30000;
  AdvanceShipyards(*g, 1);
  EXPECT_EQ(g->Planets[1].YardTask[0], 0) << "no order waits: the yard is empty";

  AddBuildOrder(*g, 1, 1, 3);  // the next order starts the yard again
  EXPECT_EQ(g->Planets[1].YardTask[0], 3);
}

TEST(YardTask, CancellingAnOrderLosesItsProgressAndEmptiesTheYardAtTheLast) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  MakeDesign(*g, 1, 3, 2, "Courier");
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
  PutBuilding(*g, 2, 2, kShippedShipyard, 6, 6);  // another planet's yard keeps its order
  g->Planets[2].Owner[0] = 1;
  // Ordered first, yet it ends up behind New Terra's orders, because the queue is sorted by
  // planet.
  AddBuildOrder(*g, 2, 1, 3);
  AddBuildOrder(*g, 1, 1, 2);
  AddBuildOrder(*g, 1, 1, 3);
  ASSERT_EQ(ShipyardOrderCount(*g), 3);
  ASSERT_EQ(g->ShipyardQueue[1].Shipyard, 4);
  g->ShipyardQueue[1].Progress = 25;

  CancelYardOrder(*g, 1);
  // Unlike a launch, cancelling takes the entry out at once, so the courier moves up to entry 1.
  ASSERT_EQ(ShipyardOrderCount(*g), 2);
  EXPECT_EQ(g->ShipyardQueue[1].Design, 3);
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 0) << "the cancelled order's work goes with it";
  EXPECT_EQ(g->Planets[1].YardTask[0], 3);

  CancelYardOrder(*g, 1);
  EXPECT_EQ(ShipyardOrderCount(*g), 1);
  EXPECT_EQ(g->Planets[1].YardTask[0], 0);
  EXPECT_EQ(g->Planets[2].YardTask[0], 3);
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 2);

  // Entry 0 holds the count, so it must never be cancelled as if it were an order.
  CancelYardOrder(*g, 0);  // no such order: nothing happens
  CancelYardOrder(*g, 5);
  EXPECT_EQ(ShipyardOrderCount(*g), 1);
}

TEST(YardTask, DeletingADesignOnOrderCancelsItsOrdersAndTheOthersFollowTheirDesigns) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 1, 2, "Scout");
  MakeDesign(*g, 1, 2, 2, "Trial").Prototype = true;
  MakeDesign(*g, 1, 3, 2, "Courier");
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
  g->Planets[1].YardSize[0] = 1;
  AddBuildOrder(*g, 1, 1, 2);  // the prototype on order
  AddBuildOrder(*g, 1, 1, 3);
  ASSERT_EQ(g->Planets[1].YardTask[0], 2);

  // The designs above the deleted one move down a slot, so the courier goes from 3 to 2 and slot 3
  // falls free.
  DeleteDesign(*g, 2);
  EXPECT_EQ(g->ShipDesigns[1][2].Name.Trimmed(), "Courier");
  EXPECT_FALSE(g->ShipDesigns[1][3].Active);
  // The cancelled order keeps its entry here and is only marked unused, so the count stays 2.
  ASSERT_EQ(ShipyardOrderCount(*g), 2);
  EXPECT_FALSE(g->ShipyardQueue[1].InUse) << "the deleted design's order goes with it";
  EXPECT_TRUE(g->ShipyardQueue[2].InUse);
  // Had the order kept the number 3, the yard would build from the freed slot.
  EXPECT_EQ(g->ShipyardQueue[2].Design, 2) << "the courier's order follows it down";
  // The same number as before the deletion, but it now means the courier.
  EXPECT_EQ(g->Planets[1].YardTask[0], 2);

  // The turns go by: only couriers are launched, never a ship of a free slot.
  for (int turn = 0; turn < 14; ++turn) AdvanceShipyards(*g, 1);
  for (int s = 1; s <= kMaxShips; ++s) {
    if (!g->Ships[s].InUse) continue;
    EXPECT_TRUE(g->ShipDesigns[1][g->Ships[s].Design].Active) << "ship " << s;
  }
  EXPECT_TRUE(g->Ships[1].InUse);
  EXPECT_EQ(g->Ships[1].Design, 2);
}

TEST(YardTask, AnOrderOfADesignNoLongerInUseIsNeverWorked) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  PutBuilding(*g, 4, 1, kShippedShipyard, 6, 6);
  g->Planets[1].YardSize[0] = 1;
  AddBuildOrder(*g, 1, 1, 2);
  // Far more than the price, so only the check for an active design can hold the launch back.
  g->ShipyardQueue[1].Progress = 30000;
  // Cleared directly, since DeleteDesign would cancel the order as well and leave nothing to test.
  g->ShipDesigns[1][2].Active = false;
  AdvanceShipyards(*g, 1);
  EXPECT_FALSE(g->Ships[1].InUse);
  // Not even the turn's 40 is added.
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 30000);
}

}  // namespace
}  // namespace astrel
