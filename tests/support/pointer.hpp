#pragma once
// The pointer and the button as the screen tests drive them, in canvas
// pixels. Straight into the mouse dispatch, with no frame between: PointAt,
// Press, HoldAt, Release and Click. As the window delivers them, with a frame
// after each step: PlayMove, PlayPress, PlayRelease and PlayClick.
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

// One tick of the held button with the pointer at (x, y).
inline void HoldAt(Game& g, long x, long y) {
  PointAt(g, x, y);
  HandleHeldButton(g);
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

// The pointer moved to (x, y), a frame, the button down there, a frame.
inline void PlayPress(Game& g, int x, int y, int button = 1) {
  PlayMove(g, x, y);
  OnMouseDown(g, button, x, y);
  OnTick(g);
}

// The held button let go at (x, y), the pointer arriving there first, then a frame.
inline void PlayRelease(Game& g, int x, int y, int button = 1) {
  OnMouseMove(g, x, y);
  OnMouseUp(g, button, x, y);
  OnTick(g);
}

// A quick click: the pointer moves there, a frame, the button goes down and
// up within one frame, a frame.
inline void PlayClick(Game& g, int x, int y, int button = 1) {
  PlayMove(g, x, y);
  OnMouseDown(g, button, x, y);
  OnMouseUp(g, button, x, y);
  OnTick(g);
}

}  // namespace astrel::testing
