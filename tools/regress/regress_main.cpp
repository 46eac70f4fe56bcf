// astrel-regress [--data DIR] [--work DIR] [--refresh] CASE_DIR...
// Replays each regression case and compares its screenshots and fields with
// its expected files; --refresh writes the expected files from this run.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "regress/regression_case.hpp"
#include "replay/replay.hpp"

// Runs the cases one after another and counts those that fail. The exit code is 2 when no case is
// named, 1 when at least one failed and 0 otherwise.
int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string dataDir, workRoot;
  bool refresh = false;
  std::vector<std::string> cases;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) dataDir = argv[++i];
    else if (arg == "--work" && i + 1 < argc) workRoot = argv[++i];
    else if (arg == "--refresh") refresh = true;
    else cases.push_back(arg);
  }
  if (cases.empty()) {
    std::cerr << "usage: astrel-regress [--data DIR] [--work DIR] [--refresh] CASE_DIR...\n";
    return 2;
  }
  std::error_code ec;
  // With an error code the call does not throw; an unreadable link leaves an empty path, and the
  // defaults then become the relative names Data and regression.
  const fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (dataDir.empty()) dataDir = (exeDir / "Data").string();
  if (workRoot.empty()) workRoot = (exeDir / "regression").string();
  int failed = 0;
  for (const std::string& c : cases) {
    // Dots are resolved first, so cases/old/../turn is named turn and works in its own folder
    // under workRoot.
    const std::string name = fs::path(c).lexically_normal().filename().string();
    // A standard exception counts against this case alone, and the next ones still run.
    try {
      const astrel::RegressionResult r =
          astrel::RunRegressionCase(c, dataDir, (fs::path(workRoot) / name).string(), refresh);
      for (const std::string& w : r.Written) std::cout << name << ": wrote " << w << '\n';
      for (const std::string& f : r.Failures) std::cerr << name << ": " << f << '\n';
      if (!r.Failures.empty()) ++failed;
      else if (!refresh) std::cout << name << ": passed\n";
    } catch (const std::exception& e) {
      std::cerr << name << ": " << e.what() << '\n';
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
