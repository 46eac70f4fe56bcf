#pragma once
// The one way back up from the turn to the screens: the end of turn ends by
// entering the current screen again, and the screens live above the turn.
// The shell fills it in; a game without screens leaves it empty.
namespace astrel {

struct Game;

struct ScreenHooks {
  void (*ReenterScreen)(Game&) = nullptr;
};

}  // namespace astrel
