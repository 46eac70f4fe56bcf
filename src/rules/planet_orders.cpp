#include "rules/planet_orders.hpp"

#include "state/game.hpp"

namespace astrel {

int QueueInfoAt(const Game&, int, int) { return 0; }
bool IsListMode(int mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }
void SelectCell(Game&, int) {}
void OpenWorkPanel(Game&) {}
void DemolishSelected(Game&) {}
void CheckUpgradeHere(Game&) {}
void BuildChoiceList(Game&) {}
bool UniqueAllowed(Game&, int) { return true; }
void BuildQueueList(Game&) {}
void MoveQueueTask(Game&, int) {}
int FreeBuildOrderCell(Game&) { return 0; }
int FreeBuildingSlot(Game&) { return 0; }
void PlaceOrder(Game&) {}
void ClearChoices(Game&) {}

}  // namespace astrel
