// The game's program: reads the command line, finds the Data folder and
// runs the game. Its options are in game_options.cpp; `astrel --help` lists them.
#include <iostream>
#include <stdexcept>
#include <string>

#include "data/check_data.hpp"
#include "draw/bmp.hpp"
#include "game_options.hpp"
#include "platform/sdl_window.hpp"
#include "shell/data_folder.hpp"

int main(int argc, char** argv) {
  astrel::GameCommandLine line;
  const astrel::CommandLineOutcome outcome = astrel::ReadGameCommandLine(line, argc, argv, std::cout, std::cerr);
  if (!outcome.Run) return outcome.ExitStatus;
  if (!line.CheckDataDir.empty())
    return astrel::data::CheckDataFolder(line.CheckDataDir, std::cout, astrel::CheckBmpFile) == 0 ? 0 : 1;
  try {
    const std::string dataDir = astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), line.DataDir);
    return astrel::RunGameWindow(dataDir, line);
  } catch (const std::exception& e) {
    astrel::ReportFatalError(e.what());
    return 1;
  }
}
