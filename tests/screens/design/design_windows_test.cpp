// The design screen's pop-up windows: the options of a design, the
// component sub-types and the hull sizes.
#include <gtest/gtest.h>

#include <vector>

#include "screens/design/design_fixture.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "screens/design/design_options_window.hpp"
#include "screens/design/ship_size_window.hpp"

namespace astrel {
namespace {

using namespace testing_design;

// One state of a design and the option rows it should yield, listed from the top of the window
// down.
struct OptionCase {
  const char* what;
  bool prototype, obsolete;
  int inService;
  std::vector<int> rows;
};

// Calls DesignOptionRows directly, with no window open. The cases share design slot 3, so each one
// sets all three inputs and nothing carries over from the case before. With neither flag set and
// InService 0 there are three rows; InService 2 takes the delete row away.
TEST_F(DesignScreen, TheOptionsOfferWhatTheDesignAllows) {
  const OptionCase cases[] = {
      {"a prototype", true, false, 0, {kOptionCopy, kOptionDelete}},
      {"in service", false, false, 2, {kOptionCopy, kOptionObsolete}},
      {"in production, no ships", false, false, 0, {kOptionCopy, kOptionObsolete, kOptionDelete}},
      {"obsolete, no ships", false, true, 0, {kOptionCopy, kOptionDelete}},
      {"obsolete, ships left", false, true, 3, {kOptionCopy}},
  };
  for (const OptionCase& c : cases) {
    ShipDesign& d = g().ShipDesigns[1][3];
    d.Prototype = c.prototype;
    d.Obsolete = c.obsolete;
    d.InService = static_cast<Integer>(c.inService);
    g().SelectedDesign = 3;
    EXPECT_EQ(DesignOptionRows(g()), c.rows) << c.what;
  }
}

// List row 2 is design 3, as the list counts from 0 and the slots from 1. Being obsolete with no
// ships it offers copy and delete only, so window row 1 is the delete.
TEST_F(DesignScreen, TheSecondRowOfAnObsoleteDesignWithoutShipsDeletesIt) {
  g().ShipDesigns[1][3].Obsolete = true;
  Click(ListRow(2), 2);
  ASSERT_EQ(g().OpenWindow, kWindowDesignOptions);
  Click(WindowRow(1));
  EXPECT_EQ(g().OpenWindow, 0);
  // The Cruiser and the Battleship move up; the selection goes to slot 1.
  EXPECT_EQ(g().ShipDesigns[1][3].Name.Trimmed(), "Cruiser");
  EXPECT_EQ(g().ShipDesigns[1][4].Name.Trimmed(), "Battleship");
  // Five designs filled slots 1 to 5; closing the gap at 3 frees the last of them.
  EXPECT_FALSE(g().ShipDesigns[1][5].Active);
  EXPECT_EQ(g().SelectedDesign, 1);
}

TEST_F(DesignScreen, MakeObsoleteRetiresADesignInService) {
  g().ShipDesigns[1][2].InService = 1;
  Click(ListRow(1), 2);
  Click(WindowRow(1));
  EXPECT_TRUE(g().ShipDesigns[1][2].Obsolete);
  // Retiring keeps the slot in use, unlike deleting.
  EXPECT_TRUE(g().ShipDesigns[1][2].Active);
  EXPECT_EQ(g().OpenWindow, 0);
}

TEST_F(DesignScreen, AClickOutsideTheOptionRowsClosesTheWindowAndDoesNothing) {
  Click(ListRow(0), 2);
  ASSERT_EQ(g().OpenWindow, kWindowDesignOptions);
  // The rows are 15 pixels high from y 139. That y itself is an edge belonging to no row, and y
  // 200 lies below even three rows, which end at 139 + 3 * 15 = 184.
  for (Point p : {Point{500, 300}, Point{240, 139}, Point{240, 200}}) {
    Click(ListRow(0), 2);
    Click(p);
    EXPECT_EQ(g().OpenWindow, 0) << p.X << "," << p.Y;
  }
  // A copy would have gone to slot 6, the first free one.
  EXPECT_FALSE(g().ShipDesigns[1][6].Active);
  EXPECT_TRUE(g().ShipDesigns[1][1].Active);
}

TEST_F(DesignScreen, CopyingADesignInProductionGivesAPrototypeSelectedAtOnce) {
  // Differs from the 1 expected in the copy, which tells a reset material from a copied one.
  g().ShipDesigns[1][1].Material = 2;
  Click(ListRow(0), 2);
  Click(WindowRow(0));
  const ShipDesign& copy = g().ShipDesigns[1][6];
  EXPECT_EQ(g().SelectedDesign, 6);
  EXPECT_EQ(g().OpenWindow, 0);
  EXPECT_TRUE(copy.Prototype);
  EXPECT_EQ(copy.Material, 1);
  EXPECT_EQ(copy.InService, 0);
  EXPECT_EQ(copy.SlotComponents, g().ShipDesigns[1][1].SlotComponents);
  EXPECT_EQ(copy.Name, g().ShipDesigns[1][1].Name);
}

TEST_F(DesignScreen, WithTwoSubTypesBesideTheGeneralOneTheWindowHasThreeRowsAndNoArrows) {
  // Only the laser cannon: a beam weapon, and so a weapon too.
  for (std::size_t c = 0; c < g().ComponentAvailable[1].size(); ++c) g().ComponentAvailable[1][c] = c == 3;
  Click(kComponentsTab);
  Click(kSubTypeButton);
  ASSERT_EQ(g().OpenWindow, kWindowComponentSubType);
  // Entry 0 is not a row: it is -1 when nothing waits below and 1 when something does. The rows
  // follow from entry 1, with -1 for an empty one.
  const std::vector<Integer> expected{-1, 1, 3, 4, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(g().DesignScreen.SubTypeChoices, expected);
  Click(WindowRow(4));  // an empty row
  EXPECT_EQ(g().OpenWindow, kWindowComponentSubType);
  EXPECT_EQ(g().DesignScreen.ComponentFilter, 0);
  Click(WindowRow(2));
  EXPECT_EQ(g().OpenWindow, 0);
  // A choice is the filter plus one: window row 2 is entry 3, which holds 4 and so sets filter 3.
  // Choice 1, "All Components", is filter 0.
  EXPECT_EQ(g().DesignScreen.ComponentFilter, 3);
}

TEST_F(DesignScreen, TheSubTypeWindowScrollsBySubTypeNumbers) {
  Click(kComponentsTab);
  Click(kSubTypeButton);
  // The shipped game offers eleven sub-types: the eleventh waits below.
  EXPECT_EQ(g().DesignScreen.SubTypeChoices[0], 1);
  // One step while held; then all fits, the arrow goes and the release
  // finds nothing more to do.
  Click(362, 285);
  EXPECT_EQ(g().WindowScroll, 1);
  EXPECT_EQ(g().DesignScreen.SubTypeChoices[1], 2);  // "Hull Materials" first: "All Components" is gone
  EXPECT_EQ(g().DesignScreen.SubTypeChoices[0], -1);
  Click(362, 128);
  EXPECT_EQ(g().WindowScroll, 0);
  EXPECT_EQ(g().DesignScreen.SubTypeChoices[1], 1);
}

// With sizes 2 and 4 switched off for race 1, a row's place no longer equals its size: the second
// row must give 3, not 2.
TEST_F(DesignScreen, WithSizesOneThreeAndFiveTheSecondRowMakesAFrigate) {
  g().ShipSizes[2].Active[1] = false;
  g().ShipSizes[4].Active[1] = false;
  const int slot = CreateDesignFromList();
  Click(kSizeButton);
  ASSERT_EQ(g().OpenWindow, kWindowShipSize);
  EXPECT_EQ(ShipSizeRows(g()), (std::vector<int>{1, 3, 5}));
  Click(WindowRow(1));
  EXPECT_EQ(g().OpenWindow, 0);
  EXPECT_EQ(g().WindowScroll, 0);
  const ShipDesign& d = g().ShipDesigns[1][slot];
  EXPECT_EQ(d.Size, 3);
  EXPECT_EQ(d.Slots, g().ShipTemplates[1][3].Slots);
  // Runs one more frame with the pointer off the lists, so the picture is that of the selected
  // design in its new size.
  Move(kAway);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull3.bmp");
}

}  // namespace
}  // namespace astrel
