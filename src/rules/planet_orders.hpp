#pragma once
// The orders given on the planet screen: choosing a cell, the lists of
// buildings to build or upgrade into, the production queue, demolition and
// the placing of an order. Rules only: the screen draws what they leave.
namespace astrel {

struct Game;

// Planet screen sub-modes.
inline constexpr int kPlanetOverview = 0;
inline constexpr int kPlanetUpgradeList = 1;
inline constexpr int kPlanetGridOnly = 2;
inline constexpr int kPlanetBuildList = 3;
inline constexpr int kPlanetQueueList = 4;
inline constexpr int kPlanetWorkSite = 5;

// MoveQueueTask directions.
inline constexpr int kQueueUp = -1;
inline constexpr int kQueueDown = 1;

// QueueInfo holds three figures per queue row k (0..n), flattened:
// field 0 kind of task (0 build, 1 upgrade, 2 repair or clearing),
// field 1 percent done, field 2 turns left.
inline constexpr int QueueInfoIndex(int field, int row) { return row * 3 + field; }
int QueueInfoAt(const Game& g, int field, int row);

bool IsListMode(int mode);

void SelectCell(Game& g, int c);
void OpenWorkPanel(Game& g);
void DemolishSelected(Game& g);
void CheckUpgradeHere(Game& g);
void BuildChoiceList(Game& g);
bool UniqueAllowed(Game& g, int k);
void BuildQueueList(Game& g);
// Moves the queue row g.HotIndex one place up (kQueueUp) or down (kQueueDown).
void MoveQueueTask(Game& g, int direction);
int FreeBuildOrderCell(Game& g);
void PlaceOrder(Game& g);
void ClearChoices(Game& g);

}  // namespace astrel
