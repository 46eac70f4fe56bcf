#pragma once
// The game's command line: its table of options, read by the shell's
// command-line parser (shell/command_line.hpp tells how to add one).
#include <ostream>
#include <span>
#include <string>

#include "platform/sdl_window.hpp"
#include "shell/command_line.hpp"

namespace astrel {

// What the command line sets: the window's options and the data folder.
struct GameCommandLine : WindowOptions {
  std::string DataDir;       // --data; empty: searched beside the program
  std::string CheckDataDir;  // --check-data: check this data folder instead of playing
};

extern const ProgramInfo kGameProgram;
std::span<const CommandLineOption<GameCommandLine>> GameOptions();

// Reads the game's command line into `line`; see CommandLineOutcome for
// when the program goes on.
CommandLineOutcome ReadGameCommandLine(GameCommandLine& line, int argc, char** argv, std::ostream& out,
                                       std::ostream& err);

}  // namespace astrel
