/*
 * Builds the text of the hover box for the target noted while drawing. The target is decoded as
 * ResearchHover is, and each kind has a function that returns its lines, heading first. An empty
 * result stands for no target or a project number out of range. The wording for tubes, locks and
 * handles comes from the same functions the explanation uses, so a change there shows in both
 * places.
 */
#include "screens/research/research_hover_box.hpp"

#include <string>

#include "basic/str.hpp"
#include "screens/name_tables.hpp"
#include "screens/research/research_hover.hpp"
#include "screens/research/research_texts.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

constexpr int kGrey = 7, kGreen = 10, kWhite = 15, kYellow = 14;

// The colour a field's list gives a project whose level there lies `ahead`
// levels above yours.
int ListColour(int ahead) {
  // A project that needs level 5 when you have 3 is 2 ahead and comes out white. A level already
  // reached, which gives 0 or less, is grey, and so is one four or more ahead.
  switch (ahead) {
    case 1: return kGreen;
    case 2: return kWhite;
    case 3: return kYellow;
    default: return kGrey;
  }
}

HoverLines ProjectHover(const Game& g, int p) {
  if (p < 1 || p > kProjectCount) return {};
  const ResearchProject& project = g.ResearchProjects[p];
  const Race& player = g.Races[kPlayerRace];
  HoverLines lines{{project.Name.Trimmed(), kWhite, true}};
  for (const std::string& line : ProjectDescription(project)) lines.push_back({line});
  for (int k = 1; k <= kResearchFields; ++k) {
    const int needed = project.Level[k];
    // A level of 0 means the project asks nothing of this field, so it gets no line.
    if (needed <= 0) continue;
    const int ahead = needed - player.TechLevel[k];
    lines.push_back({ResearchFieldName(k) + ": needs level" + Str(needed) + ", you have" + Str(player.TechLevel[k]) +
                         ".",
                     ListColour(ahead)});
  }
  // These lines explain the colours chosen in ListColour and must be changed together with it.
  // White and yellow share one line, which is itself white.
  lines.push_back({"A field's list shows a project in", kGrey});
  lines.push_back({"green: one level still to gain in that field,", kGreen});
  lines.push_back({"white: two levels, yellow: three levels.", kWhite});
  return lines;
}

HoverLines TubeHover(const Game& g, int k) {
  const Race& player = g.Races[kPlayerRace];
  return {{ResearchFieldName(k), kWhite, true},
          {TubeTitle(k) + TubeFigures(player, k)},
          {"The tube fills with the points given to the field; full, the field gains a level.", kGrey}};
}

HoverLines LockHover(const Game& g, int k) {
  return {{LockBoxText(g.Races[kPlayerRace], k), kWhite, true},
          {"A locked field keeps its share while the other sliders move.", kGrey}};
}

HoverLines HandleHover(const Game& g, int k) {
  const Race& player = g.Races[kPlayerRace];
  return {{HandleText(player, k), kWhite, true},
          {AllocatedPointsText(player, k)},
          {"Drag the handle, or click beside it, to share the points out.", kGrey}};
}

}  // namespace

HoverLines ResearchHoverText(Game& g) {
  // The drawing of this frame has noted what the pointer rests on.
  const research_hover::Target target = research_hover::Decode(g.Hover.Target);
  // The target is read from Hover because DrawResearchScreen copies ResearchHover there and then
  // clears it; by now ResearchHover itself would decode to nothing.
  switch (target.What) {
    case research_hover::Kind::Project: return ProjectHover(g, target.Index);
    case research_hover::Kind::Tube: return TubeHover(g, target.Index);
    case research_hover::Kind::LockBox: return LockHover(g, target.Index);
    case research_hover::Kind::Handle: return HandleHover(g, target.Index);
    case research_hover::Kind::Nothing: break;
  }
  return {};
}

}  // namespace astrel
