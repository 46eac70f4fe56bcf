/*
 * Turns the player's selection on the current planet into building work. Selecting a cell rebuilds
 * ChoiceList and picks the list to show; PlaceOrder then takes the chosen row and writes it into a
 * building slot, new or existing. The functions pass little to each other directly: they share
 * SelectedCell, ListChoice, ScreenMode and the lists held in Game. LoadBuilding replaces the
 * shared BuildingRow, so a value needed after another load is copied first. Orders and demolitions
 * end by renumbering the planet's queue.
 */
#include "rules/planet_orders.hpp"

#include <vector>

#include "data/loaders.hpp"
#include "rules/construction.hpp"
#include "rules/economy.hpp"
#include "rules/planet_access.hpp"
#include "rules/research.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

struct CellPosition {
  int Col = 0, Row = 0;
};

// The selected cell's place on the grid; {0, 0} with no (valid) selection.
CellPosition SelectedPosition(const Game& g) {
  const int c = g.SelectedCell;
  if (c < 1 || c > kGridSize * kGridSize) return {};
  // Cells are numbered from 1 along each row. On the 11-wide grid cell 14 gives column 13 % 11 + 1
  // = 3 and row 13 / 11 + 1 = 2.
  return {(c - 1) % kGridSize + 1, (c - 1) / kGridSize + 1};
}

// The selected cell's grid entry: -1 not usable, 0 free, > 0 a building slot.
int SelectedEntry(const Game& g) {
  const CellPosition cell = SelectedPosition(g);
  // No selection gives 0, the same as a free cell, so callers that must tell them apart check
  // SelectedPosition first.
  if (cell.Col == 0 || !IsPlanet(g, g.CurrentPlanet)) return 0;
  return g.Planets[g.CurrentPlanet].BuildingGrid[cell.Col][cell.Row];
}

// The building slot standing on the selected cell, 0 if none.
int SelectedBuilding(const Game& g) {
  const int entry = SelectedEntry(g);
  return IsSlot(entry) ? entry : 0;
}

// The list shown follows what stands on the selected cell.
void ChooseModeForCell(Game& g) {
  // Call this after BuildChoiceList: the queue modes overwrite ChoiceList with the queue, while
  // the build and upgrade modes show the list already there.
  if (SelectedPosition(g).Col == 0) {
    g.ScreenMode = kPlanetQueueList;
    BuildQueueList(g);
    return;
  }
  const int entry = SelectedEntry(g);
  const int b = SelectedBuilding(g);
  if (entry < 0 || entry > kMaxBuildingSlots) {
    g.ScreenMode = kPlanetQueueList;
    BuildQueueList(g);
  } else if (entry == 0) {
    g.ScreenMode = kPlanetBuildList;
  } else if (!HasWork(g.PlanetBuildings[b])) {
    g.ScreenMode = kPlanetUpgradeList;
  } else {
    g.ScreenMode = kPlanetWorkSite;
  }
}

int QueueSlot(const Game& g, int position) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    if (SlotOnPlanet(g, b, g.CurrentPlanet) && g.PlanetBuildings[b].QueuePos == position) return b;
  }
  return 0;
}

// The buildings slot b's building can become: available ones of its type
// that can be upgraded to, itself left out.
std::vector<Integer> UpgradeChoices(Game& g, int b) {
  std::vector<Integer> choices;
  const int current = g.PlanetBuildings[b].BuildingId;
  LoadBuilding(g, current);
  // Copied now because the loop loads other buildings into the same row.
  const int type = g.BuildingRow.Type;
  for (int k = 1; k <= g.BuildingCount; ++k) {
    if (!BuildingUnlocked(g, 1, k) || k == current) continue;
    LoadBuilding(g, k);
    if (g.BuildingRow.Type == type && g.BuildingRow.CanUpgrade) {
      choices.push_back(static_cast<Integer>(k));
    }
  }
  return choices;
}

void RefuseOrder(Game& g, const std::string& line1, const std::string& line2) {
  // Dropping the chosen row means that repeating the order without a new choice does nothing.
  ClearChoices(g);
  ShowMessage(g, line1, line2);
}

}  // namespace

int QueueInfoAt(const Game& g, int field, int row) {
  // Rows past the end of the queue read as 0, since the limit is the size of the list itself.
  const int i = QueueInfoIndex(field, row);
  if (field < 0 || field > 2 || row < 0 || i >= static_cast<int>(g.QueueInfo.size())) return 0;
  return g.QueueInfo[i];
}

bool IsListMode(int mode) {
  return mode == kPlanetUpgradeList || mode == kPlanetBuildList || mode == kPlanetQueueList ||
         mode == kPlanetWorkSite;
}

void ClearChoices(Game& g) {
  g.ListChoice = 0;
  g.CanUpgradeHere = false;
}

