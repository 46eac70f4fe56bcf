#pragma once
// A file the game cannot run without (a bitmap, a font) is missing or
// broken. The shell shows the message, which names the file, and exits.
#include <stdexcept>
#include <string>

namespace astrel {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace astrel
