/*
 * Lays out and draws one planet's row in the planet report. LayOutPlanetReportRow chooses between
 * live and surveyed figures, then fills a PlanetReportRow through RowWriter, labels first and
 * values after. DrawPlanetReportRow copies the picture, prints the texts and draws the bars from
 * that result. Layout still needs a changeable Game, since estimating a construction task loads
 * its building type into g.BuildingRow.
 */
#include "screens/reports/planet_report_row.hpp"

#include <optional>
#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/percent_bar.hpp"
#include "draw/text.hpp"
#include "rules/construction.hpp"
#include "rules/fleet_access.hpp"
#include "rules/fleet_orders.hpp"
#include "screens/reports/report_pictures.hpp"
#include "screens/reports/reports_layout.hpp"
#include "screens/name_tables.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/planet_index.hpp"

namespace astrel {

using namespace reports;

namespace {

// A construction slot that really is one of planet p's tasks: a survey
// copy may still name a slot that has been freed since.
bool IsTaskOf(const Game& g, int p, int c) {
  // The range is tested before the slot is read, so 0 or a number past the last slot gives false.
  if (c < 1 || c > kMaxBuildingSlots) return false;
  const PlanetBuilding& slot = g.PlanetBuildings[c];
  return slot.InUse && slot.PlanetId == p;
}

// Gap between a label and a value too wide for its place.
constexpr int kLabelGap = 3;

// Appends texts and bars to a row it does not own, so the row must outlive the writer. Labels have
// to be written before the right-aligned values beside them, because AfterLabel looks them up
// among the texts already there.
class RowWriter {
 public:
  RowWriter(Game& g, PlanetReportRow& row, int textTop, int lineHeight)
      : g_(g), row_(row), top_(textTop), height_(lineHeight) {}

  int LineTop(int line) const { return top_ + (line - 1) * height_; }

  void Label(int x, int line, std::string text) {
    row_.Texts.push_back({x, LineTop(line), kLabelColour, std::move(text), false});
  }
  void Value(int x, int line, std::string text) {
    row_.Texts.push_back({x, LineTop(line), kValueColour, std::move(text), false});
  }
  // A value ending at `right` in the column whose labels stand at labelX.
  void ValueTo(int right, int labelX, int line, std::string text) {
    // X is the right edge here, and the last element is the left limit that keeps a wide value off
    // its label.
    row_.Texts.push_back({right, LineTop(line), kValueColour, std::move(text), true, AfterLabel(labelX, line)});
  }
  void Bar(int y, int percent, int turns) { row_.Bars.push_back({kBarX, y, percent, turns}); }

 private:
  // Just after the label at (labelX, line), or labelX when there is none.
  int AfterLabel(int labelX, int line) const {
    // Texts carry no line number, so a label is recognised by colour, x and y together. A label 20
    // pixels wide at x 150 gives a limit of 150 + 20 + 3 = 173.
    for (const PlacedText& t : row_.Texts)
      if (t.Colour == kLabelColour && t.X == labelX && t.Y == LineTop(line))
        return labelX + TextWidth(g_, g_.Screen, t.Text) + kLabelGap;
    return labelX;
  }

