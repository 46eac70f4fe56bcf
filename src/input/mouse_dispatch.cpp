#include "input/mouse_dispatch.hpp"

#include "state/game.hpp"

namespace astrel {

void HandleMouseDown(Game&) {}
void HandleMouseUp(Game&) {}
void HandleHeldButton(Game&) {}

}  // namespace astrel
