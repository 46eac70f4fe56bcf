#include "windows/window_layer.hpp"

#include "state/game.hpp"

namespace astrel {

void DrawWindowLayer(Game&) {}

}  // namespace astrel