  Game& g_;
  PlanetReportRow& row_;
  int top_, height_;
};

void LayOutLabels(RowWriter& w, bool own, int owner, int construction, int yardSize) {
  w.Label(kLabelX, 1, "Name");
  w.Label(kLabelX, 2, "Owner");
  if (!own) w.Label(kLabelX, 3, "Survey");
  w.Label(kLabelX, 4, "Size");
  w.Label(kLabelX, 5, "Env");
  w.Label(kFiguresLabelX, 3, "Pop");
  w.Label(kFiguresLabelX, 4, "Growth");
  // Must agree with the same test in LayOutPlanetReportRow, which writes no values for these
  // columns when the owner is 0 or less.
  if (owner <= 0) return;
  w.Label(kFiguresLabelX, 5, "Power");
  w.Label(kMoneyLabelX, 3, "Income");
  w.Label(kMoneyLabelX, 4, "Maint");
  w.Label(kMoneyLabelX, 5, "Total");
  w.Label(kOutputLabelX, 3, "Prod");
  w.Label(kOutputLabelX, 4, "Res");
  w.Label(kOutputLabelX, 5, "Int");
  if (construction > 0) w.Label(kWorksLabelX, 3, "Building");
  if (construction == 0) w.Label(kWorksLabelX, 3, "Yard");
  if (yardSize > 0) w.Label(kWorksLabelX, 4, "ShipYard");
}

void LayOutConstruction(Game& g, RowWriter& w, int p, int c) {
  // A slot that no longer belongs to the planet leaves the label without a value or a bar.
  if (!IsTaskOf(g, p, c)) return;
  // This call has to come before the next line, which takes the name from the row it loads.
  const TaskEstimate estimate = TaskProgress(g, p, c);  // loads the slot's building type
  w.ValueTo(kWorksRight, kWorksLabelX, 3, g.BuildingRow.Name.Trimmed());
  w.Bar(w.LineTop(3), estimate.Percent, estimate.TurnsLeft);
}

// The yard line, and for a ship being built its design's name and how far
// the first order at the planet's yards has come. How far a foreign yard
// has come the player cannot know: its bar stays empty.
void LayOutShipyard(Game& g, RowWriter& w, int p, int v) {
  const Planet& planet = g.Planets[p];
  // The sign tells the cases apart: below 0 a repair, 0 an idle yard, above 0 the design being
  // built, which DesignName looks up under the owner shown.
  const int task = planet.YardTask[v];
  if (task < 0) {
    w.ValueTo(kWorksRight, kWorksLabelX, 4, "Repairing Ship");
    return;
  }
  if (task == 0) {
    w.ValueTo(kWorksRight, kWorksLabelX, 4, "Empty");
    return;
  }
  w.ValueTo(kWorksRight, kWorksLabelX, 4, "Building");
  w.ValueTo(kWorksRight, kWorksLabelX, 5, DesignName(g, planet.Owner[v], task));
  // Only element 0, the player's own planet, asks for an estimate. That may also come back empty,
  // and the bar then gets 0 percent and kNoExtra in place of the turns.
  const std::optional<YardOrderEstimate> estimate = v == 0 ? FirstYardOrderProgress(g, p) : std::nullopt;
  w.Bar(w.LineTop(4) + kYardBarDrop, estimate ? estimate->Percent : 0, estimate ? estimate->TurnsLeft : kNoExtra);
}

}  // namespace

PlanetReportRow LayOutPlanetReportRow(Game& g, int p, int textTop, int lineHeight) {
  PlanetReportRow row;
  if (!IsPlanet(g, p)) return row;
  const Planet& planet = g.Planets[p];
  // The picture is always that of the player's own survey.
  row.PictureColumn = 4 * planet.Environment[1] + planet.Size[1] - 1;

  const bool own = planet.Owner[0] == kPlayerRace;
  // The same choice as ViewIndexOf makes, but taken for planet p, since a report row does not
  // depend on CurrentPlanet.
  const int v = own ? 0 : 1;
  const int owner = planet.Owner[v];
  RowWriter w(g, row, textTop, lineHeight);
  // Labels come first so that ValueTo can measure them.
  LayOutLabels(w, own, owner, planet.Construction[v], planet.YardSize[v]);

  w.Value(kNameValueX, 1, planet.Name.Trimmed());
  w.Value(kNameValueX, 2, RaceName(g, owner));
  // LastSurvey holds a turn number: a survey in turn 5 prints 2105.
  if (!own) w.ValueTo(kSurveyRight, kLabelX, 3, Str(WrapInteger(planet.LastSurvey[1] + 2100)));
  w.ValueTo(kSurveyRight, kLabelX, 4, SizeName(planet.Size[v]));
  w.ValueTo(kSurveyRight, kLabelX, 5, EnvironmentName(g, planet.Environment[v]));
  w.ValueTo(kFiguresRight, kFiguresLabelX, 3, Str(planet.Population[v]) + " /" + Str(planet.MaxPopulation[v]));
  w.ValueTo(kFiguresRight, kFiguresLabelX, 4, Str(planet.GrowthRate[v]));
  if (owner <= 0) {
    row.Texts.push_back({kNotColonisedX, textTop + kNotColonisedDrop, kValueColour, "Not Colonised", false});
    return row;
  }
  w.ValueTo(kFiguresRight, kFiguresLabelX, 5, Str(planet.PowerUsed[v]) + " /" + Str(planet.PowerProduced[v]));
  w.ValueTo(kMoneyRight, kMoneyLabelX, 3, Str(planet.Income[v]));
  w.ValueTo(kMoneyRight, kMoneyLabelX, 4, Str(planet.Maintenance[v]));
  // The subtraction is done in long long, and WrapLong brings the result back into the range of a
  // Long.
  w.ValueTo(kMoneyRight, kMoneyLabelX, 5, Str(WrapLong(static_cast<long long>(planet.Income[v]) - planet.Maintenance[v])));
  w.ValueTo(kOutputRight, kOutputLabelX, 3, Str(planet.Production[v]));
  w.ValueTo(kOutputRight, kOutputLabelX, 4, Str(planet.ResearchOutput[v]));
  w.ValueTo(kOutputRight, kOutputLabelX, 5, Str(planet.IntelligenceOutput[v]));
  if (planet.Construction[v] != 0) LayOutConstruction(g, w, p, planet.Construction[v]);
  if (planet.YardSize[v] > 0) LayOutShipyard(g, w, p, v);
  return row;
}

void DrawPlanetReportRow(Game& g, int p, int& y) {
  if (y >= kListEnd) return;
  const int h = ReportLineHeight(g);
  DrawReportSeparator(g, y);
  const int top = y + kTextGap;
  const PlanetReportRow row = LayOutPlanetReportRow(g, p, top, h);
  Blit(g.Screen, kPictureX, top, kPictureSize, kPictureSize, g.Icon64, kPictureSize * row.PictureColumn, 0,
       BlitMode::Copy);
  PrintPlacedTexts(g, row.Texts);
  // The texts were printed each in its own colour, so the colour is set again for the bars.
  SetForeColor(g.Screen, kValueColour);
  for (const PlacedPercentBar& bar : row.Bars) DrawPercentBar(g, bar.X, bar.Y, bar.Percent, bar.Turns);
  // The next top is y + 3 + 66, one kRowHeight further: a row at 102 hands on 171.
  y = top + kTextToNextRow;
}

}  // namespace astrel
