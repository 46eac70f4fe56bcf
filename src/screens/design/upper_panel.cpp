/*
 * Picks one subject for the panel, a component under the pointer before a design, and computes a
 * design's figures ahead of drawing them.
 */
#include "screens/design/upper_panel.hpp"

#include "draw/blit.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_panel.hpp"
#include "screens/design/design_layout.hpp"
#include "screens/ship_figures/ship_figures_panel.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace design_layout;

namespace {

// end is where the drawn figures stop; reaching kPanelFoldY exactly already counts as more to see.
// A pressed arrow comes from the sprite row kArrowSize lower.
void DrawSummaryArrows(Game& g, int end) {
  g.SummaryMore = end >= kPanelFoldY;
  if (g.SummaryMore) {
    Blit(g.Screen, kSummaryDownArrow.X, kSummaryDownArrow.Y, kArrowSize, kArrowSize, g.Icon16, kDownArrowX,
         g.PressedArea == kHotSummaryDown ? kArrowSize : 0, BlitMode::Copy);
  }
  // A SummaryScroll of 1 shows no up arrow; it takes 2 or more.
  if (g.SummaryScroll > 1) {
    Blit(g.Screen, kSummaryUpArrow.X, kSummaryUpArrow.Y, kArrowSize, kArrowSize, g.Icon16, kUpArrowX,
         g.PressedArea == kHotSummaryUp ? kArrowSize : 0, BlitMode::Copy);
  }
}

}  // namespace

void DrawUpperPanel(Game& g, const ShownDesign& shown) {
  if (g.HoverComponent >= 1) {
    DrawComponentPanel(g, g.HoverComponent);
  } else if (g.HoverDesignKey == 0) {
    ComputeDesignFigures(g, g.DesignRace, g.SelectedDesign);
    DrawSummaryArrows(g, DrawShipFiguresPanel(g, 0));
  } else {
    // Another design under the pointer: its figures, at rest.
    ComputeDesignFigures(g, shown.Race, shown.Slot);
    DrawShipFiguresPanel(g, 0);
  }
}

}  // namespace astrel
