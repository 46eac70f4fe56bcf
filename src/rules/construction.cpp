#include "rules/construction.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "basic/numbers.hpp"
#include "data/loaders.hpp"
#include "rules/economy.hpp"
#include "rules/journal.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

std::string BuildingName(Game& g, int type) {
  LoadBuilding(g, type);
  return g.BuildingRow.Name.Trimmed();
}

// Production of this turn given to one worked task, before the bonus point.
struct WorkShare {
  double PerTask = 0;
  int Repair = 0;  // the race's divisor for repairs and clearing
};

// Clearing and repairs go slower by the race's repair divisor; a race whose
// divisor is 0 puts no production into them.
double RepairWork(const WorkShare& share) {
  return share.Repair != 0 ? share.PerTask / share.Repair : 0;
}

void WorkOnTask(Game& g, int p, int b, const WorkShare& share) {
  PlanetBuilding& slot = g.PlanetBuildings[b];
  Planet& planet = g.Planets[p];
  const int owner = planet.Owner[0];
  const std::string planetName = planet.Name.Trimmed();

  if (IsRubble(slot)) {
    slot.Progress = static_cast<Single>(slot.Progress + RepairWork(share) + 1);
    if (slot.Progress > slot.HitPoints) {
      slot.InUse = false;
      if (BuildingAt(g, p, slot.GridX, slot.GridY) == b) {
        planet.BuildingGrid[slot.GridX][slot.GridY] = 0;
      }
      slot.QueuePos = 0;
      AddJournalEntry(g, owner, kJournalCleared, planetName);
    }
  } else if (slot.NeedsWork && slot.UpgradeTo != 0) {
    slot.Progress = static_cast<Single>(slot.Progress + share.PerTask + 1);
    LoadBuilding(g, slot.UpgradeTo);
    if (slot.Progress > g.BuildingRow.Cost) {
      const std::string oldName = BuildingName(g, slot.BuildingId);
      const std::string newName = BuildingName(g, slot.UpgradeTo);
      slot.BuildingId = slot.UpgradeTo;
      slot.HitPoints = g.BuildingRow.DefHits;
      slot.NeedsWork = false;
      slot.UpgradeTo = 0;
      slot.Progress = 0;
      slot.Powered = false;
      slot.QueuePos = 0;
      AddJournalEntry(g, owner, kJournalUpgraded, planetName, oldName, newName);
    }
  } else if (slot.NeedsWork && !slot.Building) {
    // Repairs get no bonus point: without production they stand still.
    slot.HitPoints = SaturatedCInt(RepairWork(share) + slot.HitPoints);
    LoadBuilding(g, slot.BuildingId);
    if (slot.HitPoints > g.BuildingRow.DefHits) {
      slot.HitPoints = g.BuildingRow.DefHits;
      slot.NeedsWork = false;
      slot.QueuePos = 0;
      AddJournalEntry(g, owner, kJournalRepaired, planetName, g.BuildingRow.Name.Trimmed());
    }
  } else if (slot.Building) {
    slot.Progress = static_cast<Single>(slot.Progress + share.PerTask + 1);
    LoadBuilding(g, slot.BuildingId);
    if (slot.Progress > g.BuildingRow.Cost) {
      slot.NeedsWork = false;
      slot.Building = false;
      slot.UpgradeTo = 0;
      slot.Progress = 0;
      slot.HitPoints = g.BuildingRow.DefHits;
      slot.Powered = false;
      slot.QueuePos = 0;
      AddJournalEntry(g, owner, kJournalBuilt, planetName, g.BuildingRow.Name.Trimmed());
    }
  }
}

// Works the first M tasks of the queue in one pass over the slots: a task
// in a lower slot than the one before it waits for a later turn.
void WorkQueue(Game& g, int p) {
  Planet& planet = g.Planets[p];
  const Race& race = g.Races[planet.Owner[0]];

  int maxTasks = race.MaxTasks;
  for (const int b : SlotsMaybeOn(g, p)) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!SlotOnPlanet(g, b, p) || slot.Building) continue;
    LoadBuilding(g, slot.BuildingId);
    if (g.BuildingRow.MaxTasks > 0) maxTasks = SaturatedInteger(maxTasks + g.BuildingRow.MaxTasks);
  }
  planet.MaxTasks = static_cast<Integer>(maxTasks);

  int withWork = 0;
  for (const int b : SlotsMaybeOn(g, p)) {
    if (SlotOnPlanet(g, b, p) && HasWork(g.PlanetBuildings[b])) ++withWork;
  }
  const int sharedBy = std::min(withWork, maxTasks);
  if (sharedBy < 1) return;  // nothing to work, or no hands to work it
  const WorkShare share{static_cast<double>(planet.Production[0]) / sharedBy, race.Repair};

  int k = 1;
  for (const int b : SlotsMaybeOn(g, p)) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!SlotOnPlanet(g, b, p) || !HasWork(slot) || slot.QueuePos != k || k > maxTasks) continue;
    WorkOnTask(g, p, b, share);
    ++k;
  }
}

}  // namespace

