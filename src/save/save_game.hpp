#pragma once
// A save: the dump of the whole game (DumpGame), its format's version and
// the identity of the data set it was played with. The one pair of functions
// that the game, the replay tool and the tests all write and read saves with.
#include <nlohmann/json.hpp>
#include <string>

namespace astrel {

struct Game;

// Raised when the layout of a save changes. Saves of the older formats are
// still read (save/version_one.hpp); any other is refused.
inline constexpr int kSaveFormat = 3;

nlohmann::json SaveToJson(const Game& g);
// The same for a snapshot of the game, which has no data set open: the
// identity is that of the running game's (DataSetIdentity).
nlohmann::json SaveToJson(const Game& snapshot, const std::string& dataSet);
// The same for the file at path: a reason it cannot be made starts with the
// file's name.
nlohmann::json SaveToJsonFor(const Game& g, const std::string& path);
// The save as the text of its file, written straight from the game with no
// JSON tree between: parsed, it is SaveToJson's value.
std::string SaveToText(const Game& snapshot, const std::string& dataSet);
std::string SaveToTextFor(const Game& g, const std::string& path);

// Reads a save into `fresh`, a game whose data set is open and which holds
// nothing else yet. Throws SaveError naming the field at fault: a save of
// another format or data set, a missing or damaged value, one outside its
// range. `fresh` may be left half-read: the caller keeps its running game
// apart and takes the fresh one only when this returns.
void LoadFromJson(const nlohmann::json& save, Game& fresh);

// Both as files; the messages start with the file's name.
void SaveGameToFile(const Game& g, const std::string& path);
void LoadGameFromFile(const std::string& path, Game& fresh);

}  // namespace astrel
