#pragma once
// The research screen's hot areas under the pointer: a field's lock box
// (66), slider handle (67) and the slider left (68) and right (69) of the
// handle, with HotIndex = the field.
namespace astrel {

struct Game;

// Fields 1..5 in order, the first match; 0 when the pointer is on none.
// While a handle is held only that handle's field answers, so the drag
// stays with the slider it began on.
int ResearchHitTest(Game& g);

}  // namespace astrel
