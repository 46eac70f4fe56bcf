/*
 * A message takes over the single OpenWindow slot and leaves WindowScroll alone; CloseWindow
 * zeroes both.
 */
#include "state/window_state.hpp"

#include "state/game.hpp"

namespace astrel {

void ShowMessage(Game& g, const std::string& line1, const std::string& line2) {
  g.MessageLine1 = line1;
  g.MessageLine2 = line2;
  g.OpenWindow = kWindowMessage;
}

void CloseWindow(Game& g) {
  g.OpenWindow = 0;
  g.WindowScroll = 0;
}

}  // namespace astrel
