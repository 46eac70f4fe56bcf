#pragma once
// Where the game and the replay tool find their Data folder: the folder
// named on the command line, else beside the executable (a build folder),
// else ../share/astrel/Data or ../share/games/astrel/Data relative to it
// (an installed game, in the usual layout or in the games layout of a
// distribution's package).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace astrel {

class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder of the running executable, with links resolved; argv[0] when
// the system cannot tell.
std::filesystem::path ProgramFolder(const char* argv0);

// The places searched, in order, when no folder is named.
std::vector<std::filesystem::path> DataFolderPlaces(const std::filesystem::path& programFolder);

// The Data folder to use: `chosen` when not empty, else the first of
// DataFolderPlaces that is a folder. Throws DataFolderError saying what is
// wrong and where it looked.
std::string FindDataFolder(const std::filesystem::path& programFolder, const std::string& chosen);

}  // namespace astrel
