#pragma once
// Names of pictures that come from the data set (hull pictures, design
// backgrounds) and the pictures a data set makes the game show.
#include <string>
#include <string_view>
#include <vector>

namespace astrel {
class DataFile;
}

namespace astrel::data {

// Empty when `name` (as stored, trailing blanks trimmed) is a plain file
// name inside the Data folder; otherwise why it is not: a picture name has
// no folder separators, no "..", no control characters and is not empty.
std::string PictureNameFault(std::string_view name);

// A picture the game may load, and what in the data set names it.
struct NamedPicture {
  std::string File;     // inside the Data folder, "planet12.bmp"
  std::string NamedBy;  // "table Planets, row 9" or "the game"
};

// Every picture that the game can show with this data set: the splash and
// the sprite sheets, the planet surfaces of every environment and size, the
// hull pictures, the design backgrounds and the screens' own backgrounds.
// Each file once.
std::vector<NamedPicture> PicturesNamed(DataFile& file);

}  // namespace astrel::data
