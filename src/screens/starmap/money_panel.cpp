#include "screens/starmap/money_panel.hpp"

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/line.hpp"
#include "screens/starmap/column_text.hpp"
#include "state/game.hpp"

namespace astrel {

void DrawMoneyPanel(Game& g) {
  constexpr int kLeft = 495;
  constexpr int kRight = 618;
  constexpr int kWhite = 15;
  constexpr int kYellow = 14;
  constexpr int kGreen = 10;
  constexpr int kRed = 12;
  const Race& race = g.Races[1];

  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Current Money", kWhite, Str(race.Treasury), kYellow);
  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Income", kWhite, std::string("+").append(Str(race.Income)), kGreen);
  PrintLabelLine(g, kLeft, kRight, "Maintenance", kWhite, std::string("-").append(Str(race.Upkeep)), kRed);
  DrawLine(g.Screen, 618, 88, 598, 88, kRed);
  const Single predicted = race.Treasury + race.Income - race.Upkeep;
  PrintLabelLine(g, kLeft, kRight, "Predicted", kWhite, Str(predicted),
                 race.Upkeep <= race.Income ? kYellow : kRed);
  PrintEmptyLine(g);
  PrintLabelLine(g, kLeft, kRight, "Research", kWhite, Str(Int(race.ResearchTotal)), kWhite);
  PrintLabelLine(g, kLeft, kRight, "Intelligence", kWhite, Str(Int(race.IntelligenceTotal)), kWhite);
}

}  // namespace astrel
