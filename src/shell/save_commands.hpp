#pragma once
// Saving and loading from the running game: the quick slot (F5 and F9),
// the autosave at the end of every turn, a file named at start-up. Each
// tells the player in the message window how it went; a save that cannot be
// loaded leaves the running game as it was.
#include <functional>
#include <string>

namespace astrel {

struct Game;

// From now on the autosave and the saves of F5 (and of SaveAndTell) are
// written off the frame loop (shell/save_writer.hpp): the window's choice.
// A load, or another save, first waits for the one being written.
void WriteSavesInBackground(Game& g);
// Tells how a save written in the background went, once it has ended:
// "Game saved" or why not, and only a failure of the autosave. Every tick.
void TellFinishedSaves(Game& g);
// Waits for the save being written, if any, and tells how it went.
void WaitForBackgroundSaves(Game& g);

void QuickSave(Game& g);
void QuickLoad(Game& g);
// Silent when it works: the end of turn shows no window of its own.
void Autosave(Game& g);
// The newest autosave, for "astrel --continue".
void ContinueNewestAutosave(Game& g);

// Replaces the running game by the save in `path`, shows its screen as it
// was saved, keeps the live pointer and keys. Throws SaveError naming the
// file and the field, with g untouched.
void LoadIntoRunningGame(Game& g, const std::string& path);
// The same for a save read by `read` into a fresh game; path names it in
// the messages.
void TakeSavedGame(Game& g, const std::string& path, const std::function<void(Game&)>& read);
// Shows "Game loaded" or why not.
void LoadAndTell(Game& g, const std::string& path);
// Saves the game as it is into `path`, then shows "Game saved" or why not
// (in the background: once it is written).
void SaveAndTell(Game& g, const std::string& path);

}  // namespace astrel
