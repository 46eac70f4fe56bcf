#pragma once
// Whether two 32-pixel pictures of one sheet would pass for each other at a
// glance: too few of their pixels differ clearly.
#include <map>
#include <vector>

#include "state/surface.hpp"

namespace astrel::art {

// Cells at x = xa and x = xb of the sheet's top row.
bool CellsAlike(const Surface& sheet, int xa, int xb);

// Keeps pictures of one look apart: the picture just drawn at x is marked
// (VariantMark) when it passes for one drawn before it.
class DistinctCells {
 public:
  void Drawn(Surface& sheet, int x, int look);

 private:
  std::vector<int> drawn_;
  std::map<int, int> marks_;
};

}  // namespace astrel::art
