/*
 * Rebuilds the planet screen's choice list from what the rules offer: three types give 3 followed
 * by those types, none gives a lone 0.
 */
#include "screens/planet/building_choice_list.hpp"

#include <vector>

#include "rules/planet_orders.hpp"
#include "state/game.hpp"

namespace astrel {

void BuildChoiceList(Game& g) {
  const std::vector<Integer> rows = BuildingChoices(g, g.CurrentPlanet, g.PlanetScreen.SelectedCell, g.PlanetScreen.SubTypeFilter);
  g.PlanetScreen.ChoiceList.assign(1, static_cast<Integer>(rows.size()));
  g.PlanetScreen.ChoiceList.insert(g.PlanetScreen.ChoiceList.end(), rows.begin(), rows.end());
}

}  // namespace astrel
