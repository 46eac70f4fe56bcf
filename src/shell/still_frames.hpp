#pragma once
// When a tick's frame can be left out. A frame shows the game's records,
// the tick count and what the clock seeds; on a still screen it is the
// last one again until the player does something, the clock's second
// changes or the screen's own motion moves it. Such ticks only count
// (OnStillTick), and the window sleeps until an event or the next second
// instead of drawing 50 frames a second that all look alike.
#include "basic/types.hpp"

namespace astrel {

struct Game;

// True while the screen moves by itself: a button held (the held-button
// handler and drags run every tick), the text entry's caret, the research
// screen's bubbles, the combat display, and the planet screen's defence
// markers (which orbit, and are topped up, only as its frames are drawn);
// also while a save is being written, so that its message shows at once.
bool FrameMoves(const Game& g);

class StillFrames {
 public:
  // The player did something: the next tick draws.
  void OnInput() { input_ = true; }
  // Whether the tick at this clock second must draw its frame.
  bool MustDraw(const Game& g, Long clockSecond) const;
  // A frame was drawn; `changed` when its pixels differed from the last.
  void Drawn(bool changed, Long clockSecond);

 private:
  bool input_ = true;
  bool changed_ = true;  // a change settles: the frame after one is drawn too
  Long second_ = -1;
};

}  // namespace astrel
