#pragma once
// Entering a screen: leave the old one, load the new background, set
// CurrentScreen and prepare the new screen's state.
#include <string>

namespace astrel {

struct Game;

enum ScreenId : int {
  kStarMapScreen = 1,
  kPlanetScreen = 2,
  kFleetScreen = 3,
  kResearchScreen = 4,
  kDesignScreen = 5,
  kReportsScreen = 6,
  kCombatScreen = 7,
};

void LeaveScreen(Game& g);
void ShowStarMap(Game& g);
void ShowPlanetScreen(Game& g);
void ShowFleetScreen(Game& g);
void ShowResearchScreen(Game& g);
void ShowDesignScreen(Game& g);
void ShowReportsScreen(Game& g);
void ShowCombatScreen(Game& g);
// Rebuilds the current screen (after the end of turn); nothing for other values.
void ShowCurrentScreen(Game& g);

// The background of the planet screen for the planet shown: the unknown
// planet, or the surface of its environment and size as race 1 surveyed it.
std::string PlanetBackgroundName(const Game& g, int planet);

// Fleet screen subjects when nothing is chosen: the lowest fleet in use (0 =
// none) and the lowest planet race 1 has surveyed (0 = none).
int FirstFleetInUse(const Game& g);
int FirstSurveyedPlanet(const Game& g);

}  // namespace astrel
