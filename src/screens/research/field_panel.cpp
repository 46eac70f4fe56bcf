/*
 * Draws one field's panel and, in the same pass, moves the dragged share and records what the
 * pointer rests on. Frame and bar are copied from MainBut, lock box and handle from Icon16, and
 * the tube comes last. Drawing therefore has side effects: it can change the player's allocations
 * and it writes ResearchHover, so the order of the steps matters.
 */
#include "screens/research/field_panel.hpp"

#include <algorithm>

#include "draw/blit.hpp"
#include "rules/research.hpp"
#include "rules/research_allocation.hpp"
#include "screens/research/research_hover.hpp"
#include "screens/research/research_layout.hpp"
#include "screens/research/research_tube.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

namespace {

using namespace research_layout;

void CopyFromMainBut(Game& g, const Rect& to, int sheetX, int sheetY) {
  Blit(g.Screen, to.X, to.Y, to.W, to.H, g.MainBut, sheetX, sheetY, BlitMode::Copy);
}

// Each field has its own title and bottom strip on the sheet, one below the other: field 3 takes
// its title 34 pixels and its bottom 30 pixels below those of field 1. The side pieces are the
// same for all fields.
void DrawFrame(Game& g, int k, const FieldPanel& panel) {
  CopyFromMainBut(g, kTitleStrip.Moved(panel.X, panel.Y), kTitleSheetX, kTitleSheetY + 17 * (k - 1));
  CopyFromMainBut(g, kBottomStrip.Moved(panel.X, panel.Y), kBottomSheetX, kBottomSheetY + 15 * (k - 1));
  for (int side : {0, kRightSideX}) {
    CopyFromMainBut(g, kUpperSide.Moved(panel.X + side, panel.Y), kUpperSideSheetX, kUpperSideSheetY);
    CopyFromMainBut(g, kLowerSide.Moved(panel.X + side, panel.Y), kLowerSideSheetX, kLowerSideSheetY);
  }
}

void DrawIcon16(Game& g, int x, int y, int column) {
  BlitMasked(g.Screen, x, y, 16, 16, g.Icon16, column, 16, column, 0);
}

// A pressed lock box already shows what a release would make of it.
void DrawLockBox(Game& g, int k, const FieldPanel& panel, bool locked) {
  const bool pressed = g.PressedArea == kHotResearchLock && g.HotIndex == k;
  // Pressing inverts the picture: a locked box under the button looks unlocked, an unlocked one
  // looks locked. The stored lock is not touched here.
  const bool shownLocked = locked != pressed;
  const Rect box = kLockBox.Moved(panel.X, panel.Y);
  DrawIcon16(g, box.X, box.Y, shownLocked ? kLockedColumn : kUnlockedColumn);
}

// Whether field k's handle is being dragged along its rows.
bool HandleDragged(const Game& g, int k, const FieldPanel& panel, bool locked) {
  return !locked && g.PressedArea == kHotResearchSlider && g.HotIndex == k &&
         PointerOn(g, kDraggedHandleRows.Moved(panel.X, panel.Y));
}

void DrawHandle(Game& g, int k, const FieldPanel& panel, bool locked) {
  const Rect rest = HandlePicture(g.Races[kPlayerRace].ResearchAllocation[k]).Moved(panel.X, panel.Y);
  if (HandleDragged(g, k, panel, locked)) {
    // The handle is never drawn left of the bar's start. With the panel at x 10 the bar starts at
    // 26, so a pointer at 27 would put the handle at 25 and it is held at 26.
    const long handleX = std::max(BufferX(g.MouseX) - kDraggedHandleLeft, static_cast<long>(panel.X + kBarX));
    DrawIcon16(g, static_cast<int>(handleX), rest.Y, kUnlockedHandleColumn);
  } else {
    DrawIcon16(g, rest.X, rest.Y, locked ? kLockedHandleColumn : kUnlockedHandleColumn);
  }
}

// Once a dragged handle is drawn, the field's share follows it: the fields
// drawn after it show the shares as they now stand.
void FollowDraggedHandle(Game& g, int k, const FieldPanel& panel, bool locked) {
  if (!HandleDragged(g, k, panel, locked)) return;
  // With the panel at x 10, a pointer at x 66 gives a share of 40.
  const long value = BufferX(g.MouseX) - panel.X - kDrawnDragOffset;
  SetResearchAllocation(g.Races[kPlayerRace], k, static_cast<int>(value));
}

void NoteHover(Game& g, int k, const FieldPanel& panel) {
  if (PointerOn(g, kLockBoxHit.Moved(panel.X, panel.Y))) g.ResearchScreen.ResearchHover = research_hover::LockBox(k);
  // Reads the allocation afresh, since a drag may just have changed it; the hover area then lies
  // where the handle now belongs.
  if (PointerOn(g, HandleHover(g.Races[kPlayerRace].ResearchAllocation[k]).Moved(panel.X, panel.Y))) {
    g.ResearchScreen.ResearchHover = research_hover::Handle(k);
  }
}

}  // namespace

void DrawFieldPanel(Game& g, int k) {
  const FieldPanel& panel = kPanels[k];
  const Race& player = g.Races[kPlayerRace];
  const bool locked = player.ResearchLocked[k];
  DrawFrame(g, k, panel);
  // The bar is drawn before the drag is followed, so it shows the share as it stood when this
  // panel's turn came.
  Blit(g.Screen, panel.X + kBarX, panel.Y + kBarY, player.ResearchAllocation[k], kBarHeight, g.MainBut, kBarSheetX,
       kBarSheetY, BlitMode::Copy);
  DrawLockBox(g, k, panel, locked);
  DrawHandle(g, k, panel, locked);
  FollowDraggedHandle(g, k, panel, locked);
  NoteHover(g, k, panel);

  const int percent = ResearchProgressPercent(player, k);
  DrawResearchTube(g, k, percent);
  // Tested last, so the tube wins over a lock box, handle or listed project noted earlier in the
  // frame.
  if (PointerOn(g, TubeHover(k).Moved(panel.X, panel.Y))) g.ResearchScreen.ResearchHover = research_hover::Tube(k);
}

}  // namespace astrel
