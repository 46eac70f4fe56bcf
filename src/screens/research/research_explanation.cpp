/*
 * Decodes ResearchHover into a kind and an index and prints the matching explanation. The printing
 * functions share the surface's text position: each sets its starting point, and PrintLine then
 * keeps the y it finds and moves x back to the left edge. ResearchHover is read here and not set,
 * so the lists and panels must have been drawn first.
 */
#include "screens/research/research_explanation.hpp"

#include <string>

#include "draw/blit.hpp"
#include "draw/percent_bar.hpp"
#include "draw/text.hpp"
#include "rules/research.hpp"
#include "screens/research/research_hover.hpp"
#include "screens/research/research_layout.hpp"
#include "screens/research/research_texts.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

using namespace research_layout;

constexpr int kPictureSize = 32;

// Each line starts at the explanation's left edge.
void PrintLine(Game& g, std::string_view text) {
  SetTextPos(g.Screen, kExplainX, GetTextPos(g.Screen).Y);
  PrintText(g, g.Screen, text);
}

void DrawProjectPicture(Game& g, const ResearchProject& project) {
  if (project.Icon32 > 0) {
    // Pictures stand side by side on the sheet, 32 pixels each: number 3 starts at x 96. Number 0
    // means there is no picture.
    Blit(g.Screen, kExplainX, kProjectPictureY, kPictureSize, kPictureSize, g.Icon32, kPictureSize * project.Icon32,
         0, BlitMode::Copy);
  }
  // A component's own picture goes over the general one.
  if (project.IconComp > 0) {
    Blit(g.Screen, kExplainX, kProjectPictureY, kPictureSize, kPictureSize, g.Components,
         kPictureSize * project.IconComp, 0, BlitMode::Copy);
  }
}

void ExplainProject(Game& g, int p) {
  // The upper bound is enough here, because Decode reports a project only for a code above 0.
  if (p > kProjectCount) return;
  const ResearchProject& project = g.ResearchProjects[p];
  SetTextPos(g.Screen, kProjectNameX, kExplainLineY);
  PrintText(g, g.Screen, project.Name.Trimmed());
  DrawProjectPicture(g, project);
  // The name stands beside the picture, but the description needs the full width: the picture ends
  // at y 52 and the text starts at 60.
  SetTextPos(g.Screen, kExplainX, kProjectTextY);
  for (const std::string& line : ProjectDescription(project)) PrintLine(g, line);
  PrintLine(g, "");
  const std::string levels = RequiredLevels(project);
  // A project without required levels ends here, so that no heading stands over nothing.
  if (levels.empty()) return;
  PrintLine(g, "Requires:");
  PrintLine(g, levels);
}

void ExplainTube(Game& g, int k) {
  const Race& player = g.Races[kPlayerRace];
  SetTextPos(g.Screen, kExplainX, kTubeTitleY);
  PrintText(g, g.Screen, TubeTitle(k));
  // The figures go at the y the title's printing left behind, so the title has to be printed
  // first.
  PrintCentred(g, g.Screen, TubeFigures(player, k), kTubeFiguresCentre, GetTextPos(g.Screen).Y);
  DrawPercentBar(g, kTubeBarX, kTubeBarY, ResearchProgressPercent(player, k), kNoExtra);
}

void ExplainLockBox(Game& g, int k) {
  SetTextPos(g.Screen, kExplainX, kExplainLineY);
  PrintText(g, g.Screen, LockBoxText(g.Races[kPlayerRace], k));
}

void ExplainHandle(Game& g, int k) {
  // Sets the y for the first line; the second follows from where the first one ended.
  SetTextPos(g.Screen, kExplainX, kExplainLineY);
  PrintLine(g, HandleText(g.Races[kPlayerRace], k));
  PrintLine(g, AllocatedPointsText(g.Races[kPlayerRace], k));
}

}  // namespace

void DrawResearchExplanation(Game& g) {
  SetForeColor(g.Screen, 15);
  SetBold(g.Screen, false);
  const research_hover::Target target = research_hover::Decode(g.ResearchScreen.ResearchHover);
  switch (target.What) {
    case research_hover::Kind::Project: ExplainProject(g, target.Index); break;
    case research_hover::Kind::Tube: ExplainTube(g, target.Index); break;
    case research_hover::Kind::LockBox: ExplainLockBox(g, target.Index); break;
    case research_hover::Kind::Handle: ExplainHandle(g, target.Index); break;
    case research_hover::Kind::Nothing: break;
  }
}

}  // namespace astrel