void AdvanceConstruction(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  if (OwnerOf(g, p) > 0 && g.Planets[p].Construction[0] != 0) WorkQueue(g, p);
  UpdatePlanetEconomy(g, p);
  RenumberQueue(g, p);
}

void MarkDamagedBuildings(Game& g) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    PlanetBuilding& slot = g.PlanetBuildings[b];
    if (!slot.InUse || slot.BuildingId == kRubbleBuilding) continue;
    LoadBuilding(g, slot.BuildingId);
    if (slot.HitPoints < g.BuildingRow.DefHits) slot.NeedsWork = true;
  }
}

void RenumberQueue(Game& g, int p) {
  if (!IsPlanet(g, p)) return;
  // The planet's slots in index order; the queue is renumbered among them.
  std::vector<int> slots;
  for (const int b : SlotsMaybeOn(g, p)) {
    if (SlotOnPlanet(g, b, p)) slots.push_back(b);
  }

  int count = 0;
  for (int b : slots) {
    PlanetBuilding& slot = g.PlanetBuildings[b];
    if (slot.QueuePos >= 1) {
      ++count;
    } else if (HasWork(slot)) {
      slot.QueuePos = kUnnumberedTask;
      ++count;
    }
  }

  // Each place k goes to the slot already holding it, or else to the slot
  // with the next higher place (new tasks last, in slot order).
  int head = 0;
  for (int k = 1; k <= count; ++k) {
    int holder = 0;
    int next = 0;
    for (int b : slots) {
      const int pos = g.PlanetBuildings[b].QueuePos;
      if (pos == k) {
        holder = b;
        break;
      }
      if (pos > k && pos < 1000 && (next == 0 || pos < g.PlanetBuildings[next].QueuePos)) next = b;
    }
    if (holder == 0 && next != 0) {
      g.PlanetBuildings[next].QueuePos = static_cast<Integer>(k);
      holder = next;
    }
    if (k == 1) head = holder;
  }

  g.Planets[p].Construction[0] = static_cast<Integer>(head);
  g.Planets[p].TaskCount = static_cast<Integer>(count);
}

void RenumberAllQueues(Game& g) {
  MarkDamagedBuildings(g);
  for (int p = 1; p <= g.PlanetCount && IsPlanet(g, p); ++p) RenumberQueue(g, p);
}

TaskEstimate TaskProgress(Game& g, int p, int b) {
  if (!IsPlanet(g, p) || !IsSlot(b)) return {0, 0};
  const PlanetBuilding& slot = g.PlanetBuildings[b];
  const Planet& planet = g.Planets[p];
  LoadBuilding(g, slot.BuildingId);
  const BuildingRecord own = g.BuildingRow;

  enum class Task { None, Build, Upgrade, Repair, Rubble };
  Task task = Task::None;
  double target = 0;  // the work the task needs
  if (slot.Building) {
    task = Task::Build;
    target = static_cast<double>(own.Cost);
  } else if (IsRubble(slot)) {
    task = Task::Rubble;
    target = slot.HitPoints;
  } else if (slot.NeedsWork && slot.UpgradeTo != 0) {
    task = Task::Upgrade;
    LoadBuilding(g, slot.UpgradeTo);
    target = static_cast<double>(g.BuildingRow.Cost);
    LoadBuilding(g, slot.BuildingId);
  } else if (slot.NeedsWork) {
    task = Task::Repair;
    target = own.DefHits;
  }
  if (task == Task::None) return {0, 0};

  // Work done toward the target: hit points for a repair, progress otherwise.
  const double done = task == Task::Repair ? slot.HitPoints : static_cast<double>(slot.Progress);
  TaskEstimate estimate{0, 0};
  if (target != 0) estimate.Percent = CInt(100 / target * done);

  // Estimated as if production were shared by every queued task, without
  // the bonus point; a rate of 0 shows 0 turns rather than dividing by it.
  const int sharedBy = std::min<int>(planet.TaskCount, planet.MaxTasks);
  if (planet.TaskCount < 1 || sharedBy < 1) return estimate;
  const double rate = CLng(static_cast<double>(planet.Production[0]) / sharedBy);
  if (rate == 0) return estimate;
  const int owner = OwnerOf(g, p);
  const int repair = owner > 0 ? g.Races[owner].Repair : 0;
  const double repairRate = repair != 0 ? CLng(rate / repair) : 0;

  switch (task) {
    case Task::Build:
      estimate.TurnsLeft = SaturatedCInt(Int((target - done) / rate) + 1);
      break;
    case Task::Upgrade:
      estimate.TurnsLeft = SaturatedCInt((target - done) / rate + 1);
      break;
    case Task::Repair:
      if (repairRate != 0) estimate.TurnsLeft = SaturatedCInt(Int((target - done) / repairRate) + 1);
      break;
    case Task::Rubble:
      if (repairRate != 0) estimate.TurnsLeft = SaturatedCInt((target - done) / repairRate + 1);
      break;
    case Task::None:
      break;
  }
  return estimate;
}

}  // namespace astrel
