/*
 * Answers what a grid cell of a planet can take and carries out the building orders given on it. A
 * cell number becomes a column and row, the planet's BuildingGrid entry there names a slot, and
 * the slot in PlanetBuildings holds the building and its task. LoadBuilding leaves its result in
 * the shared g.BuildingRow, so figures needed after another load must be copied out first.
 * Placing, stopping and demolishing end in RenumberQueue, while moving a task swaps two places
 * directly.
 */
#include "rules/planet_orders.hpp"

#include <vector>

#include "data/loaders.hpp"
#include "rules/construction.hpp"
#include "rules/economy.hpp"
#include "rules/planet_access.hpp"
#include "rules/research.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {
namespace {

struct CellPosition {
  // Both count from 1, so a Col of 0 is the callers' test for "no cell".
  int Col = 0, Row = 0;
};

// The cell's place on the grid; {0, 0} for no (valid) cell.
CellPosition PositionOf(int c) {
  if (c < 1 || c > kGridSize * kGridSize) return {};
  // With a grid 11 wide, cell 13 gives 12 % 11 + 1 = 2 and 12 / 11 + 1 = 2, so column 2, row 2;
  // cell 11 is still row 1.
  return {(c - 1) % kGridSize + 1, (c - 1) / kGridSize + 1};
}

// The cell's grid entry: -1 not usable, 0 free, > 0 a building slot.
int EntryOf(const Game& g, int p, int c) {
  const CellPosition cell = PositionOf(c);
  // An invalid cell reads as 0, just like free ground, so a caller that must tell them apart asks
  // PositionOf first.
  if (cell.Col == 0 || !IsPlanet(g, p)) return 0;
  return g.Planets[p].BuildingGrid[cell.Col][cell.Row];
}

// The building slot standing on the cell, 0 if none.
int BuildingOn(const Game& g, int p, int c) {
  const int entry = EntryOf(g, p, c);
  return IsSlot(entry) ? entry : 0;
}

// Places are stored in the slots themselves, so finding one means a scan; if two slots held the
// same place, the lower slot would win.
int QueueSlot(const Game& g, int p, int position) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (SlotOnPlanet(g, b, p) && g.PlanetBuildings[b].QueuePos == position) return b;
  }
  return 0;
}

// The buildings slot b's building can become: available ones of its type
// that can be upgraded to, itself left out.
std::vector<Integer> UpgradeChoices(Game& g, int b) {
  std::vector<Integer> choices;
  const int current = g.PlanetBuildings[b].BuildingId;
  LoadBuilding(g, current);
  // Copied out because the loop below loads other buildings into the same row.
  const int type = g.BuildingRow.Type;
  for (int k = 1; k <= g.BuildingCount; ++k) {
    if (!BuildingUnlocked(g, kPlayerRace, k) || k == current) continue;
    LoadBuilding(g, k);
    if (g.BuildingRow.Type == type && g.BuildingRow.CanUpgrade) {
      choices.push_back(static_cast<Integer>(k));
    }
  }
  return choices;
}

}  // namespace

CellUse UseOfCell(const Game& g, int p, int cell) {
  // Must come before the entry is looked at: EntryOf gives 0 for no cell, which would otherwise
  // pass for free ground.
  if (PositionOf(cell).Col == 0) return CellUse::Queue;
  const int entry = EntryOf(g, p, cell);
  const int b = BuildingOn(g, p, cell);
  if (entry < 0 || entry > kMaxBuildingSlots) return CellUse::Queue;
  if (entry == 0) return CellUse::Build;
  // Here the entry is known to lie in 1..kMaxBuildingSlots, so b equals it and can index the
  // slots.
  if (!HasWork(g.PlanetBuildings[b])) return CellUse::Upgrade;
  return CellUse::WorkSite;
}

void Demolish(Game& g, int p, int cell) {
  const int b = BuildingOn(g, p, cell);
  // Also turns away slot 0 and a grid entry whose slot is no longer in use or belongs to another
  // planet.
  if (!SlotOnPlanet(g, b, p)) return;
  PlanetBuilding& slot = g.PlanetBuildings[b];
  if (slot.Building) return;
  slot.Progress = 0;
  // The rubble keeps the building's hit points: that is the work of clearing it.
  slot.NeedsWork = true;
  // Drops a pending upgrade too; with UpgradeTo at 0, QueueRows lists the task as clearing (kind
  // 2) and not as an upgrade.
  slot.UpgradeTo = 0;
  slot.BuildingId = kRubbleBuilding;
  RenumberQueue(g, p);
}

