#pragma once
// The autosave written at every end of turn: the newest in autosave-1, the
// two before it moved down one place, the oldest dropped.
#include <filesystem>
#include <string>

namespace astrel {

struct Game;

// Throws SaveError; the autosaves already there are then as they were.
void WriteAutosave(const Game& g, const std::filesystem::path& folder);
// The same for a save's text already made (SaveToText).
void WriteAutosaveText(const std::string& text, const std::filesystem::path& folder);
// The autosave written as the game closes, over the one of the last
// closing. Throws SaveError; the one there stays as it was.
void WriteExitAutosave(const Game& g, const std::filesystem::path& folder);

}  // namespace astrel
