#pragma once
// `--check-data DIR`: the whole check of a data folder, without a game.
#include <functional>
#include <iosfwd>
#include <string>

namespace astrel::data {

// Looks at a picture file's headers: true when the game can show it, else
// false with the reason in *why (the drawing's own BMP check).
using PictureCheck = std::function<bool(const std::string& path, std::string* why)>;

// Checks dir/Astrel2.db and every picture it makes the game show, and writes
// every problem found to `out`, one a line, each with the file and, where it
// applies, table, row, field, value and what is allowed; then "N problems"
// or "data set ok". Returns the number of problems.
int CheckDataFolder(const std::string& dir, std::ostream& out, const PictureCheck& picture);

}  // namespace astrel::data
