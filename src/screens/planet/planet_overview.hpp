#pragma once
// The left panel of the overview: the name header, the planet's figures,
// the construction line, the order buttons and the building described.

namespace astrel {

struct Game;
struct PlanetViewTexts;

void DrawPlanetHeader(Game& g);
void DrawOverviewPanel(Game& g, const PlanetViewTexts& texts);

// The words of the construction line for the task on slot b, as the
// overview writes them: " Building", " Clearing", " Upgrading", " Repairing".
const char* TaskWord(const Game& g, int b);

}  // namespace astrel
