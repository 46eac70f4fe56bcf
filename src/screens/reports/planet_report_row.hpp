#pragma once
// One row of the planet tab: the planet's picture, its name, owner, survey
// year, size and environment, its population and growth and, once it is
// colonised, its power, money and output, what is being built there and
// what its shipyard does. The player's own planets show their true figures;
// every other planet shows what the player saw at his last survey.
#include <vector>

#include "screens/reports/placed_text.hpp"

namespace astrel {

struct Game;

struct PlacedPercentBar {
  int X = 0, Y = 0;
  int Percent = 0;
  int Turns = 0;
};

struct PlanetReportRow {
  int PictureColumn = 0;  // of the Icon64 sheet
  std::vector<PlacedText> Texts;
  std::vector<PlacedPercentBar> Bars;
};

// What the row of planet p shows when its text starts at textTop and its
// lines stand lineHeight apart.
PlanetReportRow LayOutPlanetReportRow(Game& g, int p, int textTop, int lineHeight);

// Draws the row of planet p whose top is y and moves y to the next row;
// draws nothing and leaves y when y is 401 or more.
void DrawPlanetReportRow(Game& g, int p, int& y);

}  // namespace astrel