bool StopWork(Game& g, int p, int cell) {
  const int b = BuildingOn(g, p, cell);
  if (!SlotOnPlanet(g, b, p) || !HasWork(g.PlanetBuildings[b])) return false;
  PlanetBuilding& slot = g.PlanetBuildings[b];
  if (slot.Building) {
    // A building never finished leaves nothing behind, as cleared rubble does not.
    slot.InUse = false;
    // The cell is cleared only if it still names this slot, and BuildingAt also keeps the stored
    // position inside the grid before the write.
    if (BuildingAt(g, p, slot.GridX, slot.GridY) == b) g.Planets[p].BuildingGrid[slot.GridX][slot.GridY] = 0;
    slot.Building = false;
  }
  slot.NeedsWork = false;
  slot.UpgradeTo = 0;
  slot.Progress = 0;
  // Places count from 1, so 0 takes the slot out of the queue before the rest is renumbered.
  slot.QueuePos = 0;
  RenumberQueue(g, p);
  return true;
}

bool CanUpgradeOnCell(Game& g, int p, int cell) {
  const int b = BuildingOn(g, p, cell);
  // The test for 0 comes first because UpgradeChoices indexes the slots without checking b.
  return b != 0 && !UpgradeChoices(g, b).empty();
}

std::vector<Integer> BuildingChoices(Game& g, int p, int cell, int filter) {
  const int b = BuildingOn(g, p, cell);
  // The filter plays no part in upgrades. Cell 0 has no building, so it gets the list for new
  // buildings below.
  if (EntryOf(g, p, cell) >= 1 && b != 0) return UpgradeChoices(g, b);
  std::vector<Integer> rows;
  for (int k = 1; k <= g.BuildingCount; ++k) {
    if (!BuildingUnlocked(g, kPlayerRace, k)) continue;
    LoadBuilding(g, k);
    if (!g.BuildingRow.CanBuild) continue;
    const bool unique = g.BuildingRow.Unique;
    const int type = g.BuildingRow.Type;
    if (filter >= 1 && type != filter) continue;
    if (unique && !UniqueAllowed(g, p, k)) continue;
    rows.push_back(static_cast<Integer>(k));
  }
  return rows;
}

bool UniqueAllowed(Game& g, int p, int k) {
  LoadBuilding(g, k);
  const bool empireWide = g.BuildingRow.UniqueAstrel;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    // A building counts from the moment it is ordered, since PlaceOrder sets BuildingId at once; a
    // demolished one stops counting because its ID becomes rubble.
    if (!slot.InUse || slot.BuildingId != k) continue;
    if (slot.PlanetId == p) return false;
    // A second one on the same planet is refused above in either case; this test extends the limit
    // to the player's other planets.
    if (empireWide && OwnerOf(g, slot.PlanetId) == kPlayerRace) return false;
  }
  return true;
}

std::vector<QueueRow> QueueRows(Game& g, int p) {
  std::vector<QueueRow> rows;
  const int n = IsPlanet(g, p) ? g.Planets[p].TaskCount : 0;
  // The rows stop at the first place no slot holds, so each row k is
  // always queue place k.
  for (int k = 1; k <= n; ++k) {
    const int b = QueueSlot(g, p, k);
    if (b == 0) break;
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    const TaskEstimate estimate = TaskProgress(g, p, b);
    // Construction is tested first; of the remaining tasks, only an upgrade has a target in
    // UpgradeTo, so repair and clearing share kind 2.
    const int kind = slot.Building ? 0 : (slot.NeedsWork && slot.UpgradeTo != 0 ? 1 : 2);
    rows.push_back({slot.BuildingId, static_cast<Integer>(kind), static_cast<Integer>(estimate.Percent),
                    static_cast<Integer>(estimate.TurnsLeft)});
  }
  return rows;
}

