#include "save/save_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "save/save_error.hpp"

namespace astrel {

std::filesystem::path SaveFolder() {
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME is not absolute either, so it falls through to HOME.
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "astrel";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "astrel";
  throw SaveError("no folder for saves: neither XDG_DATA_HOME nor HOME is set");
}

namespace {

// Makes every missing folder on the way to `folder` readable by its owner
// only, as the base-directory rules ask of a user's data; folders that are
// already there keep their mode.
std::error_code MakeOwnersFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  }
  return {};
}

}  // namespace

std::filesystem::path EnsureSaveFolder() {
  const std::filesystem::path folder = SaveFolder();
  const std::error_code error = MakeOwnersFolders(folder);
  if (error || !std::filesystem::is_directory(folder))
    throw SaveError(folder.string() + ": the folder for saves cannot be made" +
                    (error ? ": " + error.message() : std::string()));
  return folder;
}

std::filesystem::path QuickSavePath(const std::filesystem::path& folder) { return folder / "quick.json"; }

std::filesystem::path AutosavePath(const std::filesystem::path& folder, int n) {
  return folder / ("autosave-" + std::to_string(n) + ".json");
}

std::filesystem::path ExitAutosavePath(const std::filesystem::path& folder) { return folder / "autosave-exit.json"; }

std::optional<std::filesystem::path> NewestAutosave(const std::filesystem::path& folder) {
  std::optional<std::filesystem::path> newest;
  for (int n = 1; n <= kAutosavesKept && !newest; ++n) {
    std::error_code ignored;
    const std::filesystem::path path = AutosavePath(folder, n);
    if (std::filesystem::exists(path, ignored)) newest = path;
  }
  std::error_code error;
  const std::filesystem::path exit = ExitAutosavePath(folder);
  const auto exitTime = std::filesystem::last_write_time(exit, error);
  if (error) return newest;
  if (!newest) return exit;
  const auto turnTime = std::filesystem::last_write_time(*newest, error);
  // A turn ended after the game was last closed wins; so does a turn
  // whose time cannot be read over the closing's, which can.
  if (error || exitTime >= turnTime) return exit;
  return newest;
}

}  // namespace astrel
