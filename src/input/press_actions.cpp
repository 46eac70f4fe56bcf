/*
 * Looks up the table of the screen shown and forwards a press or a drag's end to its handler;
 * without a table or handler, nothing happens.
 */
#include "input/press_actions.hpp"

#include "screens/screen.hpp"
#include "state/game.hpp"

namespace astrel {

void StartPressAction(Game& g, int id) {
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Press != nullptr) shown->Press(g, id);
}

void CompleteDrag(Game& g, int releasedOn) {
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->Drop != nullptr) shown->Drop(g, releasedOn);
}

}  // namespace astrel
