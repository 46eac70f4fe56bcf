#pragma once
// What the reports screen keeps while it shows: the tab on show and the
// rows of its list. Game holds it and saves write it; only the reports
// screen's folder names it.
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct ReportsScreenState {
  Integer ReportTab = 0;
  std::vector<Integer> ReportRows;  // element 0 is the count
};

}  // namespace astrel
