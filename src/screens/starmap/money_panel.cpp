/*
 * Prints the player's money lines one under another from the current text position, which the
 * caller has to set beforehand.
 */
#include "screens/starmap/money_panel.hpp"

#include "basic/numbers.hpp"
#include "basic/qbcolor.hpp"
#include "basic/str.hpp"
#include "draw/line.hpp"
#include "screens/label_lines.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

void DrawMoneyPanel(Game& g) {
  constexpr int kLeft = 495;
  constexpr int kRight = 618;
  const Race& race = g.Races[kPlayerRace];

  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Current Money", kWhite, Str(race.Treasury), kYellow);
  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Income", kWhite, std::string("+").append(Str(race.Income)), kLightGreen);
  PrintLabelLine(g, kLeft, kRight, "Maintenance", kWhite, std::string("-").append(Str(race.Upkeep)), kLightRed);
  // The sum line sits at a fixed height and does not move with the text, so adding or removing a
  // line above it calls for a new y.
  DrawLine(g.Screen, 618, 88, 598, 88, kLightRed);
  const Single predicted = race.Treasury + race.Income - race.Upkeep;
  // The colour follows the year's balance, not the total: 1000 + 200 - 250 shows 950, but in red.
  PrintLabelLine(g, kLeft, kRight, "Predicted", kWhite, Str(predicted),
                 race.Upkeep <= race.Income ? kYellow : kLightRed);
  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Research", kWhite, Str(Int(race.ResearchTotal)), kWhite);
  PrintLabelLine(g, kLeft, kRight, "Intelligence", kWhite, Str(Int(race.IntelligenceTotal)), kWhite);
}

}  // namespace astrel
