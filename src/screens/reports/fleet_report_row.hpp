#pragma once
// One row of the fleet tab: the fleet's picture, its name and its owner.
#include <vector>

#include "screens/reports/placed_text.hpp"

namespace astrel {

struct Game;

// The texts of fleet f's row when its text starts at textTop and its lines
// stand lineHeight apart.
std::vector<PlacedText> LayOutFleetReportRow(const Game& g, int f, int textTop, int lineHeight);

// Draws the row of fleet f whose top is y and moves y to the next row;
// draws nothing and leaves y when y is 401 or more.
void DrawFleetReportRow(Game& g, int f, int& y);

}  // namespace astrel
