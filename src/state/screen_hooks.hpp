#pragma once
// The ways back up from the turn and the rules to the layers above them: the
// end of turn ends by entering the current screen again, and the window then
// saves the game; a design's figures show only what the player may know of
// the design on show. The shell fills them in; a game without screens leaves
// them empty.
namespace astrel {

struct Game;

// What the design screen shows of a design, as far as the figures of
// that design depend on it.
struct DesignSight {
  int Race = 0;           // race of the list row pointed at, 0 for none
  int Slot = 0;           // its design slot, or minus the hull size of an enemy hull
  bool EnemyTab = false;  // the enemy designs are on show
};

struct ScreenHooks {
  // Nothing on show when empty: every design is worked out in full.
  DesignSight (*DesignOnShow)(const Game&) = nullptr;
  void (*ReenterScreen)(Game&) = nullptr;
  // After the last step of every end of turn: the window's autosave.
  void (*TurnEnded)(Game&) = nullptr;
  // Before an order of the player's changes the game: the undo step's picture.
  void (*ChangeComing)(Game&, const char* what) = nullptr;
};

}  // namespace astrel
