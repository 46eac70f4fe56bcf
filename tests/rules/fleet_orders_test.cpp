/*
 * Drives the order rules for fleets, ships and shipyards against a small hand-built Game and reads
 * the same Game back afterwards. Records refer to each other by slot number: a ship names its
 * fleet or planet, an order names the building slot of its yard, and 0 stands for none. Tests
 * therefore fill the slots first, through MakeMap, OrbitingFleet, PutShip and SetQueue, and then
 * call the rule. The rules report through changed records, through a returned Outcome, or through
 * the window and colony fields of the Game.
 */
#include "rules/fleet_orders.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_rows.hpp"
#include "screens/fleet/ship_drag.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// Planets sit in slots 1 to 3 of a vector of four, so number 4 is the first one beyond the map.
// All share one PosY, which makes a distance the plain difference in PosX at 10 pixels to the
// light year: planets 1 and 3 are 300 pixels or 30 light years apart.
std::unique_ptr<Game> MakeMap() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->Turn = 3;
  g->PlanetCount = 3;
  g->Planets.assign(4, Planet{});
  for (int p = 1; p <= 3; ++p) {
    g->Planets[p].Name = "World " + std::to_string(p);
    g->Planets[p].PosY = 100;
  }
  g->Planets[1].PosX = 100;
  g->Planets[2].PosX = 225;  // 12.5 light years from planet 1
  g->Planets[3].PosX = 400;
  return g;
}

// Position and the coordinates must agree for a fleet in orbit, so both are taken from the same
// planet. The slot is wiped first, and the returned reference points into the Game, so later
// changes by a rule show through it.
Fleet& OrbitingFleet(Game& g, int f, int planet, int maxDist) {
  Fleet& fleet = g.Fleets[f];
  fleet = Fleet{};
  fleet.InUse = true;
  fleet.Owner = 1;
  fleet.Position = static_cast<Integer>(planet);
  fleet.PosX = g.Planets[planet].PosX;
  fleet.PosY = g.Planets[planet].PosY;
  fleet.MaxDist = static_cast<Integer>(maxDist);
  return fleet;
}

// A loose ship is given fleet 0 and a planet; a ship in a fleet is given planet 0.
Ship& PutShip(Game& g, int s, int fleet, int planet) {
  Ship& ship = g.Ships[s];
  ship = Ship{};
  ship.InUse = true;
  ship.Owner = 1;
  ship.Fleet = static_cast<Integer>(fleet);
  ship.Planet = static_cast<Integer>(planet);
  ship.Speed = 3;
  ship.Range = 20;
  // Equals the Turn set in MakeMap, so race 1 counts the ship as seen this turn and ship lists
  // include it.
  ship.SeenTurn[1] = 3;
  return ship;
}

