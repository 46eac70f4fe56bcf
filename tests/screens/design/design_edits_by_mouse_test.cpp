// Building a design with the mouse: components dragged from the palette into
// the slot rows and the material box, picked out again, and the refusals.
#include <gtest/gtest.h>

#include "screens/design/design_fixture.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

using namespace testing_design;

// The scout's hull (the shipped Gunboat): the first cells of its rows.
constexpr Point kEngineCell0{65, 75};
constexpr Point kEngineCell2{131, 75};
constexpr Point kWeaponCell{325, 75};
// The shipped palette: Steel Hull, Laser Cannon, Colony Pod, Armour Plating,
// Deflector Screen, Targeting Computer; then Extended Fuel Tanks, Ion Thruster.
constexpr Point kSteel = PaletteCell(0, 0);
constexpr Point kLaser = PaletteCell(1, 0);
constexpr Point kIon = PaletteCell(1, 1);
constexpr Integer kIonId = 11, kLaserId = 3;

class DesignEdits : public DesignScreen {
 protected:
  void SetUp() override {
    DesignScreen::SetUp();
    slot = CreateDesignFromList();
    ASSERT_EQ(slot, 6);
    Click(kComponentsTab);
  }
  ShipDesign& Design() { return g().ShipDesigns[1][slot]; }
  int slot = 0;
};

TEST_F(DesignEdits, ADroppedComponentTakesTheFirstEmptyCellOfTheRow) {
  Drag(kIon, kEngineCell2);
  Drag(kIon, kEngineCell0);
  EXPECT_EQ(Design().SlotComponents[1][0], kIonId);
  EXPECT_EQ(Design().SlotComponents[1][1], kIonId);
  EXPECT_EQ(Design().SlotComponents[1][2], 0);
  EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
  EXPECT_EQ(g().OpenWindow, 0);
  // The figures follow at once: two ion thrusters give speed 2.
  EXPECT_EQ(g().Ships[0].Speed, 2);
  EXPECT_EQ(g().Ships[0].CompsUsed, 2);
}

TEST_F(DesignEdits, APickedOutComponentLeavesTheRowPackedAndIsGoneWhenLetGoOffTheRows) {
  Drag(kIon, kEngineCell0);
  Drag(kLaser, kWeaponCell);
  Design().SlotComponents[1][1] = 10;  // a fuel tank behind the two thrusters
  Down(kEngineCell0.X, kEngineCell0.Y);
  // Out of the design from the moment the button goes down.
  EXPECT_EQ(g().DesignScreen.DraggedComponent, kIonId);
  EXPECT_EQ(Design().SlotComponents[1][0], 10);
  Move(kLaser);
  Up(kLaser.X, kLaser.Y);
  EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
  EXPECT_EQ(Design().SlotComponents[1][0], 10);
  EXPECT_EQ(Design().SlotComponents[1][1], 0);
  EXPECT_EQ(Design().SlotComponents[2][0], kLaserId);
}

TEST_F(DesignEdits, APickedOutComponentGoesBackIntoARowThatTakesIt) {
  Drag(kLaser, kWeaponCell);
  Drag(kWeaponCell, kWeaponCell);
  EXPECT_EQ(Design().SlotComponents[2][0], kLaserId);
  EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
}

TEST_F(DesignEdits, APickedOutComponentLetGoOnARowThatRefusesItIsOutOfTheDesign) {
  Drag(kLaser, kWeaponCell);
  Drag(kWeaponCell, kEngineCell0);  // weapons do not drive
  EXPECT_EQ(g().OpenWindow, kWindowMessage);
  EXPECT_EQ(g().MessageLine1, "This component type is not allowed");
  EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
  EXPECT_EQ(Design().SlotComponents[2][0], 0);  // and so it is out of the design
}

struct Refusal {
  const char* what;
  Point from, to;
  const char* line1;
  const char* line2;
};

TEST_F(DesignEdits, RefusedDropsSayWhyAndChangeNothing) {
  const Refusal cases[] = {
      {"a laser in the engines", kLaser, kEngineCell0, "This component type is not allowed",
       "in this type of slot."},
      {"a laser as material", kLaser, kMaterialBox, "Only Materials can be used in the", "material box"},
      {"a fourth engine in three cells", kIon, kEngineCell0, "There is no more space in this slot", ""},
  };
  Design().SlotComponents[1] = {kIonId, kIonId, kIonId};
  for (const Refusal& c : cases) {
    const ShipDesign before = Design();
    Drag(c.from, c.to);
    EXPECT_EQ(g().OpenWindow, kWindowMessage) << c.what;
    EXPECT_EQ(g().MessageLine1, c.line1) << c.what;
    EXPECT_EQ(g().MessageLine2, c.line2) << c.what;
    EXPECT_EQ(g().DesignScreen.DraggedComponent, 0) << c.what;
    EXPECT_EQ(Design().SlotComponents, before.SlotComponents) << c.what;
    EXPECT_EQ(Design().Material, before.Material) << c.what;
    Click(kAway);  // the message window goes
    EXPECT_EQ(g().OpenWindow, 0) << c.what;
  }
}

TEST_F(DesignEdits, AMaterialDroppedOnTheBoxBecomesTheHull) {
  g().ComponentAvailable[1][2] = true;  // the composite hull, now second in the palette
  Drag(PaletteCell(1, 0), kMaterialBox);
  EXPECT_EQ(Design().Material, 2);
  EXPECT_EQ(g().OpenWindow, 0);
  Drag(kSteel, kMaterialBox);
  EXPECT_EQ(Design().Material, 1);
}

TEST_F(DesignEdits, ADesignInProductionTakesNoComponentWhereverItIsDropped) {
  Click(kDesignsTab);
  Click(ListRow(0));  // the scout, in service
  ASSERT_EQ(g().SelectedDesign, 1);
  const ShipDesign before = g().ShipDesigns[1][1];
  Click(kComponentsTab);
  for (Point to : {kAway, kWeaponCell, kMaterialBox}) {
    Drag(kLaser, to);
    EXPECT_EQ(g().MessageLine1, "This design is in production and can not");
    EXPECT_EQ(g().MessageLine2, "be changed");
    EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
    Click(kAway);
  }
  // Its cells cannot be picked up either.
  Down(kEngineCell0.X, kEngineCell0.Y);
  EXPECT_EQ(g().DesignScreen.DraggedComponent, 0);
  Up(kEngineCell0.X, kEngineCell0.Y);
  EXPECT_EQ(g().ShipDesigns[1][1].SlotComponents, before.SlotComponents);
}

TEST_F(DesignEdits, TheDraggedComponentIsDrawnAtThePointer) {
  Down(kIon.X, kIon.Y);
  Move(200, 150);
  // The ion thruster's picture, its top left corner at the pointer.
  const Surface& art = g().Components;
  EXPECT_EQ(g().Window.Get(200 + 16, 150 + 16), art.Get(11 * 32 + 16, 16));
  Up(200, 150);
}

TEST_F(DesignEdits, ACellUnderThePointerShowsItsComponentAndAnEmptyOneTheFigures) {
  Drag(kIon, kEngineCell0);
  Move(kEngineCell0);
  EXPECT_EQ(g().DesignScreen.HoverComponent, kIonId);
  Move(kEngineCell2);
  EXPECT_EQ(g().DesignScreen.HoverComponent, 0);
  Move(kMaterialBox);
  EXPECT_EQ(g().DesignScreen.HoverComponent, 1);
}

}  // namespace
}  // namespace astrel
