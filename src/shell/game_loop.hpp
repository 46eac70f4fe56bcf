#pragma once
// The main window's heartbeat: start-up, the 20 ms tick, the layers of a
// frame, and the pointer state that every mouse event stores.
namespace astrel {

struct Game;

// The start-up sequence; the data set and bitmaps come from g.DataDir.
void InitialiseGame(Game& g);

void OnTick(Game& g);
// A tick whose frame would be the last one again (still_frames.hpp): only
// the count goes on. No button is held, so the held-button handler has
// nothing to do, and MouseOldButton already equals MouseButton.
void OnStillTick(Game& g);
void Redraw(Game& g);
void DrawAll(Game& g);
void DrawScreen(Game& g);
void DrawDragImage(Game& g);
void DrawDebugOverlay(Game& g);

// Mouse events in window pixels; buttons 1 left, 2 right, 4 middle.
void OnMouseDown(Game& g, int button, double x, double y);
void OnMouseMove(Game& g, double x, double y);
void OnMouseUp(Game& g, int button, double x, double y);
// The wheel turned by whole notches, positive away from the player (up).
void OnMouseWheel(Game& g, int notches);

}  // namespace astrel
