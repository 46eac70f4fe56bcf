#pragma once
#include "screens/screen.hpp"

namespace astrel {

struct Game;

extern const ScreenTable kReportsScreenTable;

// The whole screen for ReportTab: the rows of the planet or fleet tab
// (built first when the list is wanted), the journal on the events tab,
// nothing on the fourth; then the tabs.
void DrawReportsScreen(Game& g);
// The rows of the planet or fleet tab from y 102 on, the scroll bar and,
// when the list ends inside the buffer, a line under the last row.
void DrawReportRows(Game& g);

}  // namespace astrel
