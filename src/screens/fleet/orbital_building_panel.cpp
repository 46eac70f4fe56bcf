/*
 * Draws one row of the building table as a column of text under its picture and name. The row is
 * loaded first, then the description, the figures and the effects are printed in that order. Each
 * line starts at the y where the previous one left the text position, so the order of calls is the
 * layout. Effects that do not apply become empty strings, which EffectLine drops.
 */
#include "screens/fleet/orbital_building_panel.hpp"

#include <string>
#include <vector>

#include "basic/str.hpp"
#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/label_lines.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

void Line(Game& g, const std::string& text) { PrintTextLine(g, kBuildingTextX, text); }

// One effect line: its parts joined, ended with a full stop; nothing when
// no part applies.
void EffectLine(Game& g, const std::vector<std::string>& parts, const char* ending = ".") {
  // The parts "a", "" and "b" give "a, b."; the comma is added only once some text is there, so a
  // skipped first part leaves no stray separator.
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += ", ";
    text += part;
  }
  if (!text.empty()) Line(g, text + ending);
}

std::string When(bool shown, const std::string& text) { return shown ? text : std::string(); }

std::string ShipSizeName(const Game& g, int size) {
  // When receives its text already built, so this runs even for a building whose ship line is not
  // shown and must cope with such a ShipLimit.
  if (size < 0 || size > kShipSizeCount) return "";
  return g.ShipSizes[size].Name.Trimmed();
}

void Figures(Game& g, const BuildingRecord& b) {
  if (b.CanBuild) Line(g, "Build Cost:" + Str(b.Cost));
  if (b.Maintenance > 0) Line(g, "Maintenance:" + Str(b.Maintenance));
  Line(g, "HitPoints:" + Str(b.DefHits));
  Line(g, "Power:" + Str(b.Power));
  // DefSize counts infantry for type 1 and missiles for type 2; other types get no capacity line.
  if (b.DefType == 1 || b.DefType == 2) {
    Line(g, "");
    Line(g, b.DefType == 1 ? "Holds upto" + Str(b.DefSize) + " Infantry." : "Holds" + Str(b.DefSize) + " missiles.");
  }
}

void Effects(Game& g, const BuildingRecord& b) {
  EffectLine(g, {When(b.Gold > 0, "+" + Str(b.Gold) + " gold"), When(b.GoldPer != 0, "Multiples gold by " + Str(b.GoldPer))});
  // When the three per-population changes are all set, one joint line replaces the separate
  // research, intelligence and production lines.
  if (b.ResearchPop != 0 && b.IntelligencePop != 0 && b.ProdPop != 0) {
    EffectLine(g, {"Changes PopPer for Int, Res and Prod by " + Str(b.ResearchPop)});
  } else {
    EffectLine(g, {When(b.Research > 0, "+" + Str(b.Research) + " Research"),
                   When(b.ResearchPop != 0, "Changes PopPerRes by " + Str(b.ResearchPop))});
    EffectLine(g, {When(b.Intelligence > 0, "+" + Str(b.Intelligence) + " Intel"),
                   When(b.IntelligencePop != 0, "Changes PopPerInt by " + Str(b.IntelligencePop))});
    // The first two parts exclude each other: one needs a ShipLimit above 0, the other a ShipLimit
    // of 0.
    EffectLine(g, {When(b.ShipLimit > 0, "+" + Str(b.Prod) + " Prod for ships upto " + ShipSizeName(g, b.ShipLimit)),
                   When(b.Prod > 0 && b.ShipLimit == 0, "+" + Str(b.Prod) + " Production"),
                   When(b.ProdPop != 0, "Changes PopPerProd by " + Str(b.ProdPop))});
  }
  // This text carries its own full stop, hence the empty ending.
  EffectLine(g, {When(b.PowerProd > 0, "Generates" + Str(b.PowerProd) + " Power.")}, "");
  EffectLine(g, {When(b.Pop > 0, "+" + Str(b.Pop) + " Max Population"),
                 When(b.Growth > 0, "+" + Str(b.Growth) + " Growth Rate")});
  EffectLine(g, {When(b.BuildSlot > 0, "+" + Str(b.BuildSlot) + " Planet Size")});
  EffectLine(g, {When(b.Colony > 0, "Initial Population " + Str(b.Colony))});
}

}  // namespace

void DrawOrbitalBuildingPanel(Game& g, int building) {
  LoadBuilding(g, building);
  // A copy, so that a later load into the shared BuildingRow cannot change the figures halfway
  // through the panel.
  const BuildingRecord b = g.BuildingRow;
  Surface& s = g.Screen;
  SetForeColor(s, 15);
  SetBold(s, false);
  Blit(s, kPanelImageX, 10, kImageSize, kImageSize, g.Icon32, kImageSize * b.Graphic, 0, BlitMode::Copy);
  SetTextPos(s, kPanelNameX, 16);
  PrintText(g, s, b.Name.Trimmed());
  SetTextPos(s, kBuildingTextX, kBuildingTextTop);
  for (int i = 1; i <= 5; ++i) {
    // Trimming comes before the comparison, so a dot padded with spaces still counts as a lone
    // dot, which stands for an empty line.
    const std::string line = RTrim(b.Description[static_cast<std::size_t>(i)].Stored());
    Line(g, line == "." ? "" : line);
  }
  Figures(g, b);
  Effects(g, b);
}

}  // namespace astrel
