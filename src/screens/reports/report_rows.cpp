/*
 * Builds and keeps the index list behind the planet and fleet tabs. Element 0 carries the state of
 * the whole list, so ForgetReportRows can ask for a rebuild without touching the rest, and
 * ReportRowsWanted tells the caller when BuildReportRows is due.
 */
#include "screens/reports/report_rows.hpp"

#include <algorithm>
#include <cstddef>

#include "rules/fleet_access.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/planet_index.hpp"

namespace astrel {

namespace {

bool Listed(const Planet& planet) { return planet.Owner[0] == kPlayerRace || planet.LastSurvey[1] >= 1; }

bool Listed(const Fleet& fleet) { return fleet.InUse && (fleet.Owner == kPlayerRace || fleet.SeenTurn[1] >= 1); }

// Room for every candidate of the tab and element 0.
void MakeRoom(Game& g, int candidates) {
  // The list only grows; indices from an earlier, longer list may remain behind the count, so
  // readers must stop at ReportRowCount.
  const std::size_t wanted = static_cast<std::size_t>(candidates) + 1;
  if (g.ReportsScreen.ReportRows.size() < wanted) g.ReportsScreen.ReportRows.resize(wanted, 0);
}

}  // namespace

bool ReportRowsWanted(const Game& g) { return g.ReportsScreen.ReportRows.empty() || g.ReportsScreen.ReportRows[0] == 0; }

void BuildReportRows(Game& g) {
  // n is the next free element and ends as the row count plus one: 7 rows leave 8, and an empty
  // but finished list leaves 1, which differs from the 0 of a list still to be built.
  int n = 1;
  if (g.ReportsScreen.ReportTab == kPlanetsTab) {
    const int planets = MapPlanetCount(g);
    MakeRoom(g, planets);
    for (int p = 1; p <= planets; ++p)
      if (Listed(g.Planets[p])) g.ReportsScreen.ReportRows[static_cast<std::size_t>(n++)] = static_cast<Integer>(p);
  } else if (g.ReportsScreen.ReportTab == kFleetsTab) {
    MakeRoom(g, kMaxFleets);
    for (int f = 1; f <= kMaxFleets; ++f)
      if (Listed(g.Fleets[f])) g.ReportsScreen.ReportRows[static_cast<std::size_t>(n++)] = static_cast<Integer>(f);
  } else {
    return;
  }
  g.ReportsScreen.ReportRows[0] = static_cast<Integer>(n);
}

void ForgetReportRows(Game& g) {
  if (!g.ReportsScreen.ReportRows.empty()) g.ReportsScreen.ReportRows[0] = 0;
}

int ReportRowCount(const Game& g) {
  if (g.ReportsScreen.ReportRows.empty()) return 0;
  const int last = static_cast<int>(g.ReportsScreen.ReportRows.size()) - 1;
  // An unbuilt list gives 0 - 1 = -1, raised to 0; the upper bound keeps the count inside the
  // vector.
  return std::clamp(g.ReportsScreen.ReportRows[0] - 1, 0, last);
}

}  // namespace astrel
