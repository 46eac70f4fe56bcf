/*
 * Settles which area takes the pointer by asking them in a fixed order, where an earlier hit hides
 * the later ones. The panel arrows and tabs come first, then the contents of the tab on show, then
 * the slot cells and the material box, and last the figures panel and the message arrows. Some
 * tests also record what they found in the game state, so moving one changes more than the
 * returned area.
 */
#include "screens/design/design_hit_test.hpp"

#include "screens/design/component_palette.hpp"
#include "screens/design/design_frame.hpp"
#include "screens/design/design_layout.hpp"
#include "screens/design/hull_view.hpp"
#include "screens/design/shown_design.hpp"
#include "screens/design/validation_messages.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

using namespace design_layout;

namespace {

// The arrows of the figures panel, only while it shows the selected design.
int HitSummaryArrows(const Game& g) {
  // While another design is hovered the panel does not show the selected one, so its arrows do not
  // answer.
  if (g.DesignScreen.HoverDesignKey != 0) return kHotNone;
  if (g.DesignScreen.SummaryMore && PointerOn(g, kSummaryDownFace)) return kHotSummaryDown;
  if (g.DesignScreen.SummaryScroll >= 2 && PointerOn(g, kSummaryUpFace)) return kHotSummaryUp;
  return kHotNone;
}

int HitListArrows(const Game& g) {
  if (g.DesignScreen.DesignListMore && PointerOn(g, kListDownFace)) return kHotDesignListDown;
  if (g.DesignScreen.DesignListScroll >= 1 && PointerOn(g, kListUpFace)) return kHotDesignListUp;
  return kHotNone;
}

bool PointerInDesignColumn(const Game& g) {
  const long x = BufferX(g.MouseX);
  return kDesignColumnLeft <= x && x <= kDesignColumnRight;
}

// The name line and the size button move up with the figures panel.
int HitFiguresPanel(const Game& g, const ShownDesign& shown) {
  // With a scroll of 10 the name line, at y 17 at rest, is tested at y 7.
  const int up = -g.DesignScreen.SummaryScroll;
  if (PointerOn(g, kRenameLine.Moved(0, up))) return kHotDesignRename;
  if (ShownIsPrototype(shown) && PointerOn(g, kSizeButtonFace.Moved(0, up))) return kHotShipSizeButton;
  return kHotNone;
}

int HitMessageArrows(Game& g) {
  if (MessageUpArrowShown(g) && PointerOn(g, kMessageUpFace)) return kHotMessageUp;
  if (MessageDownArrowShown(g) && PointerOn(g, kMessageDownFace)) return kHotMessageDown;
  return kHotNone;
}

}  // namespace

int HitTestDesignScreen(Game& g) {
  const ShownDesign shown = FindShownDesign(g);
  // kHotNone is 0, so a miss counts as false and the search goes on.
  if (const int arrow = HitSummaryArrows(g)) return arrow;
  const int tab = TabUnderPointer(g);
  if (tab >= 0) return kHotDesignTab0 + tab;
  if (const int arrow = HitListArrows(g)) return arrow;
  // The column test looks at x alone, and inside the column the search ends even where there is no
  // row; HotDesign tells the two apart.
  if (g.DesignScreen.Mode == kDesignsTab && PointerInDesignColumn(g)) {
    return g.DesignScreen.HotDesign != 0 ? kHotDesignRow : kHotNone;
  }
  if (g.DesignScreen.Mode == kComponentsTab) {
    if (PointerOnSubTypeButton(g)) return kHotComponentSubTypeButton;
    if (HitPaletteCell(g)) return kHotPaletteCell;
  }
  if (HitSlotCell(g, shown)) return kHotSlotCell;
  if (HitMaterialBox(g, shown)) return kHotMaterialBox;
  const int onPanel = HitFiguresPanel(g, shown);
  // The message arrows win over anything the panel has there.
  if (const int arrow = HitMessageArrows(g)) return arrow;
  return onPanel;
}

}  // namespace astrel
