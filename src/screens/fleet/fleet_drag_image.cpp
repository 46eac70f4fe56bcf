/*
 * Paints the dragged ships straight onto the window at the pointer, and nothing when no row is
 * dragged or the dragged row is a shipyard.
 */
#include "screens/fleet/fleet_drag_image.hpp"

#include <algorithm>

#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/shipyards.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

// A yard lies where it stands: its row starts no drag picture.
bool DraggingAYard(Game& g) {
  if (g.MapFleet >= 0) return false;
  return NthShipyard(g, -g.MapFleet, g.FleetScreen.DragRow) != 0;
}

}  // namespace

void DrawFleetDragImage(Game& g) {
  if (g.FleetScreen.DragRow == 0 || DraggingAYard(g)) return;
  Surface& w = g.Window;
  // Clamped while still long, so a far-off pointer cannot overflow the int or the offsets added
  // below.
  const int x = static_cast<int>(std::clamp<long>(g.MouseX, -1000, 2000));
  const int y = static_cast<int>(std::clamp<long>(g.MouseY, -1000, 2000));
  const int n = static_cast<int>(std::count_if(g.FleetScreen.ShipSelection.begin(), g.FleetScreen.ShipSelection.end(),
                                               [](Integer row) { return row != 0; }));
  // Runs from n down to 0: n = 2 draws three pictures at offsets 8, 4 and 0, the one at the
  // pointer on top.
  for (int i = n; i >= 0; --i)
    Blit(w, x + 4 * i, y + 4 * i, kImageSize, kImageSize, g.Icon32, kImageSize * g.FleetScreen.DragIcon, 0, BlitMode::Copy);
  SetBold(w, false);
  SetForeColor(w, 15);
  SetTextPos(w, x + 32, y - 12);
  PrintText(g, w, g.FleetScreen.DragLabel);
  // Both are 0 while the pointer is on no row that takes a drop; drawn last so the sign covers the
  // picture.
  if (g.LastMapFleet == 0 && g.LastMapPlanet == 0)
    BlitMasked(w, x, y, kImageSize, kImageSize, g.Icon32, kNoDropCell, kImageSize, kNoDropCell, 0);
}

}  // namespace astrel
