#pragma once
// The checks made when the data file is opened: every value converts, and
// every value the game uses as an index or a divisor lies where it may.
namespace astrel {

class DataFile;

// Throws DataError naming the table, the row and the field of the first fault.
void ValidateDataFile(DataFile& file);

}  // namespace astrel
