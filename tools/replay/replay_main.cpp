// astrel-replay [--data DIR] SCRIPT   ('-' reads the script from standard input)
// astrel-replay --check-data DIR
#include <fstream>
#include <iostream>

#include "data/check_data.hpp"
#include "draw/bmp.hpp"
#include "replay/replay.hpp"
#include "shell/data_folder.hpp"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--check-data")
    return astrel::data::CheckDataFolder(argv[2], std::cout, astrel::CheckBmpFile) == 0 ? 0 : 1;
  std::string dataDir;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) dataDir = argv[++i];
    else if (arg.starts_with("--data=") && arg.size() > 7) dataDir = arg.substr(7);
    else if (scriptPath.empty()) scriptPath = arg;
    else scriptPath.clear(), i = argc;
  }
  if (scriptPath.empty()) {
    std::cerr << "usage: astrel-replay [--data DIR] SCRIPT\n       astrel-replay --check-data DIR\n";
    return 2;
  }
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
