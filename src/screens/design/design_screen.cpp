#include "screens/design/design_screen.hpp"

#include "draw/background.hpp"
#include "rules/designs.hpp"
#include "basic/scroll_step.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

void EnterDesignScreen(Game& g) {
  g.DesignPicturePath = g.ShipTemplates[1][1].BackGround.Trimmed() + ".bmp";
  LoadBackground(g, g.Screen, g.DesignPicturePath);
  EnterScreen(g, kDesignScreen);
  CloseWindow(g);
  BuildComponentSummary(g, 1, 0);
  ComputeDesignFigures(g, g.DesignRace, g.SelectedDesign);
  g.SummaryScroll = 1;
  g.DesignListScroll = 0;
  g.MessageScroll = 0;
  g.SubTypeChoices.assign(11, 0);
}

void LeaveDesignScreen(Game& g) {
  g.SummaryScroll = 0;
  g.SubTypeChoices.clear();
}

void StartComponentDrag(Game& g) {
  if (g.DraggedComponent == 0) g.DraggedComponent = g.HoverComponent;
}

bool ShownDesignIsPrototype(const Game& g) {
  const int d = g.SelectedDesign;
  return d >= 0 && d <= kDesignSlots && g.ShipDesigns[1][d].Prototype;
}

void PressOnDesignScreen(Game& g, int id) {
  switch (id) {
    case kHotPaletteCell:
      StartComponentDrag(g);
      break;
    case kHotSlotCell:
      if (!ShownDesignIsPrototype(g)) break;
      StartComponentDrag(g);
      PickUpComponent(g, g.HotIndex);
      break;
    default:
      break;
  }
}

// The arrows step by the button held, so the right button scrolls twice as
// fast.
void HeldOnDesignScreen(Game& g, int id) {
  const int by = g.MouseButton;
  switch (id) {
    case kHotSummaryDown: StepScroll(g.SummaryScroll, +by); break;
    case kHotSummaryUp: StepScroll(g.SummaryScroll, -by); break;
    case kHotDesignListDown: StepScroll(g.DesignListScroll, +by); break;
    case kHotDesignListUp: StepScroll(g.DesignListScroll, -by); break;
    default: break;
  }
}

bool ReleaseOnDesignRow(Game& g) {
  if (g.ScreenMode != 0) return true;
  if (g.HotDesign < 0) {
    CreateDesign(g, false, g.SelectedDesign);
  } else if (g.MouseOldButton == 2 && g.HotDesign > 0) {
    g.OpenWindow = kWindowDesignOptions;
  }
  g.SelectedDesign = g.HotDesign;
  g.MessageScroll = 0;
  return true;
}

bool ReleaseOnDesignScreen(Game& g, int id, int /*earlierHotIndex*/) {
  switch (id) {
    case kHotDesignRow: return ReleaseOnDesignRow(g);
    case kHotComponentSubTypeButton:
      g.OpenWindow = kWindowComponentSubType;
      g.WindowScroll = 0;
      return true;
    case kHotShipSizeButton:
      g.OpenWindow = kWindowShipSize;
      g.WindowScroll = 0;
      return true;
    case kHotDesignTab0:
    case kHotDesignTab1:
    case kHotDesignTab2:
      g.ScreenMode = static_cast<Integer>(id - kHotDesignTab0);
      g.DesignListScroll = 0;
      return true;
    // The list arrows: one more step of 1 when let go on them.
    case kHotSummaryDown: StepScroll(g.SummaryScroll, +1); return true;
    case kHotSummaryUp: StepScroll(g.SummaryScroll, -1); return true;
    // The button is already up: these only move while held.
    case kHotDesignListDown: StepScroll(g.DesignListScroll, g.MouseButton); return true;
    case kHotDesignListUp: StepScroll(g.DesignListScroll, -g.MouseButton); return true;
    case kHotMessageUp: StepScroll(g.MessageScroll, -13); return true;
    case kHotMessageDown: StepScroll(g.MessageScroll, +13); return true;
    // Let go where the drag began.
    case kHotPaletteCell:
    case kHotMaterialBox:
      g.DraggedComponent = 0;
      return true;
    case kHotSlotCell:
      DropComponent(g, kHotSlotCell, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DraggedComponent = 0;
      return true;
    default: return false;
  }
}

void DropOnDesignScreen(Game& g, int releasedOn) {
  switch (g.PressedArea) {
    case kHotPaletteCell:
      DropComponent(g, releasedOn, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DraggedComponent = 0;
      break;
    case kHotSlotCell:
      // Dropped off the design: the component stays out of it.
      g.DraggedComponent = 0;
      break;
    default:
      break;
  }
}

}  // namespace

const ScreenTable kDesignScreenTable = {
    .Enter = EnterDesignScreen,
    .Leave = LeaveDesignScreen,
    .Press = PressOnDesignScreen,
    .Held = HeldOnDesignScreen,
    .Release = ReleaseOnDesignScreen,
    .Drop = DropOnDesignScreen,
};

}  // namespace astrel
