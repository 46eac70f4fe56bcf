/*
 * Lays out and draws one fleet row, with y passed from row to row by reference so that calls in
 * sequence stack down the list.
 */
#include "screens/reports/fleet_report_row.hpp"

#include "draw/blit.hpp"
#include "rules/fleet_access.hpp"
#include "screens/reports/report_pictures.hpp"
#include "screens/reports/reports_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace reports;

std::vector<PlacedText> LayOutFleetReportRow(const Game& g, int f, int textTop, int lineHeight) {
  // A number that is no fleet slot gives no texts, but DrawFleetReportRow still paints the
  // separator and picture and moves y on.
  if (!IsFleetSlot(f)) return {};
  const Fleet& fleet = g.Fleets[f];
  const int second = textTop + lineHeight;
  return {
      {kLabelX, textTop, kLabelColour, "Name", false},
      {kLabelX, second, kLabelColour, "Owner", false},
      {kNameValueX, textTop, kValueColour, fleet.Name.Trimmed(), false},
      {kNameValueX, second, kValueColour, IsRace(fleet.Owner) ? g.Races[fleet.Owner].Name.Trimmed() : "", false},
  };
}

void DrawFleetReportRow(Game& g, int f, int& y) {
  if (y >= kListEnd) return;
  DrawReportSeparator(g, y);
  Blit(g.Screen, kFleetIconX, y + kFleetIconDrop, kFleetIconSize, kFleetIconSize, g.Icon32, kFleetIconSourceX, 0,
       BlitMode::Copy);
  const int top = y + kTextGap;
  PrintPlacedTexts(g, LayOutFleetReportRow(g, f, top, ReportLineHeight(g)));
  // The step is counted from the text top, so a row is kTextGap plus kTextToNextRow high.
  y = top + kTextToNextRow;
}

}  // namespace astrel
