#pragma once
// Ctrl+Z and Ctrl+Y: the changes the player made this turn, taken back and
// brought back one by one (up to kUndoSteps), each step the whole game as
// the save code writes it; the message window says what was taken back.
namespace astrel {

struct Game;

// The ChangeComing hook: the game as it stands, before the change.
void TakeUndoPicture(Game& g, const char* what);
// After each click or key: a change that changed the game becomes a step,
// and what was taken back can no longer be brought back.
void SettleChange(Game& g);
void UndoLastChange(Game& g);
void RedoChange(Game& g);

}  // namespace astrel
