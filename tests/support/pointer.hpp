#pragma once
// The pointer and the button as the screen tests drive them, in canvas
// pixels. Straight into the mouse dispatch, with no frame between: PointAt,
// Press, Release and Click. As the window delivers them, with a frame after
// each: PlayMove here and PlayClick (d_shipped_game.hpp).
#include "input/mouse_dispatch.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace astrel::testing {

// The pointer at canvas point (x, y); where it was becomes the old point.
inline void PointAt(Game& g, long x, long y) {
  g.MouseOldX = g.MouseX;
  g.MouseOldY = g.MouseY;
  g.MouseX = x;
  g.MouseY = y;
}

inline void Press(Game& g, long x, long y, int button = 1) {
  PointAt(g, x, y);
  g.MouseButton = static_cast<Integer>(button);
  HandleMouseDown(g);
}

inline void Release(Game& g, long x, long y) {
  PointAt(g, x, y);
  g.MouseButton = 0;
  HandleMouseUp(g);
}

inline void Click(Game& g, long x, long y, int button = 1) {
  Press(g, x, y, button);
  Release(g, x, y);
}

// The pointer moved to (x, y) as the window reports it, then a frame.
inline void PlayMove(Game& g, int x, int y) {
  OnMouseMove(g, x, y);
  OnTick(g);
}

}  // namespace astrel::testing
