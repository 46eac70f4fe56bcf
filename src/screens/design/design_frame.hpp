#pragma once
// The parts of the design screen's frame: the tab buttons of the lower
// right panel and the bars between the panels.
namespace astrel {

struct Game;

void DrawDesignTabs(Game& g);
void DrawDesignFrameBars(Game& g);

// The tab button under the pointer, 0..2, or -1.
int TabUnderPointer(const Game& g);

}  // namespace astrel
