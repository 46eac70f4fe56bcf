#pragma once
// The validation messages of the design on show, along the bottom left,
// with their scroll arrows.
namespace astrel {

struct Game;

void DrawValidationMessages(Game& g);

// Whether the arrows are there to be clicked.
bool MessageUpArrowShown(const Game& g);
bool MessageDownArrowShown(Game& g);

}  // namespace astrel
