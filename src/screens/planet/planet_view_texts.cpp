/*
 * Turns the current planet's figures into the strings the overview prints. PrepareViewTexts does
 * not work out which element to read: ViewIndex must have been set from ViewIndexOf first.
 */
#include "screens/planet/planet_view_texts.hpp"

#include <cmath>

#include "screens/planet/planet_text.hpp"
#include "screens/name_tables.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/planet_index.hpp"

namespace astrel {

// An index that is no planet gives 1 without its owner being read.
int ViewIndexOf(const Game& g, int p) {
  return IsPlanet(g, p) && g.Planets[p].Owner[0] == kPlayerRace ? 0 : 1;
}

PlanetViewTexts PrepareViewTexts(Game& g) {
  PlanetViewTexts t;
  // Both early returns hand back the default texts with Explored false, which DrawPlanetScreen
  // tests before it uses any figure.
  if (!IsPlanet(g, g.CurrentPlanet)) return t;
  const Planet& p = g.Planets[g.CurrentPlanet];
  if (p.LastSurvey[1] < 1) return t;
  t.Explored = true;
  // Any value but 0 counts as 1, which keeps the index inside the two elements.
  const int v = g.PlanetScreen.ViewIndex == 0 ? 0 : 1;

  t.Owner = RaceName(g, p.Owner[v]);
  t.Environment = EnvironmentName(g, p.Environment[v]);
  t.Size = SizeName(p.Size[v]);
  t.Population = NumberText(static_cast<long long>(p.Population[v]));
  t.PopulationCap = static_cast<Single>(p.MaxPopulation[v]);
  // Growth factors are cut, not rounded, to two decimals.
  t.Growth = NumberText(static_cast<float>(std::floor(p.GrowthRate[v] * 100.0f) / 100.0f)) + "x";
  t.Tasks = NumberText(static_cast<long long>(p.TaskCount));
  t.MaxTasks = NumberText(static_cast<long long>(p.MaxTasks));
  t.Production = NumberText(static_cast<long long>(p.Production[v]));
  t.Research = NumberText(static_cast<long long>(p.ResearchOutput[v]));
  t.Intelligence = NumberText(static_cast<long long>(p.IntelligenceOutput[v]));
  t.Income = NumberText(static_cast<long long>(p.Income[v]));
  t.Maintenance = NumberText(static_cast<long long>(p.Maintenance[v]));
  // Income is widened before the subtraction, so the difference cannot overflow; 120 less 150
  // gives "-30".
  t.NetGold = NumberText(static_cast<long long>(p.Income[v]) - p.Maintenance[v]);
  t.PowerUsed = NumberText(static_cast<long long>(p.PowerUsed[v]));
  t.PowerProduced = NumberText(static_cast<long long>(p.PowerProduced[v]));
  t.Pollution = NumberText(static_cast<long long>(p.Pollution[v]));
  return t;
}

}  // namespace astrel
