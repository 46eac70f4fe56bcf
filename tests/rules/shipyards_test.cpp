/*
 * Plays single rule steps on small hand-built games and checks the state they leave. A test makes
 * a fresh game, puts designs, yards, orders or ships into chosen slots, runs the step for
 * shipyards, ship refresh or colonising, then reads the same game object back. Slot 0 of the ships
 * holds a design's computed figures and the first order in the yard queue is entry 1, so the
 * checks count from 1.
 */
#include "rules/shipyards.hpp"

#include <gtest/gtest.h>

#include "basic/numbers.hpp"
#include "rules/designs.hpp"
#include "rules/fleets.hpp"
#include "rules/journal.hpp"
#include "support/b_ship_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::ship_fixture;

// Size and task must both be set before AdvanceShipyards is expected to work. The task need not
// match the design on order: a later test orders design 2 with this 1 in place and still gets its
// ship.
void OpenYards(Game& g, int p) {
  g.Planets[p].YardSize[0] = 1;
  g.Planets[p].YardTask[0] = 1;
}

// Starts at 1 because RefreshDesignFigures uses slot 0 for figures, not for a ship.
int ShipsInUse(const Game& g) {
  int n = 0;
  for (int s = 1; s <= kMaxShips; ++s) n += g.Ships[s].InUse;
  return n;
}

TEST(Shipyards, EachOrderGainsTheYardsRoundedProduction) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 1, 5, "Dreadnought");  // far too dear to finish
  PutBuilding(*g, 1, 1, kYardSevenAndHalf, 6, 6);
  PutBuilding(*g, 2, 1, kYardSixAndHalf, 6, 5).Powered = false;  // yards work unpowered too
  PutBuilding(*g, 3, 2, kYardSevenAndHalf, 6, 6);                 // another planet's yard
  // Yard 1 gets two orders on purpose: both gain its full 8, so production is not shared out among
  // the orders of a yard.
  QueueOrder(*g, 1, 1, 0);
  QueueOrder(*g, 2, 1, 0);
  QueueOrder(*g, 1, 1, 0);
  QueueOrder(*g, 3, 1, 0);
  // Halves round to the even number: 7.5 becomes 8, but 6.5 becomes 6.
  EXPECT_EQ(YardProduction(*g, 1), 8);
  EXPECT_EQ(YardProduction(*g, 2), 6);

  AdvanceShipyards(*g, 1);  // nothing without an open yard
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 0);

  OpenYards(*g, 1);
  AdvanceShipyards(*g, 1);
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 8);
  EXPECT_EQ(g->ShipyardQueue[2].Progress, 6);
  EXPECT_EQ(g->ShipyardQueue[3].Progress, 8);
  EXPECT_EQ(g->ShipyardQueue[4].Progress, 0);
  EXPECT_EQ(ShipsInUse(*g), 0);
}

TEST(Shipyards, FirstShipPaysThePrototypePriceAndLaterOnesTheSeriesPrice) {
  auto g = MakeShipGame();
  ShipDesign& scout = MakeDesign(*g, 1, 2, 2, "Scout");
  RefreshDesignFigures(*g, 1, 2);
  // Copied at once, since the next refresh overwrites the cost in slot 0.
  const int series = g->Ships[0].Cost;
  scout.Prototype = true;
  RefreshDesignFigures(*g, 1, 2);
  const int prototype = g->Ships[0].Cost;
  ASSERT_EQ(prototype, CInt(series * 1.5));
  // The gap keeps the last order of this test between the two prices. With a series price of 40
  // and a prototype price of 60 it starts at 1 and reaches 41, enough only for the series.
  ASSERT_GT(prototype - series, 10);

  PutBuilding(*g, 1, 1, kShippedShipyard, 6, 6);  // 40 a turn
  OpenYards(*g, 1);
  // The price must be exceeded, not just met: 20 + 40 = 60 launches nothing, and the ship comes a
  // turn later.
  QueueOrder(*g, 1, 2, prototype - 40);  // reaches the price exactly: not yet
  AdvanceShipyards(*g, 1);
  EXPECT_EQ(ShipsInUse(*g), 0);
  EXPECT_TRUE(scout.Prototype);

  g->Turn = 5;
  AdvanceShipyards(*g, 1);
  ASSERT_EQ(ShipsInUse(*g), 1);
  const Ship& first = g->Ships[1];
  EXPECT_EQ(first.Owner, 1);
  EXPECT_EQ(first.Planet, 1);
  EXPECT_EQ(first.Fleet, 0);
  EXPECT_EQ(first.Design, 2);
  EXPECT_FALSE(scout.Prototype);
  EXPECT_FALSE(g->ShipyardQueue[1].InUse);
  const JournalEntry& e = g->JournalEntries[0];
  EXPECT_EQ(e.Kind, kJournalShipLaunched);
  EXPECT_EQ(e.Race, 1);
  EXPECT_EQ(e.Text[1], "New Terra");
  EXPECT_EQ(e.Text[2], "Scout");

  EXPECT_EQ(g->Planets[1].YardTask[0], 0) << "the yard's last order is done";
  OpenYards(*g, 1);  // a new order starts the yard again, as AddBuildOrder does
  QueueOrder(*g, 1, 2, series - 39);  // past the series price, short of the prototype's
  AdvanceShipyards(*g, 1);
  EXPECT_EQ(ShipsInUse(*g), 2);
  EXPECT_FALSE(g->ShipyardQueue[2].InUse);
}

