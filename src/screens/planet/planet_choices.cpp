#include "screens/planet/planet_choices.hpp"

#include "rules/economy.hpp"
#include "rules/planet_access.hpp"
#include "state/game.hpp"
#include "windows/message_window.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

// The list shown follows what stands on the selected cell.
void ChooseModeForCell(Game& g) {
  switch (UseOfCell(g, g.CurrentPlanet, g.SelectedCell)) {
    case CellUse::Queue:
      g.ScreenMode = kPlanetQueueList;
      BuildQueueList(g);
      break;
    case CellUse::Build: g.ScreenMode = kPlanetBuildList; break;
    case CellUse::Upgrade: g.ScreenMode = kPlanetUpgradeList; break;
    case CellUse::WorkSite: g.ScreenMode = kPlanetWorkSite; break;
  }
}

}  // namespace

int QueueInfoAt(const Game& g, int field, int row) {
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
  if (c == g.SelectedCell) return;
  if (c < 0 || c > kGridSize * kGridSize) return;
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
  ChangeComing(g, "Demolition");
  Demolish(g, g.CurrentPlanet, g.SelectedCell);
}

void StopSelectedWork(Game& g) {
  ChangeComing(g, "Work stopped");
  StopWork(g, g.CurrentPlanet, g.SelectedCell);
}

void CheckUpgradeHere(Game& g) {
  if (CanUpgradeOnCell(g, g.CurrentPlanet, g.SelectedCell)) g.CanUpgradeHere = true;
}

void BuildQueueList(Game& g) {
  g.ChoiceList.assign(1, 0);
  g.QueueInfo.assign(3, 0);
  for (const QueueRow& row : QueueRows(g, g.CurrentPlanet)) {
    g.ChoiceList.push_back(row.Building);
    g.QueueInfo.push_back(row.Kind);
    g.QueueInfo.push_back(row.Percent);
    g.QueueInfo.push_back(row.TurnsLeft);
    ++g.ChoiceList[0];
  }
}

void MoveQueueRow(Game& g, int direction) {
  if (direction != kQueueUp && direction != kQueueDown) return;
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  ChangeComing(g, "Queue move");
  MoveQueueTask(g, g.CurrentPlanet, g.HotIndex, direction);
  BuildQueueList(g);
}

void PlaceChosenOrder(Game& g) {
  const int choices = g.ChoiceList.empty() ? 0 : g.ChoiceList[0];
  if (!IsPlanet(g, g.CurrentPlanet) || g.ListChoice < 1 || g.ListChoice > choices ||
      g.ListChoice >= static_cast<int>(g.ChoiceList.size())) {
    return;
  }
  ChangeComing(g, "Order placed");
  const Outcome outcome = PlaceOrder(g, g.CurrentPlanet, g.SelectedCell, g.ChoiceList[g.ListChoice]);
  ClearChoices(g);
  ShowOutcome(g, outcome);
}

}  // namespace astrel
