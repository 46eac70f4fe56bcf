/*
 * Checks how queued work on a planet advances turn by turn: new buildings, rubble, upgrades and
 * repairs, the numbering of the queue and the estimates shown for a task. A typical test puts
 * buildings on planet 1, turns population into production with UpdatePlanetEconomy, gives the
 * tasks their places with RenumberQueue or by hand, and then calls AdvanceConstruction once per
 * turn. Outcomes are read from the building slot, the planet's task fields and the journal.
 * Progress has to go above the work needed, not just reach it, which explains many of the turn
 * counts.
 */
#include "rules/construction.hpp"

#include <gtest/gtest.h>

#include "rules/economy.hpp"
#include "support/a_planet_fixture.hpp"

namespace astrel {
namespace {

using namespace astrel::planet_fixture;

PlanetBuilding& PutSite(Game& g, int b, int type, int x, int y, Integer queuePos) {
  // The site starts as an ordinary building on planet 1 and is then set back to an unfinished one.
  // A queuePos of 0 means a new task, which gets its place from RenumberQueue.
  PlanetBuilding& slot = PutBuilding(g, b, 1, type, x, y);
  slot.Building = true;
  slot.HitPoints = 0;
  slot.Powered = false;
  slot.QueuePos = queuePos;
  return slot;
}

// Journal entries addressed to race 1, in the order they were written.
int CountEntries(const Game& g, int kind) {
  int n = 0;
  // Turn 0 marks an entry not in use. Kind 0 is a real kind, a finished build, so kind alone could
  // not tell the two apart.
  for (const JournalEntry& e : g.JournalEntries) n += (e.Turn != 0 && e.Kind == kind) ? 1 : 0;
  return n;
}

const JournalEntry* FindEntry(const Game& g, int kind) {
  for (const JournalEntry& e : g.JournalEntries) {
    if (e.Turn != 0 && e.Kind == kind) return &e;
  }
  // Null means no entry of that kind, so callers assert on the pointer before they read through
  // it.
  return nullptr;
}

TEST(Construction, BuildOfCostTenWithoutProductionFinishesOnTheEleventhTurn) {
  auto g = MakePlanetGame();
  g->Turn = 5;
  const PlanetBuilding& hut = PutSite(*g, 3, kHut, 4, 4, 0);
  RenumberQueue(*g, 1);
  ASSERT_EQ(g->Planets[1].Construction[0], 3);
  int turns = 0;
  // With no production a turn adds 1 point, so the hut stands at 10 of 10 after ten turns and
  // passes its cost on the eleventh. The limit of 20 lets a build that never ends fail the test
  // instead of hanging it.
  while (hut.Building && turns < 20) {
    AdvanceConstruction(*g, 1);
    ++turns;
  }
  EXPECT_EQ(turns, 11);
  EXPECT_EQ(hut.HitPoints, 50);
  EXPECT_EQ(hut.QueuePos, 0);
  EXPECT_FALSE(hut.Powered) << "a new building waits for the next power share";
  EXPECT_EQ(g->Planets[1].Construction[0], 0);
  EXPECT_EQ(g->Planets[1].TaskCount, 0);
  const JournalEntry* entry = FindEntry(*g, 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Race, 1);
  EXPECT_EQ(entry->Text[1], "New Terra");
  EXPECT_EQ(entry->Text[2], "Hut");
}

TEST(Construction, RubbleClearsOnTheSecondTurn) {
  auto g = MakePlanetGame();
  g->Turn = 2;
  g->Planets[1].Population[0] = 800;  // production 8
  UpdatePlanetEconomy(*g, 1);
  PlanetBuilding& rubble = PutBuilding(*g, 6, 1, kRubble, 3, 7);
  rubble.NeedsWork = true;
  // For rubble the hit points are the work of clearing it. Progress 5 after one turn is not above
  // 5, 10 after the second is.
  rubble.HitPoints = 5;
  RenumberQueue(*g, 1);

  AdvanceConstruction(*g, 1);
  EXPECT_FLOAT_EQ(rubble.Progress, 5.0f);  // 8 / 1 / 2 + 1: not yet above 5
  EXPECT_TRUE(rubble.InUse);
  AdvanceConstruction(*g, 1);
  EXPECT_FALSE(rubble.InUse);
  // The grid cell is emptied along with the slot, or it would still point at a building that is
  // gone.
  EXPECT_EQ(g->Planets[1].BuildingGrid[3][7], 0);
  EXPECT_EQ(CountEntries(*g, 2), 1);
}

TEST(Construction, ClearingGoesByTheRaceRepairDivisor) {
  struct Case {
    Integer repair;
    float progress;  // after one turn with production 8 and one task
    Integer hitPoints;  // of a repaired factory, from 100
  };
  // Both tasks get 8 points. Rubble adds the bonus point to its share and repair does not, so a
  // divisor of -2 gives -4 + 1 = -3 for the rubble and 100 - 4 = 96 for the factory.
  const Case cases[] = {
      {2, 5.0f, 104},  // 8 / 2 + 1; 100 + 4
      {0, 1.0f, 100},  // no divisor: only the bonus point, and no repair
      {-2, -3.0f, 96},  // a negative divisor still divides
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Races[1].Repair = c.repair;
    // Two tasks must be allowed at once, or the rubble and the factory would not both be worked in
    // the single turn tested.
    g->Races[1].MaxTasks = 2;
    g->Planets[1].Population[0] = 1600;  // production 16: 8 for each of the two tasks
    UpdatePlanetEconomy(*g, 1);
    PlanetBuilding& rubble = PutBuilding(*g, 6, 1, kRubble, 3, 7);
    rubble.NeedsWork = true;
    rubble.HitPoints = 50;
    PlanetBuilding& factory = PutBuilding(*g, 7, 1, kFactory, 4, 7);
    factory.HitPoints = 100;
    factory.NeedsWork = true;
    RenumberQueue(*g, 1);
    AdvanceConstruction(*g, 1);
    EXPECT_FLOAT_EQ(rubble.Progress, c.progress) << c.repair;
    EXPECT_EQ(factory.HitPoints, c.hitPoints) << c.repair;
  }
}

TEST(Construction, FirstTasksShareTheProductionAndALowerSlotWaits) {
  struct Case {
    Integer pos5, pos9, pos3;  // queue places of the sites in slots 5, 9 and 3
    float progress5, progress9, progress3;
  };
  const Case cases[] = {
      {1, 2, 3, 5.0f, 5.0f, 0.0f},  // two worked: 8 / 2 + 1 each; the third waits
      {2, 1, 0, 0.0f, 5.0f, 0.0f},  // slot 5 is passed before place 2 is reached
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    g->Races[1].MaxTasks = 2;
    g->Planets[1].Population[0] = 800;
    UpdatePlanetEconomy(*g, 1);
    const PlanetBuilding& s5 = PutSite(*g, 5, kFactory, 1, 1, c.pos5);
    const PlanetBuilding& s9 = PutSite(*g, 9, kFactory, 2, 1, c.pos9);
    PlanetBuilding* s3 = c.pos3 != 0 ? &PutSite(*g, 3, kFactory, 3, 1, c.pos3) : nullptr;
    // The places are set by hand without RenumberQueue, so the planet's first task, the slot
    // holding place 1, must be set here too.
    g->Planets[1].Construction[0] = c.pos5 == 1 ? 5 : 9;
    // Slots are passed once in rising order while the wanted place counts up. In the second case
    // slot 5 holds place 2 but comes by while place 1 is wanted, so it gets nothing, and slot 9
    // still gets the half share.
    AdvanceConstruction(*g, 1);
    EXPECT_EQ(g->Planets[1].MaxTasks, 2);
    EXPECT_FLOAT_EQ(s5.Progress, c.progress5);
    EXPECT_FLOAT_EQ(s9.Progress, c.progress9);
    if (s3 != nullptr) {
      EXPECT_FLOAT_EQ(s3->Progress, c.progress3);
    }
  }
}

TEST(Construction, UpgradeNamesTheOldAndTheNewType) {
  auto g = MakePlanetGame();
  g->Turn = 3;
  PlanetBuilding& plant = PutBuilding(*g, 2, 1, kPowerPlant, 5, 5);
  plant.NeedsWork = true;
  plant.UpgradeTo = kFusionReactor;  // cost 1200
  plant.Progress = 1199;
  RenumberQueue(*g, 1);
  AdvanceConstruction(*g, 1);  // + 0 production + 1 = 1200: not above the cost
  EXPECT_EQ(plant.BuildingId, kPowerPlant);
  AdvanceConstruction(*g, 1);
  EXPECT_EQ(plant.BuildingId, kFusionReactor);
  EXPECT_EQ(plant.HitPoints, 300);
  // All three work fields are cleared with the change of type. A NeedsWork left set would keep the
  // finished upgrade in the queue.
  EXPECT_FALSE(plant.NeedsWork);
  EXPECT_EQ(plant.UpgradeTo, 0);
  EXPECT_FLOAT_EQ(plant.Progress, 0.0f);
  const JournalEntry* entry = FindEntry(*g, 1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Text[2], "Power Plant");
  EXPECT_EQ(entry->Text[3], "Fusion Reactor");
}

TEST(Construction, RepairLandingOnFullHitPointsFinishesATurnLater) {
  auto g = MakePlanetGame();
  g->Planets[1].Population[0] = 2000;  // production 20: 10 hit points a turn
  UpdatePlanetEconomy(*g, 1);
  PlanetBuilding& factory = PutBuilding(*g, 4, 1, kFactory, 5, 5);  // 200 hit points
  factory.HitPoints = 190;
  // Marking has to come before numbering, since a damaged building without NeedsWork is no task
  // and gets no place.
  MarkDamagedBuildings(*g);
  ASSERT_TRUE(factory.NeedsWork);
  RenumberQueue(*g, 1);
  AdvanceConstruction(*g, 1);
  EXPECT_EQ(factory.HitPoints, 200);
  EXPECT_TRUE(factory.NeedsWork);
  // 200 + 10 goes above the full 200, so the repair ends here and the hit points are held at 200.
  AdvanceConstruction(*g, 1);
  EXPECT_EQ(factory.HitPoints, 200);
  EXPECT_FALSE(factory.NeedsWork);
  EXPECT_EQ(CountEntries(*g, 3), 1);
}

TEST(Construction, MarkDamagedLeavesRubbleAlone) {
  auto g = MakePlanetGame();
  PlanetBuilding& rubble = PutBuilding(*g, 1, 2, kRubble, 1, 1);
  rubble.HitPoints = 3;
  PlanetBuilding& whole = PutBuilding(*g, 2, 2, kFactory, 2, 1);
  MarkDamagedBuildings(*g);
  // Three hit points on rubble are clearing work left, not damage.
  EXPECT_FALSE(rubble.NeedsWork);
  EXPECT_FALSE(whole.NeedsWork);
}

TEST(ConstructionQueue, RenumberKeepsTheOrderAndPutsNewTasksLast) {
  struct Slot {
    int b;
    Integer queuePos;
    bool building;
    Integer expected;
  };
  const Slot slots[] = {
      {3, 0, true, 3},     // new: 999, then after the numbered ones in slot order
      {4, 2, true, 1},     // numbered tasks close up, keeping their order
      {7, 5, true, 2},
      {8, 999, true, 4},   // already waiting to be numbered: after slot 3
      {10, 0, false, 0},   // no task
  };
  auto g = MakePlanetGame();
  int x = 1;
  for (const Slot& s : slots) {
    PlanetBuilding& slot = PutBuilding(*g, s.b, 1, kFactory, x++, 2);
    slot.Building = s.building;
    slot.QueuePos = s.queuePos;
  }
  // Places 2 and 5 become 1 and 2. Slots 3 and 8 both count as 999, so the slot number decides and
  // they become 3 and 4.
  RenumberQueue(*g, 1);
  for (const Slot& s : slots) EXPECT_EQ(g->PlanetBuildings[s.b].QueuePos, s.expected) << s.b;
  EXPECT_EQ(g->Planets[1].Construction[0], 4);
  EXPECT_EQ(g->Planets[1].TaskCount, 4);

  RenumberQueue(*g, 2);  // no tasks there
  EXPECT_EQ(g->Planets[2].Construction[0], 0);
  EXPECT_EQ(g->Planets[2].TaskCount, 0);
}

TEST(ConstructionQueue, TaskEstimates) {
  struct Case {
    const char* task;
    int type;
    bool building;
    bool needsWork;
    int upgradeTo;
    Integer hitPoints;
    float progress;
    Long production;
    Integer taskCount, maxTasks;
    int percent, turns;
  };
  const Case cases[] = {
      // Factory: cost 400, 200 hit points. Rate = nearest(production / min(tasks, max)).
      {"build", kFactory, true, false, 0, 0, 100, 60, 2, 1, 25, 6},        // floor(300 / 60) + 1
      {"build exact", kFactory, true, false, 0, 0, 100, 50, 1, 1, 25, 7},  // floor(6) + 1
      {"upgrade", kPowerPlant, false, true, kFusionReactor, 200, 300, 60, 1, 3, 25, 16},
      {"repair", kFactory, false, true, 0, 50, 0, 60, 1, 1, 25, 8},        // 150 / 20, floored, + 1
      {"rubble", kRubble, false, true, 0, 150, 30, 60, 1, 1, 20, 7},       // 120 / 20 + 1
      {"no production", kFactory, true, false, 0, 0, 100, 0, 1, 1, 25, 0},
      {"no tasks counted", kFactory, true, false, 0, 0, 100, 60, 0, 1, 25, 0},
      {"no task limit yet", kFactory, true, false, 0, 0, 100, 60, 1, 0, 25, 0},
      {"repair rate rounds to 0", kFactory, false, true, 0, 50, 0, 1, 1, 1, 25, 0},
      {"no task", kFactory, false, false, 0, 200, 0, 60, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto g = MakePlanetGame();
    PlanetBuilding& slot = PutBuilding(*g, 8, 1, c.type, 3, 3);
    slot.Building = c.building;
    slot.NeedsWork = c.needsWork;
    slot.UpgradeTo = static_cast<Integer>(c.upgradeTo);
    slot.HitPoints = c.hitPoints;
    slot.Progress = c.progress;
    // The divisor 3 applies to repair and rubble, not to builds or upgrades: 60 / 3 = 20 points a
    // turn. With production 1 the rate rounds to 0, and 0 turns then means that no estimate can be
    // given.
    g->Races[1].Repair = 3;
    g->Planets[1].Production[0] = c.production;
    g->Planets[1].TaskCount = c.taskCount;
    g->Planets[1].MaxTasks = c.maxTasks;
    const TaskEstimate estimate = TaskProgress(*g, 1, 8);
    EXPECT_EQ(estimate.Percent, c.percent) << c.task;
    EXPECT_EQ(estimate.TurnsLeft, c.turns) << c.task;
    // An upgrade needs the cost of the new type, yet the shared BuildingRow must hold the slot's
    // present type when the call returns.
    EXPECT_EQ(g->BuildingRow.ID, c.type) << c.task << ": the slot's own type stays loaded";
  }
}

}  // namespace
}  // namespace astrel
