/*
 * Gathers the faults of a data folder into one list, then prints the list and returns its length.
 * The table checks come first and the picture checks follow on the same open file.
 */
#include "data/check_data.hpp"

#include <ostream>
#include <vector>

#include "data/data_file.hpp"
#include "data/data_source.hpp"
#include "data/picture_names.hpp"
#include "data/validate.hpp"

namespace astrel::data {

int CheckDataFolder(const std::string& dir, std::ostream& out, const PictureCheck& picture) {
  std::vector<std::string> problems;
  try {
    DataFile file(dir + "/Astrel2.db");
    problems = DataFileProblems(file);
    // An empty function skips the picture checks; the table problems still count.
    if (picture) {
      for (const NamedPicture& named : PicturesNamed(file)) {
        const std::string path = dir + "/" + named.File;
        std::string why;
        if (!picture(path, &why)) problems.push_back(path + ": " + why + " (named by " + named.NamedBy + ")");
      }
    }
  } catch (const DataError& e) {
    // A file that cannot be opened, or a value the picture names cannot be
    // read from (already among the problems).
    if (!e.All().empty()) {
      // The full list takes the place of what(), which carries a single message for the whole
      // failure.
      problems = e.All();
    } else if (problems.empty()) {
      problems.push_back(e.what());
    }
  }
  for (const std::string& problem : problems) out << problem << '\n';
  if (problems.empty()) {
    out << "data set ok\n";
  } else {
    out << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  }
  return static_cast<int>(problems.size());
}

}  // namespace astrel::data