TEST(Shipyards, WithEveryShipSlotTakenTheOrderWaitsWithItsProgress) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  // Slot 0 stays free, and the last check makes sure it is not taken as a way out.
  for (int s = 1; s <= kMaxShips; ++s) g->Ships[s].InUse = true;
  PutBuilding(*g, 1, 1, kShippedShipyard, 6, 6);
  OpenYards(*g, 1);
  QueueOrder(*g, 1, 2, 1000);
  AdvanceShipyards(*g, 1);
  EXPECT_TRUE(g->ShipyardQueue[1].InUse);
  EXPECT_EQ(g->ShipyardQueue[1].Progress, 1040);
  EXPECT_FALSE(g->Ships[0].InUse);
}

TEST(Ships, RefreshGivesDesignFiguresCountsServiceAndSurveysWhereShipsLie) {
  auto g = MakeShipGame();
  MakeDesign(*g, 1, 2, 2, "Scout");
  MakeDesign(*g, 2, 1, 2, "Raider");
  RefreshDesignFigures(*g, 1, 2);
  const Ship scout = g->Ships[0];
  // The arguments after the game are ship slot, owner, design, fleet and planet; a ship has either
  // a fleet or a planet, and the other is 0.
  PutShip(*g, 3, 1, 2, 0, 2).Hits = 1;  // damaged, lies at planet 2
  PutShip(*g, 4, 1, 2, 1, 0);           // in fleet 1
  PutShip(*g, 5, 2, 1, 2, 0);           // Cretan ship in fleet 2, in orbit of planet 2
  PutShip(*g, 6, 2, 1, 0, 3);           // Cretan ship at planet 3
  g->Fleets[1].InUse = true;
  g->Fleets[2].InUse = true;
  g->Fleets[2].Position = 2;
  // A stale count: the refresh must count ships 3 and 4 afresh, not add to the 9.
  g->ShipDesigns[1][2].InService = 9;

  ClearSightings(*g);
  RefreshShips(*g);
  EXPECT_EQ(g->ShipDesigns[1][2].InService, 2);
  EXPECT_EQ(g->Ships[3].Hits, scout.Hits);
  EXPECT_EQ(g->Ships[3].Speed, scout.Speed);
  EXPECT_EQ(g->Ships[3].Range, scout.Range);
  EXPECT_EQ(g->Ships[4].Cost, scout.Cost);
  EXPECT_EQ(g->Planets[2].LastSurvey[1], 4);
  EXPECT_EQ(g->Planets[3].LastSurvey[2], 4);
  EXPECT_EQ(g->Ships[5].SeenTurn[1], 4);
  // Race 1 has no ship at planet 3, so ship 6 stays unseen, while ship 5 shares planet 2 with ship
  // 3.
  EXPECT_EQ(g->Ships[6].SeenTurn[1], 0);
  EXPECT_EQ(g->Ships[4].SeenTurn[1], 4);  // every ship sees itself
  EXPECT_EQ(g->ShipTemplates[2][2].SeenTurn[1], 4);
}

TEST(ColonyShips, ModuleReachAndOwnershipDecide) {
  struct Case {
    const char* what;
    int environment, owner;
    bool inFleet;
    bool want;
  };
  const Case cases[] = {
      {"environment within the pod's reach", 5, 0, false, true},
      {"environment beyond the pod's reach", 6, 0, false, false},
      {"an owned planet never", 1, 2, false, false},
      {"from a fleet in orbit", 4, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = MakeShipGame();
    ShipDesign& d = MakeDesign(*g, 1, 3, 3, "Settler");
    d.Slots[5] = 1;
    d.SlotComponents[5][0] = kColonyPod;  // reach 5
    g->Planets[2].Environment[0] = static_cast<Integer>(c.environment);
    g->Planets[2].Owner[0] = static_cast<Integer>(c.owner);
    if (c.inFleet) {
      // A ship in a fleet has no planet of its own, so the check has to find planet 2 through the
      // fleet's position.
      g->Fleets[1].InUse = true;
      g->Fleets[1].Position = 2;
      PutShip(*g, 7, 1, 3, 1, 0);
    } else {
      PutShip(*g, 7, 1, 3, 0, 2);
    }
    PutShip(*g, 8, 1, 2, 0, 2);  // no colony row: never
    // Left over from before: with no ship at planet 3, the check has to clear the mark.
    g->Planets[3].Colonisable = true;

    CheckColonyShips(*g);
    EXPECT_EQ(g->Planets[2].Colonisable, c.want);
    EXPECT_EQ(g->Ships[7].CanColonise, c.want);
    EXPECT_FALSE(g->Ships[8].CanColonise);
    EXPECT_FALSE(g->Planets[3].Colonisable);
  }
}

}  // namespace
}  // namespace astrel
