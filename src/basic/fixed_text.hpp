#pragma once
// Names and description lines live in fixed-width fields padded with blanks.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace astrel {

template <std::size_t N>
class FixedText {
 public:
  FixedText() { chars_.fill(' '); }
  FixedText(std::string_view s) { Assign(s); }  // NOLINT: assigning text is the natural use
  FixedText& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }

  // Cut to N characters, padded with blanks.
  void Assign(std::string_view s) {
    chars_.fill(' ');
    std::copy_n(s.begin(), std::min(s.size(), N), chars_.begin());
  }

  // The full stored text, blanks included.
  std::string Stored() const { return std::string(chars_.begin(), chars_.end()); }
  // The text as shown: without the trailing blanks.
  std::string Trimmed() const {
    std::size_t n = N;
    while (n > 0 && chars_[n - 1] == ' ') --n;
    return std::string(chars_.begin(), chars_.begin() + n);
  }
  static constexpr std::size_t Width() { return N; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars_ == b.chars_; }

 private:
  std::array<char, N> chars_;
};

using Name25 = FixedText<25>;
using Text100 = FixedText<100>;

}  // namespace astrel
