#pragma once
// The replay tool's command line: its table of options, read by the game's
// command-line parser (shell/command_line.hpp tells how to add one).
#include <ostream>
#include <span>
#include <string>

#include "shell/command_line.hpp"

namespace astrel {

struct ReplayCommandLine {
  std::string DataDir;     // --data; empty: searched beside the program
  std::string ScriptPath;  // the one operand; "-" is standard input
  std::string CheckDataDir;  // --check-data: check this data folder instead of playing
};

extern const ProgramInfo kReplayProgram;
std::span<const CommandLineOption<ReplayCommandLine>> ReplayOptions();

// Reads the replay tool's command line into `line`; see CommandLineOutcome
// for when the program goes on.
CommandLineOutcome ReadReplayCommandLine(ReplayCommandLine& line, int argc, char** argv, std::ostream& out,
                                         std::ostream& err);

}  // namespace astrel
