#pragma once
// Where the game and the replay tool find their Data folder: the folder
// named on the command line, else beside the executable (a build folder),
// else ../share/astrel/Data relative to it (an installed game).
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

// The value of "--data DIR" or "--data=DIR" (the last one wins); empty when
// the option is absent. Other arguments are left to their own readers.
// Throws DataFolderError when --data has no folder after it.
std::string DataFolderOption(int argc, const char* const* argv);

// The Data folder to use: `chosen` when not empty, else the first of
// DataFolderPlaces that is a folder. Throws DataFolderError saying what is
// wrong and where it looked.
std::string FindDataFolder(const std::filesystem::path& programFolder, const std::string& chosen);

}  // namespace astrel
