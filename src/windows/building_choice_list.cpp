/*
 * Rebuilds the selected cell's build list in Game, with the row count in front.
 */
#include "windows/building_choice_list.hpp"

#include <vector>

#include "rules/planet_orders.hpp"
#include "state/game.hpp"

namespace astrel {

void BuildChoiceList(Game& g) {
  const std::vector<Integer> rows = BuildingChoices(g, g.CurrentPlanet, g.SelectedCell, g.SubTypeFilter);
  // Three rows give four elements: 3, then the rows from index 1.
  g.ChoiceList.assign(1, static_cast<Integer>(rows.size()));
  g.ChoiceList.insert(g.ChoiceList.end(), rows.begin(), rows.end());
}

}  // namespace astrel