void SelectCell(Game& g, int c) {
  // Picking the same cell again keeps the player's chosen row and the lists as they are.
  if (c == g.SelectedCell) return;
  // Cell 0 is accepted and means that nothing is selected.
  if (c < 0 || c > kGridSize * kGridSize) return;
  // Must come before CheckUpgradeHere, which only ever raises the upgrade flag and never lowers
  // it.
  ClearChoices(g);
  g.SelectedCell = static_cast<Integer>(c);
  CheckUpgradeHere(g);
  if (IsListMode(g.ScreenMode)) {
    BuildChoiceList(g);
    ChooseModeForCell(g);
  }
}

void OpenWorkPanel(Game& g) {
  BuildChoiceList(g);
  ChooseModeForCell(g);
  ClearChoices(g);
  // Selling the idle stock now keeps the overview's gold line current.
  UpdatePlanetGold(g, g.CurrentPlanet, false);
}

void DemolishSelected(Game& g) {
  const int b = SelectedBuilding(g);
  if (!SlotOnPlanet(g, b, g.CurrentPlanet)) return;
  // IsRubble has to be asked before the writes below, because it tests the very fields they
  // change; afterwards any slot would pass for rubble.
  PlanetBuilding& slot = g.PlanetBuildings[b];
  // Asking again to clear rubble already being cleared keeps the work done.
  if (!IsRubble(slot)) slot.Progress = 0;
  // The rubble keeps the building's hit points: that is the work of clearing it.
  slot.NeedsWork = true;
  // Drops an upgrade ordered earlier, so the queue shows a finished building's removal as kind 2
  // and not as an upgrade.
  slot.UpgradeTo = 0;
  slot.BuildingId = kRubbleBuilding;
  RenumberQueue(g, g.CurrentPlanet);
}

void CheckUpgradeHere(Game& g) {
  const int b = SelectedBuilding(g);
  if (b != 0 && !UpgradeChoices(g, b).empty()) g.CanUpgradeHere = true;
}

void BuildChoiceList(Game& g) {
  std::vector<Integer> rows;
  const int b = SelectedBuilding(g);
  if (SelectedEntry(g) < 1 || b == 0) {
    for (int k = 1; k <= g.BuildingCount; ++k) {
      if (!BuildingUnlocked(g, 1, k)) continue;
      LoadBuilding(g, k);
      if (!g.BuildingRow.CanBuild) continue;
      const bool unique = g.BuildingRow.Unique;
      const int type = g.BuildingRow.Type;
      // A filter below 1 lets all types through.
      if (g.SubTypeFilter >= 1 && type != g.SubTypeFilter) continue;
      if (unique && !UniqueAllowed(g, k)) continue;
      rows.push_back(static_cast<Integer>(k));
    }
  } else {
    rows = UpgradeChoices(g, b);
  }
  // Element 0 holds the number of rows and the rows start at 1, so buildings 4 and 7 give 2, 4, 7.
  // ListChoice indexes this list directly.
  g.ChoiceList.assign(1, static_cast<Integer>(rows.size()));
  g.ChoiceList.insert(g.ChoiceList.end(), rows.begin(), rows.end());
}

bool UniqueAllowed(Game& g, int k) {
  LoadBuilding(g, k);
  const bool empireWide = g.BuildingRow.UniqueAstrel;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    // A building still under construction counts as present. One being cleared does not, since its
    // slot already carries the rubble id.
    if (!slot.InUse || slot.BuildingId != k) continue;
    if (slot.PlanetId == g.CurrentPlanet) return false;
    // The empire here is the planets owned by race 1; copies on other races' planets do not count.
    if (empireWide && OwnerOf(g, slot.PlanetId) == 1) return false;
  }
  return true;
}

void BuildQueueList(Game& g) {
  const int p = g.CurrentPlanet;
  const int n = IsPlanet(g, p) ? g.Planets[p].TaskCount : 0;
  g.ChoiceList.assign(1, 0);
  // Three zeros stand in for row 0, so row 1 begins at index 3 with kind, percent and turns left.
  // Two tasks make nine entries.
  g.QueueInfo.assign(3, 0);
  // The rows stop at the first place no slot holds, so each row k is
  // always queue place k.
  for (int k = 1; k <= n; ++k) {
    const int b = QueueSlot(g, k);
    if (b == 0) break;
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    const TaskEstimate estimate = TaskProgress(g, p, b);
    // Kind 0 is new construction, 1 an upgrade, 2 repair or clearing.
    const int kind = slot.Building ? 0 : (slot.NeedsWork && slot.UpgradeTo != 0 ? 1 : 2);
    g.ChoiceList.push_back(slot.BuildingId);
    g.QueueInfo.push_back(static_cast<Integer>(kind));
    g.QueueInfo.push_back(static_cast<Integer>(estimate.Percent));
    g.QueueInfo.push_back(static_cast<Integer>(estimate.TurnsLeft));
    // Counted row by row, so a queue cut short by the break still has the right length in element
    // 0.
    g.ChoiceList[0] = static_cast<Integer>(k);
  }
}

