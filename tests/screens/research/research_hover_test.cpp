// What the pointer rests on, as the frame notes it for the explanation:
// project rows, tubes, lock boxes and handles, at their bounds.
#include <gtest/gtest.h>

#include "draw/text.hpp"
#include "screens/research/field_panel.hpp"
#include "screens/research/project_lists.hpp"
#include "screens/research/research_fixture.hpp"
#include "screens/research/research_hover.hpp"

namespace astrel {
namespace {

using namespace testing_research;

// The hover code is set as a by-product of drawing, so the lists and all five panels must be drawn
// after the pointer moves. It is cleared first so that a code left from an earlier position cannot
// pass for a hit.
int HoverAt(Game& g, long x, long y) {
  PointAt(g, x, y);
  g.ResearchScreen.ResearchHover = 0;
  DrawProjectLists(g);
  for (int k = 1; k <= kResearchFields; ++k) DrawFieldPanel(g, k);
  return g.ResearchScreen.ResearchHover;
}

struct BoundCase {
  int dx, dy;
  bool hit;
};

TEST(ResearchHover, TubesAnswerFromTheirFootToAHeightThatGrowsWithTheField) {
  for (int k = 1; k <= kResearchFields; ++k) {
    Game g;
    OpenResearchScreen(g);
    // Both ends are exclusive. Field 1 has top 134 and answers from 135 to 169; field 5 has top 14
    // and answers from 15 to 169.
    const int top = 164 - 30 * k;  // x + 159 < MouseX < x + 176, y + 164 - 30k < MouseY < y + 170
    // The first four cases cross the sides at a fixed height, the last four cross the foot and the
    // top at a fixed column.
    const BoundCase cases[] = {{159, 168, false}, {160, 168, true},     {175, 168, true},    {176, 168, false},
                               {165, 170, false}, {165, 169, true},     {165, top + 1, true}, {165, top, false}};
    for (const BoundCase& c : cases) {
      EXPECT_EQ(HoverAt(g, OriginX(k) + c.dx, OriginY(k) + c.dy), c.hit ? research_hover::Tube(k) : 0)
          << "field " << k << ": " << c.dx << "," << c.dy;
    }
  }
}

TEST(ResearchHover, LockBoxesAndHandlesAnswerInsideTheirPictures) {
  for (int k = 1; k <= kResearchFields; ++k) {
    Game g;
    OpenResearchScreen(g);
    // An allocation other than the starting 20 shows that the handle's area moves with the
    // percentage: at 45 it answers from dx 69 to 76, while the lock box stays at 10 to 19.
    g.Races[1].ResearchAllocation[k] = 45;
    const BoundCase lock[] = {{9, 177, false},  {10, 177, true}, {19, 177, true}, {20, 177, false},
                              {14, 172, false}, {14, 173, true}, {14, 181, true}, {14, 182, false}};
    for (const BoundCase& c : lock) {
      EXPECT_EQ(HoverAt(g, OriginX(k) + c.dx, OriginY(k) + c.dy), c.hit ? research_hover::LockBox(k) : 0)
          << "field " << k << ": " << c.dx << "," << c.dy;
    }
    // Unlike the hit test, the first and last rows of the slider do not count.
    const BoundCase handle[] = {{45 + 23, 179, false}, {45 + 24, 179, true}, {45 + 31, 179, true},
                                {45 + 32, 179, false}, {45 + 27, 171, false}, {45 + 27, 172, true},
                                {45 + 27, 186, true},  {45 + 27, 187, false}};
    for (const BoundCase& c : handle) {
      EXPECT_EQ(HoverAt(g, OriginX(k) + c.dx, OriginY(k) + c.dy), c.hit ? research_hover::Handle(k) : 0)
          << "field " << k << ": " << c.dx << "," << c.dy;
    }
  }
}

TEST(ResearchHover, ProjectRowsAnswerWithTheirProject) {
  Game g;
  OpenResearchScreen(g);
  const int h = TextHeight(g, g.Screen, "X");
  // With a height of zero both rows would lie on the same line and the bounds below would mean
  // nothing.
  ASSERT_GT(h, 0);
  g.ResearchListColour[5][1] = 10;
  // Projects 3 and 7 sit in rows 1 and 2, so an answer that gave the row number instead of the
  // project would fail.
  g.ResearchListProject[5][1] = 3;
  g.ResearchListName[5][1] = "Third";
  g.ResearchListColour[5][2] = 14;
  g.ResearchListProject[5][2] = 7;
  g.ResearchListName[5][2] = "Seventh";
  // Sociology's list: text x 435, first line 214; canvas x + 8 < MouseX < x + 152,
  // y + 18 < MouseY < y + 18 + one line.
  const long x = 435, y1 = 214, y2 = 214 + h;
  // Both sides are exclusive, so columns 444 to 586 answer.
  EXPECT_EQ(HoverAt(g, x + 8, y1 + 18 + 2), 0);
  EXPECT_EQ(HoverAt(g, x + 9, y1 + 18 + 2), 3);
  EXPECT_EQ(HoverAt(g, x + 151, y1 + 18 + 2), 3);
  EXPECT_EQ(HoverAt(g, x + 152, y1 + 18 + 2), 0);
  EXPECT_EQ(HoverAt(g, x + 50, y1 + 18), 0);
  EXPECT_EQ(HoverAt(g, x + 50, y1 + 19), 3);
  EXPECT_EQ(HoverAt(g, x + 50, y1 + 18 + h - 1), 3);
  // This pixel is the excluded lower bound of the first row and the excluded upper bound of the
  // second at once.
  EXPECT_EQ(HoverAt(g, x + 50, y2 + 18), 0) << "the line between two rows belongs to neither";
  EXPECT_EQ(HoverAt(g, x + 50, y2 + 19), 7);
  EXPECT_EQ(HoverAt(g, x + 50, y2 + 18 + h - 1), 7);
  // One pixel inside where a third row would lie, so it is the missing entry that gives 0 and not
  // a bound.
  EXPECT_EQ(HoverAt(g, x + 50, y2 + 18 + h + 1), 0) << "the empty rows below answer nothing";
}

// Project rows answer with the bare project number, so the codes of tubes, lock boxes and handles
// share one integer with them and must stay distinguishable. Decode has to give back both the kind
// and the field.
TEST(ResearchHover, HoverCodesReadBackAsWhatTheyName) {
  using research_hover::Decode;
  using research_hover::Kind;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Decode(research_hover::Tube(k)).What, Kind::Tube);
    EXPECT_EQ(Decode(research_hover::Tube(k)).Index, k);
    EXPECT_EQ(Decode(research_hover::LockBox(k)).What, Kind::LockBox);
    EXPECT_EQ(Decode(research_hover::LockBox(k)).Index, k);
    EXPECT_EQ(Decode(research_hover::Handle(k)).What, Kind::Handle);
    EXPECT_EQ(Decode(research_hover::Handle(k)).Index, k);
  }
  EXPECT_EQ(Decode(0).What, Kind::Nothing);
  // A negative number that belongs to none of the fifteen field codes reads as nothing, just as 0
  // does.
  EXPECT_EQ(Decode(-16).What, Kind::Nothing);
  EXPECT_EQ(Decode(9).What, Kind::Project);
}

}  // namespace
}  // namespace astrel
