#pragma once
// The checks made when the data file is opened: every value converts, every
// value the game uses as an index or a divisor lies where it may, every
// number lies in its range (field_ranges.hpp) and every picture name is a
// plain file name.
namespace astrel {

class DataFile;

// Throws DataError naming the table, the row and the field of the first fault.
void ValidateDataFile(DataFile& file);

}  // namespace astrel
