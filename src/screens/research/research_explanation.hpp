#pragma once
// The explanation at the top middle of the research screen for what the
// pointer rests on: a project, a tube, a lock box or a slider handle.
namespace astrel {

struct Game;

// Explains ResearchHover; nothing when the pointer rests on none of them.
void DrawResearchExplanation(Game& g);

}  // namespace astrel
