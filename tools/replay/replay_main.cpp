// The replay tool's program: `astrel-replay --help` lists its options, and
// replay.hpp the commands of a script.
#include <fstream>
#include <iostream>

#include "data/check_data.hpp"
#include "draw/bmp.hpp"
#include "replay/replay.hpp"
#include "replay/replay_options.hpp"
#include "shell/data_folder.hpp"

// Ends with 0 on success, 2 when the script cannot be read or has a bad line, and 1 when the data
// check finds problems or anything else throws. Command-line outcomes bring their own status.
int main(int argc, char** argv) {
  astrel::ReplayCommandLine line;
  const astrel::CommandLineOutcome outcome = astrel::ReadReplayCommandLine(line, argc, argv, std::cout, std::cerr);
  if (!outcome.Run) return outcome.ExitStatus;
  if (!line.CheckDataDir.empty())
    return astrel::data::CheckDataFolder(line.CheckDataDir, std::cout, astrel::CheckBmpFile) == 0 ? 0 : 1;
  const std::string program(astrel::kReplayProgram.Name);
  std::ifstream file;
  // Points at standard input unless a file is opened; file is declared out here so that it
  // outlives the run.
  std::istream* script = &std::cin;
  if (line.ScriptPath != "-") {
    file.open(line.ScriptPath);
    if (!file) {
      std::cerr << program << ": " << line.ScriptPath << ": cannot read the script\n";
      return 2;
    }
    script = &file;
  }
  try {
    astrel::Replay replay(astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), line.DataDir));
    replay.Run(*script);
  } catch (const astrel::ScriptError& e) {
    // ScriptError is also a std::exception, so its handler must come before the general one.
    std::cerr << program << ": " << line.ScriptPath << ": " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
