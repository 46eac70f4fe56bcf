#pragma once
// The mouse wheel on a list: each notch does what one step of the list's
// arrow does, and only while that arrow could be pressed, so a list never
// scrolls further by the wheel than by its arrows.
#include <span>

#include "draw/rect.hpp"
#include "windows/scroll_arrows.hpp"

namespace astrel {

struct Game;

// A list that answers the wheel: where the pointer must be, and a point on
// each of its arrows, all in canvas pixels. A list whose arrows move it a
// pixel at a time moves a row's height of arrow steps a notch.
struct WheelList {
  Rect Area;
  int UpId;
  int UpX, UpY;
  int DownId;
  int DownX, DownY;
  int StepsPerNotch = 1;
};

// Whether the hit test `hitTest` finds the arrow `id` at canvas point (x, y)
// as a press there would; the pointer and what it is over stay as they were.
bool ArrowPressable(Game& g, int (*hitTest)(Game&), int id, int x, int y);

// Steps the list of `lists` under the pointer by `notches` (positive up the
// list) through the arrows of `arrows`; `hitTest` is the hit test that says
// whether an arrow is there to be pressed. False when no list is under the
// pointer. Where the drawing finds how far a list reaches, `redraw` draws
// the screen again after each step, as the next tick would before the arrow
// moved again.
bool WheelScrollList(Game& g, std::span<const WheelList> lists, std::span<const ScrollArrow> arrows,
                     int (*hitTest)(Game&), int notches, void (*redraw)(Game&) = nullptr);

}  // namespace astrel
