#pragma once
// Where saves live: the user's data folder, $XDG_DATA_HOME/astrel, else
// ~/.local/share/astrel; never the Data folder, which an installed game
// cannot write. The quick slot and the last three autosaves, newest first.
#include <filesystem>
#include <optional>

namespace astrel {

inline constexpr int kAutosavesKept = 3;

// Throws SaveError when neither XDG_DATA_HOME (absolute) nor HOME is set.
std::filesystem::path SaveFolder();
// The folder, created when it is not there yet (mode 0700, like each
// missing folder above it). Throws SaveError.
std::filesystem::path EnsureSaveFolder();

std::filesystem::path QuickSavePath(const std::filesystem::path& folder);
// n = 1 is the newest autosave, kAutosavesKept the oldest kept.
std::filesystem::path AutosavePath(const std::filesystem::path& folder, int n);
// The autosave written as the game closes.
std::filesystem::path ExitAutosavePath(const std::filesystem::path& folder);
// The newest autosave there is: the newest of the turns' autosaves, or the
// one written at closing when it was written later.
std::optional<std::filesystem::path> NewestAutosave(const std::filesystem::path& folder);

}  // namespace astrel
