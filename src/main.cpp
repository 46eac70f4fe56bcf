// Astrel: the program. Finds the Data folder and runs the game.
#include <stdexcept>
#include <string>

#include "platform/sdl_window.hpp"
#include "shell/data_folder.hpp"

int main(int argc, char** argv) {
  try {
    const std::string dataDir =
        astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), astrel::DataFolderOption(argc, argv));
    return astrel::RunGameWindow(dataDir);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
