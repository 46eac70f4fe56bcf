/*
 * Runs one case folder's script through a Replay and compares the outcome with the stored one, or
 * stores it anew on a refresh. The run comes first and leaves BMP shots in the work folder and the
 * final state in memory; shots and picked fields are then checked one by one. Mismatches are
 * collected in the shared RegressionResult, so one run reports them together, while an exception
 * from the replay itself passes through to the caller.
 */
#include "regress/regression_case.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "draw/bmp.hpp"
#include "regress/png_file.hpp"
#include "replay/replay.hpp"
#include "save/state_dump.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

// Runs the replay with the working folder set to workDir, so that the
// script's shots land there; the folder the process started in comes back
// whatever happens.
class InFolder {
 public:
  // before_ is read before the folder changes. If the change throws, the constructor has not
  // finished, so no destructor runs, and the process is still where it started.
  explicit InFolder(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
  ~InFolder() {
    // The error_code overload keeps this from throwing: a destructor that throws ends the program,
    // and this one also runs while a ScriptError is unwinding the stack.
    std::error_code ec;
    fs::current_path(before_, ec);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path before_;
};

// A case that starts from a save of its own keeps it in saves/; the script
// loads it by its bare name from the work folder.
void CopyCaseSaves(const fs::path& caseDir, const fs::path& workDir) {
  const fs::path saves = caseDir / "saves";
  // The folder is optional: a case without saves/ copies nothing.
  if (!fs::is_directory(saves)) return;
  for (const fs::directory_entry& file : fs::directory_iterator(saves)) {
    if (file.is_regular_file())
      fs::copy_file(file.path(), workDir / file.path().filename(), fs::copy_options::overwrite_existing);
  }
}

// Finds the shots by reading the script text again, cutting comments as the replay does, so "shot
// title.bmp # menu" gives "title". Names come in script order, and a name taken twice is listed
// twice.
std::vector<std::string> ShotNames(const fs::path& script) {
  std::vector<std::string> names;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command, file;
    if (words >> command >> file && command == "shot") names.push_back(fs::path(file).stem().string());
  }
  return names;
}

// Reads one JSON pointer a line, dropping comments, blank lines and the blanks or carriage return
// around it. A missing file gives an empty list, so such a case checks shots alone.
std::vector<std::string> FieldPointers(const fs::path& list) {
  std::vector<std::string> pointers;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    // Both ends are inclusive, hence the + 1: in "  /a " first is 2 and the last is 3, a length of
    // 2.
    pointers.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
  }
  return pointers;
}

// Builds a flat object keyed by the pointer text itself. A malformed pointer and one that leads
// nowhere both throw a json exception, which becomes a failure here, so the remaining pointers are
// still picked.
nlohmann::json PickFields(const nlohmann::json& state, const std::vector<std::string>& pointers,
                          std::vector<std::string>& failures) {
  nlohmann::json picked = nlohmann::json::object();
  for (const std::string& p : pointers) {
    try {
      picked[p] = state.at(nlohmann::json::json_pointer(p));
    } catch (const nlohmann::json::exception&) {
      failures.push_back("fields.txt: " + p + " is not in the state");
    }
  }
  return picked;
}

