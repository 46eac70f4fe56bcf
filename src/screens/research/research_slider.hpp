#pragma once
// A slider handle held with the button: the press keeps the five
// allocations, the drag moves the held field's allocation with the
// pointer, and the pointer leaving the slider puts all five back.
namespace astrel {

struct Game;

// True from the press on a handle until the button is let go.
bool SliderHeld(const Game& g);

// The press on a handle of field HotIndex: keeps the allocations it starts from.
void HoldSlider(Game& g);

// Every tick while held: follows the pointer inside the slider zone of
// field HotIndex, or restores the allocations kept at the press outside it.
void DragSlider(Game& g);

// The button let go, wherever the pointer is.
void ReleaseSlider(Game& g);

}  // namespace astrel
