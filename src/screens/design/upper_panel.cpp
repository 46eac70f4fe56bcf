/*
 * Draws one of three things: the component under the pointer, the selected design's figures with
 * scroll arrows, or another design's figures at rest. HoverDesignKey picks between the two kinds
 * of figures, so it has to be up to date before DrawUpperPanel runs. The figures are computed
 * first and then drawn as ship 0.
 */
#include "screens/design/upper_panel.hpp"

#include <cstdlib>

#include "draw/blit.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_panel.hpp"
#include "screens/design/design_layout.hpp"
#include "screens/ship_figures/ship_figures_layout.hpp"
#include "screens/ship_figures/ship_figures_panel.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace design_layout;

namespace {

void DrawSummaryArrows(Game& g, int end) {
  // DrawUpperPanel gets here only for the selected design's figures, so SummaryMore is not renewed
  // here while another panel shows.
  g.DesignScreen.SummaryMore = end >= kPanelFoldY;
  if (g.DesignScreen.SummaryMore) {
    Blit(g.Screen, kSummaryDownArrow.X, kSummaryDownArrow.Y, kArrowSize, kArrowSize, g.Icon16, kDownArrowX,
         g.PressedArea == kHotSummaryDown ? kArrowSize : 0, BlitMode::Copy);
  }
  if (g.DesignScreen.SummaryScroll > 1) {
    Blit(g.Screen, kSummaryUpArrow.X, kSummaryUpArrow.Y, kArrowSize, kArrowSize, g.Icon16, kUpArrowX,
         g.PressedArea == kHotSummaryUp ? kArrowSize : 0, BlitMode::Copy);
  }
}

// Where the figures panel of the design on show stands and what it lists.
FiguresView DesignFiguresView(const Game& g) {
  using namespace ship_figures_layout;
  const DesignScreenState& screen = g.DesignScreen;
  FiguresView view;
  // Another design under the pointer shows at rest; the design on show scrolls.
  view.Top = screen.HoverDesignKey != 0 ? kRestTop : kScrolledTop - screen.SummaryScroll;
  view.Scrolled = screen.SummaryScroll != 0;
  view.SummarySlot = screen.HotDesign > 0 ? screen.HotDesign : std::abs(static_cast<int>(g.SelectedDesign));
  view.SummaryRace = screen.HotDesignRace > 0 ? screen.HotDesignRace : g.DesignRace;
  return view;
}

}  // namespace

int BuildShownDesignSummary(Game& g) {
  // Race and slot come from the same view the panel is drawn with, which keeps this list in step
  // with it.
  const FiguresView view = DesignFiguresView(g);
  return BuildDesignSummary(g, view.SummaryRace, view.SummarySlot);
}

void DrawUpperPanel(Game& g, const ShownDesign& shown) {
  if (g.DesignScreen.HoverComponent >= 1) {
    DrawComponentPanel(g, g.DesignScreen.HoverComponent);
  } else if (g.DesignScreen.HoverDesignKey == 0) {
    ComputeDesignFigures(g, g.DesignRace, g.SelectedDesign);
    // The panel is drawn first: it returns the y below its last line, which decides the down
    // arrow, and the arrows then land on top of it.
    DrawSummaryArrows(g, DrawShipFiguresPanel(g, 0, DesignFiguresView(g)));
  } else {
    // Another design under the pointer: its figures, at rest.
    ComputeDesignFigures(g, shown.Race, shown.Slot);
    DrawShipFiguresPanel(g, 0, DesignFiguresView(g));
  }
}

}  // namespace astrel
