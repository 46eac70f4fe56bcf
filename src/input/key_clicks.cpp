/*
 * Plays a left click at a canvas point through the ordinary press and release handlers, then puts
 * the pointer back.
 */
#include "input/key_clicks.hpp"

#include "input/hit_test.hpp"
#include "input/mouse_dispatch.hpp"
#include "state/game.hpp"
#include "windows/list_wheel.hpp"

namespace astrel {

void ClickAt(Game& g, int x, int y) {
  const Long mouseX = g.MouseX, mouseY = g.MouseY, oldX = g.MouseOldX, oldY = g.MouseOldY;
  g.MouseX = x;
  g.MouseY = y;
  // The handlers read the pointer from g, so the point must be stored before they run.
  g.MouseButton = 1;
  HandleMouseDown(g);
  g.MouseButton = 0;
  HandleMouseUp(g);
  g.MouseX = mouseX;
  g.MouseY = mouseY;
  g.MouseOldX = oldX;
  g.MouseOldY = oldY;
}

bool ClickIfThere(Game& g, int id, int x, int y) {
  if (!ArrowPressable(g, FindHotArea, id, x, y)) return false;
  ClickAt(g, x, y);
  return true;
}

}  // namespace astrel
