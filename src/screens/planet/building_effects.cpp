/*
 * Turns the loaded building row into short English lines and prints them. BuildingEffectLines
 * reads only the shared BuildingRow and the hull names, so the caller must load the wanted
 * building first. Figures that do not apply add no text, and related ones share a line through
 * AddJoined.
 */
#include "screens/planet/building_effects.hpp"

#include "basic/str.hpp"
#include "screens/planet/planet_text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kLeastLines = 4;

// The parts that apply, joined by ", " and closed with a full stop; nothing
// when no part applies.
void AddJoined(std::vector<std::string>& lines, std::initializer_list<std::string> parts) {
  // Empty parts leave no stray comma: "" and "+5 Research" give "+5 Research.", while two filled
  // parts are parted by one ", ".
  std::string line;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!line.empty()) line += ", ";
    line += part;
  }
  if (!line.empty()) lines.push_back(line + ".");
}

std::string HullName(const Game& g, int size) {
  // Sizes outside 1 to kShipSizeCount give an empty name instead of reading past the table.
  if (size < 1 || size > kShipSizeCount) return "";
  return g.ShipSizes[size].Name.Trimmed();
}

}  // namespace

std::vector<std::string> BuildingEffectLines(const Game& g) {
  const BuildingRecord& b = g.BuildingRow;
  std::vector<std::string> lines;
  if (b.CanBuild) {
    std::string cost = "Build Cost" + Str(b.Cost);
    if (b.Maintenance > 0) cost += ", Maint " + Str(b.Maintenance);
    lines.push_back(cost + ", HPs" + Str(b.DefHits) + ", Power" + Str(b.Power));
  }
  if (b.DefType == 1) lines.push_back("Holds upto" + Str(b.DefSize) + " Infantry.");
  if (b.DefType == 2) lines.push_back("Holds" + Str(b.DefSize) + " missiles.");
  AddJoined(lines, {b.Gold > 0 ? "+" + Str(b.Gold) + " gold" : "",
                    b.GoldPer != 0 ? "Multiples gold by " + Str(b.GoldPer) : ""});
  // Three nonzero factors fold into one line that carries ResearchPop's figure; a zero in one of
  // them sends the others to their own lines below.
  if (b.ResearchPop != 0 && b.IntelligencePop != 0 && b.ProdPop != 0) {
    lines.push_back("Changes PopPer for Int, Res and Prod by " + Str(b.ResearchPop) + ".");
  } else {
    AddJoined(lines, {b.Research > 0 ? "+" + Str(b.Research) + " Research" : "",
                      b.ResearchPop != 0 ? "Changes PopPerRes by " + Str(b.ResearchPop) : ""});
    AddJoined(lines,
              {b.Intelligence > 0 ? "+" + Str(b.Intelligence) + " Intel" : "",
               b.IntelligencePop != 0 ? "Changes PopPerInt by " + Str(b.IntelligencePop) : ""});
    std::string output;
    // A ship limit takes the place of the plain production text, so the two never appear together.
    if (b.ShipLimit > 0) {
      output = "+" + Str(b.Prod) + " Prod for ships upto " + HullName(g, b.ShipLimit);
    } else if (b.Prod > 0) {
      output = "+" + Str(b.Prod) + " Production";
    }
    AddJoined(lines, {output, b.ProdPop != 0 ? "Changes PopPerProd by " + Str(b.ProdPop) : ""});
  }
  if (b.PowerProd > 0) lines.push_back("Generates" + Str(b.PowerProd) + " Power.");
  AddJoined(lines, {b.Pop > 0 ? "+" + Str(b.Pop) + " Max Population" : "",
                    b.Growth != 0 ? "+" + Str(b.Growth) + " Growth Rate" : ""});
  if (b.BuildSlot > 0) lines.push_back("+" + Str(b.BuildSlot) + " Planet Size.");
  if (b.Colony > 0) lines.push_back("Initial Population " + Str(b.Colony) + ".");
  // Only negative pollution is listed, with its sign turned: -5 is printed as a reduction by 5.
  if (b.Pollution < 0) lines.push_back("Reduces Pollution by" + Str(-b.Pollution) + ".");
  return lines;
}

void PrintBuildingEffects(Game& g, int x) {
  const std::vector<std::string> lines = BuildingEffectLines(g);
  for (const std::string& line : lines) PrintLineAt(g, x, line);
  // One effect line is followed by three empty ones; four or more get none.
  for (std::size_t n = lines.size(); n < kLeastLines; ++n) PrintLineAt(g, x, "");
}

}  // namespace astrel
