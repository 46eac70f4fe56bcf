/*
 * Forwards word of a coming change to the hook, if set.
 */
#include "state/undo_steps.hpp"

#include "state/game.hpp"

namespace astrel {

void ChangeComing(Game& g, const char* what) {
  if (g.Hooks.ChangeComing != nullptr) g.Hooks.ChangeComing(g, what);
}

}  // namespace astrel
