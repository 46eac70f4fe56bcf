/*
 * Writes the closing game's autosave and turns a SaveError into its message, both on standard
 * error and as the result.
 */
#include "shell/exit_autosave.hpp"

#include <iostream>

#include "save/autosave.hpp"
#include "save/save_error.hpp"
#include "save/save_folder.hpp"

namespace astrel {

std::string AutosaveAtExit(const Game& g) {
  try {
    WriteExitAutosave(g, EnsureSaveFolder());
    return {};
  } catch (const SaveError& e) {
    std::cerr << "astrel: Autosave failed: " << e.what() << '\n';
    return e.what();
  }
}

}  // namespace astrel