void MoveQueueTask(Game& g, int direction) {
  if (direction != kQueueUp && direction != kQueueDown) return;
  const int p = g.CurrentPlanet;
  if (!IsPlanet(g, p)) return;
  const int n = g.HotIndex;
  const int m = n + direction;
  const int a = n >= 1 ? QueueSlot(g, n) : 0;
  const int c = m >= 1 ? QueueSlot(g, m) : 0;
  // Only a swap of two tasks changes the queue; the head follows place 1.
  if (a != 0 && c != 0) {
    g.PlanetBuildings[a].QueuePos = static_cast<Integer>(m);
    g.PlanetBuildings[c].QueuePos = static_cast<Integer>(n);
    // Construction[0] must name the slot at place 1. Moving place 2 up gives n = 2 and m = 1, so
    // the moved task a becomes the head; moving place 1 down makes c the head.
    if (m == 1) g.Planets[p].Construction[0] = static_cast<Integer>(a);
    if (n == 1) g.Planets[p].Construction[0] = static_cast<Integer>(c);
  }
  BuildQueueList(g);
}

int FreeBuildOrderCell(Game& g) {
  const int p = g.CurrentPlanet;
  if (!IsPlanet(g, p)) return 0;
  // The result is an index into the build order table, not a cell number; 0 means that no listed
  // cell is free.
  for (int k = 1; k <= kBuildOrderCells; ++k) {
    const int x = g.BuildOrder[k][1], y = g.BuildOrder[k][2];
    if (IsGridCell(x, y) && g.Planets[p].BuildingGrid[x][y] == 0) return k;
  }
  return 0;
}

void PlaceOrder(Game& g) {
  const int p = g.CurrentPlanet;
  const int choices = g.ChoiceList.empty() ? 0 : g.ChoiceList[0];
  // The row is checked against both the stored count and the real length of the list, so a stale
  // choice is ignored without a message.
  if (!IsPlanet(g, p) || g.ListChoice < 1 || g.ListChoice > choices ||
      g.ListChoice >= static_cast<int>(g.ChoiceList.size())) {
    return;
  }
  const int t = g.ChoiceList[g.ListChoice];
  Planet& planet = g.Planets[p];

  int b = 0;
  CellPosition cell = SelectedPosition(g);
  if (cell.Col != 0) {
    const int entry = SelectedEntry(g);
    if (entry < 0) {
      RefuseOrder(g, "Nothing can be built on this site.", "Choose another site for it.");
      return;
    }
    // An occupied cell keeps its slot for an upgrade; a free one takes the lowest unused slot.
    b = entry >= 1 ? SelectedBuilding(g) : FreeBuildingSlot(g);
  } else {
    const int k = FreeBuildOrderCell(g);
    if (k == 0) {
      RefuseOrder(g, "There is no free site on this planet", "for another building.");
      return;
    }
    cell = {g.BuildOrder[k][1], g.BuildOrder[k][2]};
    b = FreeBuildingSlot(g);
  }
  if (b == 0) {
    RefuseOrder(g, "The empire cannot run any more buildings.",
                "Clear rubble or demolish to make room.");
    return;
  }

  PlanetBuilding& slot = g.PlanetBuildings[b];
  // A slot from FreeBuildingSlot is not in use, so InUse tells an upgrade from a new building. It
  // must be read before the new-building branch sets it.
  const bool upgrade = slot.InUse;
  int powerBefore = 0;
  if (upgrade) {
    // Work toward an earlier order is half lost in the change.
    LoadBuilding(g, slot.BuildingId);
    // An upgrade replaces the old building's demand. With 20 produced, 18 used and an old demand
    // of 3, a new demand of 6 needs 21 and warns, while 5 needs exactly 20 and does not.
    powerBefore = g.BuildingRow.Power;
    slot.Progress /= 2;
    slot.NeedsWork = true;
    slot.UpgradeTo = static_cast<Integer>(t);
  } else {
    planet.BuildingGrid[cell.Col][cell.Row] = static_cast<Integer>(b);
    slot.InUse = true;
    slot.BuildingId = static_cast<Integer>(t);
    slot.PlanetId = static_cast<Integer>(p);
    slot.GridX = static_cast<Integer>(cell.Col);
    slot.GridY = static_cast<Integer>(cell.Row);
    slot.HitPoints = 0;
    slot.Building = true;
    slot.Powered = false;
    // A placeholder until RenumberQueue at the end gives the task its place, which is why that
    // call comes after all slot fields are set.
    slot.QueuePos = kUnnumberedTask;
    slot.Progress = 0;
    slot.UpgradeTo = 0;
    slot.NeedsWork = false;
  }
  ClearChoices(g);

  // Only a warning: the order stands, and the building waits unpowered.
  LoadBuilding(g, t);
  if (planet.PowerProduced[0] < planet.PowerUsed[0] - powerBefore + g.BuildingRow.Power) {
    ShowMessage(g, "The planet does not have enough power", "to support this building");
  }
  RenumberQueue(g, p);
}

}  // namespace astrel