// The first pixel that differs and how many do, or "" when the pictures match.
std::string CompareShots(const Surface& expected, const Surface& actual) {
  // Sizes must agree before the loops below, which use the same coordinates in both pictures.
  if (expected.Width != actual.Width || expected.Height != actual.Height) {
    return "is " + std::to_string(actual.Width) + " by " + std::to_string(actual.Height) +
           ", expected " + std::to_string(expected.Width) + " by " + std::to_string(expected.Height);
  }
  long differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < actual.Height; ++y) {
    for (int x = 0; x < actual.Width; ++x) {
      if (actual.Get(x, y) == expected.Get(x, y)) continue;
      // The count is tested before it grows, so only the first difference sets the position; rows
      // are scanned from y = 0, each from x = 0.
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
         std::to_string(firstY) + ")";
}

void CheckShot(const fs::path& expectedDir, const fs::path& workDir, const std::string& name, bool refresh,
               RegressionResult& result) {
  Surface actual;
  std::string error;
  if (!ReadBmp((workDir / (name + ".bmp")).string(), actual, &error)) {
    result.Failures.push_back("shot " + name + ": " + error);
    return;
  }
  const fs::path expectedPath = expectedDir / (name + ".png");
  if (refresh) {
    if (WritePng(expectedPath.string(), actual, &error)) result.Written.push_back(expectedPath.string());
    else result.Failures.push_back(error);
    return;
  }
  // On a comparison the stored picture must exist; failing to read it is a failure of the case.
  Surface expected;
  if (!ReadPng(expectedPath.string(), expected, &error)) {
    result.Failures.push_back("shot " + name + ": " + error);
    return;
  }
  const std::string difference = CompareShots(expected, actual);
  if (difference.empty()) return;
  const fs::path seen = workDir / (name + ".actual.png");
  WritePng(seen.string(), actual, &error);
  result.Failures.push_back("shot " + name + ": " + difference + " (this run's picture: " + seen.string() + ")");
}

void CheckFields(const fs::path& expectedDir, const nlohmann::json& picked, bool refresh,
                 RegressionResult& result) {
  const fs::path path = expectedDir / "fields.json";
  if (refresh) {
    std::ofstream out(path);
    out << picked.dump(1) << '\n';
    // A stream that failed to open stays failed through the write, so this one test covers that
    // too.
    if (out) result.Written.push_back(path.string());
    else result.Failures.push_back(path.string() + ": cannot write");
    return;
  }
  std::ifstream in(path);
  if (!in) {
    result.Failures.push_back(path.string() + ": missing (refresh the case)");
    return;
  }
  nlohmann::json expected;
  try {
    in >> expected;
  } catch (const nlohmann::json::exception& e) {
    result.Failures.push_back(path.string() + ": " + e.what());
    return;
  }
  // Two passes are needed, since each sees only its own keys. With /a: 1 and /b: 2 expected but
  // /a: 3 and /c: 4 picked, this one reports /a as changed and /c as having no expected value, and
  // the next reports /b.
  for (const auto& [pointer, value] : picked.items()) {
    if (!expected.contains(pointer)) {
      result.Failures.push_back(pointer + ": no expected value (refresh the case)");
    } else if (expected[pointer] != value) {
      result.Failures.push_back(pointer + " is " + value.dump() + ", expected " + expected[pointer].dump());
    }
  }
  for (const auto& [pointer, value] : expected.items()) {
    if (!picked.contains(pointer)) result.Failures.push_back(pointer + ": expected but no longer in fields.txt");
  }
}

}  // namespace

RegressionResult RunRegressionCase(const std::string& caseDirName, const std::string& dataDirName,
                                   const std::string& workDirName, bool refresh) {
  RegressionResult result;
  // Made absolute while the starting folder is still current: InFolder changes it below, and
  // relative paths would then resolve inside the work folder.
  const fs::path caseDir = fs::absolute(caseDirName);
  const fs::path dataDir = fs::absolute(dataDirName);
  const fs::path workDir = fs::absolute(workDirName);
  const fs::path expectedDir = caseDir / "expected";
  std::ifstream script(caseDir / "script.txt");
  if (!script) {
    result.Failures.push_back((caseDir / "script.txt").string() + ": cannot read the script");
    return result;
  }
  fs::create_directories(workDir);
  if (refresh) fs::create_directories(expectedDir);
  CopyCaseSaves(caseDir, workDir);

  nlohmann::json state;
  {
    // The block ends the folder change and the replay before the checks; state is declared outside
    // because they still need it.
    Replay replay(dataDir.string());
    InFolder here(workDir);
    replay.Run(script);
    // Every slot written, free or not, so that a field of a free slot
    // (a ship not yet built, a design slot left empty) has its value.
    state = DumpGame(replay.GameState(), FreeSlots::EveryOneWritten);
    std::ofstream(workDir / "state.json") << state.dump(1) << '\n';
  }
  for (const std::string& name : ShotNames(caseDir / "script.txt")) {
    CheckShot(expectedDir, workDir, name, refresh, result);
  }
  const nlohmann::json picked = PickFields(state, FieldPointers(caseDir / "fields.txt"), result.Failures);
  CheckFields(expectedDir, picked, refresh, result);
  return result;
}

}  // namespace astrel
