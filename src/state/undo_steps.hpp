#pragma once
// The changes the player made this turn, each kept as the whole game as it
// stood before it, so that Ctrl+Z can take them back one by one and Ctrl+Y
// bring them back. The screens only say that a change is coming; the shell
// takes the pictures of the game (with the save code) and keeps the steps.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace astrel {

struct Game;

inline constexpr int kUndoSteps = 32;

struct UndoStep {
  std::string What;                 // "Order placed": the message names it
  std::vector<std::uint8_t> State;  // the whole game, as the save code packs it
};

struct UndoSteps {
  std::vector<UndoStep> Back;     // oldest first; Ctrl+Z takes the last
  std::vector<UndoStep> Forward;  // what was taken back; Ctrl+Y takes the last
  // The game before a change under way: a step once the change is done and
  // has changed something.
  std::optional<UndoStep> Coming;
  std::uint64_t ComingRecords = 0;  // a digest of the game's records then
};

// Called by a screen or window just before it gives an order that changes
// the game; the shell takes the game's picture. Nothing in a game without
// a shell.
void ChangeComing(Game& g, const char* what);

}  // namespace astrel
