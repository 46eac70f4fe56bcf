#include "screens/research/research_explanation.hpp"

#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/percent_bar.hpp"
#include "draw/text.hpp"
#include "rules/research.hpp"
#include "screens/research/research_hover.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

using namespace research_layout;

constexpr int kPictureSize = 32;

// "Phys:2, Soc:2": the levels the project asks for, "" when it asks for none.
std::string RequiredLevels(const ResearchProject& project) {
  static constexpr const char* kShortNames[] = {"", "Phys:", "Chem:", "Bio:", "Con:", "Soc:"};
  std::string line;
  for (int k = 1; k <= kResearchFields; ++k) {
    if (project.Level[k] <= 0) continue;
    if (!line.empty()) line += ", ";
    line += kShortNames[k] + std::to_string(project.Level[k]);
  }
  return line;
}

void ExplainProject(Game& g, int p) {
  if (p > kProjectCount) return;
  const ResearchProject& project = g.ResearchProjects[p];
  Surface& s = g.Screen;
  SetTextPos(s, kProjectNameX, kExplainLineY);
  PrintText(g, s, project.Name.Trimmed());
  if (project.Icon32 > 0) {
    Blit(s, kExplainX, kProjectPictureY, kPictureSize, kPictureSize, g.Icon32, kPictureSize * project.Icon32, 0,
         BlitMode::Copy);
  }
  if (project.IconComp > 0) {
    Blit(s, kExplainX, kProjectPictureY, kPictureSize, kPictureSize, g.Components, kPictureSize * project.IconComp,
         0, BlitMode::Copy);
  }
  SetTextPos(s, kExplainX, kProjectTextY);
  for (int line = 1; line <= 5; ++line) {
    const std::string text = Trim(project.Description[static_cast<std::size_t>(line)].Stored());
    if (text == ".") continue;
    SetTextPos(s, kExplainX, GetTextPos(s).Y);
    PrintText(g, s, text);
  }
  PrintText(g, s, "");
  const std::string levels = RequiredLevels(project);
  if (levels.empty()) return;
  SetTextPos(s, kExplainX, GetTextPos(s).Y);
  PrintText(g, s, "Requires:");
  SetTextPos(s, kExplainX, GetTextPos(s).Y);
  PrintText(g, s, levels);
}

void ExplainTube(Game& g, int k) {
  const Race& player = g.Races[1];
  Surface& s = g.Screen;
  SetTextPos(s, kExplainX, kTubeTitleY);
  PrintText(g, s, std::string("Progress in the field of ") + ResearchFieldName(k) + ":");
  const std::string figures = Str(player.ResearchStock[k]) + " of" + Str(TechLevelCost(player.TechLevel[k] + 1));
  PrintCentred(g, s, figures, kTubeFiguresCentre, GetTextPos(s).Y);
  DrawPercentBar(g, kTubeBarX, kTubeBarY, ResearchProgressPercent(player, k), kNoExtra);
}

void ExplainLockBox(Game& g, int k) {
  Surface& s = g.Screen;
  SetTextPos(s, kExplainX, kExplainLineY);
  const char* verb = g.Races[1].ResearchLocked[k] ? "Unlock " : "Lock ";
  PrintText(g, s, std::string(verb) + ResearchFieldName(k) + " Allocation Slider");
}

void ExplainHandle(Game& g, int k) {
  const Race& player = g.Races[1];
  const Integer allocation = player.ResearchAllocation[k];
  Surface& s = g.Screen;
  SetTextPos(s, kExplainX, kExplainLineY);
  PrintText(g, s, std::string(ResearchFieldName(k)) + " Allocation " + (player.ResearchLocked[k] ? "Locked " : "") +
                      "at" + Str(allocation) + "%");
  SetTextPos(s, kExplainX, GetTextPos(s).Y);
  const Long points = CLng(allocation / 100.0 * player.ResearchTotal);
  PrintText(g, s, "Allocating" + Str(points) + " points per turn.");
}

}  // namespace

void DrawResearchExplanation(Game& g) {
  SetForeColor(g.Screen, 15);
  SetBold(g.Screen, false);
  const research_hover::Target target = research_hover::Decode(g.ResearchHover);
  switch (target.What) {
    case research_hover::Kind::Project: ExplainProject(g, target.Index); break;
    case research_hover::Kind::Tube: ExplainTube(g, target.Index); break;
    case research_hover::Kind::LockBox: ExplainLockBox(g, target.Index); break;
    case research_hover::Kind::Handle: ExplainHandle(g, target.Index); break;
    case research_hover::Kind::Nothing: break;
  }
}

}  // namespace astrel