// Status runs from 0 in orbit through 1 leaving to 2 in flight. The range limit is inclusive: 125
// pixels are 12.5 light years, too far for 12 but not for 13, while 300 pixels are exactly 30 and
// still allowed.
TEST(SendOrder, RangeDecidesAndOnlyFleetsInOrbitTakeOrders) {
  struct Case {
    const char* what;
    int status, maxDist, window, target;
    int wantStatus, wantDestination;
  };
  const Case cases[] = {
      {"12.5 light years with range 12 stays", 0, 12, 0, 2, 0, 0},
      {"12.5 light years with range 13 leaves", 0, 13, 0, 2, 1, 2},
      {"exactly in range leaves", 0, 30, 0, 3, 1, 3},
      {"the planet it orbits takes no order", 0, 99, 0, 1, 0, 0},
      {"a fleet already leaving ignores another planet", 1, 99, 0, 3, 1, 2},
      {"clicking its own planet cancels the departure", 1, 99, 0, 1, 0, 0},
      {"a fleet in flight cannot be recalled", 2, 99, 0, 1, 2, 2},
      {"no orders while a window is open", 0, 99, kWindowMessage, 2, 0, 0},
      {"a departure is cancelled even while a window is open", 1, 99, kWindowMessage, 1, 0, 0},
      {"a planet beyond the map changes nothing", 0, 99, 0, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = MakeMap();
    Fleet& fleet = OrbitingFleet(*g, 1, 1, c.maxDist);
    fleet.Status = static_cast<Integer>(c.status);
    // Fleets that start out leaving or in flight are bound for planet 2, so an expected
    // destination of 2 in those cases means the order was ignored.
    if (c.status != 0) fleet.Destination = 2;
    // The star map lets a fleet depart only while no window is open.
    SendFleetOrder(*g, 1, c.target, c.window == 0);
    EXPECT_EQ(fleet.Status, c.wantStatus);
    EXPECT_EQ(fleet.Destination, c.wantDestination);
  }
}

TEST(NewFleetOrder, TakesTheLowestFreeSlotInOrbitOfThePlanet) {
  auto g = MakeMap();
  g->Fleets[1].InUse = true;
  g->Fleets[3].InUse = true;
  g->Fleets[2].NumShips = 4;  // left over from the slot's last fleet
  const Outcome outcome = NewFleet(*g, 1, 3);
  EXPECT_TRUE(outcome.Done);
  EXPECT_FALSE(outcome.Tells());
  const Fleet& f = g->Fleets[2];
  EXPECT_TRUE(f.InUse);
  EXPECT_EQ(f.Owner, 1);
  EXPECT_EQ(f.Position, 3);
  EXPECT_EQ(f.Status, 0);
  EXPECT_EQ(f.PosX, 400);
  EXPECT_EQ(f.PosY, 100);
  EXPECT_EQ(f.SeenTurn[1], 3);
  EXPECT_EQ(f.Name.Trimmed(), "New Fleet");
  // NewFleet does not touch the ship count, so the 4 placed in the slot beforehand is still there.
  EXPECT_EQ(f.NumShips, 4);
  EXPECT_EQ(g->OpenWindow, 0);
}

TEST(NewFleetOrder, WithEveryFleetSlotTakenThePlayerIsTold) {
  auto g = MakeMap();
  for (int f = 1; f <= kMaxFleets; ++f) g->Fleets[f].InUse = true;
  // Slot 0 is left free on purpose: the search must start at 1 and report failure rather than hand
  // out slot 0.
  g->Fleets[0].InUse = false;
  const Outcome outcome = NewFleet(*g, 1, 1);
  EXPECT_FALSE(outcome.Done);
  EXPECT_EQ(outcome.Line1, "No More Fleets Available");
  EXPECT_EQ(outcome.Line2, "");
  EXPECT_FALSE(g->Fleets[0].InUse);
  EXPECT_EQ(g->Fleets[0].Name.Trimmed(), "");
}

// Selected rows are 1, 3 and 4, which are ships 10, 12 and 13. Rows are positions in a list that
// shrinks as ships leave, so the result must be as if every row had been matched to its ship
// before the first one moved.
TEST(MoveShips, ExactlyTheSelectedShipsJoinTheTargetFleet) {
  auto g = MakeMap();
  OrbitingFleet(*g, 1, 1, 20);
  OrbitingFleet(*g, 2, 1, 20);
  for (int s = 10; s <= 14; ++s) PutShip(*g, s, 1, 0);  // rows 1..5 of fleet 1
  // The slowest ship sets a fleet's speed. Ship 12 takes its speed of 1 into fleet 2, and fleet 1
  // is back at 3 only if its figures are worked out again too.
  g->Ships[12].Speed = 1;
  g->MapFleet = 1;
  g->FleetScreen.ShipSelection.assign(kShipSelection + 1, 0);
  g->FleetScreen.DragRow = 4;  // the dragged row lies below the other selected rows
  g->FleetScreen.ShipSelection[0] = 1;
  // Selected rows may lie anywhere in the array with zeros between them, so a reader cannot stop
  // at the first 0.
  g->FleetScreen.ShipSelection[5] = 3;

  DropShipsOnFleet(*g, 2);
  for (int s : {10, 12, 13}) EXPECT_EQ(g->Ships[s].Fleet, 2) << s;
  for (int s : {11, 14}) EXPECT_EQ(g->Ships[s].Fleet, 1) << s;
  EXPECT_EQ(g->Fleets[2].NumShips, 3);
  EXPECT_EQ(g->Fleets[2].MaxSpeed, 1);
  EXPECT_EQ(g->Fleets[1].NumShips, 2);
  EXPECT_EQ(g->Fleets[1].MaxSpeed, 3);
  // The drop also clears the selection, since the old row numbers would now point at other ships.
  for (Integer row : g->FleetScreen.ShipSelection) EXPECT_EQ(row, 0);
}

TEST(MoveShips, ColonyShipDroppedOnThePlanetOffersTheColony) {
  auto g = MakeMap();
  OrbitingFleet(*g, 1, 2, 20);
  PutShip(*g, 10, 1, 0);
  // Row 2, the dragged one. Ship 10 cannot colonise, so the offer has to pick out ship 11 from the
  // two that land.
  PutShip(*g, 11, 1, 0).CanColonise = true;
  g->MapFleet = 1;
  g->FleetScreen.ShipSelection.assign(kShipSelection + 1, 0);
  g->FleetScreen.DragRow = 2;
  g->FleetScreen.ShipSelection[0] = 1;

  DropShipsOnPlanet(*g, 2);
  for (int s : {10, 11}) {
    EXPECT_EQ(g->Ships[s].Fleet, 0);
    EXPECT_EQ(g->Ships[s].Planet, 2);
  }
  EXPECT_EQ(g->Fleets[1].NumShips, 0);
  EXPECT_TRUE(g->Fleets[1].InUse);  // an emptied fleet stays until the turn ends
  EXPECT_EQ(g->ColonyShip, 11);
  EXPECT_EQ(g->ColonyPlanet, 2);
  EXPECT_EQ(g->OpenWindow, 9);
}

TEST(ShipRows, PlanetListCountsItsBuildingRowsFirst) {
  auto g = MakeMap();
  // A negative MapFleet selects a planet's list instead of a fleet's: -2 is planet 2.
  g->MapFleet = -2;
  PutShip(*g, 20, 0, 2);
  PutShip(*g, 21, 0, 2).SeenTurn[1] = 0;  // not seen this turn: not listed
  PutShip(*g, 22, 0, 2);
  PutShip(*g, 23, 0, 1);
  // Ship 24 names both a fleet and planet 2. Belonging to a fleet keeps it out of the planet's
  // loose ships, and it becomes row 1 once fleet 1 is selected.
  PutShip(*g, 24, 1, 2);
  g->Fleets[1].InUse = true;
  // No buildings on the planet: the loose ships are rows 1 and 2.
  EXPECT_EQ(ShipOfRow(*g, 1), 20);
  EXPECT_EQ(ShipOfRow(*g, 2), 22);
  EXPECT_EQ(ShipOfRow(*g, 3), 0);
  EXPECT_EQ(ShipOfRow(*g, 0), 0);

  g->MapFleet = 1;
  EXPECT_EQ(ShipOfRow(*g, 1), 24);
  EXPECT_EQ(ShipOfRow(*g, 2), 0);
}

ShipyardOrder Order(bool inUse, int yard) {
  ShipyardOrder o;
  o.InUse = inUse;
  o.Owner = 1;
  o.Kind = 1;
  o.Shipyard = static_cast<Integer>(yard);
  o.Design = static_cast<Integer>(yard);  // tells the orders apart
  return o;
}

// Entry 0 is a header whose Kind holds the number of orders, so the vector is one longer than the
// count. Tidying has to keep the two in step.
void SetQueue(Game& g, std::initializer_list<ShipyardOrder> orders) {
  g.ShipyardQueue.assign(1, ShipyardOrder{});
  for (const ShipyardOrder& o : orders) g.ShipyardQueue.push_back(o);
  g.ShipyardQueue[0].Kind = static_cast<Integer>(orders.size());
}

// The planet comes from the building slot the order names, so the full order is yard 5 on planet
// 1, then 4 and 7 on planet 2. From 7, 4, 5 one pass swaps 7 past both and gives 4, 5, 7; the next
// swaps 4 and 5.
TEST(ShipyardQueue, FinishedOrdersGoAndOnePassSortsByPlanetThenYard) {
  auto g = MakeMap();
  // Yards in building slots 4 and 7 on planet 2, slot 5 on planet 1.
  g->PlanetBuildings[4].PlanetId = 2;
  g->PlanetBuildings[7].PlanetId = 2;
  g->PlanetBuildings[5].PlanetId = 1;

  SetQueue(*g, {Order(false, 4), Order(false, 7)});
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue.size(), 1u);
  EXPECT_EQ(g->ShipyardQueue[0].Kind, 0);

  SetQueue(*g, {Order(false, 4)});
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue.size(), 1u);

  // Two neighbouring finished orders ahead of live ones lose nothing.
  SetQueue(*g, {Order(false, 4), Order(false, 4), Order(true, 7), Order(true, 5)});
  TidyShipyardQueue(*g);
  ASSERT_EQ(g->ShipyardQueue[0].Kind, 2);
  ASSERT_EQ(g->ShipyardQueue.size(), 3u);
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 5);  // planet 1 first
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 7);

  // One bubble pass carries the largest to the end; a second call finishes.
  SetQueue(*g, {Order(true, 7), Order(true, 4), Order(true, 5)});
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 4);
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 5);
  EXPECT_EQ(g->ShipyardQueue[3].Shipyard, 7);
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue[1].Shipyard, 5);
  EXPECT_EQ(g->ShipyardQueue[2].Shipyard, 4);
  EXPECT_EQ(g->ShipyardQueue[3].Shipyard, 7);
}

TEST(ShipyardQueue, HeaderClaimingMoreOrdersThanHeldIsKeptInBounds) {
  auto g = MakeMap();
  SetQueue(*g, {Order(true, 0)});
  // The vector holds the header and one order. Trusting a count of 50 would index far past its
  // end, so the count is cut down to 1.
  g->ShipyardQueue[0].Kind = 50;
  TidyShipyardQueue(*g);
  EXPECT_EQ(g->ShipyardQueue[0].Kind, 1);
  EXPECT_EQ(g->ShipyardQueue.size(), 2u);
}

}  // namespace
}  // namespace astrel
