#include "screens/design/design_screen.hpp"

#include "draw/background.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_art.hpp"
#include "screens/design/component_palette.hpp"
#include "screens/design/design_frame.hpp"
#include "screens/design/design_hover.hpp"
#include "screens/design/design_hit_test.hpp"
#include "screens/design/design_layout.hpp"
#include "screens/design/design_lists.hpp"
#include "screens/design/hull_view.hpp"
#include "screens/design/shown_design.hpp"
#include "screens/design/upper_panel.hpp"
#include "screens/design/validation_messages.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "screens/design/design_orders.hpp"
#include "windows/list_wheel.hpp"
#include "windows/scroll_arrows.hpp"
#include "windows/name_boxes.hpp"
#include "windows/text_entry_window.hpp"
#include "state/undo_steps.hpp"

namespace astrel {
namespace {

using namespace design_layout;

void EnterDesignScreen(Game& g) {
  g.DesignScreen.DesignPicturePath = g.ShipTemplates[kPlayerRace][1].BackGround.Trimmed() + ".bmp";
  LoadBackground(g, g.Screen, g.DesignScreen.DesignPicturePath);
  EnterScreen(g, kDesignScreen);
  g.DesignScreen.Mode = 0;
  CloseWindow(g);
  BuildComponentSummary(g, kPlayerRace, 0);
  ComputeDesignFigures(g, g.DesignRace, g.SelectedDesign);
  g.DesignScreen.SummaryScroll = 1;
  g.DesignScreen.DesignListScroll = 0;
  g.DesignScreen.MessageScroll = 0;
  g.DesignScreen.SubTypeChoices.assign(11, 0);
}

// The hull's picture the saved state names.
void RestoreDesignScreen(Game& g) {
  if (!g.DesignScreen.DesignPicturePath.empty()) LoadBackground(g, g.Screen, g.DesignScreen.DesignPicturePath);
}

void LeaveDesignScreen(Game& g) {
  g.DesignScreen.SummaryScroll = 0;
  g.DesignScreen.SubTypeChoices.clear();
}

void DrawLowerPanel(Game& g) {
  switch (g.DesignScreen.Mode) {
    case kDesignsTab: DrawDesignList(g); break;
    case kComponentsTab: DrawComponentPalette(g); break;
    case kEnemyTab: DrawEnemyDesignList(g); break;
    default: break;
  }
  DrawDesignTabs(g);
}

// As the frame is drawn from the top down: the design on show, found from
// the list row pointed at as the frame before was drawn, and its hull's
// picture; the component under the pointer in the hull view; then the row
// of the list on show under the pointer, or the palette's component.
void NoteDesignPointer(Game& g) {
  DesignScreenState& screen = g.DesignScreen;
  screen.ShownHot = screen.HotDesign;
  screen.ShownHotRace = screen.HotDesignRace;
  const ShownDesign shown = FindShownDesign(g);
  ShowHullPicture(g, shown);
  screen.HoverComponent = 0;
  NoteHullPointer(g, shown);
  switch (screen.Mode) {
    case kDesignsTab: NoteDesignListPointer(g); break;
    case kComponentsTab: NotePalettePointer(g); break;
    case kEnemyTab: NoteEnemyListPointer(g); break;
    default: break;
  }
}

void DrawDesignScreen(Game& g) {
  const ShownDesign shown = ShownDesignFor(g, g.DesignScreen.ShownHot, g.DesignScreen.ShownHotRace);
  DrawHullView(g, shown);
  DrawValidationMessages(g);
  DrawLowerPanel(g);
  DrawUpperPanel(g, shown);
  DrawDesignFrameBars(g);
}

// The component being dragged follows the pointer over everything.
void DrawDesignDragImage(Game& g) {
  if (g.PressedArea != kHotPaletteCell && g.PressedArea != kHotSlotCell) return;
  if (g.DesignScreen.DraggedComponent == 0) return;
  DrawComponentArt(g, g.Window, g.DesignScreen.DraggedComponent, static_cast<int>(g.MouseX), static_cast<int>(g.MouseY));
}

void StartComponentDrag(Game& g) {
  if (g.DesignScreen.DraggedComponent == 0) g.DesignScreen.DraggedComponent = g.DesignScreen.HoverComponent;
}

bool ShownDesignIsPrototype(const Game& g) {
  const int d = g.SelectedDesign;
  return d >= 0 && d <= kDesignSlots && g.ShipDesigns[kPlayerRace][d].Prototype;
}

void PressOnDesignScreen(Game& g, int id) {
  switch (id) {
    case kHotPaletteCell:
      StartComponentDrag(g);
      break;
    case kHotSlotCell:
      if (!ShownDesignIsPrototype(g)) break;
      StartComponentDrag(g);
      ChangeComing(g, "Design edit");
      PickUpComponent(g, g.SelectedDesign, g.DesignScreen.DraggedComponent, g.HotIndex);
      break;
    default:
      break;
  }
}

// The arrows step by the button held, so the right button scrolls twice as
// fast. Let go, the summary's arrows step once more by 1; the design list's
// step by the button, which is already up, so they only move while held;
// the message arrows move only when let go, a line at a time.
constexpr ScrollField kSummaryScroll = ScrollField::In<&Game::DesignScreen, &DesignScreenState::SummaryScroll>();
constexpr ScrollField kListScroll = ScrollField::In<&Game::DesignScreen, &DesignScreenState::DesignListScroll>();
constexpr ScrollField kMessageScroll = ScrollField::In<&Game::DesignScreen, &DesignScreenState::MessageScroll>();
constexpr ScrollArrow kDesignArrows[] = {
    {kHotSummaryDown, kSummaryScroll, +1},
    {kHotSummaryUp, kSummaryScroll, -1},
    {kHotDesignListDown, kListScroll, +1, kStepByButton, kStepByButton},
    {kHotDesignListUp, kListScroll, -1, kStepByButton, kStepByButton},
    {kHotMessageUp, kMessageScroll, -1, 0, kMessageStep},
    {kHotMessageDown, kMessageScroll, +1, 0, kMessageStep},
};

void HeldOnDesignScreen(Game& g, int id) { HoldScrollArrow(g, kDesignArrows, id); }

// On the canvas: a list's panel and the middle of each of its arrows' faces.
constexpr WheelList WheelOver(const Rect& panel, int upId, const Rect& upFace, int downId, const Rect& downFace,
                              int stepsPerNotch) {
  const Rect up = upFace.OnCanvas(), down = downFace.OnCanvas();
  return {panel.OnCanvas(), upId,      up.X + up.W / 2,       up.Y + up.H / 2,
          downId,           down.X + down.W / 2, down.Y + down.H / 2, stepsPerNotch};
}

// The figures panel moves a pixel an arrow step, so a notch is one of its
// text lines (as high as a message line); the design list a row; the
// messages already step a line.
constexpr WheelList kDesignWheel[] = {
    WheelOver({425, 0, 200, kPanelFoldY}, kHotSummaryUp, kSummaryUpFace, kHotSummaryDown, kSummaryDownFace,
              kMessageStep),
    WheelOver({425, 227, 200, 148}, kHotDesignListUp, kListUpFace, kHotDesignListDown, kListDownFace,
              kListRowPitch),
    WheelOver({0, 339, 417, 36}, kHotMessageUp, kMessageUpFace, kHotMessageDown, kMessageDownFace, 1),
};

void WheelOnDesignScreen(Game& g, int notches) {
  // The panels find whether more lies below as they are drawn.
  WheelScrollList(g, kDesignWheel, kDesignArrows, HitTestDesignScreen, notches, [](Game& game) {
    NoteDesignPointer(game);
    DrawDesignScreen(game);
  });
}

bool ReleaseOnDesignRow(Game& g) {
  if (g.DesignScreen.Mode != kDesignsTab) return true;
  if (g.DesignScreen.HotDesign < 0) {
    CreatePlayerDesign(g, false, g.SelectedDesign);
  } else if (g.MouseOldButton == 2 && g.DesignScreen.HotDesign > 0) {
    OpenWindow(g, kWindowDesignOptions);
  }
  g.SelectedDesign = g.DesignScreen.HotDesign;
  g.DesignScreen.MessageScroll = 0;
  return true;
}

bool ReleaseOnDesignScreen(Game& g, int id, int /*earlierHotIndex*/) {
  if (ReleaseScrollArrow(g, kDesignArrows, id)) return true;
  switch (id) {
    case kHotDesignRow: return ReleaseOnDesignRow(g);
    case kHotComponentSubTypeButton:
      OpenWindow(g, kWindowComponentSubType);
      return true;
    case kHotDesignRename: StartDesignRename(g); return true;
    case kHotShipSizeButton:
      OpenWindow(g, kWindowShipSize);
      return true;
    case kHotDesignTab0:
    case kHotDesignTab1:
    case kHotDesignTab2:
      g.DesignScreen.Mode = static_cast<Integer>(id - kHotDesignTab0);
      g.DesignScreen.DesignListScroll = 0;
      return true;
    // Let go where the drag began.
    case kHotPaletteCell:
    case kHotMaterialBox:
      g.DesignScreen.DraggedComponent = 0;
      return true;
    case kHotSlotCell:
      DropDraggedComponent(g, kHotSlotCell, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DesignScreen.DraggedComponent = 0;
      return true;
    default: return false;
  }
}

void DropOnDesignScreen(Game& g, int releasedOn) {
  switch (g.PressedArea) {
    case kHotPaletteCell:
      DropDraggedComponent(g, releasedOn, g.HotIndex);
      if (g.OpenWindow == kWindowMessage) g.DesignScreen.DraggedComponent = 0;
      break;
    case kHotSlotCell:
      // Dropped off the design: the component stays out of it.
      g.DesignScreen.DraggedComponent = 0;
      break;
    default:
      break;
  }
}

}  // namespace

void StartDesignRename(Game& g) {
  StartRename(g, kRenameDesign, 0, FiguresNameBox(g.DesignScreen.SummaryScroll));
}

void ShowFirstDesignFirst(Game& g) {
  g.SelectedDesign = 1;
  g.DesignRace = kPlayerRace;
  g.DesignScreen.HotDesign = 1;
  g.DesignScreen.HotDesignRace = kPlayerRace;
}

const ScreenTable kDesignScreenTable = {
    .Enter = EnterDesignScreen,
    .Leave = LeaveDesignScreen,
    .PrepareFrame = NoteDesignPointer,
    .Draw = DrawDesignScreen,
    .HitTest = HitTestDesignScreen,
    .Press = PressOnDesignScreen,
    .Held = HeldOnDesignScreen,
    .Release = ReleaseOnDesignScreen,
    .Drop = DropOnDesignScreen,
    .DrawDragImage = DrawDesignDragImage,
    .Wheel = WheelOnDesignScreen,
    .HoverText = DesignHoverText,
    .Restored = RestoreDesignScreen,
};

}  // namespace astrel
