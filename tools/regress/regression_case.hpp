#pragma once
// A regression case is a folder: script.txt (a replay script), fields.txt
// (the JSON pointers into the final state that the case is about) and
// expected/ (each screenshot the script takes, as <name>.png, and
// fields.json with the values of those fields). Running a case replays the
// script in a folder of its own and compares; refreshing writes expected/
// anew from what the run gave.
#include <string>
#include <vector>

namespace astrel {

struct RegressionResult {
  std::vector<std::string> Failures;  // empty: the case passed
  std::vector<std::string> Written;   // files a refresh wrote
};

// Replays caseDir/script.txt against the data set in dataDir, in workDir
// (created; the shots and the final state.json land there).
RegressionResult RunRegressionCase(const std::string& caseDir, const std::string& dataDir,
                                   const std::string& workDir, bool refresh);

}  // namespace astrel
