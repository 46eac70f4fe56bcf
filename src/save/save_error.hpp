#pragma once
// A save that cannot be written or read back. The message names the file
// and, for a value that is refused, the field ("Ships/12/Fleet").
#include <stdexcept>

namespace astrel {

class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace astrel
