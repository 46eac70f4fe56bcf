#pragma once
// The planet screen's lists: which list the left panel shows (its mode),
// the building types offered for the selected cell, the queue rows with
// their figures, and the orders given from them through the rules.
#include "rules/planet_orders.hpp"
#include "screens/planet/building_choice_list.hpp"

namespace astrel {

struct Game;

// Planet screen modes (its Mode).
inline constexpr int kPlanetOverview = 0;
inline constexpr int kPlanetUpgradeList = 1;
inline constexpr int kPlanetGridOnly = 2;
inline constexpr int kPlanetBuildList = 3;
inline constexpr int kPlanetQueueList = 4;
inline constexpr int kPlanetWorkSite = 5;

// QueueInfo holds three figures per queue row k (0..n), flattened:
// field 0 kind of task (0 build, 1 upgrade, 2 repair or clearing),
// field 1 percent done, field 2 turns left.
inline constexpr int QueueInfoIndex(int field, int row) { return row * 3 + field; }
int QueueInfoAt(const Game& g, int field, int row);

bool IsListMode(int mode);

// Selects cell c of the grid; a list on show follows what stands there.
void SelectCell(Game& g, int c);
// "Build": the list the selected cell calls for.
void OpenWorkPanel(Game& g);
void DemolishSelected(Game& g);
// "Stop Work": the work under way on the selected cell stops.
void StopSelectedWork(Game& g);
void CheckUpgradeHere(Game& g);
// ChoiceList and QueueInfo: the current planet's production queue.
void BuildQueueList(Game& g);
// Moves the queue row g.HotIndex one place up (kQueueUp) or down (kQueueDown).
void MoveQueueRow(Game& g, int direction);
// The chosen row of the list ordered on the selected cell; the refusal or
// the warning goes to the message window.
void PlaceChosenOrder(Game& g);
void ClearChoices(Game& g);

}  // namespace astrel
