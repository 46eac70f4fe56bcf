#pragma once
// Save files on disk. A save is written beside its final name and renamed
// over it only once it is complete and flushed, so a crash or a full disk
// leaves the previous save as it was. A file read back is untrusted: it is
// read only when it is a regular file of sensible size.
#include <nlohmann/json.hpp>
#include <string>

namespace astrel {

// The largest save read back; the fullest game writes far less.
inline constexpr long long kMaxSaveFileBytes = 32LL << 20;

// Writes the save in full to a temporary file in the same folder and
// flushes it to the disk; returns its name. Throws SaveError.
std::string WriteSaveTemporary(const std::string& path, const nlohmann::json& save);
// The same for the save's text (SaveToText), a line of its own.
std::string WriteSaveTextTemporary(const std::string& path, const std::string& text);
// Puts the written file in the place of the save (or of nothing).
void CommitSave(const std::string& temporary, const std::string& path);
// Both: the save as a whole, or nothing changed.
void WriteSaveFile(const std::string& path, const nlohmann::json& save);
void WriteSaveTextFile(const std::string& path, const std::string& text);

// The JSON of a save file whose values nest at most `deepest` levels.
// Throws SaveError naming the file: missing, no regular file, too large,
// unreadable, nested deeper, or no JSON (damaged or truncated).
nlohmann::json ReadSaveFile(const std::string& path, int deepest);

}  // namespace astrel
