#pragma once
// One research field's panel: its frame, the allocation slider with its
// lock box and handle, and its test tube; notes what the pointer rests on.
namespace astrel {

struct Game;

// Field k (1..5). A handle held over its groove follows the pointer and
// sets the allocation as it goes.
void DrawFieldPanel(Game& g, int k);

}  // namespace astrel
