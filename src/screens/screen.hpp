#pragma once
// One screen as a table of what it does: each screen folder fills one in
// (its *_screen.cpp) and the lookup below finds it by CurrentScreen. Any
// entry may be empty; the dispatch then does nothing for it.
#include "state/screen_ids.hpp"
#include "windows/hover_box.hpp"

namespace astrel {

struct Game;

// The previous and next arrows (or buttons) of a screen that steps through
// planets or fleets: their hot areas and a point on each, in canvas pixels.
struct StepArrows {
  int PreviousId, PreviousX, PreviousY;
  int NextId, NextX, NextY;
};

struct ScreenTable {
  // Entering runs after the screen left has been left, with CurrentScreen
  // still naming it: loads the background, sets CurrentScreen and prepares
  // the screen's own lists.
  void (*Enter)(Game& g) = nullptr;
  // Empties the lists that live only while the screen is shown.
  void (*Leave)(Game& g) = nullptr;
  // Before each frame is drawn: notes what the frame shows and what the
  // pointer rests on (the row, the component, the building), from the
  // places the drawing uses, so that drawing only reads the screen's state.
  void (*PrepareFrame)(Game& g) = nullptr;
  // Draws the screen into the back buffer from its state, changing none.
  void (*Draw)(Game& g) = nullptr;
  // Right after the screen is drawn: what moves by itself takes its step
  // for the next frame.
  void (*AfterDraw)(Game& g) = nullptr;
  // The hot area under the pointer (setting HotIndex), 0 for none.
  int (*HitTest)(Game& g) = nullptr;
  // A press on hot area `id`, already stored in PressedArea.
  void (*Press)(Game& g, int id) = nullptr;
  // Every tick while a button is held over hot area `id`.
  void (*Held)(Game& g, int id) = nullptr;
  // A completed click on `id`; false when `id` is not this screen's.
  // `earlierHotIndex` is HotIndex as the hit test before the release left it.
  bool (*Release)(Game& g, int id, int earlierHotIndex) = nullptr;
  // A press on PressedArea let go over another hot area, `releasedOn`.
  void (*Drop)(Game& g, int releasedOn) = nullptr;
  // After every release of the button, whatever it was let go on: ends what
  // the press began.
  void (*EndPress)(Game& g) = nullptr;
  // What is being dragged, drawn on the window at the pointer.
  void (*DrawDragImage)(Game& g) = nullptr;
  // The mouse wheel turned by `notches` (positive up) with no button held.
  void (*Wheel)(Game& g, int notches) = nullptr;
  // The arrows that Page Up and Page Down press, where the screen has them.
  const StepArrows* Steps = nullptr;
  // True while the screen's picture changes with no input (what it shows
  // moves by itself), so that no frame may be left out.
  bool (*MovesByItself)(const Game& g) = nullptr;
  // What the hover box tells of the thing under the pointer; none for
  // nothing. It reads the game and changes nothing.
  HoverLines (*HoverText)(Game& g) = nullptr;
  // After a load or an undo put the saved state back over what entering
  // reset: loads again what the saved state names (a picture).
  void (*Restored)(Game& g) = nullptr;
};

// The table of screen `screen`, or nullptr for a value that is no screen.
const ScreenTable* FindScreen(int screen);

// Screen switches: leave the shown screen, enter the new one.
void LeaveScreen(Game& g);
void ShowScreen(Game& g, int screen);
void ShowStarMap(Game& g);
void ShowPlanetScreen(Game& g);
void ShowFleetScreen(Game& g);
void ShowResearchScreen(Game& g);
void ShowDesignScreen(Game& g);
void ShowReportsScreen(Game& g);
void ShowCombatScreen(Game& g);
// Enters the current screen again (after the end of turn); nothing for a
// value that is no screen.
void ShowCurrentScreen(Game& g);
// The end of turn's last step (the game's ReenterScreen hook): the current
// screen entered again, without the selection of a fleet that is gone.
void ReenterAfterTurn(Game& g);

// Sets CurrentScreen and starts the screen in its first mode; every
// screen's Enter calls it.
void EnterScreen(Game& g, int screen);

}  // namespace astrel
