/*
 * Prints up to ten projects per field from the colour, name and project tables in Game, and stores
 * the project under the pointer in ResearchHover.
 */
#include "screens/research/project_lists.hpp"

#include "basic/str.hpp"
#include "draw/text.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"

namespace astrel {

void DrawProjectLists(Game& g) {
  using namespace research_layout;
  Surface& s = g.Screen;
  SetBold(s, false);
  const int rowHeight = TextHeight(g, s, "X");
  const long x = BufferX(g.MouseX), y = BufferY(g.MouseY);
  for (int k = 1; k <= kResearchFields; ++k) {
    const FieldPanel& panel = kPanels[k];
    for (int row = 1; row <= 10; ++row) {
      const Integer colour = g.ResearchListColour[k][row];
      // A colour of 0 or less marks an empty row. Later rows keep their places, as y is worked out
      // from the row number.
      if (colour <= 0) continue;
      const int rowY = panel.ListY + (row - 1) * rowHeight;
      SetForeColor(s, colour);
      SetTextPos(s, panel.ListX, rowY);
      PrintText(g, s, RTrim(g.ResearchListName[k][row]));
      if (ListRowHover(panel.ListX, rowY, rowHeight).Contains(x, y)) {
        g.ResearchScreen.ResearchHover = g.ResearchListProject[k][row];
      }
    }
  }
}

}  // namespace astrel
