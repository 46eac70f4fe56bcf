#pragma once
// What the research screen keeps while it shows: the bubbles rising in its
// tubes, the shares kept while a slider's handle is held, and what the
// pointer rests on. Game holds it and saves write it; only the research
// screen's folder names it.
#include <array>
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct ResearchScreenState {
  std::vector<std::array<Integer, 5>> Bubbles;  // [slot 0..50][row 0..4]
  std::vector<Integer> SavedAllocation;         // 0..5 while the research screen is open
  Integer ResearchHover = 0;
};

}  // namespace astrel
