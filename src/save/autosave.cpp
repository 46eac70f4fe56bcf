/*
 * Rotates the numbered autosaves so that the new text takes place 1; the exit autosave skips the
 * rotation.
 */
#include "save/autosave.hpp"

#include <system_error>

#include "save/save_file.hpp"
#include "save/save_folder.hpp"
#include "save/save_game.hpp"

namespace astrel {

void WriteAutosave(const Game& g, const std::filesystem::path& folder) {
  WriteAutosaveText(SaveToTextFor(g, AutosavePath(folder, 1).string()), folder);
}

void WriteAutosaveText(const std::string& text, const std::filesystem::path& folder) {
  const std::string newest = AutosavePath(folder, 1).string();
  // The new save is complete on the disk before any old one moves.
  const std::string written = WriteSaveTextTemporary(newest, text);
  // Runs from the oldest end so that each move lands on a place already vacated: with three kept,
  // 2 goes to 3, then 1 to 2. The other way round would carry the newest over the rest.
  for (int n = kAutosavesKept - 1; n >= 1; --n) {
    std::error_code ignored;
    if (std::filesystem::exists(AutosavePath(folder, n), ignored))
      std::filesystem::rename(AutosavePath(folder, n), AutosavePath(folder, n + 1), ignored);
  }
  CommitSave(written, newest);
}

void WriteExitAutosave(const Game& g, const std::filesystem::path& folder) {
  WriteSaveFile(ExitAutosavePath(folder).string(), SaveToJsonFor(g, ExitAutosavePath(folder).string()));
}

}  // namespace astrel
