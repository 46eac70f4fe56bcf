#pragma once
// A field's test tube: the liquid up to the field's progress, its surface,
// the bubbles rising in it and the field's level under its foot.
namespace astrel {

struct Game;

// The tube of field k (1..5), filled to `percent`, with the bubbles of the
// field's slots moved on and new ones let in.
void DrawResearchTube(Game& g, int k, int percent);

}  // namespace astrel
