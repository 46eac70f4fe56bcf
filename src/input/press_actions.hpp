#pragma once
// What a press starts before any release (a selection, a drag, a held
// slider), and how a drag ends on another hot area: both belong to the
// screen shown.
namespace astrel {

struct Game;

// The press on hot area `id` (already stored in PressedArea).
void StartPressAction(Game& g, int id);
// A release on `releasedOn`, another hot area than the one pressed.
void CompleteDrag(Game& g, int releasedOn);

}  // namespace astrel
