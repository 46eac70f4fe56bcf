#pragma once
namespace astrel {

struct Game;

// The player's treasury, income, upkeep and the coming year's balance, shown
// when nothing is selected or hovered.
void DrawMoneyPanel(Game& g);

}  // namespace astrel
