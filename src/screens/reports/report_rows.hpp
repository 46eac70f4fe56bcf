#pragma once
// The rows of the planet and fleet tabs: ReportRows holds the number of
// rows plus one in element 0 (0 while the list still has to be built) and
// the planet or fleet indices in elements 1 on, in index order.
namespace astrel {

struct Game;

inline constexpr int kEventsTab = 0;
inline constexpr int kPlanetsTab = 1;
inline constexpr int kFleetsTab = 2;
inline constexpr int kEmptyTab = 3;

// True while the list has to be built before it is drawn.
bool ReportRowsWanted(const Game& g);
// Fills the list for ReportTab: every planet the player owns or has
// surveyed, or every fleet in use that is his or that he saw this turn.
// The events and the empty tab have no rows.
void BuildReportRows(Game& g);
// Asks for the list to be built again, for the tab shown next.
void ForgetReportRows(Game& g);
// The number of rows built.
int ReportRowCount(const Game& g);

}  // namespace astrel
