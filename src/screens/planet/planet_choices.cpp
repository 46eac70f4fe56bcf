/*
 * Connects clicks on the planet screen with the rules that carry them out. Selecting a cell or
 * opening the work panel fills ChoiceList and sets the mode by what the cell allows. Orders, queue
 * moves, demolition and stopped work go to the rules after ChangeComing has been told. ChoiceList
 * serves both building types and queue rows, so the mode and the list must change together.
 */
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
  switch (UseOfCell(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell)) {
    case CellUse::Queue:
      g.PlanetScreen.Mode = kPlanetQueueList;
      BuildQueueList(g);
      break;
    case CellUse::Build: g.PlanetScreen.Mode = kPlanetBuildList; break;
    case CellUse::Upgrade: g.PlanetScreen.Mode = kPlanetUpgradeList; break;
    case CellUse::WorkSite: g.PlanetScreen.Mode = kPlanetWorkSite; break;
  }
}

}  // namespace

int QueueInfoAt(const Game& g, int field, int row) {
  const int i = QueueInfoIndex(field, row);
  if (field < 0 || field > 2 || row < 0 || i >= static_cast<int>(g.PlanetScreen.QueueInfo.size())) return 0;
  return g.PlanetScreen.QueueInfo[i];
}

bool IsListMode(int mode) {
  return mode == kPlanetUpgradeList || mode == kPlanetBuildList || mode == kPlanetQueueList ||
         mode == kPlanetWorkSite;
}

void ClearChoices(Game& g) {
  g.PlanetScreen.ListChoice = 0;
  g.PlanetScreen.CanUpgradeHere = false;
}

void SelectCell(Game& g, int c) {
  if (c == g.PlanetScreen.SelectedCell) return;
  if (c < 0 || c > kGridSize * kGridSize) return;
  // CheckUpgradeHere only ever sets the upgrade flag, so the old cell's flag has to be cleared
  // before it runs.
  ClearChoices(g);
  g.PlanetScreen.SelectedCell = static_cast<Integer>(c);
  CheckUpgradeHere(g);
  if (IsListMode(g.PlanetScreen.Mode)) {
    // The types must be filled in before the mode is chosen: for a queue cell, ChooseModeForCell
    // overwrites ChoiceList with the queue's rows, and the reverse order would lose them.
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
  Demolish(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell);
}

void StopSelectedWork(Game& g) {
  ChangeComing(g, "Work stopped");
  StopWork(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell);
}

void CheckUpgradeHere(Game& g) {
  if (CanUpgradeOnCell(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell)) g.PlanetScreen.CanUpgradeHere = true;
}

void BuildQueueList(Game& g) {
  g.PlanetScreen.ChoiceList.assign(1, 0);
  // Three zeros stand for row 0, so queue row k has its building in ChoiceList[k] and its figures
  // from QueueInfo[3k]; the percentage of row 2 is at index 7.
  g.PlanetScreen.QueueInfo.assign(3, 0);
  for (const QueueRow& row : QueueRows(g, g.CurrentPlanet)) {
    g.PlanetScreen.ChoiceList.push_back(row.Building);
    g.PlanetScreen.QueueInfo.push_back(row.Kind);
    g.PlanetScreen.QueueInfo.push_back(row.Percent);
    g.PlanetScreen.QueueInfo.push_back(row.TurnsLeft);
    ++g.PlanetScreen.ChoiceList[0];
  }
}

void MoveQueueRow(Game& g, int direction) {
  if (direction != kQueueUp && direction != kQueueDown) return;
  if (!IsPlanet(g, g.CurrentPlanet)) return;
  // The checks come first, so a move that cannot be made is not announced as a change.
  ChangeComing(g, "Queue move");
  MoveQueueTask(g, g.CurrentPlanet, g.HotIndex, direction);
  // The rows on show are copies of the queue and have to be read again after the move.
  BuildQueueList(g);
}

void PlaceChosenOrder(Game& g) {
  const int choices = g.PlanetScreen.ChoiceList.empty() ? 0 : g.PlanetScreen.ChoiceList[0];
  // The choice must lie within both the stored count and the real length of the list; a count of 3
  // allows 1 to 3.
  if (!IsPlanet(g, g.CurrentPlanet) || g.PlanetScreen.ListChoice < 1 || g.PlanetScreen.ListChoice > choices ||
      g.PlanetScreen.ListChoice >= static_cast<int>(g.PlanetScreen.ChoiceList.size())) {
    return;
  }
  ChangeComing(g, "Order placed");
  const Outcome outcome = PlaceOrder(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell, g.PlanetScreen.ChoiceList[g.PlanetScreen.ListChoice]);
  // The choice is cleared only after PlaceOrder has used it, so the same row must be chosen again
  // for another order.
  ClearChoices(g);
  ShowOutcome(g, outcome);
}

}  // namespace astrel
