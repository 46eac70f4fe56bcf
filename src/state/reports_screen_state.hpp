#pragma once
// What the reports screen keeps while it shows: the tab on show, the
// rows of its list and how far the events tab is scrolled. Game holds it
// and saves write it (all but the scroll); only the reports screen's folder
// names it.
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct ReportsScreenState {
  Integer ReportTab = 0;
  std::vector<Integer> ReportRows;  // element 0 is the count
  // The events tab's entries above its first row; not saved, as the tab
  // starts at the newest whenever the screen is entered.
  Integer EventScroll = 0;
};

}  // namespace astrel
