#pragma once
// Where the game's typeface lives on this machine.
#include <string>

namespace astrel {

struct FontFiles {
  std::string Family;   // the family found: "Liberation Sans" or the fallback
  std::string Regular;  // file of the normal weight
  std::string Bold;     // file of the bold weight; empty when the family has none
};

// Liberation Sans where its package installs it, else asks fontconfig for
// Liberation Sans, else DejaVu Sans. Throws ResourceError naming the font
// when neither is installed.
FontFiles FindGameFont();

}  // namespace astrel
