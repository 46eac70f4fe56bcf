/*
 * Turns the executable's location into an ordered list of candidate folders and picks the first
 * that exists. A folder named by the caller is taken or refused on its own, without falling back
 * to the list.
 */
#include "shell/data_folder.hpp"

#include <system_error>

namespace astrel {

namespace fs = std::filesystem;

fs::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) {
    // Without a readable /proc link, argv[0] is made absolute against the current directory.
    exe = fs::absolute(argv0 ? argv0 : "", ec);
    if (ec) exe.clear();
  }
  return exe.parent_path();
}

std::vector<fs::path> DataFolderPlaces(const fs::path& programFolder) {
  // Normalising works on the text alone: /usr/bin gives /usr/share/astrel/Data for the second
  // place.
  return {(programFolder / "Data").lexically_normal(),
          (programFolder / ".." / "share" / "astrel" / "Data").lexically_normal(),
          (programFolder / ".." / "share" / "games" / "astrel" / "Data").lexically_normal()};
}

std::string FindDataFolder(const fs::path& programFolder, const std::string& chosen) {
  std::error_code ec;
  if (!chosen.empty()) {
    if (fs::is_directory(chosen, ec)) return chosen;
    const bool exists = fs::exists(chosen, ec);
    throw DataFolderError(chosen + (exists ? ": not a folder" : ": no such folder") + " (given by --data)");
  }
  const std::vector<fs::path> places = DataFolderPlaces(programFolder);
  for (const fs::path& place : places)
    if (fs::is_directory(place, ec)) return place.string();
  std::string message = "no Data folder: looked in";
  // Three places read "a, b and c".
  for (std::size_t i = 0; i < places.size(); ++i)
    message += (i == 0 ? " " : i + 1 == places.size() ? " and " : ", ") + places[i].string();
  throw DataFolderError(message);
}

}  // namespace astrel
