/*
 * Wraps the design rules for the screen: each order calls ChangeComing before the rule alters
 * anything, then brings the selection, HotDesign or the dragged component into line with the
 * result.
 */
#include "screens/design/design_orders.hpp"

#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "windows/message_window.hpp"
#include "state/undo_steps.hpp"

namespace astrel {

void DropDraggedComponent(Game& g, int hotArea, int row) {
  DropTarget target = DropTarget::Elsewhere;
  if (hotArea == kHotSlotCell) target = DropTarget::SlotRow;
  if (hotArea == kHotMaterialBox) target = DropTarget::MaterialBox;
  ChangeComing(g, "Design edit");
  const Outcome outcome = DropComponent(g, g.SelectedDesign, g.DesignScreen.DraggedComponent, target, row);
  // A refusal leaves the component in hand; the design screen empties it itself if a message
  // window opened.
  if (outcome.Done) g.DesignScreen.DraggedComponent = 0;
  ShowOutcome(g, outcome);
}

int CreatePlayerDesign(Game& g, bool copy, int source) {
  ChangeComing(g, copy ? "Design copied" : "New design");
  const CreatedDesign created = CreateDesign(g, copy, source);
  // Refused, the current design stays selected: the callers select HotDesign next.
  g.DesignScreen.HotDesign = static_cast<Integer>(created.Slot > 0 ? created.Slot : g.SelectedDesign);
  ShowOutcome(g, created.Result);
  return created.Slot;
}

void DeleteSelectedDesign(Game& g) {
  ChangeComing(g, "Design deleted");
  DeleteDesign(g, g.SelectedDesign);
  // Reset only after the delete, which needs the old slot number.
  g.SelectedDesign = 1;
  g.DesignScreen.HotDesign = 1;
}

}  // namespace astrel