void MoveQueueTask(Game& g, int p, int place, int direction) {
  if (direction != kQueueUp && direction != kQueueDown) return;
  if (!IsPlanet(g, p)) return;
  const int n = place;
  // Moving place 3 up gives m = 2; moving place 1 up gives m = 0, which finds no slot, so nothing
  // changes.
  const int m = n + direction;
  const int a = n >= 1 ? QueueSlot(g, p, n) : 0;
  const int c = m >= 1 ? QueueSlot(g, p, m) : 0;
  // Only a swap of two tasks changes the queue; the head follows place 1.
  if (a != 0 && c != 0) {
    g.PlanetBuildings[a].QueuePos = static_cast<Integer>(m);
    g.PlanetBuildings[c].QueuePos = static_cast<Integer>(n);
    if (m == 1) g.Planets[p].Construction[0] = static_cast<Integer>(a);
    // Construction[0] names the slot at the head: when place 1 moves down, c takes place 1 and
    // becomes the head.
    if (n == 1) g.Planets[p].Construction[0] = static_cast<Integer>(c);
  }
}

int FreeBuildOrderCell(Game& g, int p) {
  if (!IsPlanet(g, p)) return 0;
  for (int k = 1; k <= kBuildOrderCells; ++k) {
    const int x = g.BuildOrder[k][1], y = g.BuildOrder[k][2];
    // Build order entries that lie off the grid are skipped, and so are unusable cells, whose
    // entry is -1.
    if (IsGridCell(x, y) && g.Planets[p].BuildingGrid[x][y] == 0) return k;
  }
  return 0;
}

Outcome PlaceOrder(Game& g, int p, int selected, int t) {
  if (!IsPlanet(g, p)) return Outcome::Refused("", "");
  Planet& planet = g.Planets[p];

  int b = 0;
  CellPosition cell = PositionOf(selected);
  if (cell.Col != 0) {
    const int entry = EntryOf(g, p, selected);
    if (entry < 0) return Outcome::Refused("Nothing can be built on this site.", "Choose another site for it.");
    b = entry >= 1 ? BuildingOn(g, p, selected) : FreeBuildingSlot(g);
  } else {
    const int k = FreeBuildOrderCell(g, p);
    if (k == 0) return Outcome::Refused("There is no free site on this planet", "for another building.");
    cell = {g.BuildOrder[k][1], g.BuildOrder[k][2]};
    b = FreeBuildingSlot(g);
  }
  // Checked before anything is written, so a refused order leaves the grid and the slots as they
  // were.
  if (b == 0) {
    return Outcome::Refused("The empire cannot run any more buildings.", "Clear rubble or demolish to make room.");
  }

  PlanetBuilding& slot = g.PlanetBuildings[b];
  // FreeBuildingSlot only returns slots not in use, so a slot in use here is the building already
  // standing on the cell.
  const bool upgrade = slot.InUse;
  int powerBefore = 0;
  if (upgrade) {
    // Work toward an earlier order is half lost in the change.
    LoadBuilding(g, slot.BuildingId);
    // Kept now because loading type t further down replaces the row.
    powerBefore = g.BuildingRow.Power;
    slot.Progress /= 2;
    slot.NeedsWork = true;
    // BuildingId stays the old building; only the target is recorded here.
    slot.UpgradeTo = static_cast<Integer>(t);
  } else {
    // Grid and slot point at each other: the cell holds b, and the slot holds the cell's column
    // and row, which StopWork needs to free the cell again.
    planet.BuildingGrid[cell.Col][cell.Row] = static_cast<Integer>(b);
    slot.InUse = true;
    slot.BuildingId = static_cast<Integer>(t);
    slot.PlanetId = static_cast<Integer>(p);
    slot.GridX = static_cast<Integer>(cell.Col);
    slot.GridY = static_cast<Integer>(cell.Row);
    slot.HitPoints = 0;
    slot.Building = true;
    slot.Powered = false;
    slot.QueuePos = kUnnumberedTask;
    slot.Progress = 0;
    slot.UpgradeTo = 0;
    slot.NeedsWork = false;
  }

  // Only a warning: the order stands, and the building waits unpowered.
  LoadBuilding(g, t);
  Outcome outcome;
  // An upgrade gives back the old building's power: with 10 produced, 9 used, 2 for the old and 4
  // for the new, 9 - 2 + 4 = 11 exceeds 10 and warns. An exact match does not.
  if (planet.PowerProduced[0] < planet.PowerUsed[0] - powerBefore + g.BuildingRow.Power) {
    outcome = Outcome::Warned("The planet does not have enough power", "to support this building");
  }
  RenumberQueue(g, p);
  return outcome;
}

}  // namespace astrel
