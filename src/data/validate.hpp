#pragma once
// The checks made when the data file is opened: every value converts, every
// value the game uses as an index or a divisor lies where it may, every
// number lies in its range (field_ranges.hpp) and every picture name is a
// plain file name.
#include <string>
#include <vector>

namespace astrel {

class DataFile;

// Every fault of the open file, each naming the file, the table, the row,
// the field, the value and what is allowed; empty for a sound data set.
std::vector<std::string> DataFileProblems(DataFile& file);

// The message of a refused data set: the first of `problems` and, when
// there are more, how many and how to list them all.
std::string FirstProblemMessage(const std::vector<std::string>& problems, const std::string& dataFilePath);

// Throws DataError naming the first fault (and, when there are more, how
// many and how to list them).
void ValidateDataFile(DataFile& file);

}  // namespace astrel
