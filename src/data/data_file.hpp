#pragma once
// The game's data set: one read-only file opened at start-up, one cursor per
// table, closed when the window closes.
#include <stdexcept>
#include <string>
#include <vector>

namespace astrel {

struct Game;

// A missing or broken data file, table, field or row. The message names the
// file, and where it applies the table, the row and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // The first of several faults found at once; `all` keeps every one.
  DataError(const std::string& message, std::vector<std::string> all)
      : std::runtime_error(message), all_(std::move(all)) {}
  // Every fault found, when the opening went on past the first; else empty.
  const std::vector<std::string>& All() const { return all_; }

 private:
  std::vector<std::string> all_;
};

// Opens dataDir + "/Astrel2.db" and its tables; fills PlanetCount,
// BuildingCount and ComponentCount. Throws DataError.
void OpenDataFile(Game& g, const std::string& dataDir);
void CloseDataFile(Game& g);

// Rows fetched from the file's table store since it was opened (the rows
// are held in memory from the opening on); a load served from its one-row
// cache fetches none.
long DataReadCount(const Game& g);

}  // namespace astrel
