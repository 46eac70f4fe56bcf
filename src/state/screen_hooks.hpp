#pragma once
// The ways back up from the turn to the layers above it: the end of turn
// ends by entering the current screen again, and the window then saves the
// game. The shell fills them in; a game without screens leaves them empty.
namespace astrel {

struct Game;

struct ScreenHooks {
  void (*ReenterScreen)(Game&) = nullptr;
  // After the last step of every end of turn: the window's autosave.
  void (*TurnEnded)(Game&) = nullptr;
};

}  // namespace astrel
