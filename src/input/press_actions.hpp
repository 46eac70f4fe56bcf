#pragma once
// What a press starts before any release: the ship-row selection and drag
// of the fleet screen, the component drags of the design screen and the
// research slider's hold; and how a drag ends on another hot area.
namespace astrel {

struct Game;

// Shift and Ctrl as the keyboard leaves them in LastKey.
inline constexpr int kShiftKey = 16;
inline constexpr int kCtrlKey = 17;

// The press on hot area `id` (already stored in PressedArea).
void StartPressAction(Game& g, int id);
// A release on `releasedOn`, another hot area than the one pressed.
void CompleteDrag(Game& g, int releasedOn);

// A press on ship row HoverShipRow: a plain press makes it the current row
// alone; Ctrl adds it to or removes it from the selection; Shift selects
// the rows from the current row to it.
void SelectShipRows(Game& g);

}  // namespace astrel
