// What the design screen shows: the design on show while the pointer rests
// on the lists, the tabs, the scroll arrows and the buttons of the figures
// panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "save/state_dump.hpp"
#include "screens/design/design_fixture.hpp"
#include "screens/screen.hpp"
#include "shell/keyboard.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {
namespace {

using namespace testing_design;

int HotAreaAt(Game& g, Point p) {
  testing::PlayMove(g, p.X, p.Y);
  return FindScreen(g.CurrentScreen)->HitTest(g);
}

TEST_F(DesignScreen, ThePointerOnAnotherDesignShowsItsHullAndFiguresUntilItMovesOff) {
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull1.bmp");
  Move(ListRow(2));  // the Frigate
  Tick();            // the list found it last frame; this frame shows it
  EXPECT_EQ(g().DesignScreen.HotDesign, 3);
  EXPECT_NE(g().DesignScreen.HoverDesignKey, 0);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull3.bmp");
  EXPECT_EQ(g().Ships[0].Name.Trimmed(), "Frigate");
  Move(kAway);
  Tick();
  EXPECT_EQ(g().DesignScreen.HoverDesignKey, 0);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull1.bmp");
  EXPECT_EQ(g().Ships[0].Name.Trimmed(), "Long Distance Scout");
  EXPECT_EQ(g().SelectedDesign, 1);
}

TEST_F(DesignScreen, AnEnemyHullSeenShowsItsOutlineWithoutComponents) {
  g().ShipTemplates[2][3].SeenTurn[1] = 1;  // a Cretan frigate seen in space
  Click(kEnemiesTab);
  Move(ListRow(0));
  Tick();
  EXPECT_EQ(g().DesignScreen.HotDesign, -3);
  EXPECT_EQ(g().DesignScreen.HotDesignRace, 2);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull3.bmp");
  EXPECT_EQ(g().Ships[0].Name.Trimmed(), "Cretans Frigate");
  EXPECT_EQ(g().Ships[0].Owner, 2);
  // Nothing of it can be picked or renamed: no hot area over its cells.
  EXPECT_EQ(HotAreaAt(g(), {33, 57}), kHotNone);
}

TEST_F(DesignScreen, AnEnemyDesignSeenIsListedInsteadOfItsHull) {
  g().ShipTemplates[2][1].SeenTurn[1] = 1;
  g().ShipDesigns[2][1].SeenTurn[1] = 1;  // the Crusher
  Click(kEnemiesTab);
  Move(ListRow(0));
  Tick();
  EXPECT_EQ(g().DesignScreen.HotDesign, 1);
  EXPECT_EQ(g().DesignScreen.HotDesignRace, 2);
  EXPECT_EQ(g().Ships[0].Name.Trimmed(), "Crusher");
  Move(ListRow(1));  // one row only
  Tick();
  EXPECT_EQ(g().DesignScreen.HotDesign, 0);
}

TEST_F(DesignScreen, TheCreateNewDesignRowShowsTheSelectedDesign) {
  Down(kListDownArrow.X, kListDownArrow.Y, 2);
  Tick(50);
  Up(kListDownArrow.X, kListDownArrow.Y, 2);
  Move(450, 369);
  Tick();
  EXPECT_EQ(g().DesignScreen.HotDesign, -1);
  EXPECT_EQ(g().DesignScreen.HoverDesignKey, 0);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull1.bmp");
  Click(450, 369);
  const ShipDesign& made = g().ShipDesigns[1][6];
  EXPECT_EQ(g().SelectedDesign, 6);
  EXPECT_TRUE(made.Active);
  EXPECT_TRUE(made.Prototype);
  EXPECT_EQ(made.Material, 1);
  EXPECT_EQ(made.SlotComponents[1][0], 0);
  EXPECT_EQ(made.Slots, g().ShipDesigns[1][1].Slots);
}

TEST_F(DesignScreen, TheCreateNewDesignRowGoesOnceEverySlotIsInUse) {
  for (int s = 6; s <= kDesignSlots; ++s) g().ShipDesigns[1][s] = g().ShipDesigns[1][2];
  Down(kListDownArrow.X, kListDownArrow.Y, 2);
  Tick(200);
  Up(kListDownArrow.X, kListDownArrow.Y, 2);
  // The last row is the twelfth design; below it there is nothing to click.
  for (int y = 200; y < 392; ++y) {
    Move(450, y);
    EXPECT_GE(g().DesignScreen.HotDesign, 0) << y;
  }
  EXPECT_FALSE(g().DesignScreen.DesignListMore);
}

TEST_F(DesignScreen, ARightClickSelectsAndOpensTheOptionsALeftClickOnlySelects) {
  Click(ListRow(2));
  EXPECT_EQ(g().SelectedDesign, 3);
  EXPECT_EQ(g().OpenWindow, 0);
  Click(ListRow(1), 2);
  EXPECT_EQ(g().SelectedDesign, 2);
  EXPECT_EQ(g().OpenWindow, kWindowDesignOptions);
}

TEST_F(DesignScreen, TheTabsShowTheirPanelsFromTheTopOfTheList) {
  Down(kListDownArrow.X, kListDownArrow.Y);
  Tick(5);
  Up(kListDownArrow.X, kListDownArrow.Y);
  EXPECT_GT(g().DesignScreen.DesignListScroll, 0);
  const Point tabs[] = {kComponentsTab, kEnemiesTab, kDesignsTab};
  for (int i = 0; i < 3; ++i) {
    Click(tabs[i]);
    EXPECT_EQ(g().DesignScreen.Mode, (i + 1) % 3);
    EXPECT_EQ(g().DesignScreen.DesignListScroll, 0);
  }
}

TEST_F(DesignScreen, TheListArrowsMoveByTheButtonHeldAndNothingOnRelease) {
  Down(kListDownArrow.X, kListDownArrow.Y, 1);
  const int afterPress = g().DesignScreen.DesignListScroll;
  Tick(3);
  EXPECT_EQ(g().DesignScreen.DesignListScroll, afterPress + 3);
  Up(kListDownArrow.X, kListDownArrow.Y, 1);
  EXPECT_EQ(g().DesignScreen.DesignListScroll, afterPress + 3);
  Down(kListDownArrow.X, kListDownArrow.Y, 2);
  Tick(3);
  EXPECT_EQ(g().DesignScreen.DesignListScroll, afterPress + 3 + 2 + 6);
  Up(kListDownArrow.X, kListDownArrow.Y, 2);
}

TEST_F(DesignScreen, TheSizeButtonIsThereForPrototypesOnly) {
  EXPECT_EQ(HotAreaAt(g(), kSizeButton), kHotNone);  // the scout is in production
  CreateDesignFromList();
  EXPECT_EQ(HotAreaAt(g(), kSizeButton), kHotShipSizeButton);
  Click(kSizeButton);
  EXPECT_EQ(g().OpenWindow, kWindowShipSize);
}

TEST_F(DesignScreen, TheFiguresPanelScrollsWhileItRunsPastItsEnd) {
  // With the panel at rest it starts at y 10 and has no up arrow.
  EXPECT_EQ(g().DesignScreen.SummaryScroll, 1);
  ASSERT_TRUE(g().DesignScreen.SummaryMore);  // the scout's parts run past y 200
  EXPECT_EQ(HotAreaAt(g(), {623, 20}), kHotNone);
  // A click: one step while held, one more when let go.
  Click(623, 209);
  EXPECT_EQ(g().DesignScreen.SummaryScroll, 3);
  // Held on, it scrolls until the end of the list is in sight.
  Down(623, 209, 2);
  Tick(60);
  Up(623, 209, 2);
  const int scrolled = g().DesignScreen.SummaryScroll;
  EXPECT_GT(scrolled, 3);
  EXPECT_LT(scrolled, 3 + 2 * 61);
  EXPECT_FALSE(g().DesignScreen.SummaryMore);
  EXPECT_EQ(HotAreaAt(g(), {623, 209}), kHotNone);
  EXPECT_EQ(HotAreaAt(g(), {623, 25}), kHotSummaryUp);
  // The name line moves up with the panel.
  EXPECT_EQ(HotAreaAt(g(), {520, 40}), kHotNone);
  EXPECT_EQ(HotAreaAt(g(), {520, 40 - scrolled + 1}), kHotDesignRename);
}

TEST_F(DesignScreen, TheMessagesScrollOnlyWhileSomeAreOutOfSight) {
  const int slot = CreateDesignFromList();
  g().ShipDesigns[1][slot].Slots[5] = 1;  // a colony row left empty: a third message
  g().Ships[0].FiguresKey = 0;
  Move(kAway);
  ASSERT_NE(g().ValidationMessages[3], "");
  const Point down{415, 385}, up{415, 362};
  EXPECT_EQ(HotAreaAt(g(), up), kHotNone);
  ASSERT_EQ(HotAreaAt(g(), down), kHotMessageDown);
  Click(down);
  EXPECT_EQ(g().DesignScreen.MessageScroll, 13);
  EXPECT_EQ(HotAreaAt(g(), down), kHotNone);  // the third line is in sight now
  Click(up);
  EXPECT_EQ(g().DesignScreen.MessageScroll, 0);
  // Two messages fit: no arrow, nothing to click.
  g().ShipDesigns[1][slot].Slots[5] = 0;
  g().Ships[0].FiguresKey = 0;
  Move(kAway);
  ASSERT_EQ(g().ValidationMessages[3], "");
  EXPECT_EQ(HotAreaAt(g(), down), kHotNone);
}

TEST_F(DesignScreen, ClickingTheNameRenamesTheDesignByTyping) {
  const int slot = CreateDesignFromList();
  Click(kNameLine);
  ASSERT_EQ(g().OpenWindow, kWindowTextEntry);
  EXPECT_EQ(g().RenameKind, kRenameDesign);
  EXPECT_EQ(g().InputText, "Long Distance Scout");
  for (int i = 0; i < 30; ++i) OnKeyDown(g(), kKeyBackspace, false, false, false);
  for (int key : {'W', 'A', 'S', 'P'}) OnKeyDown(g(), key, key == 'W', false, false);
  OnKeyDown(g(), kKeyEnter, false, false, false);
  Tick();
  EXPECT_EQ(g().OpenWindow, 0);
  EXPECT_EQ(g().ShipDesigns[1][slot].Name.Trimmed(), "Wasp");
  EXPECT_EQ(g().ShipDesigns[1][1].Name.Trimmed(), "Long Distance Scout");
}

TEST_F(DesignScreen, ADesignMadeValidOnTheScreenIsOneTheYardsCanBuild) {
  const int slot = CreateDesignFromList();
  ShipDesign& d = g().ShipDesigns[1][slot];
  Tick();
  EXPECT_FALSE(d.Valid);  // no engines yet
  Click(kComponentsTab);
  Drag(PaletteCell(1, 1), {65, 75});
  Drag(PaletteCell(1, 1), {65, 75});
  EXPECT_TRUE(d.Valid);
  EXPECT_TRUE(d.Active);
  EXPECT_FALSE(d.Obsolete);
}

TEST_F(DesignScreen, LeavingAndComingBackStartsOnTheDesignsTabWithTheSameDesign) {
  Click(ListRow(3));
  Click(kComponentsTab);
  Click(30, 8);   // star map
  Click(290, 8);  // design again
  EXPECT_EQ(g().DesignScreen.Mode, 0);
  EXPECT_EQ(g().SelectedDesign, 4);
  EXPECT_EQ(g().DesignScreen.DesignPicturePath, "hull4.bmp");
  EXPECT_EQ(g().DesignScreen.SummaryScroll, 1);
}

// What the pointer is on is noted before the drawing, which only reads it:
// the list row, the component in the hull or the palette, the design on show
// and its picture. The drawing still works out the figures of the design on
// show (the scratch ship, its messages and component summary, and whether the
// figures panel runs on below), and fills the data tables' current rows.
nlohmann::json StateBesideTheFigures(const Game& g) {
  nlohmann::json dump = DumpGame(g);
  for (const char* scratch : {"RaceRow", "PlanetRow", "PlanConRow", "EnvironmentRow", "BuildingRow", "ComponentRow",
                              "OffsetRow", "ComponentSummary", "ComponentSummaryNames", "ValidationMessages"})
    dump.erase(scratch);
  dump["Ships"].erase(0);
  dump["DesignScreen"].erase("SummaryMore");
  return dump;
}

TEST_F(DesignScreen, TheDrawingChangesNothingOfWhatThePointerIsOn) {
  struct Case {
    const char* what;
    Point tab, at;
  };
  const Case cases[] = {
      {"another design of the list", kDesignsTab, ListRow(1)},
      {"a thruster in a cell of the hull", kDesignsTab, {65, 75}},
      {"a component of the palette", kComponentsTab, PaletteCell(1, 0)},
      {"the material box", kComponentsTab, kMaterialBox},
      {"the enemy designs", kEnemiesTab, ListRow(0)},
      {"off everything", kDesignsTab, kAway},
  };
  for (const Case& c : cases) {
    Click(c.tab);
    Move(c.at);
    const ScreenTable* design = FindScreen(kDesignScreen);
    ASSERT_NE(design, nullptr);
    design->PrepareFrame(g());
    const nlohmann::json before = StateBesideTheFigures(g());
    design->Draw(g());
    EXPECT_EQ(nlohmann::json::diff(before, StateBesideTheFigures(g())), nlohmann::json::array()) << c.what;
  }
}

}  // namespace
}  // namespace astrel
