// astrel-replay [--data DIR] SCRIPT   ('-' reads the script from standard input)
#include <fstream>
#include <iostream>

#include "replay/replay.hpp"
#include "shell/data_folder.hpp"

// Returns 2 for a usage error, an unreadable script or a ScriptError, 1 for other exceptions and 0
// on success.
int main(int argc, char** argv) {
  std::string dataDir;
  std::string scriptPath;
  // A second script path clears the first and ends the loop, which leads to the usage message.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) dataDir = argv[++i];
    else if (arg.starts_with("--data=") && arg.size() > 7) dataDir = arg.substr(7);
    else if (scriptPath.empty()) scriptPath = arg;
    else scriptPath.clear(), i = argc;
  }
  if (scriptPath.empty()) {
    std::cerr << "usage: astrel-replay [--data DIR] SCRIPT\n";
    return 2;
  }
  // Declared outside the if because script may point to it until Run returns.
  std::ifstream file;
  std::istream* script = &std::cin;
  if (scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::cerr << scriptPath << ": cannot read the script\n";
      return 2;
    }
    script = &file;
  }
  // ScriptError derives from std::exception, so its handler has to come first to give 2.
  try {
    astrel::Replay replay(astrel::FindDataFolder(astrel::ProgramFolder(argv[0]), dataDir));
    replay.Run(*script);
  } catch (const astrel::ScriptError& e) {
    std::cerr << scriptPath << ": " << e.what() << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "astrel-replay: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
