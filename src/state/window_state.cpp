/*
 * Game holds a single window kind, so opening a window replaces whichever was open.
 */
#include "state/window_state.hpp"

#include "state/game.hpp"

namespace astrel {

void OpenWindow(Game& g, int kind) {
  g.OpenWindow = static_cast<Integer>(kind);
  // Otherwise the last window's scroll would carry over.
  g.WindowScroll = 0;
}

void ShowMessage(Game& g, const std::string& line1, const std::string& line2) {
  g.MessageLine1 = line1;
  g.MessageLine2 = line2;
  OpenWindow(g, kWindowMessage);
}

void CloseWindow(Game& g) {
  g.OpenWindow = 0;
  g.WindowScroll = 0;
}

}  // namespace astrel
