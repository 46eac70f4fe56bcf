/*
 * Describes the replay tool to the shared command-line parser and adds the rules that parser is
 * not given. The option table fills the fields of a ReplayCommandLine; ReadReplayCommandLine then
 * settles whether a script is needed, which depends on the options read.
 */
#include "replay/replay_options.hpp"

namespace astrel {

namespace {

using Line = ReplayCommandLine;

const CommandLineOption<Line> kReplayOptions[] = {
    {"data", "DIR",
     "read the data set and the pictures from DIR (else from Data beside the program, else from the installed "
     "game's data folder)",
     SetField<&Line::DataDir>},
    {"check-data", "DIR", "check the data set and the pictures in DIR, list every problem, and end (no SCRIPT)",
     SetField<&Line::CheckDataDir>},
};

}  // namespace

const ProgramInfo kReplayProgram = {
    .Name = "astrel-replay",
    .Summary = "Plays the input of SCRIPT ('-': standard input) against a fresh game of Astrel\n"
               "without a window, and writes the pictures, dumps and saves the script asks for.",
    .Operands = "SCRIPT",
    .MinOperands = 0,  // none with --check-data; else ReadReplayCommandLine asks for the script
    .MaxOperands = 1,
};

// The span does not own the table, which lives as long as the program.
std::span<const CommandLineOption<ReplayCommandLine>> ReplayOptions() { return kReplayOptions; }

CommandLineOutcome ReadReplayCommandLine(ReplayCommandLine& line, int argc, char** argv, std::ostream& out,
                                         std::ostream& err) {
  CommandLineOutcome outcome = ReadCommandLine(kReplayProgram, ReplayOptions(), line, argc, argv, out, err);
  if (!outcome.Run) return outcome;
  // An empty folder counts as the option not being given, and a script is then required.
  if (!line.CheckDataDir.empty()) {
    if (!outcome.Operands.empty())
      return RefuseCommandLine(kReplayProgram, "--check-data checks a data folder and plays no SCRIPT", err);
    return outcome;
  }
  // Also guards front() below, which needs at least one operand.
  if (outcome.Operands.empty()) return RefuseCommandLine(kReplayProgram, "no SCRIPT given", err);
  line.ScriptPath = outcome.Operands.front();
  return outcome;
}

}  // namespace astrel
