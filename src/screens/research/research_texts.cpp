/*
 * Builds the strings of the research explanations from a project or race record, without drawing
 * or changing anything. Numbers joined through Str bring their own leading space when not
 * negative, so the words before them end without one.
 */
#include "screens/research/research_texts.hpp"

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "rules/research.hpp"
#include "screens/name_tables.hpp"
#include "state/records.hpp"

namespace astrel {

std::vector<std::string> ProjectDescription(const ResearchProject& project) {
  std::vector<std::string> lines;
  for (int line = 1; line <= 5; ++line) {
    std::string text = Trim(project.Description[static_cast<std::size_t>(line)].Stored());
    // Only a lone "." is dropped; a line that is empty after trimming stays in the list as a blank
    // line.
    if (text != ".") lines.push_back(std::move(text));
  }
  return lines;
}

std::string RequiredLevels(const ResearchProject& project) {
  static constexpr const char* kShortNames[] = {"", "Phys:", "Chem:", "Bio:", "Con:", "Soc:"};
  std::string line;
  for (int k = 1; k <= kResearchFields; ++k) {
    // Fields without a requirement add neither text nor comma, so levels 2, 0, 0, 0, 2 give
    // "Phys:2, Soc:2".
    if (project.Level[k] <= 0) continue;
    if (!line.empty()) line += ", ";
    line += kShortNames[k] + std::to_string(project.Level[k]);
  }
  return line;
}

std::string TubeTitle(int field) { return "Progress in the field of " + ResearchFieldName(field) + ":"; }

std::string TubeFigures(const Race& race, int field) {
  // The cost is that of the level after the current one: at level 3 it is the cost of level 4.
  return Str(race.ResearchStock[field]) + " of" + Str(TechLevelCost(race.TechLevel[field] + 1));
}

std::string LockBoxText(const Race& race, int field) {
  return std::string(race.ResearchLocked[field] ? "Unlock " : "Lock ") + ResearchFieldName(field) +
         " Allocation Slider";
}

std::string HandleText(const Race& race, int field) {
  return ResearchFieldName(field) + " Allocation " + (race.ResearchLocked[field] ? "Locked " : "") +
         "at" + Str(race.ResearchAllocation[field]) + "%";
}

std::string AllocatedPointsText(const Race& race, int field) {
  // An allocation of 20 with a total of 120 gives 20 / 100.0 * 120 = 24 points.
  const Long points = CLng(race.ResearchAllocation[field] / 100.0 * race.ResearchTotal);
  return "Allocating" + Str(points) + " points per turn.";
}

}  // namespace astrel
