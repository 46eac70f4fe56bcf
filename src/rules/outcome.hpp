#pragma once
// What an order came to: done, or refused with the two lines that tell the
// player why. An order that is done may still carry a warning in the same
// two lines. The rules only say it; the screen that gave the order shows it.
#include <string>
#include <utility>

namespace astrel {

struct Outcome {
  bool Done = true;
  std::string Line1, Line2;

  static Outcome Refused(std::string line1, std::string line2) {
    return {false, std::move(line1), std::move(line2)};
  }
  static Outcome Warned(std::string line1, std::string line2) {
    return {true, std::move(line1), std::move(line2)};
  }
  // Whether there is anything to tell the player.
  bool Tells() const { return !Line1.empty() || !Line2.empty(); }
};

}  // namespace astrel
