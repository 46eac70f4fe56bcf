#include "shell/still_frames.hpp"

#include "screens/screen.hpp"
#include "shell/save_writer.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {

bool FrameMoves(const Game& g) {
  if (g.MouseButton != 0 || g.OpenWindow == kWindowTextEntry) return true;
  // A save being written is told ("Game saved", or why not) by the first
  // tick after it ends.
  if (g.BackgroundSaves != nullptr && g.BackgroundSaves->Busy()) return true;
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  return shown != nullptr && shown->MovesByItself != nullptr && shown->MovesByItself(g);
}

bool StillFrames::MustDraw(const Game& g, Long clockSecond) const {
  return input_ || changed_ || clockSecond != second_ || FrameMoves(g);
}

void StillFrames::Drawn(bool changed, Long clockSecond) {
  input_ = false;
  changed_ = changed;
  second_ = clockSecond;
}

}  // namespace astrel
